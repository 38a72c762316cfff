/*
 * Implements the states that take control away from a creature: beaten back, dying, frightened and
 * frozen. Except for dying, each runs until its time or distance is used up and then asks the
 * machine for the idle state named by the creature's kind. Beat-back and frozen stop the skeleton
 * by setting its time scale to 0 and restore the saved value on exit. Their time, centre and
 * distance must be set before the state is entered.
 */
#include "battle/CreatureStates.h"

#include <algorithm>

#include "battle/Creature.h"
#include "battle/GameProperty.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "skills/SpineAnimationTool.h"

void RegisterCreatureStates() {
    // The flag lets several callers ask for registration while the types are registered once.
    static bool done = false;
    if (done) return;
    done = true;
    engine::TypeRegistry::Register<CreatureBeatBackState, State>("CreatureBeatBackState");
    engine::TypeRegistry::Register<CreatureDeadState, State>("CreatureDeadState");
    engine::TypeRegistry::Register<CreatureFearState, State>("CreatureFearState");
    engine::TypeRegistry::Register<CreatureFrozenState, State>("CreatureFrozenState");
}

namespace {

engine::SkeletonAnimation* AnimationOf(const CreatureState& s) {
    Creature* c = s.creature();
    return c ? c->Animation() : nullptr;
}

void ReturnToIdle(CreatureState& s) {
    Creature* c = s.creature();
    if (c && s.machine()) s.machine()->TryEnter(c->GetIdleState());
}

}  // namespace

// --- beaten back

void CreatureBeatBackState::DidEnter(State*) {
    if (engine::SkeletonAnimation* a = AnimationOf(*this)) {
        timeScale = a->timeScale();
        a->SetTimeScale(0.0f);
    }
    engine::Transform* r = root();
    engine::Vector3 pos = r ? r->position() : engine::Vector3{};
    // The push runs from centerPos through the creature along the ground. At x = 5 with the centre
    // at x = 2 and distance 4, the target is x = 9; an area ending at 8 shortens it to 8.
    engine::Vector3 dir = pos - centerPos;
    dir.y = 0.0f;
    target = pos + dir.normalized() * distance;
    m_limitRect = GetScreenRect();
    engine::Rect area = GetFightArea(m_limitRect);
    // std::clamp needs its lower bound not above its upper one, which is why the area comes from
    // GetFightArea and not from a raw intersection.
    target.x = std::clamp(target.x, area.xMin(), area.xMax());
    target.z = std::clamp(target.z, area.yMin(), area.yMax());
}

void CreatureBeatBackState::Update(float) {
    if (MoveTowards(target, kSlideSpeed)) ReturnToIdle(*this);
}

void CreatureBeatBackState::WillExit(State*, bool) {
    if (engine::SkeletonAnimation* a = AnimationOf(*this)) a->SetTimeScale(timeScale);
}

// --- dead

void CreatureDeadState::DidEnter(State*) {
    // Entering again must not leave a handler on the earlier track entry.
    Unsubscribe();
    engine::SkeletonAnimation* a = AnimationOf(*this);
    if (a) {
        SpineAnimationTool::PlayAnimation(a, "die", false, 1.0f, 0.2f);
        entry_ = a->animationState().GetCurrent(0);
    }
    // The name is checked because the track may still hold another animation when "die" could not
    // be played.
    if (!entry_ || entry_->animationName() != "die") {
        // Nothing to wait for: a creature without a "die" must still leave the battle.
        entry_.reset();
        if (Creature* c = creature()) c->Destroy();
        return;
    }
    CreatureDeadState* self = this;
    engine::Ref<StateMachine> machineRef(machine());
    completeId_ = entry_->onComplete.Add([self, machineRef](engine::TrackEntry& e) {
        // The state lives as long as its machine keeps it; a machine gone means the state is too.
        if (machineRef) self->OnDead(e);
    });
}

// May be called repeatedly: once the entry is released, further calls change nothing. OnDead and
// WillExit both rely on this.
void CreatureDeadState::Unsubscribe() {
    if (entry_) entry_->onComplete.Remove(completeId_);
    entry_.reset();
    completeId_ = 0;
}

void CreatureDeadState::OnDead(engine::TrackEntry&) {
    Unsubscribe();
    if (Creature* c = creature()) c->Destroy();
}

void CreatureDeadState::WillExit(State*, bool) { Unsubscribe(); }

// --- frightened

void CreatureFearState::DidEnter(State*) {
    m_time = 0.0f;
    m_step = 0;
    // The visible ground is measured once on entry, so later random targets do not follow a moving
    // camera.
    m_limitRect = GetScreenRect();
    m_targetPos = GetRandomPos();
}

engine::Vector3 CreatureFearState::GetRandomPos() const {
    engine::Rect area = GetFightArea(m_limitRect);
    engine::Transform* r = root();
    float y = r ? r->position().y : 0.0f;
    auto& rnd = engine::Random::Global();
    float x = rnd.Range(area.xMin(), area.xMax());
    float z = rnd.Range(area.yMin(), area.yMax());
    return {x, y, z};
}

void CreatureFearState::Update(float dt) {
    m_time += dt;
    // m_step is 0 on entry, 1 once walking has started and 2 when idle has been requested. If the
    // machine refuses the request, a later update that walks sets m_step back to 1, and the update
    // after that asks again.
    if (m_time > time && m_step != 2) {
        m_step = 2;
        ReturnToIdle(*this);
        return;
    }
    Creature* c = creature();
    float speed = c && c->gameProperty() ? c->gameProperty()->moveSpeed : 0.0f;
    if (MoveTowards(m_targetPos, speed)) {
        // On arrival a new target is drawn, so the creature keeps wandering until its time is up.
        m_targetPos = GetRandomPos();
    } else if (m_step != 1) {
        m_step = 1;
        SetAnimation();
    }
}

void CreatureFearState::SetAnimation() {
    engine::SkeletonAnimation* a = AnimationOf(*this);
    if (!a) return;
    // creature() cannot be null here, since AnimationOf found a skeleton through it.
    if (a->animationName() != "move")
        SpineAnimationTool::PlayAnimation(a, "move", true, MoveAnimationSpeed(creature()->Speed()), 0.2f);
}

// --- frozen

void CreatureFrozenState::DidEnter(State*) {
    if (engine::SkeletonAnimation* a = AnimationOf(*this)) {
        timeScale = a->timeScale();
        a->SetTimeScale(0.0f);
    }
    cur = 0.0f;
}

void CreatureFrozenState::Update(float dt) {
    cur += dt;
    // The comparison is strict: with time 2 and steps of 0.5, the fourth update reaches exactly 2
    // and stays frozen, and the fifth leaves.
    if (cur > time) ReturnToIdle(*this);
}

void CreatureFrozenState::WillExit(State*, bool) {
    if (engine::SkeletonAnimation* a = AnimationOf(*this)) a->SetTimeScale(timeScale);
}
