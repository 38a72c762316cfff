/*
 * Checks that a seed repeats its number, that draws keep to their bounds and that ids differ.
 */
#include "framework/core/SeededRandom.h"

#include <gtest/gtest.h>

#include <cmath>

using DezureduzE::SeededRandom;

TEST(SeededRandom, OneSeedOneNumberWithinTheBounds) {
    const int first = SeededRandom::Range(42u, 1, 6);
    for (int i = 0; i < 50; ++i) {
        // The draws with other seeds in between must not disturb seed 42.
        EXPECT_EQ(SeededRandom::Range(42u, 1, 6), first);
        const int v = SeededRandom::Range(static_cast<std::uint32_t>(i), 1, 6);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 6);
    }
    // An upper bound of INT_MAX takes the separate branch in Range.
    const int top = SeededRandom::Range(7u, 2147483646, 2147483647);
    EXPECT_GE(top, 2147483646);
    const float f = SeededRandom::RandomFloat(3u);
    EXPECT_TRUE(std::isfinite(f));
}

TEST(SeededRandom, GenerateIdGivesFreshIds) {
    EXPECT_NE(SeededRandom::GenerateId(), SeededRandom::GenerateId());
}
