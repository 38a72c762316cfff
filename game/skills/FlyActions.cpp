/*
 * Actions that move a skill's root each frame, and checks that send an event when a condition is
 * met. The movers copy the speed or heading they need in Start, so Start must run before OnUpdate.
 * The checks share FlyCheck, which polls the virtual Holds and sends its message at most once per
 * Start. Most references, such as the owner or the target, can be gone at any frame, and the code
 * tests for that before using them.
 */
#include "skills/FlyActions.h"

#include <cmath>

#include "battle/BaseObject.h"
#include "engine/base/Time.h"
#include "skills/ActionMath.h"
#include "skills/ActionWorld.h"
#include "skills/Skill.h"

namespace Skill {

using engine::Vector3;

namespace {
constexpr float kMinFlat = 1e-4f;

float Dt() { return engine::Time::deltaTime(); }

engine::Transform* ShootOf(const BaseObject* obj) { return ActionWorld::Describe(obj).shoot; }
}  // namespace

// --- Fly_Line

void Fly_Line::Start(Skill* owner) {
    SkillAction::Start(owner);
    speed_ = owner->Speed;
    // Taken once, so turning the root later does not bend the path.
    direction_ = owner->Root()->right();
}

void Fly_Line::OnUpdate() {
    if (Skill* s = skill()) s->Root()->SetPosition(s->Root()->position() + direction_ * (speed_ * Dt()));
}

// --- Fly_Parabola

void Fly_Parabola::Start(Skill* owner) {
    SkillAction::Start(owner);
    speed_ = owner->Speed;
    Vector3 r = owner->Root()->right();
    isLine_ = owner->arg == 1;
    Vector3 flat(r.x, 0.0f, r.z);
    float flatLength = flat.magnitude();
    // Straight up or down there is no arc to recover: fly straight along the heading.
    if (!isLine_ && !(flatLength > kMinFlat)) isLine_ = true;
    if (isLine_) {
        spdh_ = r * speed_;
        spdv_ = 0.0f;
    } else {
        // The full speed goes into the horizontal part, and the vertical part is chosen to match
        // the slope of the heading. With right (0.8, 0.6, 0) and speed 10 this gives 10 across and
        // 0.6 / 0.8 * 10 = 7.5 up; the straight path would give 8 and 6.
        spdh_ = flat.normalized() * speed_;
        spdv_ = r.y / flatLength * speed_;
    }
}

void Fly_Parabola::OnUpdate() {
    Skill* s = skill();
    if (!s) return;
    float dt = Dt();
    engine::Transform* t = s->Root();
    Vector3 p = t->position();
    Vector3 next;
    if (isLine_) {
        next = p + spdh_ * dt;
    } else {
        float y = p.y + spdv_ * dt;
        // Changed after the height is computed, so this frame still uses the old vertical speed.
        // The value of g is added, so it must be negative to pull down.
        spdv_ += g * dt;
        next = Vector3(p.x, y, p.z) + spdh_ * dt;
    }
    t->SetPosition(next);
    ActionMath::FaceStep(*t, next - p);
}

// --- Fly_Follow

void Fly_Follow::Start(Skill* owner) {
    SkillAction::Start(owner);
    vertical_ = upSpeed;
    speed_ = owner->Speed;
}

// The lift is a distance per call, not scaled by frame time: from 1 with factor 0.97 it goes 0.97,
// then 0.9409. It is added before MoveTowards, which covers at most speed times frame time and
// does not pass the target.
void Fly_Follow::Step(Vector3 target) {
    Skill* s = skill();
    if (!s) return;
    // The decay is the designers' factor (0.97 by default).
    vertical_ *= factor;
    engine::Transform* t = s->Root();
    Vector3 p = t->position();
    Vector3 next = Vector3::MoveTowards(p + Vector3::up * vertical_, target, speed_ * Dt());
    t->SetPosition(next);
    ActionMath::FaceStep(*t, next - p);
}

void Fly_Follow::OnUpdate() {
    if (Skill* s = skill()) Step(s->GetTarget());
}

// --- Fly_FollowRevert

void Fly_FollowRevert::Start(Skill* owner) {
    Fly_Follow::Start(owner);
    if (BaseObject* o = owner->Owner.Get()) target_ = o->Root() ? o->Root()->position() : target_;
}

// The target is refreshed while the owner exists; after that the flight goes on to the last known
// point. A missing shoot point falls back to the owner's root.
void Fly_FollowRevert::OnUpdate() {
    Skill* s = skill();
    if (!s) return;
    if (BaseObject* o = s->Owner.Get()) {
        engine::Transform* shoot = posType == PosType::Shoot ? ShootOf(o) : nullptr;
        engine::Transform* at = shoot ? shoot : o->Root();
        if (at) target_ = at->position();
    }
    Step(target_);
}

// --- Fly_SelfFollow

void Fly_SelfFollow::OnUpdate() {
    Skill* s = skill();
    BaseObject* o = s ? s->Owner.Get() : nullptr;
    engine::Transform* root = o ? o->Root() : nullptr;
    if (!root) return;
    if (rotation)
        s->Root()->SetPositionAndRotation(root->position(), root->rotation());
    else
        s->Root()->SetPosition(root->position());
}

// --- checks

void FlyCheck::Start(Skill* owner) {
    SkillAction::Start(owner);
    ready_ = false;
}

void FlyCheck::OnUpdate() {
    Skill* s = skill();
    if (!s || ready_ || !Holds(*s)) return;
    // Set before the event is sent, so a handler that leads back here does not send it again, and
    // one that calls Start keeps its reset.
    ready_ = true;
    s->SendEvent(msg);
}

// With no owner to measure from, the owner cases report false, so no event is sent. The comparison
// is strict: exactly at the distance does not count.
bool Fly_DistanceCheck::Holds(const Skill& skill) const {
    Vector3 ref;
    switch (checkType) {
        case CheckType::Target:
            ref = skill.GetTarget();
            break;
        case CheckType::TargetShoot: {
            engine::Transform* shoot = ShootOf(skill.SelectObject.Get());
            ref = shoot ? shoot->position() : skill.GetTarget();
            break;
        }
        case CheckType::Owner:
        case CheckType::OwnerShoot: {
            BaseObject* o = skill.Owner.Get();
            if (!o) return false;
            engine::Transform* at = checkType == CheckType::OwnerShoot ? ShootOf(o) : nullptr;
            if (!at) at = o->Root();
            if (!at) return false;
            ref = at->position();
            break;
        }
    }
    return Vector3::Distance(skill.Root()->position(), ref) < distance;
}

// Leaving the range on one axis is enough. Each offset shifts its own limit: limits (-10, 10) with
// offsets (-2, 3) allow -12 to 13, both ends included.
bool Fly_RangeCheck::Holds(const Skill& skill) const {
    Vector3 p = skill.Root()->position();
    auto outside = [](float v, engine::Vector2 limit, engine::Vector2 offset) {
        return v < limit.x + offset.x || v > limit.y + offset.y;
    };
    return outside(p.x, skill.sceneLimitX, xRangeOffset) || outside(p.y, skill.sceneLimitY, yRangeOffset) ||
           outside(p.z, skill.sceneLimitZ, zRangeOffset);
}

// Having no target is not the same as a dead one: the check stays false until a target exists that
// cannot be attacked.
bool Fly_DeadCheck::Holds(const Skill& skill) const {
    const BaseObject* t = skill.SelectObject.Get();
    return t && !t->CanBeAttacked();
}

bool Fly_DeadCheckOwner::Holds(const Skill& skill) const {
    const BaseObject* o = skill.Owner.Get();
    return o && !o->CanBeAttacked();
}

bool Fly_BattlefieldDeadCheck::Holds(const Skill&) const {
    const BaseObject* castle = ActionWorld::Castle();
    return castle && !castle->CanBeAttacked();
}

}  // namespace Skill
