/*
 * Pins the exact text that TextFormat::Format and TextFormat::ToString give for .NET-style format
 * strings. Most tests fill a table whose rows already hold the formatted result, so the calls run
 * while the table is built and the loop after it just compares. One numeric table keeps the inputs
 * instead and formats them in the loop. The two tests on logged formats compare the process's
 * error count before and after, so the order of their statements matters.
 */
#include "framework/text/TextFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/base/Debug.h"

namespace {

struct Case {
    std::string expected;
    std::string text;
};

} // namespace

// Rounding goes by decimal digits, not by the binary value: 1.45 is stored slightly below 1.45,
// yet F1 gives 1.5 because its 15-digit form is what gets rounded. A # prints nothing for an
// insignificant zero, so 0 comes out empty, and -0.001 under 0.0 rounds to zero and loses its
// sign.
TEST(TextFormat, NumbersFollowDotNetRules) {
    // With three sections the second formats negatives and brings its own marks: -1.25 becomes
    // (1.3) with no minus sign. A percent sign multiplies by 100 before rounding, so 0.256 gives
    // 26.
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
    // Holds the inputs, so a failure can name the value and format that caused it.
    struct Row {
        double value;
        const char* format;
        const char* expected;
    };
    // A # before the point drops the leading zero, giving .3 for 0.3, while 0.04 rounds to 0.0 and
    // leaves nothing to print. Rounding can also add a digit: 9999.96 becomes 10000.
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
    // A positive width pads on the left and a negative one on the right; 42 in width 5 gets three
    // spaces either way.
    EXPECT_EQ(TextFormat::Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(TextFormat::Format("[{0,-5}]", 42), "[42   ]");
    // Doubled braces are literal, so the first 0 is plain text and only the second is a
    // placeholder.
    EXPECT_EQ(TextFormat::Format("{{0}} {0}", "x"), "{0} x");
    EXPECT_EQ(TextFormat::Format("{1}{0}", "a", std::string("b")), "ba");
    EXPECT_EQ(TextFormat::Format("{0:0.#}K", 12.345), "12.3K");
}

TEST(TextFormat, BadFormatsAreLoggedAndLeftInPlace) {
    // Read before the table is built, because the Format calls in its initialisers are what add
    // the errors.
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
    // Six rows log one error each; the empty format adds none.
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), before + 6);
}

