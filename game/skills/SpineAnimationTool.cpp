/*
 * Starts, queues and re-times animations on track 0 of a skeleton's animation state. The overloads
 * for the two skeleton kinds forward to two shared templates, so both kinds behave alike. Nothing
 * is stored here: the time scale pair looks up whichever entry is current at the moment of the
 * call.
 */
#include "skills/SpineAnimationTool.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Time.h"

namespace {

template <class Skeleton>
float Play(Skeleton* skeleton, std::string_view name, bool loop, float speed, float mix, bool skip) {
    if (!skeleton) return 0.0f;
    auto entry = skeleton->animationState().SetAnimation(0, name, loop);
    if (!entry) return 0.0f;
    entry->SetMixDuration(mix);
    entry->SetTimeScale(speed);
    // Comes after the mix and speed are set, so the entry already carries both when this step
    // runs.
    if (skip) skeleton->Advance(engine::Time::deltaTime());
    return entry->duration();
}

template <class Skeleton>
float Add(Skeleton* skeleton, std::string_view name, bool loop, float mix) {
    if (!skeleton) return 0.0f;
    auto entry = skeleton->animationState().AddAnimation(0, name, loop, 0.0f);
    if (!entry) return 0.0f;
    // No speed is taken, so the queued entry keeps the time scale the runtime gave it.
    entry->SetMixDuration(mix);
    return entry->duration();
}

}  // namespace

float SpineAnimationTool::PlayAnimation(engine::SkeletonAnimation* skeleton, std::string_view name, bool loop,
                                        float speed, float mix, bool skip) {
    return Play(skeleton, name, loop, speed, mix, skip);
}

float SpineAnimationTool::PlayAnimation(engine::SkeletonGraphic* skeleton, std::string_view name, bool loop,
                                        float speed, float mix, bool skip) {
    return Play(skeleton, name, loop, speed, mix, skip);
}

float SpineAnimationTool::AddAnimation(engine::SkeletonGraphic* skeleton, std::string_view name, bool loop, float mix) {
    return Add(skeleton, name, loop, mix);
}

float SpineAnimationTool::AddAnimation(engine::SkeletonAnimation* skeleton, std::string_view name, bool loop, float mix) {
    return Add(skeleton, name, loop, mix);
}

float SpineAnimationTool::TimeScale(const engine::SkeletonAnimation* skeleton) {
    if (!skeleton) return 1.0f;
    auto entry = skeleton->animationState().GetCurrent(0);
    return entry ? entry->timeScale() : 1.0f;
}

void SpineAnimationTool::SetTimeScale(engine::SkeletonAnimation* skeleton, float speed) {
    if (!skeleton) return;
    // Reaches only the entry current now: a queued one keeps its own scale, and with nothing on
    // track 0 the call does nothing.
    if (auto entry = skeleton->animationState().GetCurrent(0)) entry->SetTimeScale(speed);
}
