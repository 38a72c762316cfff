// Seeded random sequences.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"

using namespace engine;

namespace {

TEST(RandomTest, SameSeedSameSequenceAcrossInstances) {
    // Seed 43 guards against a generator that ignores its seed, which equal seeds alone would not
    // reveal.
    Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 100; ++i) {
        sa.push_back(a.Range(0, 1000));
        sb.push_back(b.Range(0, 1000));
        sc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // Fixed values: a change of algorithm would break every recorded replay.
    Random g(12345);
    EXPECT_EQ(g.NextUInt(), 692788716u);
    // The second draw from g, reduced modulo 100, so it also depends on the line above taking
    // exactly one draw.
    EXPECT_EQ(g.Range(0, 100), 56);
    // Restoring a saved state must replay the same next value.
    Random::State s = a.state();
    float next = a.value();
    a.SetState(s);
    EXPECT_EQ(a.value(), next);
}

TEST(RandomTest, RangeBounds) {
    Random r(7);
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 20000; ++i) {
        int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);  // upper bound excluded
        sawLow |= v == 3;
        sawTop |= v == 5;
    }
    // Shows that both end values really occur, not just that the limits hold.
    EXPECT_TRUE(sawLow && sawTop);
    EXPECT_EQ(r.Range(4, 4), 4);
    for (int i = 0; i < 1000; ++i) {
        int v = r.Range(5, 2);  // reversed: (2, 5]
        ASSERT_GT(v, 2);
        ASSERT_LE(v, 5);
    }
    // The widest span, 4294967295, overflows int; the largest result is one below the excluded
    // maximum.
    EXPECT_EQ(r.Range(-2147483647 - 1, 2147483647) <= 2147483646, true);
    for (int i = 0; i < 20000; ++i) {
        float f = r.Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);  // upper bound included
        Vector2 p = r.insideUnitCircle();
        // The small allowance covers float rounding in the root, sine and cosine.
        ASSERT_LE(p.sqrMagnitude(), 1.0f + 1e-6f);
    }
}

} // namespace
