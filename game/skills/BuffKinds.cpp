/*
 * Gives the buff kinds their behaviour on top of BaseBuff, in two ways. Folds such as GetAtk or
 * OnSkillCD take an attribute and return it changed by the buff's own values; the hooks OnActive,
 * OnUpdate and OnDie act on the target, on MagicProperty globals or through BuffWorld's callbacks.
 * Those callbacks are optional, and a kind whose callback is unset skips the work that needs it.
 * Integer results go through SatAdd and SatInt, so extreme values stop at the int limits instead
 * of wrapping.
 */
#include "skills/BuffKinds.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/Time.h"
#include "engine/render/TextMesh.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "skills/BuffControl.h"
#include "skills/MagicProperty.h"

namespace {

// Adds in 64 bits, where two ints cannot overflow, then clamps: 2147483647 + 1 stays 2147483647
// rather than turning into a negative HP.
int SatAdd(int a, int b) {
    const std::int64_t s = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Ceiling / truncation of a float as an int32, saturating (NaN gives 0). The same values as
// GameDataHelp::CeilToInt, without the library calls that std::ceil and std::trunc are on the
// base x86-64 target: the folds run these for every buff on every read of an attribute.
int SatInt(float v, bool ceil) {
    // The negated comparison is also true for NaN, which v != v then separates from values at or
    // below the int minimum.
    if (!(v > -2147483648.0f)) return v != v ? 0 : std::numeric_limits<int>::min();
    // 2^31 is exact as a float while the int maximum is not; converting a value this large to int
    // would be undefined.
    if (!(v < 2147483648.0f)) return std::numeric_limits<int>::max();
    const int t = static_cast<int>(v);  // toward zero, exact in this range
    // 2.5 cuts to 2, which is below 2.5, so the ceiling is 3; -2.5 cuts to -2, already the
    // ceiling. A float with a fraction is far below the int maximum, so t + 1 cannot overflow.
    return ceil && static_cast<float>(t) < v ? t + 1 : t;
}

int CeilTimes(float fraction, int value) { return SatInt(fraction * static_cast<float>(value), true); }

void RequestState(BaseBuff& buff, const BuffWorld::StateRequest& request) {
    BaseObject* target = buff.target();
    const auto& enter = BaseBuff::World().enterState;
    if (target && enter) enter(*target, request);
}

void LineBuffChanged() { MsgCenter::Instance().SendMsg(MsgType::LineBuffChange); }

} // namespace

float AttackSpeed::OnSkillCD(float cd) { return cd * (1.0f - AtkSpeed()); }
float AttackSpeed::GetAtkSpeed(float atkSpeed) { return atkSpeed * (1.0f + AtkSpeed()); }

// Set again on each update, because OnDie clears the flag even while another buff of this kind
// lives; the survivor raises it at its next update.
void StopMonsterCreate::OnUpdate() {
    BaseBuff::OnUpdate();
    MagicProperty::StopMonsterCreate = true;
}

void StopMonsterCreate::OnDie() {
    BaseBuff::OnDie();
    MagicProperty::StopMonsterCreate = false;
}

void ProuduceLineTurbo::OnActive() {
    BaseBuff::OnActive();
    // Written before the message goes out, so a listener that reads it on the message finds the
    // new factor.
    MagicProperty::BuffTurbo = Atk();
    LineBuffChanged();
}

void ProuduceLineTurbo::OnUpdate() {
    BaseBuff::OnUpdate();
    MagicProperty::BuffTurbo = Atk();
}

void ProuduceLineTurbo::OnDie() {
    BaseBuff::OnDie();
    MagicProperty::BuffTurbo = 0.0f;
    LineBuffChanged();
}

void DoubleGold::OnActive() {
    BaseBuff::OnActive();
    MagicProperty::BuffDoudleGold += Atk();
    LineBuffChanged();
}

void DoubleGold::OnDie() {
    BaseBuff::OnDie();
    // Subtracts the same row value OnActive added, so other buffs' shares stay: two of 1.0 give
    // 2.0, and 1.0 is left when one ends.
    MagicProperty::BuffDoudleGold -= Atk();
    LineBuffChanged();
}

int ED::GetAtk(int atk) { return CeilTimes(1.0f + Atk(), atk); }

// ---- BigBuff

void BigBuff::AddHp() {
    BaseObject* t = target();
    if (!t) return;
    // With a maximum of 100 and a fraction of 0.5, an upgrade gives 50 again; with the old 50
    // still in place, the maximum would read 150 and the bonus become 75.
    addH = 0;  // the maximum below must not hold this buff's own bonus
    addH = CeilTimes(MaxHp(), t->MaxHP());
    // Overwritten on each upgrade, so OnDie compares with the HP before the latest addition.
    remainH = t->HP();
    t->SetHP(SatAdd(t->HP(), addH));
}

std::optional<float> BigBuff::CreatureScale() const {
    BaseObject* t = target();
    const auto& scale = World().creatureScale;
    if (!t || !scale) return std::nullopt;
    return scale(*t);
}

void BigBuff::Resize(float scale) {
    if (BaseObject* t = target(); t && World().setCreatureScale) World().setCreatureScale(*t, scale);
}

void BigBuff::OnActive() {
    BaseBuff::OnActive();
    const std::optional<float> scale = CreatureScale();
    if (!scale) return;
    // The growth is kept as an amount, so OnDie can subtract it from whatever the size is by then:
    // 2.0 with a factor of 0.5 grows by 1.0 to 3.0.
    addS = *scale * Scale();
    Resize(*scale + addS);
    AddHp();
}

void BigBuff::OnUpgrade() { AddHp(); }
int BigBuff::GetMaxHP(int maxHp) { return SatAdd(maxHp, addH); }
int BigBuff::GetAtk(int atk) { return CeilTimes(1.0f + Atk(), atk); }
float BigBuff::GetAtkSpeed(float atkSpeed) { return (1.0f + AtkSpeed()) * atkSpeed; }

void BigBuff::OnDie() {
    BaseBuff::OnDie();
    const std::optional<float> scale = CreatureScale();
    if (!scale) return;
    // A scale was returned, so there is a target. Taking the smaller value removes unspent bonus
    // HP but does not heal: with 80 before the bonus, 130 drops to 80 and 20 stays 20.
    target()->SetHP(std::min(target()->HP(), remainH));
    Resize(*scale - addS);
}

// ---- heals

void RespondHealth::OnActive() {
    BaseBuff::OnActive();
    t = 0.0f;
}

void RespondHealth::OnUpdate() {
    BaseBuff::OnUpdate();
    t += engine::Time::deltaTime();
    // Strictly more than the interval: at 1 s and frames of 0.25 s the heal comes at 1.25, and the
    // excess is dropped.
    if (Interval() < t) {
        t = 0.0f;
        HealByFraction();
    }
}

void AddHpBuff::OnActive() {
    BaseBuff::OnActive();
    HealByFraction();
}

void CastleAddHpBuff::OnActive() {
    BaseBuff::OnActive();
    const int amount = HealByFraction();
    if (engine::GameObject* fx = Effect()) {
        if (auto* text = fx->GetComponentInChildren<engine::TextMesh>(true)) text->SetText("+" + std::to_string(amount));
    }
}

// ---- attack speed of the heroes

void CastleAtkSpeedBuff::OnActive() {
    BaseBuff::OnActive();
    const BuffWorld& world = World();
    if (!world.heroes) return;
    int given = 0;
    for (const engine::Ref<BaseObject>& ref : world.heroes()) {
        BaseObject* hero = ref.Get();
        if (!hero) continue;
        ++given;
        if (BuffControl* bc = hero->buffControl()) bc->AddBuff(kHeroBuffId, hero, nullptr, {});
    }
    if (given > 0 && world.playSound) world.playSound(kSound);
}

// Decides once whether the target is a hero; the folds and OnActive rely on the result. The
// warning's flag is static, so one line is logged for the whole kind, whatever the ID.
void HeroAttackSpeed::Init(BaseObject* target, BaseObject* attacker, engine::Vector3 attackPos) {
    BaseBuff::Init(target, attacker, attackPos);
    const auto& heroType = World().heroType;
    onHero_ = target && heroType && heroType(*target).has_value();
    if (!onHero_) {
        static bool logged = false;
        if (!logged) Log::Waring("英雄攻速buff只对英雄有效,已忽略:" + std::to_string(ID()));
        logged = true;
    }
}

float HeroAttackSpeed::OnSkillCD(float cd) { return onHero_ ? cd * (1.0f - AtkSpeed()) : cd; }
float HeroAttackSpeed::GetAtkSpeed(float atkSpeed) { return onHero_ ? atkSpeed * (1.0f + AtkSpeed()) : atkSpeed; }

void HeroAttackSpeed::OnActive() {
    const auto& paths = Effcets();
    BaseObject* t = target();
    if (!onHero_ || !t || paths.empty() || paths.front().empty()) return;
    const std::optional<HeroType> kind = World().heroType(*t);
    // A row with one path shows it on archers too.
    const bool second = kind != HeroType::Warrior && paths.size() > 1;
    effect_ = AttachEffect(paths[second ? 1 : 0]);
}

void HeroAttackSpeed::OnDie() { ReleaseEffect(effect_, released_); }

// ---- movement and maximum HP

float MoveSpeed::GetMoveSpeed(float moveSpeed) { return std::max(0.0f, moveSpeed + BaseBuff::MoveSpeed()); }

int MaxHP::GetMaxHP(int maxHp) {
    // 150.9 adds 150 and -20.5 takes 20. Both steps saturate, so a huge row value cannot wrap the
    // sum.
    return SatAdd(maxHp, SatInt(MaxHp(), false));
}

// MoveSpeed() is the inherited accessor here; inside class MoveSpeed the same words would
// construct an object, hence the BaseBuff:: there.
float MaxHP::GetMoveSpeed(float moveSpeed) { return moveSpeed + MoveSpeed(); }

// ---- creature states

void Frozen::OnActive() {
    BaseBuff::OnActive();
    RequestState(*this, {kState, Duration(), {}, 0.0f});
}

void Fear::OnActive() {
    BaseBuff::OnActive();
    RequestState(*this, {kState, Duration(), {}, 0.0f});
}

void BeatBack::OnActive() {
    BaseBuff::OnActive();
    // Interval serves as the push distance here, and the time is left at 0.
    RequestState(*this, {kState, 0.0f, AttackerPos(), Interval()});
}
