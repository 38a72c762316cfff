/*
 * Pins the text form, the limits and the day arithmetic of DateTime. Dates on both sides of 1970
 * are used because negative millisecond counts need floor division. The refusal list separates
 * wrong shape from well-shaped but impossible dates, which fail at different stages of Parse.
 */
#include "player/DateTime.h"

#include <gtest/gtest.h>

TEST(DateTimeTest, TextRoundTripsAndKeepsSeconds) {
    struct Case {
        int y, mo, d, h, mi, s;
        const char* text;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, "0001-01-01T00:00:00"},       {1969, 12, 31, 23, 59, 59, "1969-12-31T23:59:59"},
        {1970, 1, 1, 0, 0, 0, "1970-01-01T00:00:00"},    {2000, 2, 29, 12, 5, 9, "2000-02-29T12:05:09"},
        {2026, 12, 26, 8, 43, 6, "2026-12-26T08:43:06"}, {9999, 12, 31, 23, 59, 59, "9999-12-31T23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 999 ms is the largest fraction, so any rounding up would change the printed second.
        auto dt = DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s, 999);
        ASSERT_TRUE(dt);
        EXPECT_EQ(dt->ToString(), c.text); // milliseconds are dropped, never rounded up
        auto back = DateTime::Parse(c.text);
        ASSERT_TRUE(back);
        // The text carries no milliseconds, so the parsed value is exactly 999 lower.
        EXPECT_EQ(back->UnixMs(), dt->UnixMs() - 999);
        EXPECT_EQ(back->Year(), c.y);
        EXPECT_EQ(back->Month(), c.mo);
        EXPECT_EQ(back->Day(), c.d);
        EXPECT_EQ(back->Hour(), c.h);
        EXPECT_EQ(back->Minute(), c.mi);
        EXPECT_EQ(back->Second(), c.s);
    }
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::MinValue(), DateTime());
}

TEST(DateTimeTest, ParseRefusesAnythingButTheInvariantForm) {
    // The first entries fail on length or separators. The slashed date and the one with a space do
    // have 19 characters, so only the separator test stops them. Month 13, year 0, hour 24 and
    // second 60 pass the shape test and are refused by FromCivil.
    const char* bad[] = {"",
                         "2026-12-26",
                         "2026-12-26 08:43:06",
                         "2026-12-26T08:43:06Z",
                         "2026-12-26T08:43:06.123",
                         "26/12/2026 08:43:06",
                         "2026-13-01T00:00:00",
                         "2026-02-29T00:00:00",
                         "2026-04-31T00:00:00",
                         "0000-01-01T00:00:00",
                         "2026-12-26T24:00:00",
                         "2026-12-26T23:60:00",
                         "2026-12-26T23:59:60",
                         "2026-1a-26T08:43:06",
                         "+026-12-26T08:43:06"};
    for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTimeTest, DayNumbersAndYears) {
    EXPECT_EQ(DateTime::MinValue().DayNumber(), 0);
    EXPECT_EQ(DateTime::Parse("1970-01-01T00:00:00")->DayNumber(), 719162);
    auto lateEvening = DateTime::Parse("2026-12-26T23:59:59")->DayNumber();
    // One second apart, yet the day number must step by one at midnight.
    auto midnight = DateTime::Parse("2026-12-27T00:00:00")->DayNumber();
    EXPECT_EQ(midnight, lateEvening + 1);
    // The value is -1000 ms; division toward zero would give 719162, the day after.
    EXPECT_EQ(DateTime::Parse("1969-12-31T23:59:59")->DayNumber(), 719161);

    EXPECT_EQ(DateTime::Parse("2026-12-26T08:43:06")->AddYears(-1).ToString(), "2025-12-26T08:43:06");
    EXPECT_EQ(DateTime::Parse("2024-02-29T10:00:00")->AddYears(-1).ToString(), "2023-02-28T10:00:00");
    // Year 0 is clamped back to 1, so the smallest date stays where it is.
    EXPECT_EQ(DateTime::MinValue().AddYears(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixMs(INT64_MAX), DateTime::MaxValue());
}
