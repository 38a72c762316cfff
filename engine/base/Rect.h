/*
 * Stores a corner and a size, and derives edges, hit tests and coordinate mapping from them. Width
 * and height may be negative: the edge getters sort the two sides, and the tests go through those
 * getters, while position, size and the normalized mapping use the raw fields.
 */
#pragma once
// Axis-aligned 2D rectangle: position is the minimum corner.
#include "engine/base/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // For x = 10 and width = -4 the edges are 6 and 10, so x is then the right edge.
    constexpr float xMin() const { return Mathf::Min(x, x + width); }
    constexpr float xMax() const { return Mathf::Max(x, x + width); }
    constexpr float yMin() const { return Mathf::Min(y, y + height); }
    constexpr float yMax() const { return Mathf::Max(y, y + height); }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    void SetCenter(Vector2 c) { x = c.x - width / 2.0f; y = c.y - height / 2.0f; }
    void SetMinMax(Vector2 mn, Vector2 mx) { x = mn.x; y = mn.y; width = mx.x - mn.x; height = mx.y - mn.y; }

    // Inclusive of the minimum edges, exclusive of the maximum edges.
    constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that only share an edge do not overlap.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // May return a point on a maximum edge, which Contains rejects.
    Vector2 ClosestPoint(Vector2 p) const { return {Mathf::Clamp(p.x, xMin(), xMax()), Mathf::Clamp(p.y, yMin(), yMax())}; }
    // Not clamped, so n outside 0 to 1 lands outside the rectangle.
    constexpr Vector2 NormalizedToPoint(Vector2 n) const { return {x + width * n.x, y + height * n.y}; }
    constexpr Vector2 PointToNormalized(Vector2 p) const {
        // A zero-sized axis has no scale to divide by and maps to 0.
        return {width != 0.0f ? (p.x - x) / width : 0.0f, height != 0.0f ? (p.y - y) / height : 0.0f};
    }
    // Compares the floats exactly, unlike the tolerant comparison of Vector2.
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
