// Slots of every size class: distinct, aligned, writable in full, reused after a free without
// new blocks; large sizes pass through; threads may share one heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/SlabHeap.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define MK_TEST_ASAN 1
#endif

using engine::SlabHeap;

namespace {

TEST(SlabHeapTest, SlotsAreDistinctAlignedAndReused) {
    SlabHeap heap;
    // The sizes sit on the edges of the classes: 0, 1, 15 and 16 share the first, 17 opens the
    // second, kMaxSize is the last one served from blocks, and 5000 goes to the global heap.
    const std::vector<std::size_t> sizes = {0, 1, 15, 16, 17, 100, 250, 512, 1000, SlabHeap::kMaxSize, 5000};
    for (std::size_t size : sizes) {
        SCOPED_TRACE(size);
        std::vector<unsigned char*> slots;
        // More than a block's worth for the small sizes, so blocks are chained.
        const int n = static_cast<int>(2 * SlabHeap::kBlockBytes / std::max<std::size_t>(size, 16)) + 3;
        // Size 16 gives 8195 slots, and a block holds 4096, so three blocks are needed. The first
        // round may add blocks; the second must live off the slots the first one freed.
        for (int round = 0; round < 2; ++round) {
            const std::size_t blocksBefore = heap.blockCount();
            for (int i = 0; i < n; ++i) {
                auto* p = static_cast<unsigned char*>(heap.Allocate(size));
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % SlabHeap::kGranule, 0u);
                std::memset(p, i & 0xff, size);
                slots.push_back(p);
            }
            // No slot overlaps another: each still holds its own pattern.
            std::set<unsigned char*> distinct(slots.begin(), slots.end());
            EXPECT_EQ(distinct.size(), slots.size());
            for (int i = 0; i < n; ++i)
                for (std::size_t b = 0; b < size; ++b) ASSERT_EQ(slots[static_cast<size_t>(i)][b], i & 0xff);
            if (round == 1) {
                EXPECT_EQ(heap.blockCount(), blocksBefore) << "freed slots are used again";
            }
            for (unsigned char* p : slots) heap.Free(p, size);
            slots.clear();
        }
    }
    const std::size_t blocks = heap.blockCount();
    // One byte past the limit, so no block may be added.
    heap.Free(heap.Allocate(SlabHeap::kMaxSize + 1), SlabHeap::kMaxSize + 1);  // the global heap's
    EXPECT_EQ(heap.blockCount(), blocks);
    heap.Free(nullptr, 32);  // as delete of null
}

#if defined(MK_TEST_ASAN)
TEST(SlabHeapTest, FreeSlotsArePoisoned) {
    SlabHeap heap;
    void* p = heap.Allocate(48);
    EXPECT_FALSE(__asan_region_is_poisoned(p, 48));
    heap.Free(p, 48);
    EXPECT_TRUE(__asan_address_is_poisoned(p));
    // Byte 40 lies well behind the link kept at the start of a free slot, so this shows that the
    // whole slot is poisoned.
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(p) + 40));
    // Sizes 40 and 48 both round up to three granules. The slot freed last is handed out first,
    // hence the same address.
    void* q = heap.Allocate(40);  // same class: the slot comes back whole
    EXPECT_EQ(q, p);
    EXPECT_FALSE(__asan_region_is_poisoned(q, 48));
    heap.Free(q, 40);
}
#endif

TEST(SlabHeapTest, ThreadsShareOneHeap) {
    SlabHeap heap;
    auto work = [&heap](int seed) {
        std::vector<std::pair<std::uint32_t*, std::size_t>> live;
        for (int i = 0; i < 20000; ++i) {
            // Gives multiples of 16 from 16 to 960. As 7 and 60 share no factor, 60 steps visit
            // all 60 sizes, and none reaches the global heap.
            std::size_t size = 16 + static_cast<std::size_t>((i * 7 + seed) % 60) * 16;
            auto* p = static_cast<std::uint32_t*>(heap.Allocate(size));
            p[0] = static_cast<std::uint32_t>(seed);
            // The first and last words of the slot are written, so a slot shared with or
            // overlapped by another thread's could show up as a foreign seed.
            p[size / 4 - 1] = static_cast<std::uint32_t>(i);
            live.emplace_back(p, size);
            // About 64 slots stay live per thread and the oldest goes first, which mixes frees
            // with allocations in many classes at once.
            if (live.size() > 64) {
                auto [old, oldSize] = live.front();
                live.erase(live.begin());
                ASSERT_EQ(old[0], static_cast<std::uint32_t>(seed));
                heap.Free(old, oldSize);
            }
        }
        for (auto [p, size] : live) {
            ASSERT_EQ(p[0], static_cast<std::uint32_t>(seed));
            heap.Free(p, size);
        }
    };
    std::vector<std::thread> threads;
    // Seeds start at 1 and differ per thread, so a first word names its owner.
    for (int t = 0; t < 4; ++t) threads.emplace_back(work, t + 1);
    for (auto& t : threads) t.join();
}

}  // namespace
