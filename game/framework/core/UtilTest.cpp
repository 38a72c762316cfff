#include "framework/core/Util.h"

#include <gtest/gtest.h>

#include <thread>

TEST(Util, NumToStringUtilOfDoubles) {
    struct Row {
        double n;
        const char* text;
    };
    const Row rows[] = {
        {999, "999"},     {0, "0"},          {-5, "-5"},     {1000, "1.0k"},     {1234, "1.2k"},
        {1e6, "1.0m"},    {2.5e16, "25.0a"}, {1e18, "1.0A"}, {5.5e18, "5.5A"},   {2.5e21, "2.5B"},
        {1e99, "1.0BB"}, {-1e20, "-2147483648"},
    };
    for (const auto& r : rows) EXPECT_EQ(Util::NumToStringUtil(r.n), r.text) << r.n;
}

TEST(Util, NumToStringUtilOfBigIntegers) {
    using boost::multiprecision::cpp_int;
    EXPECT_EQ(Util::NumToStringUtil(cpp_int(123456789), 3), "123.4m");
    EXPECT_EQ(Util::NumToStringUtil(cpp_int(123456789), 10), "123,456,789");
    EXPECT_EQ(Util::NumToStringUtil(cpp_int(1234), 3), "1,234");
    EXPECT_EQ(Util::NumToStringUtil(cpp_int("1000000000000000000000"), 3), "1,000.0A"); // 22 digits: six groups, past "kmbta"
    EXPECT_EQ(Util::NumToStringUtil(cpp_int(12), 0), "12");
    EXPECT_EQ(Util::NumToStringUtil(cpp_int(-123456789), 3), "-123.4m");
}

TEST(Util, CurrentTimeGrowsFromZero) {
    const float a = Util::GetCurrentTime();
    EXPECT_GE(a, 0.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GT(Util::GetCurrentTime(), a);
    EXPECT_GT(Util::CurrentTimeToSeconds(), 0);
}
