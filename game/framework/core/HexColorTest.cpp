/*
 * Checks packing and unpacking with colour channels at 0 and 1.
 */
#include "framework/core/HexColor.h"

#include <gtest/gtest.h>

using DezureduzE::HexColor;
using engine::Color;

TEST(HexColor, PacksAndUnpacksChannels) {
    EXPECT_EQ(HexColor::RGBAToHex(Color(1, 1, 1, 1)), -1);
    EXPECT_EQ(HexColor::HexToRGBA(-1), Color(1, 1, 1, 1));
    // The alpha of 0.5 must leave no trace.
    EXPECT_EQ(HexColor::RGBToHex(Color(1, 0, 0, 0.5f)), 0xFF0000);
    EXPECT_EQ(HexColor::HexToRGB(0x00FF00), Color(0, 1, 0, 1));
}
