#pragma once
// Plays a named animation on track 0 of a skeleton the way SpineAnimationTool::PlayAnimation
// does (replacing what played, with the entry's speed and mix), and hands back the track entry,
// which the miners' scripts and the stations subscribe to. Null without a skeleton.
#include <string_view>

#include "engine/anim/SkeletonAnimation.h"

inline engine::AnimationState::EntryPtr PlayOnTrack0(engine::SkeletonAnimation* skeleton, std::string_view name, bool loop,
                                                     float speed, float mix) {
    if (!skeleton) return nullptr;
    auto e = skeleton->animationState().SetAnimation(0, name, loop);
    if (e) {
        e->SetTimeScale(speed);
        e->SetMixDuration(mix);
    }
    return e;
}
