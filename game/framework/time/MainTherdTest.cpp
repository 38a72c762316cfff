/*
 * Tests the main-thread queue by queueing callbacks, running whole frames, then checking what ran
 * and what is still pending. The queue is static and outlives the components that drain it, so the
 * fixture empties it around each test. The cases cover queue order, a throwing entry, several
 * producer threads, and the handover of draining from one component to another.
 */
#include "framework/time/MainTherd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "EngineTest.h"
#include "engine/core/GameObject.h"

namespace {

class MainTherdTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MainTherd::Clear();
    }
    void TearDown() override {
        // Entries left over hold references to locals of a test body that has already returned, so
        // they must be dropped and not run.
        MainTherd::Clear();
        EngineTest::TearDown();
    }
    MainTherd* Place() { return engine::GameObject::Create("MainTherd")->AddComponent<MainTherd>(); }
};

TEST_F(MainTherdTest, EntriesRunOnTheMainThreadInQueueOrderAtTheEndOfTheFrame) {
    std::vector<int> order;
    // Queued before the component exists: kept, not lost.
    MainTherd::QueueOnMainThread([&](bool v) { order.push_back(v ? 1 : -1); }, true);
    EXPECT_EQ(MainTherd::Ins(), nullptr);
    Place();
    ASSERT_NE(MainTherd::Ins(), nullptr);
    // The drain swaps the queue out before running the batch, so the nested entry lands in the
    // emptied queue and not in the vector being walked.
    MainTherd::QueueOnMainThread([&] {
        order.push_back(2);
        MainTherd::QueueOnMainThread([&] { order.push_back(4); });  // waits for the next frame
    });
    MainTherd::QueueOnMainThread([&](bool v) { order.push_back(v ? 3 : -3); }, false);
    MainTherd::QueueOnMainThread(std::function<void(bool)>{}, true);  // ignored
    MainTherd::QueueOnMainThread(std::function<void()>{});
    // Three, because both empty functions were dropped and the nested entry is not queued until
    // its parent runs.
    EXPECT_EQ(MainTherd::Pending(), 3u);
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, -3}));
    EXPECT_EQ(MainTherd::Pending(), 1u);
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, -3, 4}));
}

TEST_F(MainTherdTest, AFailingEntryIsLoggedAndTheRestOfTheBatchStillRuns) {
    Place();
    int ran = 0;
    MainTherd::QueueOnMainThread([&] { ++ran; });
    MainTherd::QueueOnMainThread([] { throw std::runtime_error("advert callback broke"); });
    MainTherd::QueueOnMainThread([&](bool) { ++ran; }, true);
    Frames(1);
    EXPECT_EQ(ran, 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("advert callback broke"), std::string::npos);
    EXPECT_EQ(MainTherd::Pending(), 0u);
}

TEST_F(MainTherdTest, ThreadsQueueingAtOnceAllRunInTheirOrder) {
    Place();
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i)
                MainTherd::QueueOnMainThread([&seen, t, i] { seen[t].push_back(i); });
        });
    go = true;
    // Joining first means that all 4 * 500 entries are queued before the frame drains them.
    for (auto& th : threads) th.join();
    const auto mainId = std::this_thread::get_id();
    bool onMain = true;
    MainTherd::QueueOnMainThread([&] { onMain = std::this_thread::get_id() == mainId; });
    Frames(1);
    EXPECT_TRUE(onMain);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach));
        // Threads may interleave in any way, but each one pushes its own entries in sequence, so
        // each list must read 0 to 499.
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i);
    }
}

TEST_F(MainTherdTest, OneComponentDrainsAndAnotherTakesOverWhenItGoes) {
    Place();
    Place();  // the last one woken drains
    int ran = 0;
    MainTherd::QueueOnMainThread([&] { ++ran; });
    Frames(2);
    EXPECT_EQ(ran, 1);
    // The registered one goes: the other takes over.
    engine::Object::DestroyImmediate(&MainTherd::Ins()->gameObject());
    // Destroying the registered component clears the reference; the survivor registers itself only
    // in its next LateUpdate.
    EXPECT_EQ(MainTherd::Ins(), nullptr);
    MainTherd::QueueOnMainThread([&] { ++ran; });
    Frames(1);
    EXPECT_EQ(ran, 2);
    ASSERT_NE(MainTherd::Ins(), nullptr);
    // None left: entries wait for the next component.
    engine::Object::DestroyImmediate(&MainTherd::Ins()->gameObject());
    // With no component nothing drains, so the count stays at 2 until a new one is placed.
    MainTherd::QueueOnMainThread([&] { ++ran; });
    Frames(1);
    EXPECT_EQ(ran, 2);
    Place();
    Frames(1);
    EXPECT_EQ(ran, 3);
}

}  // namespace
