#pragma once
// Plane geometry on axis-aligned rectangles (x, y of the lower corner, width, height).
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"

class RectUtil {
public:
    // Nothing is checked: disjoint rectangles give a negative width or height.
    static engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b);
    // The centre of `from` after the least move that makes it touch `to` (unchanged when they
    // overlap).
    static engine::Vector2 MoveMinTarget(const engine::Rect& from, const engine::Rect& to);
    static engine::Vector2 MoveMinTarget(const engine::Rect& from, engine::Vector2 point);
    // The gap between two rectangles; -1 when they overlap on both axes.
    static float MinDistanceOfRect(const engine::Rect& from, const engine::Rect& to);
    // A point on the rectangle's edge in the direction of p, measured from its lower corner.
    static engine::Vector2 GetIntersectPoint(const engine::Rect& rect, engine::Vector2 p);
};
