/*
 * Runs a castle hero from creation to death. Install hands MakeHero to the castle as its factory;
 * MakeHero checks the request, spawns the model and calls Init, which reads the roster record,
 * loads skills and chooses the states. Begin then applies the game-wide modifiers and starts the
 * state machine. Hit points are kept both in the creature and in the shared record, so changes
 * have to pass through SetHP. Damage enters at OnInjured, which on a fatal hit also frees the slot
 * and announces the death.
 */
#include "battle/Hero.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/CreatureManager.h"
#include "battle/FightControl.h"
#include "battle/HeroStates.h"
#include "battle/HeroModel.h"
#include "battle/MainScene.h"
#include "battle/StateMachine.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "framework/scene/GameScene.h"
#include "player/HeroDataManager.h"
#include "skills/BaseBuff.h"
#include "skills/BuffControl.h"
#include "skills/MagicProperty.h"
#include "skills/MainSkill.h"

namespace {

std::vector<std::string>& ArcherStates() {
    static std::vector<std::string> s{"HeroFixedIdleState", "HeroAttackState", "CreatureDeadState"};
    return s;
}
// One list shared by all heroes that use it. InitState overwrites the first two entries before
// each Reload, as a knight would otherwise leave its own states behind for the next hero.
std::vector<std::string>& WarriorStates() {
    static std::vector<std::string> s{"HeroIdleState",       "HeroAttackState",   "CreatureBeatBackState",
                                      "CreatureFrozenState", "CreatureFearState", "CreatureDeadState"};
    return s;
}

// Rounds up after the modifier: a base of 101 with maxHp at 0.25 gives 126.25 and so 127.
int HeroMaxHp(int id, const HeroData& d) {
    int base = GameDataHelp::Instance().GetHeroHp(id, d.level, d.star);
    return GameDataHelp::CeilToInt((1.0f + MagicProperty::maxHp) * static_cast<float>(base));
}

}  // namespace

Skill::MainSkill* Hero::ManualSkill() const { return GetSkill(1); }

int Hero::HP() const { return Creature::HP(); }

void Hero::SetHP(int value) {
    Creature::SetHP(value);
    if (heroData) heroData->hp = value;
    if (value <= 0) HeroDataManager::Instance().SetHeroHP(id, 0);
}

bool Hero::CanBeAttacked() const {
    return state == State::Alive && isFixedType == HeroType::Warrior && isActiveAndEnabled();
}

// The maximum is set first and then the recorded hit points are cut to it. A record of 500 under a
// maximum of 300 becomes 300, while a maximum that rises from 300 to 400 leaves 300 as it is, so
// an upgrade does not heal.
void Hero::ComputeHp() {
    if (!heroData) return;
    int max = HeroMaxHp(id, *heroData);
    SetMaxHP(max);
    SetHP(std::clamp(heroData->hp, 0, max));
}

void Hero::Init(GameScene* scene, float size, int heroId, int heroType, HeroType fixed) {
    Creature::Init(scene, size);
    id = heroId;
    type = heroType;
    isFixedType = fixed;
    heroData = HeroDataManager::Instance().GetHero(id);
    // A blank record stands in so that the level and star reads below have something to work on.
    if (!heroData) {
        Log::Error("英雄数据不存在 " + std::to_string(id));
        heroData = std::make_shared<HeroData>();
        heroData->id = id;
    }
    ComputeHp();
    auto& help = GameDataHelp::Instance();
    SetSpeed(help.GetHeroSpeed(id, heroData->level, heroData->star));
    SetAtk(help.GetHeroAtk(id, heroData->level, heroData->star));
    const auto& ids = help.GetHeroSkills(id, heroData->level, heroData->star);
    LoadSkills(std::vector<int>(ids.begin(), ids.end()));
    // Must follow the assignments of id and isFixedType, from which the state names are chosen.
    InitState();
    SetColliderLayer(fixed == HeroType::Archer ? 0 : static_cast<int>(ObjectGroup::Hero));
}

