/*
 * Runs the frame loop on one process-wide LoopState. Step performs a single frame, advancing the
 * shared detail::g_time and calling ObjectSystem, RoutineScheduler and the registered hooks in a
 * fixed order; the Run functions repeat Step until their count is reached or quit is set. Only
 * quit and targetFrameRate are atomic, so everything else belongs to the thread that runs the
 * loop.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

namespace {

// Removal during a dispatch only sets the flag: RunHooks skips the entry from then on, and
// SettleHooks erases it later.
struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
    bool removed = false;
};

struct LoopState {
    std::vector<Hook> hooks;     // sorted by phase, then order, then registration
    std::vector<Hook> addLater;  // added while hooks were running
    int dispatching = 0;
    bool hooksChanged = false;
    int nextHookId = 1;
    std::atomic<bool> quit{false};  // may be set from another thread (platform callbacks)
    bool playing = false;
    bool headless = true;
    bool paused = false;
    bool focused = true;
    std::atomic<int> targetFrameRate{-1};
    int maxFixedSteps = 8;
    double fixedAccumulator = 0.0;
    std::function<double()> clock;
};

// A function-local static is built on first use, so other files can register hooks during their
// own static initialisation.
LoopState& L() {
    static LoopState s;
    return s;
}

void InsertHook(std::vector<Hook>& hooks, Hook h) {
    // upper_bound puts a new hook behind those with equal phase and order, which keeps
    // registration order: a second hook of order 1 goes after the first and before order 2.
    auto it = std::upper_bound(hooks.begin(), hooks.end(), h, [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    hooks.insert(it, std::move(h));
}

// Hooks added or removed by a hook take effect once the running ones are done, so the list is
// never changed under the loop (and a frame allocates nothing for it).
void SettleHooks() {
    LoopState& s = L();
    s.hooks.erase(std::remove_if(s.hooks.begin(), s.hooks.end(), [](const Hook& h) { return h.removed; }),
                  s.hooks.end());
    for (auto& h : s.addLater) InsertHook(s.hooks, std::move(h));
    s.addLater.clear();
    s.hooksChanged = false;
}

void RunHooks(FramePhase phase) {
    LoopState& s = L();
    ++s.dispatching;
    for (size_t i = 0; i < s.hooks.size(); ++i) {
        // The reference stays valid while fn runs, because AddHook and RemoveHook leave the list's
        // layout alone while dispatching is above zero.
        Hook& h = s.hooks[i];
        if (h.phase != phase || h.removed) continue;
        // Caught per hook so that the others still run and the count below is decremented; left
        // above zero, it would keep later changes from ever settling.
        try {
            h.fn();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in frame hook: ") + e.what());
        } catch (...) {
            Debug::LogError("Exception in frame hook");
        }
    }
    if (--s.dispatching == 0 && s.hooksChanged) SettleHooks();
}

}  // namespace

void Application::Step(float unscaledDeltaTime) {
    LoopState& s = L();
    if (s.playing) {
        Debug::LogError("Application::Step called from inside a frame");
        return;
    }
    // Written as a negated >= so that NaN is caught too. Such a frame still runs, with no time
    // passing.
    if (!(unscaledDeltaTime >= 0.0f) || !std::isfinite(unscaledDeltaTime)) unscaledDeltaTime = 0.0f;
    s.playing = true;
    ObjectSystem::Dispatch guard;
    detail::TimeState& t = detail::g_time;

    // These hooks still see the previous frame's count and times.
    RunHooks(FramePhase::BeginFrame);

    ++t.frameCount;
    float dt = std::min(unscaledDeltaTime, t.maximumDeltaTime);
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;
    // Without a clock the unclamped delta is added, so after a long stall realtime moves further
    // than unscaledTime.
    t.realtime = s.clock ? s.clock() : t.realtime + unscaledDeltaTime;

    detail::UpdateSceneOperations();
    ObjectSystem::RunStarts();

    // Fixed steps on scaled time; at most maxFixedSteps per frame so a stall is not caught up.
    s.fixedAccumulator += t.deltaTime;
    const double step = static_cast<double>(t.fixedDeltaTime) * 1.0;
    int steps = 0;
    // A 0.05 s frame with a 0.02 s step runs two steps and carries 0.01 s over. The 1e-9 admits a
    // step missed by rounding only, and a step of zero would loop forever without the last test.
    while (s.fixedAccumulator + 1e-9 >= step && step > 0.0) {
        // Reached only when yet another step is due; the whole backlog is then dropped, not
        // carried into the next frame.
        if (steps == s.maxFixedSteps) {
            s.fixedAccumulator = 0.0;
            break;
        }
        s.fixedAccumulator -= step;
        t.fixedTime += step;
        t.inFixedStep = true;
        ObjectSystem::RunFixedUpdate();
        RunHooks(FramePhase::FixedUpdate);
        t.inFixedStep = false;
        ++steps;
    }

    RunHooks(FramePhase::PreUpdate);
    ObjectSystem::RunUpdate();
    RoutineScheduler::ResumeWaiting();
    RunHooks(FramePhase::PostUpdate);
    ObjectSystem::RunLateUpdate();
    RunHooks(FramePhase::PostLateUpdate);
    RunHooks(FramePhase::Render);

    RoutineScheduler::ResumeEndOfFrame();
    ObjectSystem::RunEndOfFrameCallbacks();
    RunHooks(FramePhase::EndOfFrame);
    ObjectSystem::SweepDestroyed();
    s.playing = false;
}

int Application::RunFrames(int frames, float deltaTime) {
    // The quit flag is read between frames, so the frame that calls Quit completes and is counted.
    int n = 0;
    for (; n < frames && !L().quit; ++n) Step(deltaTime);
    return n;
}

std::optional<int> Application::FramesFor(double seconds, float deltaTime) {
    if (!(deltaTime > 0.0f)) return 0;
    // Rounds up to cover the full time: 1.1 s at 0.5 s is 2.2, so 3 frames. The 1e-9 stops a tiny
    // rounding excess from adding a frame.
    const double frames = std::ceil(seconds / static_cast<double>(deltaTime) - 1e-9);
    if (!(frames <= static_cast<double>(std::numeric_limits<int>::max()))) return std::nullopt;  // also NaN
    return frames > 0.0 ? static_cast<int>(frames) : 0;
}

int Application::RunSeconds(double seconds, float deltaTime) {
    std::optional<int> frames = FramesFor(seconds, deltaTime);
    if (!frames) {
        Debug::LogError("RunSeconds: " + std::to_string(seconds) + " s are more frames than can be counted");
        return 0;
    }
    return RunFrames(*frames, deltaTime);
}

int Application::RunRealtime() {
    using Clock = std::chrono::steady_clock;
    LoopState& s = L();
    auto start = Clock::now();
    // A clock set by the caller is kept. Otherwise a temporary one continues from the current
    // realtime, so that time does not jump back, and is removed after the loop.
    bool ownClock = !s.clock;
    double base = detail::g_time.realtime;
    if (ownClock)
        s.clock = [start, base] { return base + std::chrono::duration<double>(Clock::now() - start).count(); };
    auto last = Clock::now();
    auto next = last;
    int n = 0;
    while (!s.quit) {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(n == 0 ? 0.0f : dt);
        ++n;
        if (s.targetFrameRate > 0) {
            auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / s.targetFrameRate));
            // The deadline advances from the last deadline, not from now, so one late frame is
            // absorbed. At 50 fps a 25 ms frame leaves the 20 ms deadline in place and skips the
            // sleep; a 50 ms frame is over a period late and restarts the schedule.
            next += period;
            auto after = Clock::now();
            if (next < after - period) next = after;  // fell behind: do not sprint to catch up
            std::this_thread::sleep_until(next);
        }
    }
    if (ownClock) s.clock = nullptr;
    return n;
}

void Application::Quit() { L().quit = true; }
bool Application::isQuitRequested() { return L().quit; }
void Application::ClearQuit() { L().quit = false; }
int Application::targetFrameRate() { return L().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { L().targetFrameRate = fps; }
int Application::maxFixedStepsPerFrame() { return L().maxFixedSteps; }
// At least 1, since a cap of 0 would discard the accumulated time without ever running a fixed
// step.
void Application::SetMaxFixedStepsPerFrame(int steps) { L().maxFixedSteps = std::max(1, steps); }
bool Application::isPlaying() { return L().playing; }
bool Application::isHeadless() { return L().headless; }
void Application::SetHeadless(bool headless) { L().headless = headless; }
bool Application::isPaused() { return L().paused; }
bool Application::isFocused() { return L().focused; }

void Application::SetPaused(bool paused) {
    if (L().paused == paused) return;
    // Stored before the broadcast so that listeners asking isPaused see the new value.
    L().paused = paused;
    ObjectSystem::BroadcastPause(paused);
    onPause().Invoke(paused);
}

Event<bool>& Application::onPause() {
    static auto* e = new Event<bool>();  // listeners may be added during static initialisation
    return *e;
}

Event<>& Application::onQuit() {
    // Never deleted, so the reference stays valid even during static destruction.
    static auto* e = new Event<>();
    return *e;
}

void Application::SetFocused(bool focused) {
    if (L().focused == focused) return;
    L().focused = focused;
    ObjectSystem::BroadcastFocus(focused);
}

int Application::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    LoopState& s = L();
    int id = s.nextHookId++;
    Hook h{id, phase, order, std::move(fn)};
    // Deferred hooks join when the current phase ends, so one added for a later phase still runs
    // in this frame.
    if (s.dispatching > 0) {
        s.addLater.push_back(std::move(h));
        s.hooksChanged = true;
    } else
        InsertHook(s.hooks, std::move(h));
    return id;
}

void Application::RemoveHook(int id) {
    LoopState& s = L();
    // A hook still waiting here has never run and is not being iterated, so it can be erased at
    // once. An unknown id changes nothing.
    s.addLater.erase(std::remove_if(s.addLater.begin(), s.addLater.end(), [id](const Hook& h) { return h.id == id; }),
                     s.addLater.end());
    for (auto& h : s.hooks)
        if (h.id == id) h.removed = s.hooksChanged = true;
    if (s.dispatching == 0) SettleHooks();
}

void Application::SetRealtimeClock(std::function<double()> secondsSinceStart) { L().clock = std::move(secondsSinceStart); }

void Application::Shutdown() {
    LoopState& s = L();
    if (s.playing) {
        Debug::LogError("Application::Shutdown called from inside a frame");
        return;
    }
    // Quit is announced while the objects still exist. Routines are cleared before the
    // destruction, and again after it for any started meanwhile.
    ObjectSystem::BroadcastQuit();
    onQuit().Invoke();
    detail::ResetSceneOperations();
    RoutineScheduler::Clear();
    ObjectSystem::DestroyAll();
    RoutineScheduler::Clear();
    detail::g_time = detail::TimeState{};
    s.quit = false;
    s.targetFrameRate = -1;
    s.maxFixedSteps = 8;
    s.paused = false;
    s.focused = true;
    s.fixedAccumulator = 0.0;
}

} // namespace engine
