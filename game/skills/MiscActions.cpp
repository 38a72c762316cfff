/*
 * Implements small skill actions that act once in Start or each frame in OnUpdate. The Start
 * overrides run SkillAction::Start first, and the per-frame ones reach their skill through skill()
 * and do nothing while it is null. The effect actions take an object from the pool in Show, hold
 * it in effect_ and return it through GiveBack, which Finish and a repeated Start both use. The
 * owner-relative placing actions share PlaceAt and differ only in the transform they hand it.
 */
#include "skills/MiscActions.h"

#include "battle/BaseObject.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "framework/core/Util.h"
#include "framework/log/Log.h"
#include "framework/pool/ResourcesBuilder.h"
#include "skills/ActionWorld.h"
#include "skills/Skill.h"

namespace Skill {

using engine::Vector3;

// --- effects on the owner and the skill

void Misc_AddSelfEffect::Show(engine::Transform* parent, const std::string& missing) {
    engine::GameObject* go = ResourcesBuilder::Instance().GetGameObject(res);
    if (!go) {
        Log::Error(missing);
        return;
    }
    effect_ = go;
    go->transform().SetParent(parent, false);
    Util::Normalize(*go);
    go->SetActive(true);
}

// Clears effect_ after recycling, so a second call finds nothing and the object goes back once per
// Show. Start, Finish and Reset can therefore call this without checking.
void Misc_AddSelfEffect::GiveBack() {
    if (engine::GameObject* go = effect_.Get()) ResourcesBuilder::Instance().Recycle(go);
    effect_ = nullptr;
}

void Misc_AddSelfEffect::Start(Skill* owner) {
    SkillAction::Start(owner);
    BaseObject* o = owner->Owner.Get();
    engine::Transform* root = o ? o->Root() : nullptr;
    if (!root) return;
    // A pooled skill may fire again before its Finish: the old effect goes back first.
    GiveBack();
    Show(root, "特效不存在：" + res);
}

void Misc_AddSelfEffect::Finish() { GiveBack(); }

// Needs no owner, since the effect hangs on the skill's own transform. Finish is inherited and
// gives the effect back too.
void Misc_DisplaySkillRes::Start(Skill* owner) {
    SkillAction::Start(owner);
    GiveBack();
    Show(owner->Root(), res + " 资源不存在!");
}

void Misc_DisplaySkillRes::Reset() { GiveBack(); }

// --- control

void Misc_FinishSkill::Start(Skill* owner) {
    SkillAction::Start(owner);
    owner->Finish();
}

// Sets the position only: the skill keeps its rotation, and offset is added as it is, without
// turning with the owner.
void Misc_FollowOwner::OnUpdate() {
    Skill* s = skill();
    BaseObject* o = s ? s->Owner.Get() : nullptr;
    if (o && o->Root()) s->Root()->SetPosition(o->Root()->position() + offset);
}

void Misc_PlayAnimation::Start(Skill* owner) {
    SkillAction::Start(owner);
    owner->PlayAnimation(animation, loop, useCfgSpeed ? owner->AniScale() : 1.0f);
}

void Misc_PlayEffect::Start(Skill* owner) {
    SkillAction::Start(owner);
    engine::Transform* t = owner->Root();
    ActionWorld::PlayEffect(effect, t->position(), rotation ? t->right() : Vector3::right, effectTime, nullptr, 1.0f);
}

void Misc_PlaySound::Start(Skill* owner) {
    SkillAction::Start(owner);
    if (!sound.empty()) ActionWorld::PlaySound(sound);
}

// --- placing

void Misc_SetPos::Start(Skill* owner) {
    SkillAction::Start(owner);
    owner->Root()->SetPositionAndRotation(pos, engine::Quaternion::Euler(angle));
}

void Misc_SetToRootPos::PlaceAt(Skill& skill, engine::Transform& at) const {
    // TransformPoint reads offset in the target's local space, so it turns with the target.
    Vector3 p = useOffset ? at.TransformPoint(offset) : at.position();
    if (rotation)
        skill.Root()->SetPositionAndRotation(p, at.rotation());
    else
        skill.Root()->SetPosition(p);
}

void Misc_SetToRootPos::Start(Skill* owner) {
    SkillAction::Start(owner);
    BaseObject* o = owner->Owner.Get();
    if (engine::Transform* root = o ? o->Root() : nullptr) PlaceAt(*owner, *root);
}

void Misc_SetToShootPos::Start(Skill* owner) {
    SkillAction::Start(owner);
    if (engine::Transform* shoot = ActionWorld::Describe(owner->Owner.Get()).shoot) PlaceAt(*owner, *shoot);
}

// --- timer

void Misc_TimerTrigger::Start(Skill* owner) {
    SkillAction::Start(owner);
    t_ = 0.0f;
}

void Misc_TimerTrigger::OnUpdate() {
    Skill* s = skill();
    if (!s) return;
    float dt = engine::Time::deltaTime();
    t_ += useCfgSpeed ? dt * s->AniScale() : dt;
    // Restarting at -2 makes later sends take time + 2 seconds: with time 1 they come at about 1,
    // 4 and 7 s. The -1 test matters only for a time below -1, where it holds the next send back
    // until the clock has climbed past -1.
    if (t_ > -1.0f && t_ > time) {
        t_ = -2.0f;
        s->SendEvent(eventName);
    }
}

}  // namespace Skill
