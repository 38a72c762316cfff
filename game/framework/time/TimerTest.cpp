/*
 * Tests timers against simulated game time, advancing frame by frame and recording when callbacks
 * run. Frames last 1/30 s here, so calls can come slightly after their due time and the timing
 * checks allow one and a half frames. The cases cover single and repeated timers, removal from
 * inside callbacks, exceptions and paused time.
 */
#include "framework/time/Timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Time.h"

namespace {

using engine::Time;

class TimerTest : public mktest::EngineTest {
protected:
    // Frames until the game time reaches t.
    void RunTo(float t) {
        while (Time::time() < t) Frames(1);
    }
};

TEST_F(TimerTest, OneCallInTheFirstFrameAtOrAfterItsTime) {
    RunTo(10.0f);
    const float start = Time::time();
    std::vector<float> calls;
    Timer& timer = Timer::Instance();
    EXPECT_EQ(timer.gameObject().name(), "Timer");
    const int id = timer.AddTimer(2.0f, [&] { calls.push_back(Time::time()); });
    EXPECT_EQ(id, 1);
    // RunTo can overshoot by up to a frame, which gives at most about 1.95 + 0.033 = 1.983 s,
    // still short of the 2 s delay.
    RunTo(start + 1.95f);
    EXPECT_TRUE(calls.empty());
    RunTo(start + 5.0f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_GE(calls[0], start + 2.0f);
    EXPECT_LT(calls[0], start + 2.0f + 1.5f / 30.0f);
    // The timer was erased after its only call, so there is nothing left to remove.
    EXPECT_FALSE(timer.RemoveTimer(id));
    EXPECT_EQ(timer.AddTimer(1.0f, std::function<void()>{}), 0);
    EXPECT_EQ(timer.AddTimer(1.0f, std::function<void(std::any)>{}, 3), 0);
}

TEST_F(TimerTest, RepeatsAreSpacedByTheirIntervalAndEndAfterTheCount) {
    Timer& timer = Timer::Instance();
    std::vector<float> calls;
    std::vector<int> args;
    const int id = timer.AddTimer(1.0f, 3, [&] { calls.push_back(Time::time()); });
    const int withArg = timer.AddTimer(0.5f, 2, [&](std::any a) { args.push_back(std::any_cast<int>(a)); }, 7);
    EXPECT_EQ(withArg, id + 1);
    RunTo(5.0f);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NEAR(calls[1] - calls[0], 1.0f, 1.5f / 30.0f);
    EXPECT_NEAR(calls[2] - calls[1], 1.0f, 1.5f / 30.0f);
    EXPECT_EQ(args, (std::vector<int>{7, 7}));
    EXPECT_FALSE(timer.RemoveTimer(id));
    EXPECT_EQ(timer.PendingCount(), 0u);
}

TEST_F(TimerTest, RemovalFromInsideCallbacks) {
    Timer& timer = Timer::Instance();
    int selfCalls = 0, victimCalls = 0, forever = 0, added = 0;
    // Declared ahead and captured by reference, because the id is known only once AddTimer has
    // returned.
    int self = 0;
    // A repeating timer that removes itself on its second call.
    self = timer.AddTimer(0.1f, 5, [&] {
        if (++selfCalls == 2) {
            EXPECT_TRUE(timer.RemoveTimer(self));
        }
    });
    // Two timers due in the same frame: the first removes the second.
    int victim = 0;
    // This timer has the lower id and runs first. The victim is already in the list of due ids,
    // but the second lookup no longer finds it.
    timer.AddTimer(0.2f, [&] { EXPECT_TRUE(timer.RemoveTimer(victim)); });
    victim = timer.AddTimer(0.2f, [&] { ++victimCalls; });
    // Count 0 repeats until removed; a timer added with delay 0 by a callback waits a frame.
    const int endless = timer.AddTimer(0.1f, 0, [&] {
        ++forever;
        // The new timer is due at once, yet the list of due ids was made before this callback ran,
        // so it has to wait for the next Update.
        if (forever == 1) timer.AddTimer(0.0f, [&] { ++added; });
    });
    Frames(3);  // t = 0.1: the first calls
    EXPECT_EQ(forever, 1);
    EXPECT_EQ(added, 0);
    Frames(1);
    EXPECT_EQ(added, 1);
    RunTo(2.0f);
    EXPECT_EQ(selfCalls, 2);
    EXPECT_EQ(victimCalls, 0);
    // A 0.1 s interval takes three or four frames, so the 60 frames up to t = 2 give well over ten
    // calls.
    EXPECT_GT(forever, 10);
    EXPECT_TRUE(timer.RemoveTimer(endless));
    const int after = forever;
    RunTo(3.0f);
    EXPECT_EQ(forever, after);
    EXPECT_EQ(timer.PendingCount(), 0u);
}

TEST_F(TimerTest, AThrowingCallbackIsLoggedAndStillRescheduled) {
    Timer& timer = Timer::Instance();
    int calls = 0, other = 0;
    timer.AddTimer(0.1f, 2, [&] {
        ++calls;
        throw std::runtime_error("castle model missing");
    });
    timer.AddTimer(0.1f, [&] { ++other; });
    RunTo(1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(other, 1);
    // Two errors from one timer: a throwing call still uses up one of its count, so it runs twice
    // and is then erased.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("castle model missing"), std::string::npos);
    EXPECT_EQ(timer.PendingCount(), 0u);
}

TEST_F(TimerTest, PausedGameTimeHoldsTimers) {
    Timer& timer = Timer::Instance();
    int calls = 0;
    timer.AddTimer(0.5f, [&] { ++calls; });
    // At scale 0 the game time stands still, so the due time is not reached however many frames
    // pass.
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(calls, 0);
    Time::SetTimeScale(1.0f);
    // Twenty frames add about 0.67 s, enough to pass the 0.5 s delay.
    Frames(20);
    EXPECT_EQ(calls, 1);
}

}  // namespace
