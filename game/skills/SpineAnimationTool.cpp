#include "skills/SpineAnimationTool.h"

#include "engine/anim/SkeletonAnimation.h"

// Minimal form until the animation helpers land: set the animation, report no duration.
float SpineAnimationTool::PlayAnimation(engine::SkeletonAnimation* skeleton, std::string_view name, bool loop,
                                        float speed, float, bool) {
    if (!skeleton) return 0.0f;
    skeleton->SetLoop(loop);
    skeleton->SetTimeScale(speed);
    skeleton->SetAnimationName(name);
    return 0.0f;
}

float SpineAnimationTool::PlayAnimation(engine::SkeletonGraphic* skeleton, std::string_view name, bool loop,
                                        float speed, float, bool) {
    if (!skeleton) return 0.0f;
    skeleton->SetLoop(loop);
    skeleton->SetTimeScale(speed);
    skeleton->SetAnimationName(name);
    return 0.0f;
}

float SpineAnimationTool::AddAnimation(engine::SkeletonGraphic*, std::string_view, bool, float) { return 0.0f; }
