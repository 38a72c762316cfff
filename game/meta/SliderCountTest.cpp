#include "meta/SliderCount.h"

#include <gtest/gtest.h>

namespace {

TEST(SliderCountTest, MapsTheSliderToACountAndBack) {
    struct Case {
        float v;
        int max;
        int count;
    };
    const Case cases[] = {
        {0.0f, 5, 1}, {1.0f, 5, 5},   {0.5f, 5, 3},
        {0.5f, 4, 3},   // 1.5 rounds to 2
        {0.5f, 6, 3},   // 2.5 rounds to 2: halves go to the even neighbour
        {0.625f, 5, 3}, // 2.5 rounds to 2
        {0.3f, 11, 4},  {1.5f, 5, 5}, {-1.0f, 5, 1}, {0.7f, 1, 1}, {0.7f, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SliderCount::ToCount(c.v, c.max), c.count) << c.v << " of " << c.max;
    }
    EXPECT_FLOAT_EQ(SliderCount::ToValue(1, 5), 0.0f);
    EXPECT_FLOAT_EQ(SliderCount::ToValue(5, 5), 1.0f);
    EXPECT_FLOAT_EQ(SliderCount::ToValue(1, 1), 1.0f);  // one held: the slider sits at the end
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(SliderCount::ToCount(SliderCount::ToValue(n, 7), 7), n);
}

}  // namespace
