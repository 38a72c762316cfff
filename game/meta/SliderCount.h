#pragma once
// The count a slider chooses between 1 and max: value v maps to round-half-even(v * (max - 1)),
// kept within [0, max - 1], plus 1; and a count back to its slider position. A max of 1 or less
// always chooses 1 and sits at the end.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace SliderCount {

inline std::int32_t ToCount(float v, std::int32_t max) {
    if (max <= 1 || !std::isfinite(v)) return 1;
    // In single precision, as the slider holds it; nearbyint rounds halves to even.
    const float scaled = std::nearbyint(v * static_cast<float>(max - 1));
    return static_cast<std::int32_t>(std::clamp(scaled, 0.0f, static_cast<float>(max - 1))) + 1;
}

inline float ToValue(std::int32_t count, std::int32_t max) {
    if (max <= 1) return 1.0f;
    return static_cast<float>(count - 1) / static_cast<float>(max - 1);
}

}  // namespace SliderCount
