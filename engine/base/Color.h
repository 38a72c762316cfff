/*
 * Pairs a float colour for arithmetic with a byte colour, with implicit conversions both ways. The
 * float operators treat alpha like the other channels and clamp nothing, so sums may leave the
 * range; clamping happens on the t of Lerp and on conversion to Color32. The HSV functions take
 * hue as a fraction of a full turn and do not carry alpha.
 */
#pragma once
// Linear colour with float channels in [0, 1], and its 8-bit form.
#include <cstdint>

#include "engine/base/Mathf.h"
#include "engine/base/Vector4.h"

namespace engine {

// Declared early because a Color constructor names it; that constructor's body stands after
// Color32, where the channels are known.
struct Color32;

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(const Color32& c);
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    // An index other than 0, 1 or 2 reaches alpha, even one out of range.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    bool operator==(Color o) const { return Vector4(*this) == Vector4(o); }
    bool operator!=(Color o) const { return !(*this == o); }

    // The weights sum to 1, so white gives 1; alpha plays no part.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static Color HSVToRGB(float h, float s, float v);
    static void RGBToHSV(Color c, float& h, float& s, float& v);
};

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    // Channels are clamped and rounded to the nearest step.
    Color32(Color c)
        : r(Channel(c.r)), g(Channel(c.g)), b(Channel(c.b)), a(Channel(c.a)) {}
    constexpr bool operator==(const Color32&) const = default;

    static Color32 Lerp(Color32 x, Color32 y, float t) {
        t = Mathf::Clamp01(t);
        // With t clamped, results stay between the two bytes and fit the cast. The cast drops the
        // fraction, unlike Channel: 0 to 255 at 0.5 is 127.5 and becomes 127.
        return {static_cast<uint8_t>(x.r + (y.r - x.r) * t), static_cast<uint8_t>(x.g + (y.g - x.g) * t),
                static_cast<uint8_t>(x.b + (y.b - x.b) * t), static_cast<uint8_t>(x.a + (y.a - x.a) * t)};
    }

private:
    // Clamping first keeps the product within 0 to 255 for the cast; 0.5 becomes 127.5 and rounds
    // to 128.
    static uint8_t Channel(float v) { return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(v) * 255.0f)); }
};

constexpr Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

constexpr Color Color::white{1, 1, 1, 1};
constexpr Color Color::black{0, 0, 0, 1};
constexpr Color Color::red{1, 0, 0, 1};
constexpr Color Color::green{0, 1, 0, 1};
constexpr Color Color::blue{0, 0, 1, 1};
// Equals the bytes 255, 235, 4, so it does not compare equal to Color(1, 1, 0).
constexpr Color Color::yellow{1, 0.921568632f, 0.0156862754f, 1};
constexpr Color Color::cyan{0, 1, 1, 1};
constexpr Color Color::magenta{1, 0, 1, 1};
constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
constexpr Color Color::clear{0, 0, 0, 0};

inline Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    // Hue becomes a sector number plus a fraction. Hue 0.5 with s and v at 1 gives h = 3, so i =
    // 3, f = 0, p = 0, q = 1 and the result is (0, 1, 1).
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    int i = static_cast<int>(h);
    float f = h - static_cast<float>(i);
    // Here p is the lowest channel, while q falls and t rises across the sector.
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (i % 6) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

inline void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float mx = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
    float mn = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    // Greys have no hue, and returning here avoids dividing by a zero d.
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    // The largest channel picks the base sector: (0, 1, 1) gives 2 + 1 = 3 and then 0.5, the hue
    // that HSVToRGB turns back into the same colour.
    if (mx == c.r) h = (c.g - c.b) / d;
    else if (mx == c.g) h = 2.0f + (c.b - c.r) / d;
    else h = 4.0f + (c.r - c.g) / d;
    h /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives about -0.083, which wraps to
    // 0.917.
    if (h < 0.0f) h += 1.0f;
}

} // namespace engine
