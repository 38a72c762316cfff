/*
 * Runs the castle of a main scene: its hit points, its pooled model, its fall and revival, and the
 * heroes standing on it. The player's save holds the lasting HP, level and hero list; Init and
 * Begin load from it, and changes to HP are written back and announced on the message bus.
 * UpgradeCastle installs the living model and caches its named nodes, which the hero slots and hit
 * positions depend on, so it runs before heroes are placed. A hit that empties the HP leads
 * through OnDead to a delayed swap to the ruin, and Revive leads back.
 */
#include "battle/Battlefield.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/BattlefieldSkillManager.h"
#include "battle/CastleHero.h"
#include "battle/FightControl.h"
#include "battle/GameProperty.h"
#include "battle/MainScene.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "data/GameOtherConfig.h"
#include "engine/anim/Animation.h"
#include "engine/base/Random.h"
#include "engine/base/Ray.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/log/Log.h"
#include "framework/pool/ResourcesBuilder.h"
#include "framework/time/Timer.h"
#include "player/PlayerData.h"
#include "skills/BuffControl.h"
#include "skills/EffectHelp.h"

namespace {

// Saturates instead of wrapping, so a sum past the int range stays at its end.
int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

engine::Transform* ChildOf(engine::GameObject& go, const char* name) { return go.transform().Find(name); }

}  // namespace

MainScene* Battlefield::mainScene() const { return mainScene_.Get(); }
engine::SpriteRenderer* Battlefield::CasterRenderer() const { return casterRenderer_.Get(); }
engine::GameObject* Battlefield::castle() const { return castle_.Get(); }

// Gives 0 when the maximum is not positive, which avoids a division by zero; 250 of 1000 gives
// 0.25.
float Battlefield::HpRatio() const {
    const int max = MaxHP();
    return max > 0 ? static_cast<float>(HP()) / static_cast<float>(max) : 0.0f;
}

// Falls back to the component's own transform while no model is installed, so callers get a usable
// position either way.
engine::Transform* Battlefield::Root() const {
    engine::GameObject* c = castle_.Get();
    return c ? &c->transform() : &transform();
}

void Battlefield::OnEnable() {
    MsgCenter& bus = MsgCenter::Instance();
    bus.RegisterObserver(MsgType::BattlefieldUpgrade, EventListenerDelegate::Bind<&Battlefield::OnUpgrde>(this), 0);
    bus.RegisterObserver(MsgType::ChooseHero, EventListenerDelegate::Bind<&Battlefield::OnLoadHero>(this), 0);
    bus.RegisterObserver(MsgType::UnLoadHero, EventListenerDelegate::Bind<&Battlefield::OnUnloadHero>(this), 0);
}

void Battlefield::OnDisable() {
    // During shutdown the message centre may be gone before this component, and then there is
    // nothing to unsubscribe from.
    if (!MsgCenter::HasInstance()) return;
    MsgCenter& bus = MsgCenter::Instance();
    bus.RemoveObserver(MsgType::BattlefieldUpgrade, EventListenerDelegate::Bind<&Battlefield::OnUpgrde>(this));
    bus.RemoveObserver(MsgType::ChooseHero, EventListenerDelegate::Bind<&Battlefield::OnLoadHero>(this));
    bus.RemoveObserver(MsgType::UnLoadHero, EventListenerDelegate::Bind<&Battlefield::OnUnloadHero>(this));
}

// The copied references still point into the source object; mapping them makes the clone use its
// own nodes instead of moving or hiding those of the original.
void Battlefield::OnCloned(const engine::CloneMap& map) {
    BaseObject::OnCloned(map);
    castleRoot = map.Map(castleRoot);
    background = map.Map(background);
    freezePos = map.Map(freezePos);
    heroPos_ = map.Map(heroPos_);
    casterRenderer_ = map.Map(casterRenderer_);
    castle_ = map.Map(castle_);
    shakeEffect_ = map.Map(shakeEffect_);
    animator_ = map.Map(animator_);
    hit_ = map.Map(hit_);
}

void Battlefield::SaveHP() { PlayerData::Instance().SetBattlefieldHP(HP()); }

// Listeners receive the current HP first and the maximum second.
void Battlefield::SendHpChange() { MsgCenter::Instance().SendMsg(MsgType::HpChange, {std::any(HP()), std::any(MaxHP())}); }

