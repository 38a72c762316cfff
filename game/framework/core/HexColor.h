#pragma once
// Colours as packed hexadecimal integers.
#include <cstdint>

#include "engine/base/Color.h"

namespace DezureduzE {

class HexColor {
public:
    // 0xRRGGBBAA and 0xRRGGBB; channels / 255.
    static engine::Color HexToRGBA(std::int32_t hex);
    static engine::Color HexToRGB(std::int32_t hex);
    // Channels * 255, truncated, shifted into place and or-ed without masking.
    static std::int32_t RGBAToHex(const engine::Color& c);
    static std::int32_t RGBToHex(const engine::Color& c);
};

} // namespace DezureduzE
