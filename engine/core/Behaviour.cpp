/*
 * Passes a behaviour's enable, coroutine and end-of-frame requests on to ObjectSystem and
 * RoutineScheduler, which hold the actual logic.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/ObjectSystem.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

void Behaviour::SetEnabled(bool value) { ObjectSystem::SetEnabled(this, value); }

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !IsDestroying() && gameObject().activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }

void Behaviour::StopCoroutine(const Coroutine& routine) { RoutineScheduler::Stop(routine); }

void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

void Behaviour::RunAtEndOfFrame(std::function<void()> fn) {
    // Once destruction has begun, fn is dropped without being called.
    if (!IsDestroying()) ObjectSystem::AddEndOfFrameCallback(this, std::move(fn));
}

} // namespace engine
