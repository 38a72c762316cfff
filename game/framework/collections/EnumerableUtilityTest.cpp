/*
 * Checks how Min and Max settle ties, empty input and measures equal to the start value, using
 * strings whose second character is the measure.
 */
#include "framework/collections/EnumerableUtility.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using KoExtension::EnumerableUtility;

TEST(EnumerableUtility, MinAndMaxTakeTheFirstStrictBest) {
    const std::vector<std::string> items{"d4", "b2", "c2"};
    std::int32_t min = 0;
    // The measures are 4, 2 and 2; b2 wins because c2 only equals it.
    EXPECT_EQ(EnumerableUtility::Min(items, [](const std::string& s) { return std::int32_t{s[1] - '0'}; }, &min), "b2");
    EXPECT_EQ(min, 2);

    const std::vector<std::string> none;
    EXPECT_EQ(EnumerableUtility::Min(none, [](const std::string&) { return std::int32_t{0}; }, &min), "");
    EXPECT_EQ(min, std::numeric_limits<std::int32_t>::max());

    float max = 0;
    EXPECT_EQ(EnumerableUtility::Max(items, [](const std::string& s) { return float(s[1] - '0'); }, &max), "d4");
    EXPECT_EQ(max, 4.0f);
    // A measure equal to the start value is never chosen.
    const std::vector<int> low{1};
    // The result is int{} rather than the element 1, which shows that nothing was chosen.
    EXPECT_EQ(EnumerableUtility::Max(low, [](int) { return -std::numeric_limits<float>::max(); }), 0);
}
