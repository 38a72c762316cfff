// Routines: waits, nesting, stopping, and their binding to the owner.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

class Host : public Behaviour {
public:
    std::vector<std::string> log;
    // Tags each entry with the frame it was made in, such as "b@2", so one comparison checks both
    // order and timing.
    void Mark(std::string s) { log.push_back(std::move(s) + "@" + std::to_string(Time::frameCount())); }
};

class RoutineTest : public mktest::EngineTest {
protected:
    Host* MakeHost(const char* name = "H") { return GameObject::Create(name)->AddComponent<Host>(); }
};

// The coroutine frame stores the reference, not a copy of the host, so the host must outlive every
// resume.
Routine Frames3(Host& h) {
    h.Mark("a");
    co_await NextFrame{};
    h.Mark("b");
    co_await WaitForFrames{2};
    h.Mark("c");
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    Host* h = MakeHost();
    Frames(1);  // frame 1
    Coroutine c = h->StartCoroutine(Frames3(*h));
    EXPECT_EQ(h->log, (std::vector<std::string>{"a@1"}));
    EXPECT_TRUE(c.isRunning());
    Frames(3);
    // Started in frame 1, NextFrame resumes in 2, and WaitForFrames{2} counts from there to 4.
    EXPECT_EQ(h->log, (std::vector<std::string>{"a@1", "b@2", "c@4"}));
    EXPECT_FALSE(c.isRunning());
}

Routine Seconds(Host& h, float s, bool realtime) {
    if (realtime)
        co_await WaitForSecondsRealtime{s};
    else
        co_await WaitForSeconds{s};
    h.Mark("done");
}

TEST_F(RoutineTest, ScaledAndRealtimeWaits) {
    Host* h = MakeHost();
    Time::SetTimeScale(0.5f);
    // The expected marks put one unscaled second at 30 frames. At half scale each frame adds 1/60
    // s of game time, so the same 1.0f takes 60 frames here.
    h->StartCoroutine(Seconds(*h, 1.0f, false));  // scaled: 2 s of frames
    h->StartCoroutine(Seconds(*h, 1.0f, true));   // unscaled: 1 s
    Frames(29);
    // At 29 frames even the unscaled wait has only reached 29/30 s.
    EXPECT_TRUE(h->log.empty());
    Frames(2);
    EXPECT_EQ(h->log, (std::vector<std::string>{"done@30"}));
    Frames(60);
    ASSERT_EQ(h->log.size(), 2u);
    EXPECT_EQ(h->log[1], "done@60");
    // Time scale zero freezes scaled waits only.
    Time::SetTimeScale(0.0f);
    // Clears the two earlier marks so that an empty log proves the new wait never ended.
    h->log.clear();
    h->StartCoroutine(Seconds(*h, 0.1f, false));
    Frames(30);
    EXPECT_TRUE(h->log.empty());
}

// `flag` is captured by reference and read again on each check, so the caller's variable has to
// live until the wait ends.
Routine UntilAndEnd(Host& h, const bool& flag) {
    co_await WaitUntil{[&flag] { return flag; }};
    h.Mark("until");
    co_await WaitForEndOfFrame{};
    h.Mark("end");
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    Host* h = MakeHost();
    bool flag = false;
    std::vector<std::string> order;
    int hook = Application::AddHook(FramePhase::Render,
                                    [&] { order.push_back("render@" + std::to_string(Time::frameCount())); });
    h->StartCoroutine(UntilAndEnd(*h, flag));
    Frames(3);
    EXPECT_TRUE(h->log.empty());
    // Set between frames 3 and 4, so the check in frame 4 is the first to see it; the end-of-frame
    // wait then finishes within that same frame.
    flag = true;
    Frames(1);
    EXPECT_EQ(h->log, (std::vector<std::string>{"until@4", "end@4"}));
    EXPECT_EQ(order.back(), "render@4");  // end of frame comes after drawing
    Application::RemoveHook(hook);
}

Routine Child(Host& h, int n) {
    for (int i = 0; i < n; ++i) {
        h.Mark("child" + std::to_string(i));
        co_await NextFrame{};
    }
}

// Covers both ways of waiting: a Routine awaited directly runs nested inside this one, while a
// started Coroutine runs on its own and is only waited for.
Routine Parent(Host& h) {
    h.Mark("p0");
    co_await Child(h, 2);
    h.Mark("p1");
    Coroutine other = h.StartCoroutine(Child(h, 1));
    co_await other;
    h.Mark("p2");
}

TEST_F(RoutineTest, AwaitingRoutinesAndStartedCoroutines) {
    Host* h = MakeHost();
    Frames(1);
    h->StartCoroutine(Parent(*h));
    Frames(5);
    // The nested child waits after each mark, so it ends in frame 3 and p1 follows at once. The
    // started child marks in frame 3 and ends in 4, where the parent resumes without losing
    // another frame.
    EXPECT_EQ(h->log, (std::vector<std::string>{"p0@1", "child0@1", "child1@2", "p1@3", "child0@3", "p2@4"}));
}

