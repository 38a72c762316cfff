#include "framework/TextFormat.h"

#include <gtest/gtest.h>

#include "engine/base/Debug.h"

namespace {

struct Case {
    std::string expected;
    std::string text;
};

} // namespace

TEST(TextFormat, NumbersFollowDotNetRules) {
    const Case cases[] = {
        {"5", TextFormat::Format("{0}", 5)},
        {"07", TextFormat::Format("{0:D2}", 7)},
        {"-07", TextFormat::Format("{0:D2}", -7)},
        {"123", TextFormat::Format("{0:D2}", 123)},
        {"2.3", TextFormat::Format("{0:F1}", 2.25)},   // halves away from zero
        {"-2.3", TextFormat::Format("{0:F1}", -2.25)},
        {"1.5", TextFormat::Format("{0:F1}", 1.45)},   // taken to 15 digits first
        {"0.1", TextFormat::Format("{0:F1}", 0.05)},
        {"3.00", TextFormat::Format("{0:F}", 3)},
        {"2.35", TextFormat::Format("{0:0.##}", 2.345)},
        {"3", TextFormat::Format("{0:0.##}", 3.0)},
        {"0.5", TextFormat::Format("{0:0.##}", 0.5)},
        {"1,234,567.89", TextFormat::Format("{0:#,##0.00}", 1234567.891)},
        {"26%", TextFormat::Format("{0:0%}", 0.256)},
        {"1,234,567", TextFormat::Format("{0:N0}", 1234567)},
        {"1,234.50", TextFormat::Format("{0:N2}", 1234.5)},
        {"12.3 %", TextFormat::Format("{0:P1}", 0.123)},
        {"FF", TextFormat::Format("{0:X}", 255)},
        {"ffffffff", TextFormat::Format("{0:x8}", -1)},
        {"1.23E+004", TextFormat::Format("{0:E2}", 12345)},
        {"(1.3)", TextFormat::Format("{0:0.0;(0.0);zero}", -1.25)},
        {"zero", TextFormat::Format("{0:0.0;(0.0);zero}", 0.0)},
        {"0.3", TextFormat::Format("{0}", 0.1 + 0.2)},
        {"0.30000000000000004", TextFormat::Format("{0:R}", 0.1 + 0.2)},
        {"1E+20", TextFormat::Format("{0}", 1e20)},
        {"0.1", TextFormat::Format("{0}", 0.1f)},
        {"1234.5", TextFormat::Format("{0:G}", 1234.5)},
        {"True", TextFormat::Format("{0}", true)},
        {"9223372036854775807", TextFormat::Format("{0}", 9223372036854775807LL)},
        {"1,234,567", TextFormat::Format("{0:#,0}", 1234567)},
        {"01.50", TextFormat::Format("{0:00.00}", 1.5)},
        {"", TextFormat::Format("{0:#}", 0)},
        {"1", TextFormat::Format("{0:0}", 0.5)},
        {"-1", TextFormat::Format("{0:0}", -0.5)},
        {"0.0", TextFormat::Format("{0:0.0}", -0.001)},
        {"50 %", TextFormat::Format("{0:P0}", 0.5)},
        {"1.5E-05", TextFormat::Format("{0}", 1.5e-5)},
        {"x:05", TextFormat::Format("x:{0:D2}", 5)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(TextFormat, NumericFormatStringsAlone) {
    struct Row {
        double value;
        const char* format;
        const char* expected;
    };
    const Row rows[] = {
        {0.3, "#.#", ".3"},         {0.04, "#.#", ""},          {1234.56, "#.#", "1234.6"},
        {12, "#.#", "12"},          {-12.25, "#.#", "-12.3"},   {9999.96, "f0", "10000"},
        {2.5, "f0", "3"},           {-2.5, "f0", "-3"},         {0.4, "f0", "0"},
        {1.2345e95, "0.00e+000", "1.23e+095"},                  {0.000123, "0.00e+000", "1.23e-004"},
        {1e300, "0.00e+000", "1.00e+300"},                       {0, "0.00e+000", "0.00e+000"},
    };
    for (const auto& r : rows) EXPECT_EQ(TextFormat::ToString(r.value, r.format), r.expected) << r.value << " " << r.format;
}

TEST(TextFormat, CompositeSyntaxAlignmentAndEscapes) {
    EXPECT_EQ(TextFormat::Format("{0}/{1}", 50, 100), "50/100");
    EXPECT_EQ(TextFormat::Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(TextFormat::Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(TextFormat::Format("{{0}} {0}", "x"), "{0} x");
    EXPECT_EQ(TextFormat::Format("{1}{0}", "a", std::string("b")), "ba");
    EXPECT_EQ(TextFormat::Format("{0:0.#}K", 12.345), "12.3K");
}

TEST(TextFormat, BadFormatsAreLoggedAndLeftInPlace) {
    const long before = engine::Debug::Count(engine::LogLevel::Error);
    const Case cases[] = {
        {"{1}", TextFormat::Format("{1}", 5)},
        {"a {0", TextFormat::Format("a {0", 5)},
        {"x}", TextFormat::Format("x}", 5)},
        {"{a} 5", TextFormat::Format("{a} {0}", 5)},
        {"1.5", TextFormat::Format("{0:D2}", 1.5)}, // D needs an integer: the plain value
        {"{0,x}", TextFormat::Format("{0,x}", 5)},
        {"", TextFormat::Format("")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), before + 6);
}
