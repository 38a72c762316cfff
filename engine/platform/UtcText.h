/*
 * Splits the device clock's milliseconds into whole seconds, broken down by gmtime_r, and a
 * remainder for the fraction: 1500 gives "1970-01-01T00:00:01.500Z", or "1970-01-01T00:00:01Z"
 * without millis.
 */
#pragma once
// "yyyy-MM-ddTHH:mm:ss[.fff]Z" of the device clock's UTC time, for the local report files.
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/platform/Device.h"

namespace engine {

inline std::string UtcText(bool millis) {
    const std::int64_t ms = Device::GetClock().UtcNowMs();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[64];
    // std::tm counts years from 1900 and months from 0, hence the two additions.
    if (millis)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                      tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                      tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

}  // namespace engine