// ---- lifecycle

void Battlefield::Init(MainScene* scene) {
    BaseObject::Init(scene);
    mainScene_ = scene;
    PlayerData& pd = PlayerData::Instance();
    // HP and level are set before the model is built, because UpgradeCastle picks the model by
    // level, clamps this HP to its maximum and saves the result.
    SetHP(pd.GetBattlefieldHP());
    battlefieldLevel_ = pd.GetBattlefieldLevel();
    // A castle loaded as fallen counts as already handled, so later hits do not run OnDead a
    // second time.
    deathActed_ = pd.IsPlayerDead();
    if (pd.IsPlayerDead())
        ChangeDeadCastle();
    else
        UpgradeCastle();
}

void Battlefield::Begin() {
    PlayerData& pd = PlayerData::Instance();
    // The save is read again because it may have changed between Init and the start of the battle.
    SetHP(pd.GetBattlefieldHP());
    battlefieldLevel_ = pd.GetBattlefieldLevel();
    // The saved buffs and the bag's buff items belong to the castle whose battle runs: both
    // main scenes initialise a castle, and the frozen one would take the saved buffs away.
    if (BuffControl* b = buffControl()) b->UnSerializeBuff(this);
    // Cleared after the buffs were restored, so that a later Begin does not apply the same saved
    // buffs again; clearing first would lose them.
    BuffControl::ClearSerialize();
    BuffControl::ServeItemBuffs(*this);
    deathActed_ = pd.IsPlayerDead();
    // A fallen castle shows its ruin and gets no heroes until Revive.
    if (pd.IsPlayerDead()) {
        ChangeDeadCastle();
        return;
    }
    // The hero slots are children of the new model, so the model has to exist before InitHeros.
    UpgradeCastle();
    InitHeros();
}

// Hands the model back to the pool and forgets it, so a repeated call finds nothing to recycle.
void Battlefield::RecycleModel() {
    if (engine::GameObject* c = castle_.Get()) ResourcesBuilder::Instance().Recycle(c);
    castle_ = nullptr;
}

void Battlefield::UpgradeCastle() {
    // A ruin swap may still be pending from OnDead. Without cancelling it, a castle revived within
    // the delay would turn into a ruin afterwards. An id of 0 means no timer.
    if (timerID_ > 0) {
        if (Timer::HasInstance()) Timer::Instance().RemoveTimer(timerID_);
        timerID_ = 0;
    }
    RecycleModel();
    const DezureduzE::BattlefieldCfg* model = GameDataHelp::Instance().GetBattlefieldModelConfig(battlefieldLevel_);
    if (!model) return;
    CreateCastle(*model);
    // The new maximum has to be in place before the clamp below, which reads it through MaxHP.
    if (GameProperty* p = gameProperty()) p->maxHp = model->hp();
    // The upper bound is kept at 0 or more because std::clamp needs ordered bounds. Revive relies
    // on this line: its huge HP becomes 2000 on a castle with a maximum of 2000.
    SetHP(std::clamp(HP(), 0, std::max(MaxHP(), 0)));
    SaveHP();
    SendHpChange();
}

void Battlefield::CreateCastle(const DezureduzE::BattlefieldCfg& model) {
    engine::GameObject* go = ResourcesBuilder::Instance().GetGameObject(model.res());
    castle_ = go;
    if (!go) return;
    hit_ = ChildOf(*go, "hit");
    engine::Transform* shake = ChildOf(*go, "shakeEffect");
    shakeEffect_ = shake ? &shake->gameObject() : nullptr;
    animator_ = go->GetComponentInChildren<engine::Animation>(true);
    // A pooled model can keep the pose of its last use, so it is attached without keeping its
    // world position and its local pose is reset.
    go->transform().SetParent(castleRoot.Get() ? castleRoot.Get() : &transform(), false);
    go->transform().SetLocalPosition({});
    go->transform().SetLocalRotation(engine::Quaternion::identity);
    go->SetActive(true);
    if (engine::SpriteRenderer* bg = background.Get()) bg->SetSprite(model.bgIcon());
    heroPos_ = ChildOf(*go, "arms");
    engine::Transform* body = ChildOf(*go, "castle");
    casterRenderer_ = body ? body->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    boxCollider = go->GetComponentInChildren<engine::BoxCollider>(true);
    // The group value doubles as the physics layer, the same way fighters set theirs.
    if (engine::BoxCollider* box = boxCollider.Get()) box->gameObject().SetLayer(static_cast<int>(ObjectGroup::Battlefiled));
    // A model with missing nodes is reported but stays in use: AttackedPos falls back to the root,
    // and CreateHero finds no slots. The shake effect and the animation are optional and not
    // reported.
    if (!hit_ || !heroPos_ || !body || !boxCollider) Log::Error("城堡模型缺少节点: " + model.res());
}

