#include "engine/platform/Device.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<Clock*> g_clock{nullptr};
std::atomic<bool> g_quit{false};
std::atomic<int> g_targetFps{-1};
std::atomic<bool> g_keepAwake{false};

} // namespace

Clock& Device::GetClock() {
    Clock* c = g_clock.load();
    return c ? *c : SystemClock::Instance();
}

void Device::SetClock(Clock* clock) { g_clock.store(clock); }

void Device::Quit() { g_quit.store(true); }
bool Device::QuitRequested() { return g_quit.load(); }
void Device::ClearQuit() { g_quit.store(false); }

void Device::SetTargetFrameRate(int fps) { g_targetFps.store(fps); }
int Device::TargetFrameRate() { return g_targetFps.load(); }

void Device::SetKeepScreenAwake(bool awake) { g_keepAwake.store(awake); }
bool Device::KeepScreenAwake() { return g_keepAwake.load(); }

std::int64_t FramePacer::Wait(int fps) {
    std::int64_t now = clock_->MonotonicNs();
    if (fps <= 0) {
        started_ = false;
        return 0;
    }
    const std::int64_t period = 1000000000LL / fps;
    if (!started_ || now - next_ > period) {
        // First frame, or more than a frame late: no catching up.
        started_ = true;
        next_ = now + period;
        return 0;
    }
    std::int64_t slept = 0;
    if (next_ > now) {
        slept = next_ - now;
        clock_->SleepNs(slept);
    }
    next_ += period;
    return slept;
}

} // namespace engine
