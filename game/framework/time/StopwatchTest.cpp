/*
 * Checks that a 5 ms sleep measures at least 5 ms and that a second stop returns zero.
 */
#include "framework/time/Stopwatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using DezureduzE::Stopwatch;

TEST(Stopwatch, MeasuresAndResets) {
    Stopwatch::BeginWatch();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(Stopwatch::EndWatch(), 5.0);
    EXPECT_EQ(Stopwatch::EndWatch(), 0.0);
}
