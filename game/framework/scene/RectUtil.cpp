/*
 * Computes overlaps, gaps and least moves between rectangles, without any state. The move and
 * distance functions compare the distance between centres with half the summed sizes, through
 * GapOf, while the other two work from corners and edges.
 */
#include "framework/scene/RectUtil.h"

#include <algorithm>
#include <cmath>

namespace {

// dx and dy are signed and point from a to b; W and H are the centre distances at which the two
// just touch.
struct Gap {
    float dx, dy, W, H;
};

Gap GapOf(const engine::Rect& a, const engine::Rect& b) {
    const engine::Vector2 c1 = a.center();
    const engine::Vector2 c2 = b.center();
    return {c2.x - c1.x, c2.y - c1.y, (a.width + b.width) / 2, (a.height + b.height) / 2};
}

float SignOf(float v) { return v >= 0 ? 1.0f : -1.0f; }

} // namespace

engine::Rect RectUtil::Intersection(const engine::Rect& a, const engine::Rect& b) {
    const float xmin = std::max(a.x, b.x);
    const float ymin = std::max(a.y, b.y);
    const float xmax = std::min(a.x + a.width, b.x + b.width);
    const float ymax = std::min(a.y + a.height, b.y + b.height);
    return {xmin, ymin, xmax - xmin, ymax - ymin};
}

engine::Vector2 RectUtil::MoveMinTarget(const engine::Rect& from, const engine::Rect& to) {
    const Gap g = GapOf(from, to);
    engine::Vector2 c = from.center();
    const float ax = std::fabs(g.dx), ay = std::fabs(g.dy);
    // Strict comparison: rectangles that only touch fall through and move by 0.
    if (ax < g.W && ay < g.H) return c;
    // Each axis is corrected on its own. With half sum 2 and a point 6 below the centre, the
    // centre moves down by 4.
    if (ay >= g.H) c.y += SignOf(g.dy) * (ay - g.H);
    if (ax >= g.W) c.x += SignOf(g.dx) * (ax - g.W);
    return c;
}

engine::Vector2 RectUtil::MoveMinTarget(const engine::Rect& from, engine::Vector2 point) {
    // A rectangle of size zero leaves just half of from as the half sums.
    return MoveMinTarget(from, engine::Rect(point.x, point.y, 0, 0));
}

float RectUtil::MinDistanceOfRect(const engine::Rect& from, const engine::Rect& to) {
    // W and H are already the half sums, so the gaps are |d| - W and |d| - H.
    const Gap g = GapOf(from, to);
    const float ax = std::fabs(g.dx), ay = std::fabs(g.dy);
    if (ax < g.W && ay < g.H) return -1;
    if (ax < g.W) return ay - g.H;
    if (ay < g.H) return ax - g.W;
    // Apart on both axes, so the gap runs from corner to corner: 3 and 4 give 5.
    const float ex = ax - g.W, ey = ay - g.H;
    return std::sqrt(ex * ex + ey * ey);
}

engine::Vector2 RectUtil::GetIntersectPoint(const engine::Rect& rect, engine::Vector2 p) {
    const float x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    const float gx = x + w / 2, gy = y + h / 2;
    if (p.x == x && p.y == y) return {0, 0};
    if (p.y == y) return p.x > x ? engine::Vector2(x + w, gy) : engine::Vector2(x, gy);
    if (p.x == x) return p.y > y ? engine::Vector2(gx, y + h) : engine::Vector2(gx, y);
    // Neither is zero here, because the returns above took those cases, so both divisions are
    // defined.
    const float ax = std::fabs(x - p.x), ay = std::fabs(y - p.y);
    const float r = ay / ax;
    // For a 4 by 2 rectangle at the origin the bound is 0.5: p = (4, 1) gives r = 0.25 and a side
    // edge, p = (1, 4) gives 4 and the top.
    const bool steep = h / w < r;
    const bool right = p.x > x, up = p.y > y;
    if (!steep) {
        const float ex = right ? x + w : x;
        return {ex, up ? gy + r * w / 2 : gy - r * w / 2};
    }
    const float shift = (ax / ay) * h / 2;
    return {right ? gx + shift : gx - shift, up ? y + h : y};
}
