/*
 * Runs a dungeon hero from creation to fall. CreateCopyHero spawns the model, gives it its
 * computed numbers and registers it; the caller then sets the fight range, activates it and calls
 * Begin, which starts the state machine in idle. Idle marches and picks a target, the attack state
 * plays the general skill, and the manual state is entered through ManualPlay. Idle and attack
 * states pass the target, and for an attack also the chosen skill, straight into the next state
 * object in WillExit, so each hand-over relies on WillExit running before the next DidEnter.
 */
#include "battle/CopyHero.h"

#include <algorithm>
#include <cmath>

#include "battle/CopyScene.h"
#include "battle/CreatureManager.h"
#include "battle/HeroModel.h"
#include "battle/HeroStates.h"
#include "battle/StateMachine.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "framework/scene/GameScene.h"
#include "player/HeroDataManager.h"
#include "skills/BuffControl.h"
#include "skills/MainSkill.h"

std::array<engine::Collider*, 100> KnightCopyAttackState::results{};

namespace {

// One list serves all heroes. InitState overwrites entries 0, 1 and 6 before each Reload, so a new
// state name belongs at the end, or those indices must change with it.
std::vector<std::string>& CopyStates() {
    static std::vector<std::string> s{"HeroCopyIdleState",   "HeroCopyAttackState", "CreatureBeatBackState",
                                      "CreatureFrozenState", "CreatureDeadState",   "CreatureFearState",
                                      "HeroCopyManualAttackState"};
    return s;
}

// The scene's hero end point; the own position outside a dungeon.
engine::Vector3 HeroEnd(const Creature& c) {
    if (auto* copy = dynamic_cast<CopyScene*>(c.gameScene())) return copy->heroEndPos();
    return c.Root()->position();
}

// Hands the target on to the dungeon idle or manual state that comes next.
void HandOn(State* next, const engine::Ref<Creature>& target) {
    if (auto* idle = dynamic_cast<HeroCopyIdleState*>(next)) idle->target = target.Get();
    if (auto* manual = dynamic_cast<HeroCopyManualAttackState*>(next)) manual->target = target;
}

}  // namespace

// ---- CopyHero

bool CopyHero::CanBeAttacked() const { return state == State::Alive && isActiveAndEnabled(); }

void CopyHero::Init(GameScene* scene, float size, int heroId, int maxHP, int atk, float speed,
                    const std::vector<int>& skillIDs) {
    RegisterCopyHeroStates();
    Creature::Init(scene, size);
    id = heroId;
    SetSpeed(speed);
    SetAtk(atk);
    SetHP(maxHP);
    SetMaxHP(maxHP);
    LoadSkills(skillIDs);
    InitState();
    SetColliderLayer(static_cast<int>(ObjectGroup::Hero));
    const DezureduzE::HeroConfig* cfg = GameDataHelp::Instance().GetHeroConfig(id);
    // The idle state reads the reach when it is entered, so the cut must be made before Begin and
    // after LoadSkills. A skill with a reach of 6 ends at 3.5.
    if (cfg && cfg->type() == 2)
        for (const auto& ref : skills)
            if (Skill::MainSkill* s = ref.Get()) s->ModifyRangLength(s->RangLength() - kShortReach);
}

std::string_view CopyHero::ManualState() const {
    if (id == kVampire) return VampireCopyManualAttackState::kName;
    if (id == kKnight) return KnightCopyManualAttackState::kName;
    return HeroCopyManualAttackState::kName;
}

std::string_view CopyHero::GetAttackState() const {
    return id == kKnight ? KnightCopyAttackState::kName : HeroCopyAttackState::kName;
}

void CopyHero::InitState() {
    StateMachine* sm = stateMachine();
    if (!sm) return;
    auto& list = CopyStates();
    list[0] = std::string(GetIdleState());
    list[1] = std::string(GetAttackState());
    list[6] = std::string(ManualState());
    sm->Reload(list, GetIdleState());
}

void CopyHero::Begin() {
    Creature::Begin();
    // The skills take their attack value here, before the machine starts, because idle may begin
    // an attack in its first update.
    for (const auto& ref : skills)
        if (Skill::MainSkill* s = ref.Get()) s->SetAtk(Atk());
    if (StateMachine* sm = stateMachine()) sm->Begin(GetIdleState());
}

