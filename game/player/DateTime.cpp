/*
 * Converts between a signed count of milliseconds around 1970 and calendar fields or fixed-form
 * text. Everything rests on one split: FloorDiv gives the day, which chrono turns into year, month
 * and day, and MsOfDay gives the remaining time. Text goes through Parse to FromCivil, which does
 * the range checks, while FromUnixMs and AddYears clamp to the supported years instead of failing.
 */
#include "player/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr std::int64_t kDaysFromYear1To1970 = 719162;

// Rounds toward negative infinity, where plain division rounds toward zero. For -1 ms and a day's
// length the quotient 0 becomes -1, so the moment belongs to 1969-12-31 and not to 1970-01-01.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::chrono::year_month_day CivilOf(std::int64_t ms) {
    using namespace std::chrono;
    return year_month_day{sys_days{days{FloorDiv(ms, DateTime::kMsPerDay)}}};
}

// Always 0 to 86399999, also before 1970: -1 gives -1 + 86400000 = 86399999, the last millisecond
// of its day.
std::int64_t MsOfDay(std::int64_t ms) { return ms - FloorDiv(ms, DateTime::kMsPerDay) * DateTime::kMsPerDay; }

// The caller must have checked that pos + count lies within the text. Signs and spaces are
// refused, and out is written only on success.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    int v = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

} // namespace

DateTime DateTime::FromUnixMs(std::int64_t ms) { return DateTime(std::clamp(ms, kMinUnixMs, kMaxUnixMs)); }

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    using namespace std::chrono;
    // Checked before the chrono types are built, because they store months and days in a narrow
    // type that cannot hold every int.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    // Catches days the month does not have, such as April 31 or February 29 in a common year.
    if (!ymd.ok()) return std::nullopt;
    std::int64_t d = sys_days{ymd}.time_since_epoch().count();
    // The time is added forward even to a negative day: 1969-12-31T23:59:59 has d = -1, giving
    // -60000 + 59000 = -1000. The 64-bit d keeps the products from overflowing an int.
    return DateTime(((d * 24 + hour) * 60 + minute) * 60000 + static_cast<std::int64_t>(second) * 1000 + millisecond);
}

DateTime DateTime::MinValue() { return DateTime(kMinUnixMs); }
DateTime DateTime::MaxValue() { return DateTime(kMaxUnixMs); }

std::optional<DateTime> DateTime::Parse(std::string_view t) {
    // yyyy-MM-ddTHH:mm:ss
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':') return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!ReadDigits(t, 0, 4, y) || !ReadDigits(t, 5, 2, mo) || !ReadDigits(t, 8, 2, d) || !ReadDigits(t, 11, 2, h) ||
        !ReadDigits(t, 14, 2, mi) || !ReadDigits(t, 17, 2, s))
        return std::nullopt;
    return FromCivil(y, mo, d, h, mi, s);
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return buf;
}

std::int64_t DateTime::DayNumber() const { return FloorDiv(ms_, kMsPerDay) + kDaysFromYear1To1970; }

int DateTime::Year() const { return static_cast<int>(CivilOf(ms_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilOf(ms_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilOf(ms_).day())); }
int DateTime::Hour() const { return static_cast<int>(MsOfDay(ms_) / 3600000); }
// Total minutes of the day, then the part within the hour: 08:43:06 is 523 minutes, and 523 % 60 =
// 43.
int DateTime::Minute() const { return static_cast<int>(MsOfDay(ms_) / 60000 % 60); }
int DateTime::Second() const { return static_cast<int>(MsOfDay(ms_) / 1000 % 60); }

DateTime DateTime::AddYears(int years) const {
    using namespace std::chrono;
    auto ymd = CivilOf(ms_);
    int y = std::clamp(static_cast<int>(ymd.year()) + years, 1, 9999);
    year_month_day moved{std::chrono::year{y}, ymd.month(), ymd.day()};
    // Month and day come from a valid date, so only February 29 in a common year can fail here; it
    // moves to the month's last day.
    if (!moved.ok()) moved = year_month_day{year_month_day_last{std::chrono::year{y}, month_day_last{ymd.month()}}};
    std::int64_t d = sys_days{moved}.time_since_epoch().count();
    return FromUnixMs(d * kMsPerDay + MsOfDay(ms_));
}
