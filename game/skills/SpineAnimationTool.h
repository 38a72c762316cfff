#pragma once
// The game's one way of starting a named animation on a skeleton (world or interface form):
// track 0, replacing or queued, with loop, time scale and mix; answers the animation's
// duration in seconds (0 for a name the skeleton lacks: the runtime logs it and completes the
// entry at once). The speed is the track entry's time scale, so creature states freeze an
// animation by setting it to 0 (TimeScale / SetTimeScale).
#include <string_view>

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace engine

class SpineAnimationTool {
public:
    // With skip the skeleton advances by this frame's time at once, so the first pose of the
    // new animation shows in this frame.
    static float PlayAnimation(engine::SkeletonAnimation* skeleton, std::string_view name, bool loop = false,
                               float speed = 1.0f, float mix = 0.0f, bool skip = false);
    static float PlayAnimation(engine::SkeletonGraphic* skeleton, std::string_view name, bool loop = false,
                               float speed = 1.0f, float mix = 0.0f, bool skip = false);
    // Queued to start when the current one ends.
    static float AddAnimation(engine::SkeletonGraphic* skeleton, std::string_view name, bool loop = false,
                              float mix = 0.0f);
    static float AddAnimation(engine::SkeletonAnimation* skeleton, std::string_view name, bool loop = false,
                              float mix = 0.0f);

    // Time scale of the entry playing on track 0 (1 when none).
    static float TimeScale(const engine::SkeletonAnimation* skeleton);
    static void SetTimeScale(engine::SkeletonAnimation* skeleton, float speed);
};
