/*
 * Checks new time settings before storing them in the state shared by all of Time; a refused value
 * is logged and the old one stays.
 */
#include "engine/base/Time.h"

#include <cmath>
#include <string>

#include "engine/base/Debug.h"

namespace engine {

void Time::SetTimeScale(float scale) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too. Zero is
    // accepted here.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Debug::LogError("Time scale must be a finite value >= 0 (got " + std::to_string(scale) + ")");
        return;
    }
    s_.timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Debug::LogError("fixedDeltaTime must be > 0");
        return;
    }
    s_.fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Debug::LogError("maximumDeltaTime must be > 0");
        return;
    }
    s_.maximumDeltaTime = seconds;
}

} // namespace engine