void CopyHero::OnInjured(int atk, int flag) {
    if (!CanBeAttacked()) return;
    int dmg = atk;
    if (BuffControl* b = buffControl()) dmg = b->OnDamage(atk);
    // The shared rule: a killing hit shows what was left, a heal stops at the maximum.
    if (!ApplyHit(dmg)) return;
    PlayAtkInfoEffect(dmg, flag);
}

void CopyHero::Dead() {
    Creature::Dead();
    if (StateMachine* sm = stateMachine()) sm->TryEnter("CreatureDeadState");
}

// CanPlay does more than test: it stores the target that the manual state uses on entry, so it has
// to run right before TryEnter. A false result leaves the current state running.
bool CopyHero::ManualPlay() {
    if (state != State::Alive) return false;
    StateMachine* sm = stateMachine();
    auto* manual = sm ? sm->GetState<HeroCopyManualAttackState>(ManualState()) : nullptr;
    if (!manual || !manual->CanPlay()) return false;
    sm->TryEnter(ManualState());
    return true;
}

void CopyHero::Heal(float ratio) {
    if (state != State::Alive) return;
    // The ratio is a share of the maximum and the sum is rounded up: with a maximum of 250 and 100
    // left, a ratio of 0.01 gives 102.5, so 103. At 249 the same heal stops at 250.
    const float raised = static_cast<float>(MaxHP()) * ratio + static_cast<float>(HP());
    SetHP(std::min(MaxHP(), GameDataHelp::CeilToInt(raised)));
}

CopyHero* CreateCopyHero(GameScene* scene, int heroId, float sizeOffset, engine::Vector3 pos) {
    if (!scene) return nullptr;
    GameDataHelp& help = GameDataHelp::Instance();
    std::shared_ptr<HeroData> data = HeroDataManager::Instance().GetHero(heroId);
    std::optional<CreatureManager::CopyHeroStats> stats =
        CreatureManager::GetCopyHeroStats(help, heroId, data.get(), sizeOffset);
    if (!stats) return nullptr;
    const std::string model(stats->res);
    EnsureHeroModel(model);
    CreatureManager& cm = CreatureManager::Instance();
    CopyHero* hero = cm.Spawn<CopyHero>(scene, model, pos);
    if (!hero) return nullptr;
    hero->Forward({1.0f, 0.0f, 0.0f});
    hero->Init(scene, stats->size, heroId, stats->maxHP, stats->atk, stats->speed, stats->skillIDs);
    cm.Register(hero);
    return hero;
}

// ---- idle: march and engage

void HeroCopyIdleState::Init(StateMachine* m) {
    CreatureIdleState::Init(m);
    // Remembers the lane the hero was placed on. It is read once, not on each entry, so after a
    // fight the march leads back to this z.
    if (engine::Transform* r = root()) z = r->position().z;
}

void HeroCopyIdleState::DidEnter(State* previous) {
    CreatureIdleState::DidEnter(previous);
    curTime = 0.0f;
    Creature* self = creature();
    Skill::MainSkill* general = self ? self->GetSkill(0) : nullptr;
    attackLengthRange = general ? general->RangLength() : 0.0f;
    attackWidthRange = general ? general->RangWidth() : 0.0f;
}

