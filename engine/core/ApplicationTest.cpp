// The frame loop: time, fixed steps, hooks.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class ApplicationTest : public mktest::EngineTest {
protected:
    void TearDown() override {
        // Hooks survive Application::Shutdown, and those here capture locals of the test body, so
        // each must go before the next test runs a frame.
        for (int id : hooks_) Application::RemoveHook(id);
        EngineTest::TearDown();
    }
    int Hook(FramePhase p, std::function<void()> fn, int order = 0) {
        hooks_.push_back(Application::AddHook(p, std::move(fn), order));
        return hooks_.back();
    }
    std::vector<int> hooks_;
};

class Stepper : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    int fixed = 0;
    float fixedDelta = 0;

protected:
    void FixedUpdate() override {
        ++fixed;
        // Records what deltaTime reports inside a fixed step, which the tests compare with the
        // fixed delta.
        fixedDelta = Time::deltaTime();
        if (log) log->push_back("fixed");
    }
    void Update() override {
        if (log) log->push_back("update");
    }
    void LateUpdate() override {
        if (log) log->push_back("late");
    }
};

TEST_F(ApplicationTest, TimeAdvancesScaledAndUnscaled) {
    Time::SetTimeScale(2.0f);
    // 30 frames of 0.1 s make 3 s unscaled, and 6 s at time scale 2.
    Application::RunFrames(30, 0.1f);
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_NEAR(Time::unscaledTime(), 3.0f, 1e-4f);
    EXPECT_NEAR(Time::time(), 6.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 3.0f, 1e-4f);  // simulated clock
    // A negative scale is refused: the old value stays and one error is logged.
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 2.0f);
    EXPECT_EQ(errors.size(), 1u);
    // A long stall is clamped.
    Application::Step(10.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
    EXPECT_EQ(Application::RunSeconds(1.0), 30);
}

TEST_F(ApplicationTest, SecondsBeyondAnIntOfFramesAreRefused) {
    EXPECT_EQ(Application::FramesFor(1.0), 30);
    // 31,536,000 s at 30 frames a second is about 946 million frames, under the int limit of
    // 2,147,483,647.
    EXPECT_GT(Application::FramesFor(31536000.0).value_or(0), 946000000);  // a year of game time fits
    EXPECT_EQ(Application::FramesFor(-3.0), 0);
    // Even the smallest, 1e8 s, needs about 3e9 frames.
    const double tooMany[] = {1e8, 1e300, std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double s : tooMany) {
        SCOPED_TRACE(s);
        EXPECT_EQ(Application::FramesFor(s), std::nullopt);
        // Cleared on each pass so that the count below covers this one call.
        errors.clear();
        EXPECT_EQ(Application::RunSeconds(s), 0);
        EXPECT_EQ(errors.size(), 1u);
    }
    EXPECT_EQ(Time::frameCount(), 0);
}

TEST_F(ApplicationTest, FixedStepsFollowScaledTimeAndAreCapped) {
    auto* s = GameObject::Create("S")->AddComponent<Stepper>();
    Time::SetFixedDeltaTime(0.02f);
    Application::RunFrames(30);  // 1 s
    // 1 s holds 50 steps of 0.02 s; the tolerance of one allows for a remainder left by rounding.
    EXPECT_NEAR(s->fixed, 50, 1);
    EXPECT_FLOAT_EQ(s->fixedDelta, 0.02f);
    Time::SetTimeScale(0.0f);
    int before = s->fixed;
    Application::RunFrames(10);
    EXPECT_EQ(s->fixed, before);
    Time::SetTimeScale(1.0f);
    // Raised so that the 5 s frame is not clamped first: it asks for 250 steps, and only the step
    // cap brings that down to 4.
    Time::SetMaximumDeltaTime(10.0f);
    Application::SetMaxFixedStepsPerFrame(4);
    before = s->fixed;
    Application::Step(5.0f);
    EXPECT_EQ(s->fixed - before, 4);
}

TEST_F(ApplicationTest, HooksRunAtTheirPhaseInOrder) {
    std::vector<std::string> log;
    auto* s = GameObject::Create("S")->AddComponent<Stepper>();
    s->log = &log;
    // Step and frame delta are equal, so each frame logs exactly one "fixed".
    Time::SetFixedDeltaTime(1.0f / 30.0f);
    Hook(FramePhase::Render, [&] { log.push_back("render"); });
    Hook(FramePhase::BeginFrame, [&] { log.push_back("begin"); });
    Hook(FramePhase::EndOfFrame, [&] { log.push_back("end"); });
    // Registered in reverse, so only the order argument can put post1 first.
    Hook(FramePhase::PostUpdate, [&] { log.push_back("post2"); }, 2);
    Hook(FramePhase::PostUpdate, [&] { log.push_back("post1"); }, 1);
    int removed = Hook(FramePhase::PreUpdate, [&] { log.push_back("gone"); });
    Application::RemoveHook(removed);
    // The throw must cost one logged error and leave the later phases running.
    Hook(FramePhase::FixedUpdate, [&] { throw std::runtime_error("hook failed"); });
    // A hook that adds and removes hooks while hooks run: both take effect after the phase.
    int self = 0;
    // self is captured by reference because its value is known only once Hook returns.
    self = Hook(FramePhase::PreUpdate, [&] {
        Application::RemoveHook(self);
        Hook(FramePhase::PreUpdate, [&] { log.push_back("added"); });
    });
    Application::Step(1.0f / 30.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "fixed", "update", "post1", "post2", "late", "render", "end"}));
    EXPECT_EQ(errors.size(), 1u);
    log.clear();
    Application::Step(1.0f / 30.0f);
    // The added hook runs in PreUpdate, after "begin" and "fixed" and before "update", hence index
    // 2.
    EXPECT_EQ(log[2], "added");
}

TEST_F(ApplicationTest, QuitStopsTheRunAndStepCannotNest) {
    class Quitter : public Behaviour {
    protected:
        void Update() override {
            if (Time::frameCount() == 5) Application::Quit();
            // Logs one error in each of the five frames, the quitting one included, which gives
            // the count checked below.
            Application::Step(0.1f);  // refused
        }
    };
    GameObject::Create("Q")->AddComponent<Quitter>();
    EXPECT_EQ(Application::RunFrames(100), 5);
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(errors.size(), 5u);
}

TEST_F(ApplicationTest, RealtimeLoopKeepsToTheFrameCap) {
    class QuitAt : public Behaviour {
    protected:
        void Update() override {
            if (Time::frameCount() == 6) Application::Quit();
        }
    };
    GameObject::Create("Q")->AddComponent<QuitAt>();
    Application::SetTargetFrameRate(50);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Application::RunRealtime(), 6);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Six frames at 50 fps have at least five 20 ms periods between them, 0.1 s; the 0.9 leaves
    // room for timer inaccuracy.
    EXPECT_GE(elapsed, 5 * 0.02 * 0.9);  // sleeping can only make it longer
    EXPECT_GT(Time::realtimeSinceStartup(), 0.08f);
}

} // namespace
