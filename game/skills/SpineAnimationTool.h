#pragma once
// Plays named animations on a skeleton's track 0 and answers their durations.
#include <string_view>

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace engine

class SpineAnimationTool {
public:
    static float PlayAnimation(engine::SkeletonAnimation* skeleton, std::string_view name, bool loop = false,
                               float speed = 1.0f, float mix = 0.0f, bool skip = false);
    static float PlayAnimation(engine::SkeletonGraphic* skeleton, std::string_view name, bool loop = false,
                               float speed = 1.0f, float mix = 0.0f, bool skip = false);
    static float AddAnimation(engine::SkeletonGraphic* skeleton, std::string_view name, bool loop = false,
                              float mix = 0.0f);
};
