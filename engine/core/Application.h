#pragma once
// The frame loop. One frame (Step) runs, in order:
//   BeginFrame hooks (input poll)          time advances (delta clamped to maximumDeltaTime)
//   scene load/unload work                 Start of behaviours due to start
//   fixed steps: FixedUpdate, FixedUpdate hooks (physics), as many as the accumulated time asks,
//                at most maxFixedStepsPerFrame (catch-up is clamped)
//   PreUpdate hooks    Update    routines (frame and time waits)    PostUpdate hooks (animation)
//   LateUpdate         PostLateUpdate hooks (layout)                Render hooks (draw)
//   end of frame: WaitForEndOfFrame routines, end-of-frame callbacks, EndOfFrame hooks,
//                 then the destroy sweep (deferred and timed Destroy)
// Back-ends (renderer, input, audio, platform) plug in through hooks; core knows none of them.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Event.h"

namespace engine {

enum class FramePhase { BeginFrame, FixedUpdate, PreUpdate, PostUpdate, PostLateUpdate, Render, EndOfFrame };

class Application {
public:
    static constexpr float kHeadlessDeltaTime = 1.0f / 30.0f;

    // One frame with the given unscaled delta (seconds).
    static void Step(float unscaledDeltaTime);
    // Frames with a fixed delta, as fast as possible; stops early when Quit was called.
    // Returns the frames run.
    static int RunFrames(int frames, float deltaTime = kHeadlessDeltaTime);
    // As many frames as cover `seconds`; more than an int can count is refused (logged, none run).
    static int RunSeconds(double seconds, float deltaTime = kHeadlessDeltaTime);
    // The frames RunSeconds would run; nothing when the count is not finite or does not fit an int.
    static std::optional<int> FramesFor(double seconds, float deltaTime = kHeadlessDeltaTime);
    // Real-time loop until Quit: measured deltas, capped to targetFrameRate (sleeping between
    // frames). Used by the windowed front-end.
    static int RunRealtime();

    static void Quit();
    static bool isQuitRequested();
    static void ClearQuit();
    // Frames per second for RunRealtime; <= 0 means uncapped.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int maxFixedStepsPerFrame();
    static void SetMaxFixedStepsPerFrame(int steps);
    static bool isPlaying();  // inside Step
    static bool isHeadless();
    static void SetHeadless(bool headless);

    // Pause and focus as the platform reports them; sent to every active behaviour on change.
    static bool isPaused();
    static void SetPaused(bool paused);
    static bool isFocused();
    static void SetFocused(bool focused);
    // Raised after the behaviours heard of a pause change, and after OnApplicationQuit (Shutdown):
    // modules that finish work there (the save writer) listen.
    static Event<bool>& onPause();
    static Event<>& onQuit();

    // Callbacks at a phase of every frame, ordered by `order` then registration. Returns an id.
    static int AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
    static void RemoveHook(int id);

    // Wall clock for realtimeSinceStartup; headless runs use the simulated clock (the sum of the
    // unscaled deltas) unless a clock is set.
    static void SetRealtimeClock(std::function<double()> secondsSinceStart);

    // Tears the world down: OnApplicationQuit to active behaviours, then every object and scene
    // is destroyed; routines, time, loop settings and the quit flag are reset. Registrations
    // (scene builders, templates, types, hooks) stay. Call it before the process exits.
    static void Shutdown();
};

} // namespace engine