void Hero::InitState() {
    RegisterHeroStates();
    StateMachine* sm = stateMachine();
    if (!sm) return;
    // An archer outside a MainScene takes the longer list, still with its own idle and attack
    // states.
    bool archer = isFixedType == HeroType::Archer && dynamic_cast<MainScene*>(gameScene());
    if (archer) {
        auto& list = ArcherStates();
        list[0] = std::string(GetIdleState());
        sm->Reload(list, GetIdleState());
    } else {
        auto& list = WarriorStates();
        list[0] = std::string(GetIdleState());
        list[1] = std::string(GetAttackState());
        sm->Reload(list, GetIdleState());
    }
}

// Attributes are brought up to date before the state machine starts, so its first state already
// works with the modified numbers.
void Hero::Begin() {
    Creature::Begin();
    UpdateAttribute();
    if (StateMachine* sm = stateMachine()) sm->Begin();
}

// Starts from the configured values each time, so repeated calls do not pile modifiers on top of
// each other. With a hero attack of 50, a skill attack of 31 and skillHurt at 0.25, the skill gets
// 1.25 * 81 = 101.25, rounded up to 102. The sum is 64-bit because two large attacks could
// overflow an int.
void Hero::UpdateAttribute() {
    if (!heroData) return;
    ComputeHp();
    SetAtk(GameDataHelp::Instance().GetHeroAtk(id, heroData->level, heroData->star));
    for (const auto& ref : skills) {
        Skill::MainSkill* s = ref.Get();
        if (!s || !s->Cfg) continue;
        std::int64_t sum = static_cast<std::int64_t>(Atk()) + s->Cfg->atk();
        s->ModifyAtk(GameDataHelp::CeilToInt((1.0f + MagicProperty::skillHurt) * static_cast<float>(sum)));
        s->ModifyAtkSpeed(s->Cfg->atkSpeed() * (1.0f + MagicProperty::atkSpeed));
    }
    if (BuffControl* b = buffControl()) b->OnUpgrade();
}

void Hero::OnStarUpgrade() {
    if (!heroData) return;
    ComputeHp();
    SetAtk(GameDataHelp::Instance().GetHeroAtk(id, heroData->level, heroData->star));
    UnloadSkills();
    const auto& ids = GameDataHelp::Instance().GetHeroSkills(id, heroData->level, heroData->star);
    LoadSkills(std::vector<int>(ids.begin(), ids.end()));
    // Comes last because the newly loaded skills still lack the hero's attack and the modifiers.
    UpdateAttribute();
}

void Hero::UpdatePos(engine::Vector3 pos) {
    if (isFixedType == HeroType::Archer) transform().SetPosition(pos);
}

// With a maximum of 200 and a ratio of 0.125, 150 hit points become 175, and 190 stop at 200. The
// state check keeps a fallen hero from regaining hit points.
void Hero::Heal(float ratio) {
    if (state != State::Alive) return;
    int max = MaxHP();
    float raised = static_cast<float>(max) * ratio + static_cast<float>(HP());
    SetHP(std::min(max, GameDataHelp::CeilToInt(raised)));
}

// Buffs may change the damage, and a negative result heals: at 90 of 100, a damage of -30 gives
// 120, cut to 100. Hit points already above the maximum are not lowered by the cap. Damage equal
// to the hit points is fatal, and the number shown is then what the hero had left, so 100 damage
// against 40 shows 40.
void Hero::OnInjured(int atk, int flag) {
    if (!CanBeAttacked()) return;
    int dmg = atk;
    if (BuffControl* b = buffControl()) dmg = b->OnDamage(atk);
    int hp = HP();
    int shown = dmg;
    if (dmg < hp) {
        // A heal through this path stops at the maximum, as every other heal does.
        std::int64_t next = static_cast<std::int64_t>(hp) - dmg;
        SetHP(static_cast<int>(std::min<std::int64_t>(next, std::max(MaxHP(), hp))));
        if (dmg > 0) PlayHitEffect();
        HeroDataManager::Instance().SetHeroHP(id, HP());
    } else {
        SetHP(0);
        Dead();
        HeroDataManager::Instance().RemoveHeroUseList(id);
        Log::Info("英雄阵亡: " + std::to_string(id) + ", 位置已空出");
        // Sent after the slot is freed, because listeners such as the HUD lay out their slot
        // buttons on this message.
        MsgCenter::Instance().SendMsg(MsgType::HeroDead, MsgArgs{id});
        shown = hp;
    }
    PlayAtkInfoEffect(shown, flag);
}

