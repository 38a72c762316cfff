/*
 * Maps a progress value to an eased one by picking a closed formula from a switch. EaseValue
 * settles both ends first, so the formulas see t strictly between 0 and 1. The three bounce kinds
 * share one helper, which is mirrored or halved to make the In and InOut forms. Nothing is stored
 * between calls.
 */
#include "engine/base/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease ease, float t, float s, float period) {
    // Exact ends matter because some formulas miss them: InExpo at 0 would give 2^-10, about
    // 0.001. The bounds also keep the square roots of the Circ kinds off negative numbers.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // A period of zero or less, including the default argument, selects 0.3.
    float p = period > 0.0f ? period : 0.3f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1.0f; return u * u * u + 1.0f; }
        case Ease::InOutCubic: { if (t < 0.5f) return 4.0f * t * t * t; float u = 2.0f * t - 2.0f; return 0.5f * u * u * u + 1.0f; }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { float u = t - 1.0f; return 1.0f - u * u * u * u; }
        case Ease::InOutQuart: { if (t < 0.5f) return 8.0f * t * t * t * t; float u = t - 1.0f; return 1.0f - 8.0f * u * u * u * u; }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { float u = t - 1.0f; return u * u * u * u * u + 1.0f; }
        case Ease::InOutQuint: { if (t < 0.5f) return 16.0f * t * t * t * t * t; float u = 2.0f * t - 2.0f; return 0.5f * u * u * u * u * u + 1.0f; }
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo: return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: { float u = t - 1.0f; return std::sqrt(1.0f - u * u); }
        case Ease::InOutCirc: { if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t)); float u = 2.0f * t - 2.0f; return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f); }
        // The quarter-period shift puts the sine at -1 when u is 0, so the curve lands on 1.
        case Ease::InElastic: { float u = t - 1.0f; return -std::pow(2.0f, 10.0f * u) * std::sin((u - p / 4.0f) * (2.0f * kPi) / p); }
        case Ease::OutElastic: return std::pow(2.0f, -10.0f * t) * std::sin((t - p / 4.0f) * (2.0f * kPi) / p) + 1.0f;
        case Ease::InOutElastic: {
            // u runs from -1 to 1 and the period is stretched by half, 0.3 becoming 0.45. Both
            // halves give 0.5 at u = 0.
            float u = 2.0f * t - 1.0f, q = p * 1.5f;
            if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin((u - q / 4.0f) * (2.0f * kPi) / q);
            return std::pow(2.0f, -10.0f * u) * std::sin((u - q / 4.0f) * (2.0f * kPi) / q) * 0.5f + 1.0f;
        }
        // Negative while t is below s / (s + 1), about 0.63 for the default s; with s = 0 this is
        // plain t cubed.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: { float u = t - 1.0f; return u * u * ((s + 1.0f) * u + s) + 1.0f; }
        case Ease::InOutBack: {
            float s2 = s * 1.525f, u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
            u -= 2.0f;
            return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
    }
    // Reached when ease holds a value outside the enumerators; it then acts as Linear.
    return t;
}

} // namespace engine