void Battlefield::ChangeDeadCastle() {
    RecycleModel();
    // When the timer called this, its id is spent; resetting it keeps a later UpgradeCastle from
    // removing a timer by a stale id.
    timerID_ = 0;
    const DezureduzE::BattlefieldCfg* model = GameDataHelp::Instance().GetBattlefieldModelConfig(battlefieldLevel_);
    if (!model) return;
    engine::GameObject* go = ResourcesBuilder::Instance().GetGameObject(model->die());
    castle_ = go;
    if (go) {
        go->transform().SetParent(castleRoot.Get() ? castleRoot.Get() : &transform(), false);
        go->transform().SetLocalPosition({});
        go->transform().SetLocalRotation(engine::Quaternion::identity);
        go->SetActive(true);
    }
    // The background changes even when the pool returned no ruin model.
    if (engine::SpriteRenderer* bg = background.Get()) bg->SetSprite(model->dieBgIcon());
}

// Shows the castle of maxLevel as scenery. It calls CreateCastle directly, not UpgradeCastle, so
// neither the HP nor the save changes and no message goes out.
void Battlefield::Freeze() {
    RecycleModel();
    if (const DezureduzE::BattlefieldCfg* model = GameDataHelp::Instance().GetBattlefieldModelConfig(maxLevel))
        CreateCastle(*model);
    if (engine::GameObject* c = castle_.Get(); c && freezePos) c->transform().SetPosition(freezePos->position());
    // Disabling ends the subscriptions made in OnEnable, so upgrades and hero changes no longer
    // reach a frozen castle.
    SetEnabled(false);
}

void Battlefield::Revive() {
    PlayerData& pd = PlayerData::Instance();
    // The largest int stands for full health, since the maximum is known only once UpgradeCastle
    // has read the level's row and clamped to it.
    pd.SetBattlefieldHP(std::numeric_limits<int>::max());
    SetHP(std::numeric_limits<int>::max());
    battlefieldLevel_ = pd.GetBattlefieldLevel();
    deathActed_ = false;
    UpgradeCastle();
    InitHeros();
    // Undoes the Pause made in OnDead.
    BattlefieldSkillManager::Instance().Resume();
}

void Battlefield::Heal(float ratio) {
    // NaN or infinity would make the conversion to int below undefined.
    if (!std::isfinite(ratio)) return;
    const int max = MaxHP();
    // The ratio is a share of the maximum, and the sum is rounded up: with a maximum of 1001 and
    // 100 HP, a ratio of 0.1 gives 200.1 and so 201. The result is then capped at the maximum.
    const double healed = std::ceil(static_cast<double>(static_cast<float>(max) * ratio) + HP());
    SetHP(static_cast<int>(std::max<double>(std::min<double>(max, healed), std::numeric_limits<int>::min())));
    SaveHP();
    SendHpChange();
}

// ---- hits

void Battlefield::OnInjured(int hurt, int) {
    // Buffs get to change real damage only; a negative amount skips them and raises the HP, up to
    // the maximum.
    if (hurt > 0)
        if (BuffControl* b = buffControl()) hurt = b->OnDamage(hurt);
    const int max = std::max(MaxHP(), 0);
    const int old = HP();
    // The subtraction is done in 64 bits so that extreme amounts cannot overflow: 300 HP less
    // 1000000 ends at 0.
    const int now = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(old) - hurt, 0, max));
    // A hit that changes nothing, such as one on a castle already at 0, causes no save, shake or
    // message.
    if (now == old) return;
    SetHP(now);
    SaveHP();
    // Heals may lift a fallen castle before its revive; its fall is acted on once.
    if (now == 0 && !deathActed_) OnDead();
    if (engine::GameObject* s = shakeEffect_.Get()) s->SetActive(true);
    // On the fatal hit this follows the BattlefieldDead message, which OnDead has already sent.
    SendHpChange();
    // Fires on the hit that crosses 60 percent downwards. With a maximum of 1000, going from 650
    // to 600 sends the event and from 600 to 550 does not; a heal above 600 arms it again.
    if (max > 0 && static_cast<float>(old) / static_cast<float>(max) > 0.6f &&
        static_cast<float>(now) / static_cast<float>(max) <= 0.6f)
        MsgCenter::Instance().SendMsg(MsgType::BuffEvent, {std::any(1)});
}

