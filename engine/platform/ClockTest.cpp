/*
 * Checks calendar conversion, zone offsets, frame pacing and the process-wide device flags. The
 * real clock is tested under temporary time zones, while stopwatch and pacer run on a fake clock,
 * so their expected values are exact and no test really sleeps.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Stopwatch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using engine::Clock;

// Runs a block with the process time zone set to a POSIX TZ rule (no tz database needed).
class ScopedTz {
public:
    explicit ScopedTz(const char* tz) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        // Copied because the setenv below may invalidate the pointer from getenv.
        if (had_) old_ = old;
        setenv("TZ", tz, 1);
        // localtime_r need not reread TZ by itself, so tzset must follow each change.
        tzset();
    }
    ~ScopedTz() {
        // A TZ that was set but empty differs from an unset one, hence the separate flag.
        if (had_) setenv("TZ", old_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool had_ = false;
    std::string old_;
};

TEST(ClockTest, CivilDatesToMilliseconds) {
    EXPECT_EQ(Clock::CivilToMs(1970, 1, 1), 0);
    EXPECT_EQ(Clock::CivilToMs(2000, 1, 1), 946684800000LL);
    EXPECT_EQ(Clock::CivilToMs(1999, 12, 31, 16, 0, 0), 946656000000LL);
    EXPECT_EQ(Clock::CivilToMs(1969, 12, 31, 23, 59, 59), -1000);
}

TEST(ClockTest, SystemClockFollowsTheDeviceZone) {
    auto& clock = engine::SystemClock::Instance();
    {
        // POSIX offsets count west as positive, so -8 means eight hours east of UTC.
        ScopedTz tz("CST-8");
        EXPECT_EQ(clock.LocalOffsetSeconds(0), 8 * 3600);
        // 2000-01-01 00:00 in UTC+8 is 1999-12-31 16:00 UTC.
        EXPECT_EQ(clock.LocalToUtcMs(Clock::CivilToMs(2000, 1, 1)), 946656000000LL);
        EXPECT_EQ(clock.LocalOffsetSeconds(-1), 8 * 3600); // before 1970 too
    }
    {
        // Summer time runs from the second Sunday in March to the first Sunday in November, so the
        // January and July checks fall on either side.
        ScopedTz tz("EST5EDT,M3.2.0,M11.1.0");
        EXPECT_EQ(clock.LocalOffsetSeconds(Clock::CivilToMs(2026, 1, 15)), -5 * 3600);
        EXPECT_EQ(clock.LocalOffsetSeconds(Clock::CivilToMs(2026, 7, 15)), -4 * 3600);
        EXPECT_EQ(clock.LocalToUtcMs(Clock::CivilToMs(2026, 7, 15, 12)), Clock::CivilToMs(2026, 7, 15, 16));
    }
    std::int64_t a = clock.MonotonicNs();
    // Two quick readings may be equal, so only going back is an error.
    EXPECT_GE(clock.MonotonicNs(), a);
    EXPECT_GT(clock.UtcNowMs(), Clock::CivilToMs(2020, 1, 1));
}

TEST(ClockTest, FakeClockDrivesStopwatchAndPacer) {
    engine::FakeClock clock(Clock::CivilToMs(2026, 12, 26), 8 * 3600);
    EXPECT_EQ(clock.LocalNowMs(), Clock::CivilToMs(2026, 12, 26, 8));
    EXPECT_EQ(clock.LocalToUtcMs(Clock::CivilToMs(2026, 12, 26, 8)), Clock::CivilToMs(2026, 12, 26));

    engine::Stopwatch watch(clock);
    clock.AdvanceMs(1500);
    EXPECT_EQ(watch.ElapsedMs(), 1500);
    watch.Restart();
    EXPECT_EQ(watch.ElapsedMs(), 0);

    // 30 fps: a frame that took 10 ms waits the rest of its 33.3 ms.
    engine::FramePacer pacer(clock);
    // The first call only sets the due time, one period of 1000000000 / 30 = 33333333 ns ahead.
    EXPECT_EQ(pacer.Wait(30), 0);
    clock.AdvanceMs(10);
    EXPECT_EQ(pacer.Wait(30), 33333333 - 10000000);
    // A frame far too long is not made up for by the next ones.
    clock.AdvanceMs(500);
    // The last wait ended on its due time and set the next one 33333333 ns later; 500 ms
    // overshoots that by more than a period, so the pacer restarts from now and the following call
    // waits a full period.
    EXPECT_EQ(pacer.Wait(30), 0);
    EXPECT_EQ(pacer.Wait(30), 33333333);
    EXPECT_EQ(pacer.Wait(0), 0);
}

TEST(DeviceTest, FlagsAndClock) {
    engine::FakeClock fake(1000);
    engine::Device::SetClock(&fake);
    EXPECT_EQ(engine::Device::GetClock().UtcNowMs(), 1000);
    // The fake lives on this test's stack, so it must be taken out before the test returns.
    engine::Device::SetClock(nullptr);
    EXPECT_NE(&engine::Device::GetClock(), &fake);

    engine::Device::SetTargetFrameRate(30);
    EXPECT_EQ(engine::Device::TargetFrameRate(), 30);
    engine::Device::SetKeepScreenAwake(true);
    EXPECT_TRUE(engine::Device::KeepScreenAwake());
    EXPECT_FALSE(engine::Device::QuitRequested());
    engine::Device::Quit();
    EXPECT_TRUE(engine::Device::QuitRequested());
    // The quit request outlives the test and would otherwise be seen by later ones in the process.
    engine::Device::ClearQuit();
}

} // namespace
