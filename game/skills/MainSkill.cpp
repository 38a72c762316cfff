/*
 * Each stat getter picks a base, from the value set on the skill or else the configured row, and
 * passes it through the owner's buffs when there is an owner with a buff control. The cooldown
 * tests are built on CD() and lastPlayTime, so they shift as the buffs change. A cast runs through
 * Play, which records the aim before Use(), and Finish() closes it by stamping the time.
 */
#include "skills/MainSkill.h"

#include <algorithm>

#include "battle/BaseObject.h"
#include "data/ConfigRecords.h"
#include "engine/base/Time.h"
#include "framework/log/Log.h"
#include "skills/BuffControl.h"

namespace Skill {

namespace {

BuffControl* BuffsOf(const engine::Ref<BaseObject>& owner) {
    BaseObject* o = owner.Get();
    return o ? o->buffControl() : nullptr;
}

float Now() { return engine::Time::time(); }

engine::Vector3 AttackedPoint(BaseObject& target) {
    // The node's current position is preferred; AttackedPos serves only a target that has no such
    // node.
    if (engine::Transform* node = target.AttackedNode()) return node->position();
    return target.AttackedPos();
}

}  // namespace

int MainSkill::Atk() const {
    // Returns before the buffs are asked, so no buff can lift the result above 0.
    if (isAtkZero) return 0;
    // Exactly -1 selects the configured attack; another negative value, such as -2, is folded as
    // it stands.
    int base = atk == -1 ? (Cfg ? Cfg->atk() : 0) : atk;
    BuffControl* buffs = BuffsOf(Owner);
    return buffs ? buffs->GetAtk(base) : base;
}

float MainSkill::AniScale() const {
    float base = atkSpeed < 0.0f ? (Cfg ? Cfg->atkSpeed() : 0.0f) : atkSpeed;
    BuffControl* buffs = BuffsOf(Owner);
    return buffs ? buffs->GetAtkSpeed(base) : base;
}

float MainSkill::CD() const {
    float base = Cfg ? Cfg->cd() : 0.0f;
    BuffControl* buffs = BuffsOf(Owner);
    return buffs ? buffs->GetSkillCD(base) : base;
}

float MainSkill::RangWidth() const { return Cfg ? Cfg->rangWidth() : 0.0f; }

SkillType MainSkill::skillType() const { return Cfg ? static_cast<SkillType>(Cfg->type()) : SkillType::Passive; }

void MainSkill::Finish() {
    Skill::Finish();
    lastPlayTime = Now();
}

bool MainSkill::IsReady() const { return !IsExecute() && lastPlayTime + CD() < Now(); }

float MainSkill::GetPlayTime() const { return lastPlayTime + CD(); }

float MainSkill::GetCD() const { return std::max(0.0f, lastPlayTime + CD() - Now()); }

// Puts the end of the cooldown at 0: with a CD of 4, lastPlayTime becomes -4, and -4 + 4 < now
// holds for every time above 0.
void MainSkill::ResetCD() { lastPlayTime = -CD(); }

void MainSkill::Play(BaseObject* target) {
    if (!target) return;
    Play(target, AttackedPoint(*target));
}

void MainSkill::Play(BaseObject* target, engine::Vector3 point) {
    if (!IsReady()) return;
    // The aim is set before Use(), so the cast starts with it in place. A refused call leaves the
    // previous target and point untouched.
    SelectObject = target;
    SelectPos = point;
    Use();
}

void MainSkill::ChangeTarget(BaseObject* target) {
    SelectObject = target;
    // Without a target the last point is kept.
    if (target) SelectPos = AttackedPoint(*target);
}

void MainSkill::UpgradeBySkill(const MainSkill* old) {
    if (!old) {
        Log::Error("UpgradeBySkill: no old skill to take over");
        return;
    }
    // Only the aim and the cooldown in progress carry over; atk, atkSpeed and the range stay this
    // skill's own.
    SelectObject = old->SelectObject;
    SelectPos = old->SelectPos;
    lastPlayTime = old->lastPlayTime;
}

void MainSkill::Init(const DezureduzE::SkillConfig* cfg, BaseObject* role) {
    Cfg = cfg;
    Owner = role;
    Speed = cfg ? cfg->speed() : 0.0f;
    rangLength_ = cfg ? cfg->rangLength() : 0.0f;
}

}  // namespace Skill
