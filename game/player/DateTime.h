#pragma once
// A calendar date and time without a time zone, to the millisecond, from 0001-01-01 to
// 9999-12-31. Dates and times of the save are written as "yyyy-MM-ddTHH:mm:ss" (seconds are
// kept, milliseconds dropped) so that every build reads them the same way whatever the locale.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
public:
    static constexpr std::int64_t kMsPerDay = 86400000;

    DateTime() = default; // the smallest date-time, 0001-01-01T00:00:00

    // Milliseconds since 1970-01-01 00:00 of the same (zone-less) calendar; clamped to the range.
    static DateTime FromUnixMs(std::int64_t ms);
    // Out-of-range fields give nothing.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    static DateTime MinValue();
    static DateTime MaxValue();

    // Exactly "yyyy-MM-ddTHH:mm:ss"; anything else (or an impossible date) gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    std::int64_t UnixMs() const { return ms_; }
    // Whole days since 0001-01-01.
    std::int64_t DayNumber() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    // The same month and day `years` later (February 29 becomes the 28th in a common year).
    DateTime AddYears(int years) const;

    auto operator<=>(const DateTime&) const = default;

    static constexpr std::int64_t kMinUnixMs = -62135596800000; // 0001-01-01T00:00:00.000
    static constexpr std::int64_t kMaxUnixMs = 253402300799999; // 9999-12-31T23:59:59.999

private:
    explicit DateTime(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = kMinUnixMs;
};
