/*
 * Converts between UTC, device-local and calendar time on top of the few readings a concrete clock
 * supplies, and implements those readings for the real machine. The local-time methods get the
 * zone offset from the virtual LocalOffsetSeconds, so they work unchanged on a fake clock.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace engine {

std::int64_t Clock::LocalNowMs() const {
    std::int64_t utc = UtcNowMs();
    return utc + static_cast<std::int64_t>(LocalOffsetSeconds(utc)) * 1000;
}

std::int64_t Clock::LocalToUtcMs(std::int64_t localMs) const {
    // Guess with the offset at the local time read as UTC, then correct once with the offset
    // at the guessed instant.
    std::int64_t guess = localMs - static_cast<std::int64_t>(LocalOffsetSeconds(localMs)) * 1000;
    // Subtracts from localMs, not from guess, so the offset is applied once. If a zone goes from
    // UTC-5 to UTC-4 at 07:00 UTC, local 03:30 first uses -5 h and guesses 08:30 UTC; the offset
    // there is -4 h, giving 07:30 UTC.
    return localMs - static_cast<std::int64_t>(LocalOffsetSeconds(guess)) * 1000;
}

std::int64_t Clock::CivilToMs(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    auto ymd = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::day{static_cast<unsigned>(day)};
    auto days = sys_days{ymd}.time_since_epoch().count();
    // Days before 1970 are negative and the time of day counts forward from them: 1969-12-31
    // 23:59:59 is day -1, then -1 minute, then -60000 + 59000 = -1000.
    return ((static_cast<std::int64_t>(days) * 24 + hour) * 60 + minute) * 60000 + static_cast<std::int64_t>(second) * 1000;
}

SystemClock& SystemClock::Instance() {
    static SystemClock clock;
    return clock;
}

std::int64_t SystemClock::UtcNowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t SystemClock::LocalOffsetSeconds(std::int64_t utcMs) const {
    // Floor division so that instants before 1970 land in the right second.
    std::int64_t secs = utcMs / 1000 - (utcMs % 1000 < 0 ? 1 : 0);
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm {};
    // An instant that cannot be converted is treated as having no offset from UTC.
    if (!localtime_r(&t, &tm)) return 0;
    return static_cast<std::int32_t>(tm.tm_gmtoff);
}

std::int64_t SystemClock::MonotonicNs() const {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepNs(std::int64_t ns) {
    if (ns > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
}

} // namespace engine