void Hero::Dead() {
    Creature::Dead();
    if (StateMachine* sm = stateMachine()) sm->TryEnter("CreatureDeadState");
    // A fallen hero may bring the offer of a hero gift (the side modes hook it).
    if (onFallen) onFallen(static_cast<int>(isFixedType));
}

// The archer test comes first, so a knight placed on an archer slot uses the fixed idle state,
// just as GetAttackState does for attacks.
std::string_view Hero::GetIdleState() const {
    if (isFixedType == HeroType::Archer) return "HeroFixedIdleState";
    return id == kKnight ? "KnightHeroIdleState" : "HeroIdleState";
}

std::string_view Hero::GetAttackState() const {
    if (isFixedType == HeroType::Archer) return "HeroAttackState";
    if (id == kKnight) return "KnightHeroAttackState";
    if (id == kVampire) return "VampireAttackState";
    return "HeroAttackState";
}

namespace {

// Returns null when config, record, scene or model is lacking, so callers must check the result.
// In a MainScene a hero that is dead or marked IsDestroy does not block a new one with the same
// id.
CastleHero* MakeHero(GameScene* scene, int id, engine::Vector3 pos, HeroType fixed) {
    auto& help = GameDataHelp::Instance();
    const auto* cfg = help.GetHeroConfig(id);
    auto data = HeroDataManager::Instance().GetHero(id);
    if (!cfg || !data || !scene) return nullptr;
    // A hero stands on one slot only: a second request for a living one is refused.
    if (auto* main = dynamic_cast<MainScene*>(scene))
        if (FightControl* fc = main->fightControl())
            if (CastleHero* h = fc->FindHero(id); h && h->state == Creature::State::Alive && !h->IsDestroy) {
                Log::Waring("英雄已在场上: " + std::to_string(id));
                return nullptr;
            }
    const auto& res = cfg->res();
    if (res.empty()) {
        Log::Error("英雄没有模型 " + std::to_string(id));
        return nullptr;
    }
    // Stars count from 1 and models from 0, with the last model serving higher stars: of 3 models,
    // star 1 takes index 0 and star 5 takes index 2.
    std::size_t star = static_cast<std::size_t>(std::clamp<int>(data->star - 1, 0, static_cast<int>(res.size()) - 1));
    const std::string& model = res[star];
    // The template must exist under this path before Spawn asks for it.
    EnsureHeroModel(model);
    if (fixed == HeroType::Warrior) pos.y = scene->GroundHeight();
    auto& manager = CreatureManager::Instance();
    Hero* hero = manager.Spawn<Hero>(scene, model, pos);
    if (!hero) return nullptr;
    hero->Forward({1.0f, 0.0f, 0.0f});
    hero->Init(scene, cfg->size(), id, cfg->type(), fixed);
    manager.Register(hero);
    return hero;
}

}  // namespace

void Hero::Install() {
    RegisterHeroStates();
    CastleHero::factory = &MakeHero;
    BuffWorld& world = BaseBuff::World();
    // Looks up the active scene at each call, so the hook survives scene changes and yields an
    // empty list without a battle.
    world.heroes = [] {
        std::vector<engine::Ref<BaseObject>> out;
        if (MainScene* scene = MainScene::Active())
            if (FightControl* fc = scene->fightControl())
                for (CastleHero* h : fc->GetHeros()) out.emplace_back(h);
        return out;
    };
    world.heroType = [](const BaseObject& target) -> std::optional<HeroType> {
        if (auto* h = dynamic_cast<const CastleHero*>(&target)) return h->isFixed();
        return std::nullopt;
    };
}
