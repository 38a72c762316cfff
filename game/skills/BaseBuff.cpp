/*
 * Builds buffs from their config rows and supplies the life-cycle the kinds start from. CreateBuff
 * looks the row up, picks a class by its type and copies the numbers in; the target is bound
 * later, by Init. After that the clock only raises the dead flag: calling OnDie and dropping the
 * buff is the container's work. The world hooks and the unique-number counter are shared by the
 * whole process.
 */
#include "skills/BaseBuff.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <string>

#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "framework/core/Util.h"
#include "framework/log/Log.h"
#include "framework/pool/ResourcesBuilder.h"
#include "skills/BuffKinds.h"

const std::vector<std::string> BaseBuff::kNoEffects;

namespace {

// Built on first use, so World() can be asked before any SetWorld and then yields empty hooks.
BuffWorld& WorldStorage() {
    static BuffWorld world;
    return world;
}

std::atomic<int> g_unique{0};

template <class Kind>
std::unique_ptr<BaseBuff> Make() {
    static_assert(sizeof(Kind) <= engine::BlockPool::kMaxPooledSize, "a buff's block must stay pooled");
    return std::make_unique<Kind>();
}

// Takes the row's type, not its id; numbers without a case, such as 3 or 8, give null.
std::unique_ptr<BaseBuff> MakeKind(int type) {
    switch (type) {
        case 1: return Make<InvincibleBuff>();
        case 2: return Make<AttackSpeed>();
        case 4: return Make<StopMonsterCreate>();
        case 5: return Make<ProuduceLineTurbo>();
        case 6: return Make<DoubleGold>();
        case 7: return Make<ED>();
        case 9: return Make<BigBuff>();
        case 10: return Make<RespondHealth>();
        case 11: return Make<AddHpBuff>();
        case 12: return Make<CastleAtkSpeedBuff>();
        case 13: return Make<HeroAttackSpeed>();
        case 14: return Make<MoveSpeed>();
        case 15: return Make<MaxHP>();
        case 16: return Make<Frozen>();
        case 17: return Make<CastleAddHpBuff>();
        case 18: return Make<BeatBack>();
        case 19: return Make<Fear>();
        default: return nullptr;
    }
}

} // namespace

BuffWorld& BaseBuff::World() { return WorldStorage(); }
void BaseBuff::SetWorld(BuffWorld world) { WorldStorage() = std::move(world); }

int BaseBuff::GetUniqueNum() { return ++g_unique; }

int BaseBuff::GetBuffGroupID(int buffID) {
    const auto* cfg = GameDataHelp::Instance().GetBuffConfig(buffID);
    return cfg ? cfg->groupId() : 0;
}

std::unique_ptr<BaseBuff> BaseBuff::CreateBuff(int buffID) {
    const auto* cfg = GameDataHelp::Instance().GetBuffConfig(buffID);
    if (!cfg) return nullptr;  // the look-up has logged the id
    std::unique_ptr<BaseBuff> buff = MakeKind(cfg->type());
    if (!buff) {
        Log::Error("buff类型不存在:" + std::to_string(cfg->type()) + " id:" + std::to_string(buffID));
        return nullptr;
    }
    buff->id_ = cfg->id();
    // Taken only once a kind exists, so a failed id spends no number, while a buff later merged
    // away does.
    buff->uniqueID_ = GetUniqueNum();
    buff->groupID_ = cfg->groupId();
    buff->type_ = cfg->type();
    buff->keepOld_ = cfg->keepOld() == 1;
    buff->isOnlyOne_ = cfg->isOnlyOne() == 1;
    buff->persist_ = cfg->persist() == 1;
    buff->isMix_ = cfg->isMix() == 1;
    buff->duration_ = cfg->duration();
    buff->atk_ = cfg->atk();
    buff->atkSpeed_ = cfg->atkSpeed();
    buff->hp_ = cfg->hp();
    buff->moveSpeed_ = cfg->moveSpeed();
    buff->defense_ = cfg->defense();
    buff->maxHp_ = cfg->maxHp();
    buff->interval_ = cfg->interval();
    buff->scale_ = cfg->scale();
    // Points into the row instead of copying, so the row must outlive the buff.
    buff->effcets_ = &cfg->effects();
    return buff;
}

void BaseBuff::Init(BaseObject* target, BaseObject* attacker, engine::Vector3 attackPos) {
    target_ = target;
    attacker_ = attacker;
    attackPos_ = attackPos;
}

void BaseBuff::OnActive() {
    if (!Effcets().empty()) effect_ = AttachEffect(Effcets().front());
}

// Time is added before the test, so a duration of 0 ends on the first call, and 0.25 with frames
// of 0.125 ends on the second.
void BaseBuff::OnUpdate() {
    passTime_ += engine::Time::deltaTime();
    if (duration_ <= passTime_) isDie_ = true;
}

void BaseBuff::OnDie() { ReleaseEffect(effect_, effectReleased_); }

// A remain of 4 out of 10 sets passTime to 6. A remain above the duration is cut to the full
// duration; a negative one makes the buff die at its next update.
void BaseBuff::ModifyRemainTime(float duration, float remain) {
    duration_ = duration;
    passTime_ = std::max(duration - remain, 0.0f);
}

void BaseBuff::SetEffectScale(float scale) {
    if (auto* go = effect_.Get()) go->transform().SetLocalScale({scale, scale, scale});
}

int BaseBuff::HealByFraction() {
    BaseObject* t = target();
    if (!t) return 0;
    // Healing is negative damage: 0.1 of 100 sends -10. A negative fraction therefore hurts: -0.6
    // of 100 sends +60, which may kill the target and run its death handling inside this call.
    const int amount = GameDataHelp::CeilToInt(hp_ * static_cast<float>(t->MaxHP()));
    // -INT_MIN does not exist: a heal that large is the largest heal.
    t->OnInjured(amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount, 0);
    return amount;
}

engine::GameObject* BaseBuff::AttachEffect(const std::string& path) {
    if (path.empty()) return nullptr;
    engine::GameObject* go = ResourcesBuilder::Instance().GetGameObject(path);
    if (!go) return nullptr;
    BaseObject* t = target();
    if (engine::Transform* root = t ? t->Root() : nullptr) go->transform().SetParent(root, false);
    // Reset after parenting, so that the copy lands on the target's root; without a root it is
    // still shown, unparented.
    Util::Normalize(go->transform());
    go->SetActive(true);
    return go;
}

void BaseBuff::ReleaseEffect(engine::Ref<engine::GameObject>& effect, bool& released) {
    if (released) return;
    // Set even when nothing was attached, so an effect attached later under the same flag would
    // not be given back.
    released = true;
    if (auto* go = effect.Get()) ResourcesBuilder::Instance().Recycle(go);
}