// Counts the synchronous run at start as well as each later resume, so n frames after starting the
// counter reads n + 1.
Routine Forever(Host& h, int& resumes) {
    for (;;) {
        ++resumes;
        co_await NextFrame{};
        (void)h;
    }
}

TEST_F(RoutineTest, StoppedWithOwnerDestroyedDeactivatedOrOnRequest) {
    Host* a = MakeHost("A");
    Host* b = MakeHost("B");
    Host* c = MakeHost("C");
    int ra = 0, rb = 0, rc = 0;
    Coroutine ca = a->StartCoroutine(Forever(*a, ra));
    Coroutine cb = b->StartCoroutine(Forever(*b, rb));
    Coroutine cc = c->StartCoroutine(Forever(*c, rc));
    Frames(2);
    // One run at start plus two frames.
    EXPECT_EQ(ra, 3);
    // Each host loses its routine in a different way: owner destroyed, owner deactivated, explicit
    // stop. The counters must then stay at 3.
    Object::Destroy(&a->gameObject());
    b->gameObject().SetActive(false);
    c->StopCoroutine(cc);
    Frames(3);
    EXPECT_EQ(ra, 3);
    EXPECT_EQ(rb, 3);
    EXPECT_EQ(rc, 3);
    EXPECT_FALSE(ca.isRunning());
    EXPECT_FALSE(cb.isRunning());
    EXPECT_FALSE(cc.isRunning());
    // Reactivation does not bring them back; disabling alone does not stop them.
    b->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(rb, 3);
    int rd = 0;
    b->StartCoroutine(Forever(*b, rd));
    b->SetEnabled(false);
    Frames(2);
    // A fresh routine on the disabled behaviour still advances: one run at start plus two frames.
    EXPECT_EQ(rd, 3);
    // Starting on an inactive object is refused.
    b->gameObject().SetActive(false);
    EXPECT_FALSE(b->StartCoroutine(Forever(*b, rd)).valid());
    // The refused start is the only thing in this test that logs an error; stopping routines logs
    // none.
    EXPECT_EQ(errors.size(), 1u);
}

// The stop request arrives while the body is executing, and a coroutine can only be destroyed
// while suspended, so the body carries on to its next co_await.
Routine StopsItself(Host& h) {
    h.Mark("x");
    h.StopAllCoroutines();
    h.Mark("y");  // runs on to the next wait, then ends
    co_await NextFrame{};
    h.Mark("never");
}

// The host reference dangles after DestroyImmediate, so nothing past that call may touch `h`.
Routine DestroysOwner(Host& h) {
    co_await NextFrame{};
    Object::DestroyImmediate(&h.gameObject());
    co_await NextFrame{};
    ADD_FAILURE() << "resumed after its owner was destroyed";
}

TEST_F(RoutineTest, StoppingFromInsideIsSafe) {
    Host* h = MakeHost();
    h->StartCoroutine(StopsItself(*h));
    Frames(2);
    EXPECT_EQ(h->log.size(), 2u);
    Host* g = MakeHost("G");
    Ref<Host> ref = g;
    g->StartCoroutine(DestroysOwner(*g));
    // The owner goes in the first of these frames; the others give a wrongly surviving routine the
    // chance to reach ADD_FAILURE.
    Frames(3);
    EXPECT_FALSE(ref);
}

Routine Throws(Host& h) {
    co_await NextFrame{};
    h.Mark("before");
    throw std::runtime_error("routine failed");
}

// The exception leaves the nested routine at the co_await, so an ordinary try block around it
// catches it.
Routine CatchesChild(Host& h) {
    try {
        co_await Throws(h);
    } catch (const std::exception& e) {
        h.Mark(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineTest, ExceptionsAreLoggedOrReachTheAwaitingRoutine) {
    Host* h = MakeHost();
    h->StartCoroutine(Throws(*h));
    h->StartCoroutine(CatchesChild(*h));
    Frames(3);
    // Throws runs twice but only the directly started one is logged; the other exception is caught
    // by its parent and never reaches the log.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("routine failed"), std::string::npos);
    // Two "before" marks, one per run of Throws, then the caught message in the same frame.
    EXPECT_EQ(h->log.size(), 3u);
    EXPECT_EQ(h->log[2], "caught routine failed@1");
}

// The load is only queued by the call, so "started" is marked before any scene work happens.
Routine AwaitLoad(Host& h) {
    AsyncOperation op = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    h.Mark("started");
    co_await op;
    h.Mark("loaded " + std::to_string(SceneManager::sceneCount()));
}

TEST_F(RoutineTest, AwaitsAnAsyncOperation) {
    SceneManager::Register("Extra", [](Scene) { GameObject::Create("E"); });
    Host* h = MakeHost();
    Object::DontDestroyOnLoad(&h->gameObject());
    h->StartCoroutine(AwaitLoad(*h));
    Frames(3);
    ASSERT_EQ(h->log.size(), 2u);
    // The first frame reads the scene values and the second builds the scene, hence @2. The count
    // is Extra plus the scene already there; persistent scenes are not counted.
    EXPECT_EQ(h->log[1], "loaded 2@2");
}

} // namespace
