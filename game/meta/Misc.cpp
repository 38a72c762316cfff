/*
 * Turns vibration requests in seconds into whole milliseconds for the static methods of one lazily
 * created Java class handle.
 */
#include "meta/Misc.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "engine/base/Time.h"
#include "framework/log/Log.h"

namespace SDK {

engine::JavaClass& Misc::MiscHlpe() {
    // A failed lookup leaves the handle null, so the next call tries again.
    if (!miscHlpe) {
        try {
            miscHlpe = std::make_unique<engine::JavaClass>(kHelperClass);
        } catch (const engine::JavaError& e) {
            Log::Error(e.what());
            throw std::runtime_error("com.vomu.Misc.MiscHlpe don`t find!");
        }
    }
    return *miscHlpe;
}

void Misc::Vibrator(float t) {
    const float now = engine::Time::time();
    // With t = 0.5 at time 10, calls before 10.5 are dropped; patterns neither check nor move this
    // limit.
    if (nextTime > now) return;
    cd = t;
    nextTime = now + cd;
    MiscHlpe().CallStatic("Vibrator", {static_cast<std::int64_t>(t * 1000.0f)});
}

void Misc::ContinueVibrator(const std::vector<float>* t, int loop) {
    if (!t || t->size() < 2) return;
    std::vector<std::int64_t> pattern;
    pattern.reserve(t->size());
    for (float v : *t) pattern.push_back(static_cast<std::int64_t>(v * 1000.0f));
    MiscHlpe().CallStatic("ContinueVibrator", {std::move(pattern), std::int32_t{loop}});
}

void Misc::CancelVibrator() { MiscHlpe().CallStatic("CancelVibrator"); }

}  // namespace SDK
