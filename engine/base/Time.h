#pragma once
// Frame time as the game sees it. Written by Application once per frame; read anywhere.
namespace engine {

namespace detail {
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};
inline TimeState g_time{};
}  // namespace detail

class Time {
public:
    // Scaled game time of this frame, seconds since start.
    static float time() { return static_cast<float>(s_.time); }
    static double timeAsDouble() { return s_.time; }
    // Scaled delta of this frame; inside FixedUpdate the fixed step (fixed steps run on scaled time).
    static float deltaTime() { return s_.inFixedStep ? s_.fixedDeltaTime : s_.deltaTime; }
    static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
    static double unscaledTimeAsDouble() { return s_.unscaledTime; }
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    static float timeScale() { return s_.timeScale; }
    // Negative or non-finite scales are refused (logged).
    static void SetTimeScale(float scale);
    // Frames begun since start; 1 during the first frame.
    static int frameCount() { return s_.frameCount; }
    static float fixedDeltaTime() { return s_.fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime() { return static_cast<float>(s_.fixedTime); }
    static bool inFixedTimeStep() { return s_.inFixedStep; }
    // Largest unscaled delta one frame may take (a long stall is not caught up in one go).
    static float maximumDeltaTime() { return s_.maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds);
    // Wall time since start; in headless runs the simulated clock, so runs stay reproducible.
    static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
    static double realtimeSinceStartupAsDouble() { return s_.realtime; }

private:
    static constexpr detail::TimeState& s_ = detail::g_time;
};

} // namespace engine
