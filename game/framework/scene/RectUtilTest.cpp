/*
 * Checks each RectUtil function against small rectangles worked out by hand, including
 * overlapping, separate and corner cases.
 */
#include "framework/scene/RectUtil.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(RectUtil, IntersectionAndMoves) {
    EXPECT_EQ(RectUtil::Intersection({0, 0, 2, 2}, {1, 1, 2, 2}), Rect(1, 1, 1, 1));
    // The left edge would be 3 and the right edge 1, hence -2.
    EXPECT_EQ(RectUtil::Intersection({0, 0, 1, 1}, {3, 3, 1, 1}).width, -2);
    // Centred on the origin with half size 2, so a move is the point's distance beyond 2 on each
    // axis.
    const Rect square(-2, -2, 4, 4);
    EXPECT_EQ(RectUtil::MoveMinTarget(square, Vector2(1, 1)), Vector2(0, 0));
    EXPECT_EQ(RectUtil::MoveMinTarget(square, Vector2(5, 0)), Vector2(3, 0));
    EXPECT_EQ(RectUtil::MoveMinTarget(square, Vector2(0, -6)), Vector2(0, -4));
    EXPECT_EQ(RectUtil::MoveMinTarget(square, Vector2(5, 5)), Vector2(3, 3));
}

TEST(RectUtil, MinDistanceIsTheGap) {
    // Two 2x2 squares 3 apart between centres leave a gap of 1.
    EXPECT_FLOAT_EQ(RectUtil::MinDistanceOfRect({0, 0, 2, 2}, {0, 3, 2, 2}), 1);
    EXPECT_FLOAT_EQ(RectUtil::MinDistanceOfRect({0, 0, 2, 2}, {3, 0, 2, 2}), 1);
    EXPECT_FLOAT_EQ(RectUtil::MinDistanceOfRect({0, 0, 2, 2}, {5, 6, 2, 2}), 5); // 3-4-5 corner gap
    // Centres 1 apart on both axes, less than the half sum of 2.
    EXPECT_FLOAT_EQ(RectUtil::MinDistanceOfRect({0, 0, 2, 2}, {1, 1, 2, 2}), -1);
}

TEST(RectUtil, IntersectPointTable) {
    const Rect r(0, 0, 4, 2); // centre (2, 1)
    // The point is level with the lower edge, so the middle of the right side is returned.
    EXPECT_EQ(RectUtil::GetIntersectPoint(r, {5, 0}), Vector2(4, 1));
    EXPECT_EQ(RectUtil::GetIntersectPoint(r, {0, 5}), Vector2(2, 2));
    // The lower corner itself gives the fixed result (0, 0).
    EXPECT_EQ(RectUtil::GetIntersectPoint(r, {0, 0}), Vector2(0, 0));
    EXPECT_EQ(RectUtil::GetIntersectPoint(r, {4, 1}), Vector2(4, 1 + 0.25f * 2)); // r = 0.25, not steep
    EXPECT_EQ(RectUtil::GetIntersectPoint(r, {1, 4}), Vector2(2 + 0.25f * 1, 2)); // steep
}
