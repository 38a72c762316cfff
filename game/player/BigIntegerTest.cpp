/*
 * Checks the conversions between doubles, decimal text and BigInteger. Expected values are
 * compared as ToString text, so a mismatch can come from the conversion under test or from
 * ToString. Refused input must come back as an empty optional.
 */
#include "player/BigInteger.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

TEST(BigIntegerTest, FromDoubleTruncatesExactly) {
    struct Case {
        double in;
        const char* out;
    };
    // 12.9 takes a right shift of 49 and 2^54 a left shift of 2, so both branches run. 1e20 splits
    // into 100 and a low chunk of 0, which ToString has to pad to eighteen zeros.
    const Case cases[] = {
        {0.0, "0"},
        {-0.5, "0"},
        {12.9, "12"},
        {-12.9, "-12"},
        {9007199254740993.0, "9007199254740992"}, // the double itself is 2^53
        {18014398509481984.0, "18014398509481984"},
        {1e20, "100000000000000000000"},
        {std::ldexp(1.0, 100), "1267650600228229401496703205376"},
        {-std::ldexp(3.0, 70), "-3541774862152233910272"},
    };
    for (const Case& c : cases) EXPECT_EQ(BigIntegerUtil::ToString(*BigIntegerUtil::FromDouble(c.in)), c.out) << c.in;

    // Values far beyond int64 come back to the same double.
    for (double d : {1e300, -1.7976931348623157e308, 123456789012345678901234567890.0})
        EXPECT_EQ(BigIntegerUtil::ToDouble(*BigIntegerUtil::FromDouble(d)), d);

    EXPECT_FALSE(BigIntegerUtil::FromDouble(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(BigIntegerUtil::FromDouble(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(BigIntegerUtil::FromDouble(-std::numeric_limits<double>::infinity()));
}

TEST(BigIntegerTest, ParseTakesPlainDecimalOnly) {
    // The 39-digit text is read as four chunks of nine digits and one of three.
    const char* good[] = {"0", "1000", "-42", "123456789012345678901234567890123456789", "000123"};
    const char* want[] = {"0", "1000", "-42", "123456789012345678901234567890123456789", "123"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(BigIntegerUtil::ToString(*BigIntegerUtil::Parse(good[i])), want[i]);

    const char* bad[] = {"", "-", "+5", " 5", "5 ", "1.5", "1e5", "0x10", "12a"};
    for (const char* t : bad) EXPECT_FALSE(BigIntegerUtil::Parse(t)) << t;
    // 4096 digits pass and 4097 do not: the limit is inclusive.
    EXPECT_FALSE(BigIntegerUtil::Parse(std::string(BigIntegerUtil::kMaxDigits + 1, '7')));
    EXPECT_TRUE(BigIntegerUtil::Parse(std::string(BigIntegerUtil::kMaxDigits, '7')));
}
