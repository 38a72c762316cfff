#pragma once
// The device as the game sees it: its clock, the request to quit, the frame-rate cap and the
// keep-the-screen-awake flag. Process-wide and thread-safe; the front-end reads the flags
// (the loop stops on a quit request and paces itself to the cap, the window keeps the screen
// saver off while the flag is set).
#include "engine/platform/Clock.h"

#include <functional>

namespace engine {

class Device {
public:
    // The clock in use: the system clock unless a test put another in place.
    static Clock& GetClock();
    // Replaces the clock (nullptr: back to the system clock). The clock must outlive its use.
    static void SetClock(Clock* clock);

    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();

    // Frames per second the loop aims at; 0 or less means no cap.
    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();

    static void SetKeepScreenAwake(bool awake);
    static bool KeepScreenAwake();
};

// Holds a loop to a frame rate: Wait() sleeps until the next frame is due. A loop that fell
// behind by more than a frame starts afresh instead of rushing to catch up.
class FramePacer {
public:
    explicit FramePacer(Clock& clock = Device::GetClock()) : clock_(&clock) {}
    // Waits for the next frame at `fps` (no wait when fps <= 0). Returns the nanoseconds slept.
    std::int64_t Wait(int fps);

private:
    Clock* clock_;
    std::int64_t next_ = 0;
    bool started_ = false;
};

} // namespace engine