void HeroCopyIdleState::Update(float dt) {
    Creature* self = creature();
    if (!self) return;
    // Counts down even while a target is in reach, so the timer can already be below zero when
    // that target is lost, and a new search then follows in the same update.
    curTime -= dt;
    Creature* t = Attackable(target.Get());
    if (t && CheckCreatueInRange(attackLengthRange, attackWidthRange, t)) {
        isMoving = false;
        Skill::MainSkill* general = self->GetSkill(0);
        if (!general || !general->IsReady()) {
            SetAnimation(AniState::Idle);
            return;
        }
        MsgCenter::Instance().SendMsg(MsgType::HeroAttack);
        // Must be set before TryEnter, since WillExit copies it to the attack state, which plays
        // it on entry.
        curSkill = general;
        machine()->TryEnter(self->GetAttackState());
        return;
    }
    if (curTime < 0.0f) {
        curTime = interval;
        target = FindAroundObject(root()->position(), searchRange, 2.0f * searchRange, ObjectGroup::Monster);
        t = Attackable(target.Get());
    }
    engine::Vector3 goal;
    if (t) {
        // Aims 0.1 inside the reach, so that the range test above succeeds on arrival: a reach of
        // 1.5 leads to a spot 1.4 away.
        goal = GetNearestMoveTarget(t, attackLengthRange - 0.1f, attackWidthRange - 0.1f);
    } else {
        const engine::Vector3 p = root()->position();
        // With the end point at x 20, the hero at 12 and a reach of 1.5, the goal is 13, one unit
        // ahead on the hero's lane. From 18.5 on, x is kept and only z is corrected. Outside a
        // dungeon the end is the own position, so the hero does not march.
        const float xEnd = HeroEnd(*self).x;
        const float step = xEnd - p.x >= 0.0f ? 1.0f : -1.0f;
        goal = std::fabs(xEnd - p.x) > attackLengthRange ? engine::Vector3{p.x + step, p.y, z} : engine::Vector3{p.x, p.y, z};
    }
    stopPos = goal;
    if (MoveTowards(goal, self->Speed())) {
        isMoving = false;
        SetAnimation(AniState::Idle);
    } else {
        isMoving = true;
        SetAnimation(AniState::Move);
    }
}

void HeroCopyIdleState::WillExit(State* next, bool) {
    if (auto* a = dynamic_cast<HeroCopyAttackState*>(next)) {
        a->target = dynamic_cast<Creature*>(target.Get());
        a->curSkill = curSkill;
    }
}

// ---- general attack

void HeroCopyAttackState::DidEnter(State*) { PlayOnTarget(); }

void HeroCopyAttackState::Update(float) {
    Creature* self = creature();
    if (!self) return;
    if (Skill::MainSkill* s = curSkill.Get()) {
        if (!s->IsPlaying()) curSkill = nullptr;
        auto* hero = dynamic_cast<CopyHero*>(self);
        if (Creature* t = target.Get(); t && hero && hero->ID() == CopyHero::kKnight)
            MoveTowards(t->Root()->position(), self->Speed());
    }
    if (!curSkill) machine()->TryEnter(self->GetIdleState());
}

void HeroCopyAttackState::WillExit(State* next, bool) {
    // Stops a skill that was interrupted midway. When the next state is manual, this target
    // replaces the one CanPlay chose; if it can no longer be attacked, the manual state aims at
    // targetPos instead.
    BreakSkill();
    HandOn(next, target);
}

// ---- manual attack

bool HeroCopyManualAttackState::CanPlay() {
    Creature* self = creature();
    Skill::MainSkill* m = self ? self->GetSkill(1) : nullptr;
    if (!m) return false;
    // The search box is the manual skill's own reach. The position is kept as well, so the skill
    // can still be aimed if the target is gone by the time the state is entered.
    target = FindAroundObject(root()->position(), m->RangLength(), m->RangWidth(), ObjectGroup::Monster);
    if (Creature* t = target.Get()) targetPos = t->AttackedPos();
    return Attackable(target.Get()) != nullptr;
}

bool HeroCopyManualAttackState::AimAtNearest(float range) {
    if (!creature()) return false;
    target = FindAroundObject(root()->position(), range, range, ObjectGroup::Monster);
    return Attackable(target.Get()) != nullptr;
}

bool HeroCopyManualAttackState::IsValidNextStateWhenNext(State* next) {
    if (dynamic_cast<HeroCopyAttackState*>(next)) return false;
    return CreatureState::IsValidNextStateWhenNext(next);
}

void HeroCopyManualAttackState::DidEnter(State*) {
    Creature* self = creature();
    curSkill = self ? self->GetSkill(1) : nullptr;
    Skill::MainSkill* s = curSkill.Get();
    if (!s) return;
    s->ResetCD();
    if (Creature* t = Attackable(target.Get())) {
        s->Play(t);
        self->Towards(t->AttackedPos());
    } else {
        s->Play(nullptr, targetPos);
        self->Towards(targetPos);
    }
}

