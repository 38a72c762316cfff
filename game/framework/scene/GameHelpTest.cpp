/*
 * Checks the ground matrix at a depth behind the ground point.
 */
#include "framework/scene/GameHelp.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(GameHelp, GroundMatrixRaisesYWithDepth) {
    GameHelp::SetGround({0, 1, 10}, 0.5f);
    EXPECT_EQ(GameHelp::GroundHeight(), 1);
    // y = 0 + 0.5 * 12 - 0.5 * 10 = 1; the ground's own height takes no part.
    const Vector3 p = GameHelp::ConvertMatrix().MultiplyPoint3x4({0, 0, 12});
    EXPECT_FLOAT_EQ(p.y, 1.0f); // two units beyond the ground point: y + 0.5 * 2
    EXPECT_EQ(GameHelp::ConvertCoord2To3(Vector2(1, 2)), Vector3(1, 2, 0));
}
