// Skeleton timings are asset files: any bytes must give timing data the animation code can
// trust (finite, non-negative durations, events in order inside their animation) or nothing.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/anim/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchAssets assets;
    assets.Put("skeletons/fuzz.json", data, size);
    auto skeleton = engine::SkeletonData::Load("fuzz");
    if (!skeleton) return 0;
    if (!std::isfinite(skeleton->defaultMix) || skeleton->defaultMix < 0) std::abort();
    for (const auto& a : skeleton->animations) {
        if (a.name.empty() || !std::isfinite(a.duration) || a.duration < 0) std::abort();
        if (skeleton->FindAnimation(a.name) == nullptr) std::abort();
        float last = 0;
        for (const auto& e : a.events) {
            if (!std::isfinite(e.time) || e.time < last || e.time > a.duration) std::abort();
            if (!std::isfinite(e.floatValue)) std::abort();
            last = e.time;
        }
    }
    for (const auto& skin : skeleton->skins)
        if (!skeleton->HasSkin(skin)) std::abort();
    return 0;
}
