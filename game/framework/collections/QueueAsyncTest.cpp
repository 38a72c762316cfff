/*
 * Exercises the double-buffered queue on one thread, at the wrap of its index, and with several
 * producers against one consumer. Each drain swaps the buffers first and then empties the one that
 * was receiving, which is what the expected orders below rest on.
 */
#include "framework/collections/QueueAsync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using KoExtension::QueueAsync;

namespace {
// Reaches the protected index so that a test can start next to the wrap instead of switching two
// billion times.
struct NearWrap : QueueAsync<int> {
    explicit NearWrap(std::int32_t at) { index = at; }
    std::int32_t Index() const { return index; }
};
} // namespace

TEST(QueueAsync, ItemsEnqueuedDuringADrainComeNextTimeInOrder) {
    QueueAsync<int> q;
    q.Enqueue(1);
    q.Enqueue(2);
    std::vector<int> got;
    q.DequeueSafeAll([&](int& v) {
        got.push_back(v);
        // Enqueuing from inside the callback does not deadlock, since the lock is held only for
        // the swap, and the new items go to the other buffer.
        q.Enqueue(v * 10);
    });
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    got.clear();
    q.DequeueSafeAll([&](int& v) { got.push_back(v); });
    EXPECT_EQ(got, (std::vector<int>{10, 20}));
}

TEST(QueueAsync, IndexWrapsToOneAndKeepsAlternating) {
    // The odd start sends 1 to buffer 1, and the switch to an even index sends 2 to buffer 0.
    // Wrapping from the even 2147483646 to the odd 1 keeps the parity alternating, so the first
    // drain reads buffer 0 and the second reads buffer 1.
    NearWrap q(2147483645);
    q.Enqueue(1);
    q.SwitchQueueIndex();
    EXPECT_EQ(q.Index(), 2147483646);
    q.Enqueue(2);
    std::vector<int> got;
    q.DequeueSafeAll([&](int& v) { got.push_back(v); }); // wraps to 1
    EXPECT_EQ(q.Index(), 1);
    EXPECT_EQ(got, (std::vector<int>{2}));
    q.DequeueSafeAll([&](int& v) { got.push_back(v); });
    EXPECT_EQ(got, (std::vector<int>{2, 1}));
}

TEST(QueueAsync, ManyProducersOneConsumerLoseNothing) {
    QueueAsync<int> q;
    std::atomic<bool> done{false};
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&q, t] {
            // i stays below 10000, so every value names its producer and position: 21999 is item
            // 1999 of producer 2.
            for (int i = 0; i < 2000; ++i) q.Enqueue(t * 10000 + i);
        });
    long total = 0;
    std::vector<int> last(4, -1);
    bool ordered = true;
    auto drain = [&] {
        q.DequeueSafeAll([&](int& v) {
            ++total;
            const int t = v / 10000, i = v % 10000;
            // Order is promised per producer only; items of different producers may interleave
            // freely.
            if (i <= last[static_cast<std::size_t>(t)]) ordered = false;
            last[static_cast<std::size_t>(t)] = i;
        });
    };
    std::thread consumer([&] {
        while (!done) drain();
    });
    for (auto& p : producers) p.join();
    // Set only after every producer has finished, so nothing is enqueued once the consumer stops.
    done = true;
    consumer.join();
    // With the consumer joined, this thread may take over its role. Each call empties one buffer,
    // so the pair covers both.
    drain();
    drain();
    EXPECT_EQ(total, 8000);
    EXPECT_TRUE(ordered);
}