// Values whose exact binary expansion ends in a tie, or whose digits need more than the usual
// 15 (7): the answers are Mono's.
TEST(TextFormat, ExactTiesAndLongDigitsRoundLikeDotNet) {
    // 4194304.5 is 2^22 + 0.5, so a float holds it exactly and seven digits leave a true half,
    // which goes away from zero to 4194305; rounding to even would give 4194304.
    // 1125899906842624.5 is 2^50 + 0.5 and does the same at sixteen digits.
    const Case cases[] = {
        {"4194305", TextFormat::ToString(4194304.5f, "")}, // tie at the 8th digit of a float
        {"642831.3", TextFormat::ToString(642831.25f, "0.#")},
        {"4194305.0", TextFormat::ToString(4194304.5f, "F1")},
        {"100000000000001", TextFormat::ToString(100000000000000.5, "")}, // tie at the 16th digit of a double
        {"100000000000001.0", TextFormat::ToString(100000000000000.5, "F1")},
        {"100000000000000.5", TextFormat::ToString(100000000000000.5, "G16")},
        {"1125899906842625", TextFormat::ToString(1125899906842624.5, "G16")}, // tie at the 17th
        {"1.125899906842625E+015", TextFormat::ToString(1125899906842624.5, "E15")},
        {"2.364745990577482", TextFormat::ToString(2.3647459905774815, "G16")}, // 17 digits first, then 16
        {"2.364745990577482E+000", TextFormat::ToString(2.3647459905774815, "E15")},
        {"3", TextFormat::ToString(2.5, "G1")},
        {"1", TextFormat::ToString(0.95f, "G1")}, // 7 digits first, then 1
        {"1.5", TextFormat::ToString(1.45, "G2")},
        {"1.6E+000", TextFormat::ToString(1.55f, "E1")},
        {"1.00000000000000010000E-001", TextFormat::ToString(0.1, "E20")}, // E past 15 digits: real digits
        {"3.3333333333333331E-001", TextFormat::ToString(1.0 / 3, "E16")},
        {"1.0000000100E-001", TextFormat::ToString(0.1f, "E10")},
        {"1.4500001E+000", TextFormat::ToString(1.45000005f, "E7")},
        {"0.10000000000000000000", TextFormat::ToString(0.1, "F20")}, // F stays at 15 digits
        {"0.100000001", TextFormat::ToString(0.1f, "G9")},
        {"0.10000000149", TextFormat::ToString(0.1f, "G12")}, // newer .NET: the float's own digits
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(TextFormat, RoundTripIsShortestForTheValuesOwnType) {
    // The float rows must be handled as floats: 0.05f widened to double is 0.0500000007..., whose
    // shortest text is far longer. Exponent form depends on the digits needed as well as the size:
    // 1e7f needs one digit and prints as 1E+07, while 16777216.0f needs eight and stays plain.
    const Case cases[] = {
        {"0.05", TextFormat::ToString(0.05f, "R")},
        {"0.33333334", TextFormat::ToString(1.0f / 3, "R")},
        {"16777216", TextFormat::ToString(16777216.0f, "R")},
        {"1E+07", TextFormat::ToString(1e7f, "R")},
        {"10", TextFormat::ToString(10.0, "R")},
        {"100000000000000", TextFormat::ToString(1e14, "R")},
        {"1E+15", TextFormat::ToString(1e15, "R")},
        {"0.1", TextFormat::ToString(0.1, "r")},
        {"1.7976931348623157E+308", TextFormat::ToString(1.7976931348623157e308, "R")},
        {"5E-324", TextFormat::ToString(4.9406564584124654e-324, "R")},
        {"0", TextFormat::ToString(-0.0, "R")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(TextFormat, CurrencyPerMilleAndWideCharacters) {
    // The smallest int has a magnitude, 2147483648, that no int can hold, so negating it as an int
    // would overflow. An unquoted per-mille sign multiplies by 1000, turning 0.5 into 500. Widths
    // count UTF-16 units, not bytes: the two Chinese characters take six bytes in UTF-8 but count
    // as two, so width 4 adds two spaces.
    const Case cases[] = {
        {"\u00A41.50", TextFormat::Format("{0:C}", 1.5)},
        {"(\u00A41.50)", TextFormat::Format("{0:C}", -1.5)},
        {"\u00A41,234,568", TextFormat::Format("{0:C0}", 1234567.891)},
        {"\u00A412.00", TextFormat::Format("{0:c}", 12)},
        {"\u00A40.00", TextFormat::Format("{0:C}", -0.001)}, // rounds to zero: no sign
        {"(\u00A42,147,483,648.00)", TextFormat::Format("{0:C}", std::numeric_limits<int>::min())},
        {"\u00A45.00|", TextFormat::Format("{0,-3:C}|", 5)},
        {"500\u2030", TextFormat::Format("{0:0\u2030}", 0.5)},
        {"500.0\u2030", TextFormat::Format("{0:0.0\u2030}", 0.5)},
        {"1.23\u2030", TextFormat::Format("{0:#,##0.00\u2030}", 0.001234)},
        {"(500\u2030)", TextFormat::Format("{0:0\u2030;(0\u2030)}", -0.5)},
        {"1\u2030", TextFormat::Format("{0:0'\u2030'}", 0.5)}, // quoted: a plain character
        {"[  \u9886\u53d6]", TextFormat::Format("[{0,4}]", "\u9886\u53d6")},
        {"[\u9886\u53d6x   ]", TextFormat::Format("[{0,-6}]", "\u9886\u53d6x")},
        {"[  \U0001F600]", TextFormat::Format("[{0,4}]", "\U0001F600")}, // beyond the basic plane: 2
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(TextFormat, RoundTripOnAnIntegerIsLoggedAndPlain) {
    const long before = engine::Debug::Count(engine::LogLevel::Error);
    EXPECT_EQ(TextFormat::ToString(42, "R"), "42");
    // The plain fallback must also manage a value whose magnitude has no positive int64.
    EXPECT_EQ(TextFormat::Format("{0:R}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), before + 2);
}

TEST(TextFormat, StandardFormatsTakePrecisionsUpTo99) {
    // Leading zeros in a precision do not count, so E000 is precision 0 and rounds 1.5 to 2. In
    // F100 the F and the 1 are literal and the two zeros are digit places: 1.5 rounds to 2, fills
    // them as 02 and gives F102. The last format has no digit place, so the number vanishes.
    const Case cases[] = {
        {"2E+000", TextFormat::ToString(1.5, "E000")},
        {"1.5", TextFormat::ToString(1.5, "F0001")},
        {"007", TextFormat::ToString(7, "D00003")},
        {"F102", TextFormat::ToString(1.5, "F100")}, // past 99: a custom format
        {"F99999999999", TextFormat::ToString(1.5, "F99999999999")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}
