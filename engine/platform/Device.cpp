#include "engine/platform/Device.h"

#include <atomic>

#include "engine/core/Application.h"

namespace engine {
namespace {

std::atomic<Clock*> g_clock{nullptr};
std::atomic<bool> g_keepAwake{false};

} // namespace

Clock& Device::GetClock() {
    Clock* c = g_clock.load();
    return c ? *c : SystemClock::Instance();
}

void Device::SetClock(Clock* clock) { g_clock.store(clock); }

// Quit and the frame cap are the loop's own state; the device only exposes them.
void Device::Quit() { Application::Quit(); }
bool Device::QuitRequested() { return Application::isQuitRequested(); }
void Device::ClearQuit() { Application::ClearQuit(); }

void Device::SetTargetFrameRate(int fps) { Application::SetTargetFrameRate(fps); }
int Device::TargetFrameRate() { return Application::targetFrameRate(); }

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