void Battlefield::OnDead() {
    // Set first, so that a further drop to 0 after a heal does not repeat the fall; Revive resets
    // it.
    deathActed_ = true;
    BattlefieldSkillManager::Instance().Pause();
    engine::Transform* at = castleRoot.Get() ? castleRoot.Get() : &transform();
    EffectHelp::PlayEffect(kBlastEffect, at->position(), 3.0f);
    const float delay = GameOtherConfig::HasInstance() ? GameOtherConfig::Instance().castleDeadChangeInterval : 1.0f;
    // The callback holds a checked reference instead of this, because the castle may be destroyed
    // before the delay ends.
    engine::Ref<Battlefield> self(this);
    timerID_ = Timer::Instance().AddTimer(delay, [self] {
        if (Battlefield* b = self.Get()) b->ChangeDeadCastle();
    });
    // Both the active and the saved buffs go, otherwise the next Begin would bring the saved ones
    // back.
    if (BuffControl* b = buffControl()) b->Clear();
    BuffControl::ClearSerialize();
    UnloadAndKillAllHeros();
    MsgCenter::Instance().SendMsg(MsgType::BattlefieldDead);
}

void Battlefield::PlayHitAnimation() {
    if (engine::Animation* a = animator_.Get()) a->Play("castle_hit");
}

// Picks a random point for attackers to aim at, on the box's +x face. With size {2, 4, 1}, centre
// 0, an identity transform, a = 500 and b = 500, the local point is {1, 1, 0.5}, and the last line
// adds another 0.5 to z.
engine::Vector3 Battlefield::AttackedPos() const {
    engine::BoxCollider* box = boxCollider.Get();
    if (!box) return Root()->position();
    engine::Random& rnd = engine::Random::Global();
    const float a = static_cast<float>(rnd.Range(-1000, 1000));
    const float b = static_cast<float>(rnd.Range(0, 1000));
    const engine::Vector3 size = box->size();
    const engine::Vector3 local = engine::Vector3{size.x * 0.5f, a / 2000.0f * size.y, b / 1000.0f * size.z} + box->center();
    const engine::Vector3 world = box->transform().TransformPoint(local);
    return {world.x, world.y, world.z + b / 1000.0f};
}

engine::Vector3 Battlefield::GetNearestPos(engine::Vector3 pos) const {
    engine::BoxCollider* box = boxCollider.Get();
    if (!box) return Root()->position();
    // The sign of dx points the ray along x towards the box, so an attacker at x = 4 and a castle
    // at x = -4 give -8, a ray to the left. A hit keeps the attacker's own height and depth.
    const float dx = box->transform().position().x - pos.x;
    if (dx != 0.0f) {
        engine::RaycastHit hitInfo;
        if (box->Raycast(engine::Ray(pos, {dx, 0.0f, 0.0f}), hitInfo, 100.0f)) return hitInfo.point;
    }
    // Reached when the ray misses, for instance when pos lies beside the box in depth, or when dx
    // is 0 and gives no direction. The height of pos is restored so that a walker is not sent up
    // or down.
    engine::Vector3 p = box->ClosestPoint(box->ClosestPointOnBounds(pos));
    p.y = pos.y;
    return p;
}

engine::Vector3 Battlefield::GetAttackedPos(engine::Vector3 wPos) const {
    engine::BoxCollider* box = boxCollider.Get();
    if (!box) return wPos;
    const engine::Transform& t = box->transform();
    // Working in the collider's local space lets its rotation and scale carry over to the result.
    engine::Vector3 local = t.InverseTransformPoint(wPos);
    const engine::Vector3 half = box->size() * 0.5f;
    local = {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y), std::clamp(local.z, -half.z, half.z)};
    return t.TransformPoint(local);
}

// ---- upgrade and heroes

