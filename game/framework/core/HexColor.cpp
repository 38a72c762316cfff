/*
 * Unpacking shifts each byte down and divides it by 255; packing scales each channel, moves it to
 * its byte and ors the parts together.
 */
#include "framework/core/HexColor.h"

#include <cmath>
#include <limits>

namespace DezureduzE {

engine::Color HexColor::HexToRGBA(std::int32_t hex) {
    const auto u = static_cast<std::uint32_t>(hex);
    return {((u >> 24) & 0xFF) / 255.0f, ((u >> 16) & 0xFF) / 255.0f, ((u >> 8) & 0xFF) / 255.0f, (u & 0xFF) / 255.0f};
}

engine::Color HexColor::HexToRGB(std::int32_t hex) {
    const auto u = static_cast<std::uint32_t>(hex);
    return {((u >> 16) & 0xFF) / 255.0f, ((u >> 8) & 0xFF) / 255.0f, (u & 0xFF) / 255.0f, 1.0f};
}

namespace {
// Truncation toward zero, saturating where a plain cast would be undefined.
std::int32_t Channel(float v) {
    const float s = v * 255.0f;
    if (std::isnan(s)) return 0;
    if (s >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (s <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(s);
}
// Shifts as unsigned, since 255 << 24 goes past the signed range; the cast back gives a negative
// int for it.
std::int32_t Shl(std::int32_t v, int bits) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << bits); }
} // namespace

std::int32_t HexColor::RGBAToHex(const engine::Color& c) {
    // Expects channels in 0..1: an alpha of 2 becomes 510, 0x1FE, and its ninth bit lands in
    // blue's byte.
    return Shl(Channel(c.r), 24) | Shl(Channel(c.g), 16) | Shl(Channel(c.b), 8) | Channel(c.a);
}

std::int32_t HexColor::RGBToHex(const engine::Color& c) {
    // Alpha is dropped, so HexToRGB gives it back as 1.
    return Shl(Channel(c.r), 16) | Shl(Channel(c.g), 8) | Channel(c.b);
}

} // namespace DezureduzE