void HeroCopyManualAttackState::Update(float) {
    if (SkillEnded())
        if (Creature* self = creature()) machine()->TryEnter(self->GetIdleState());
}

void HeroCopyManualAttackState::WillExit(State* next, bool) {
    if (auto* idle = dynamic_cast<CreatureIdleState*>(next)) idle->target = target.Get();
}

// ---- knight

void KnightCopyAttackState::Update(float dt) {
    // The base update already moves a knight once; the second MoveTowards doubles the pace, so a
    // speed of 2 acts like 4. When the skill has just ended, the base has cleared curSkill and the
    // second step is dropped.
    HeroCopyAttackState::Update(dt);
    Creature* self = creature();
    if (Creature* t = target.Get(); self && t && curSkill) MoveTowards(t->Root()->position(), self->Speed());
}

void KnightCopyAttackState::WillExit(State* next, bool) {
    if (Skill::MainSkill* s = curSkill.Get()) s->Break();
    curSkill = nullptr;
    if (!creature()) return;
    // The next target is picked at random in a box of 5 by 10. The old one is passed along so that
    // another can be preferred, and the choice must be made before HandOn.
    target = FindRandomNextObject(results, root()->position(), searchRange, 2.0f * searchRange, ObjectGroup::Monster,
                                  target.Get());
    HandOn(next, target);
}

bool KnightCopyManualAttackState::CanPlay() { return AimAtNearest(searchRange); }

engine::Vector3 KnightCopyManualAttackState::RandomPos() const {
    return RandomIn(GetFightArea(m_limitRect), root()->position().y);
}

void KnightCopyManualAttackState::DidEnter(State* previous) {
    HeroCopyManualAttackState::DidEnter(previous);
    // Taken once on entry, so the roaming area stays put even if the camera moves during the
    // skill. RandomPos depends on it.
    m_limitRect = GetScreenRect();
    random = false;
}

void KnightCopyManualAttackState::Update(float dt) {
    HeroCopyManualAttackState::Update(dt);
    Creature* self = creature();
    if (!self) return;
    RoamStep(*this, *self, target.Get(), random, randPos, [this] { return RandomPos(); });
}

// ---- vampire

bool VampireCopyManualAttackState::CanPlay() { return AimAtNearest(searchRange); }

void VampireCopyManualAttackState::DidEnter(State* previous) {
    HeroCopyManualAttackState::DidEnter(previous);
    // Disabling makes CanBeAttacked false, so OnInjured drops hits. CopyScene still calls OnUpdate
    // on the hero, as it does not look at the enabled flag.
    if (Creature* self = creature()) self->SetEnabled(false);
    time = 0.0f;
}

void VampireCopyManualAttackState::Update(float dt) {
    HeroCopyManualAttackState::Update(dt);
    Creature* self = creature();
    if (self) StepHops(*self, dt);
}

void VampireCopyManualAttackState::WillExit(State* next, bool disposed) {
    HeroCopyManualAttackState::WillExit(next, disposed);
    // Undone on each exit, a disposal included; otherwise CanBeAttacked would stay false after the
    // skill.
    if (Creature* self = creature()) self->SetEnabled(true);
}

void RegisterCopyHeroStates() {
    static bool done = false;
    if (done) return;
    done = true;
    // The names below must equal the kName values and the entries of CopyStates, since the machine
    // is loaded by name.
    RegisterHeroStates();
    engine::TypeRegistry::Register<HeroCopyIdleState, State>("HeroCopyIdleState");
    engine::TypeRegistry::Register<HeroCopyAttackState, State>("HeroCopyAttackState");
    engine::TypeRegistry::Register<HeroCopyManualAttackState, State>("HeroCopyManualAttackState");
    engine::TypeRegistry::Register<KnightCopyAttackState, State>("KnightCopyAttackState");
    engine::TypeRegistry::Register<KnightCopyManualAttackState, State>("KnightCopyManualAttackState");
    engine::TypeRegistry::Register<VampireCopyManualAttackState, State>("VampireCopyManualAttackState");
}