void Battlefield::OnUpgrde(MsgType, const MsgArgs&) {
    GameDataHelp& data = GameDataHelp::Instance();
    // The old row has to be fetched before battlefieldLevel_ is overwritten, as the HP gain is the
    // difference of the two rows.
    const DezureduzE::BattlefieldCfg* old = data.GetBattlefieldModelConfig(battlefieldLevel_);
    battlefieldLevel_ = PlayerData::Instance().GetBattlefieldLevel();
    if (battlefieldLevel_ >= maxLevel) return;
    const DezureduzE::BattlefieldCfg* next = data.GetBattlefieldModelConfig(battlefieldLevel_);
    if (old && next) {
        // The castle gains what the maximum gains, so the damage taken stays the same: 400 of 1000
        // becomes 1400 of 2000, with 600 missing both times.
        SetHP(ClampToInt(static_cast<std::int64_t>(HP()) + next->hp() - old->hp()));
        SaveHP();
    }
    UpgradeCastle();
    // The new model brings new slot nodes, so heroes already in the fight are moved to them. List
    // entry i belongs to position i + 1, and an id of 0 is an empty slot.
    FightControl* fc = mainScene() ? mainScene()->fightControl() : nullptr;
    const std::vector<std::int32_t> list = PlayerData::Instance().LoadHeroUseList();
    const int slots = std::min<int>(HeroSlotCount(), static_cast<int>(list.size()));
    for (int i = 0; i < slots; ++i) {
        if (list[static_cast<std::size_t>(i)] == 0 || !fc) continue;
        if (CastleHero* h = fc->FindHero(list[static_cast<std::size_t>(i)])) h->UpdatePos(GetHeroPos(i + 1));
    }
}

int Battlefield::HeroSlotCount() const { return GameDataHelp::Instance().GetBattlefieldMaxPosNum(); }

// The list index is the slot, so empty entries are skipped without shifting the later heroes;
// entries beyond the slots are refused and logged by CreateHero.
void Battlefield::InitHeros() {
    const std::vector<std::int32_t> list = PlayerData::Instance().LoadHeroUseList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] != 0) CreateHero(list[i], static_cast<int>(i));
}

void Battlefield::CreateHero(int id, int index) {
    engine::Transform* slots = heroPos_.Get();
    const int count = slots ? slots->childCount() : 0;
    // index counts from 0 and must fit both the model's slot nodes and the configured number.
    // Without a slots node count is 0, so every index is refused here and slots is not used below.
    if (index < 0 || index >= count || index >= HeroSlotCount()) {
        Log::Error("英雄位置越界: " + std::to_string(index) + " (共" + std::to_string(count) + "个)");
        return;
    }
    // Position types are numbered from 1, so index 0 asks for position 1.
    const HeroType kind = GameDataHelp::Instance().GetPosType(index + 1);
    if (FightControl* fc = mainScene() ? mainScene()->fightControl() : nullptr)
        fc->CreateHero(id, slots->GetChild(index)->position(), kind);
}

void Battlefield::UnloadHero(int id) {
    if (FightControl* fc = mainScene() ? mainScene()->fightControl() : nullptr) fc->RemoveHero(id);
}

void Battlefield::UnloadAndKillAllHeros() {
    for (std::int32_t id : PlayerData::Instance().LoadHeroUseList())
        if (id != 0) UnloadHero(id);
}

// Unlike CreateHero, index counts from 1 here. An index out of range is logged and gives the
// castle's own position.
engine::Vector3 Battlefield::GetHeroPos(int index) const {
    engine::Transform* slots = heroPos_.Get();
    if (!slots || index < 1 || index > slots->childCount()) {
        Log::Error("英雄位置越界: " + std::to_string(index));
        return transform().position();
    }
    return slots->GetChild(index - 1)->position();
}

void Battlefield::OnLoadHero(MsgType, const MsgArgs& args) {
    // The message carries the hero id and then the slot index from 0. Missing or mistyped
    // arguments throw, and catching that here keeps a bad message from breaking the bus's
    // dispatch.
    try {
        CreateHero(MsgArg<int>(args, 0), MsgArg<int>(args, 1));
    } catch (const std::exception&) {
        Log::Error("上阵英雄参数错误");
    }
}

void Battlefield::OnUnloadHero(MsgType, const MsgArgs& args) {
    try {
        UnloadHero(MsgArg<int>(args, 0));
    } catch (const std::exception&) {
        Log::Error("下阵英雄参数错误");
    }
}
