/*
 * Tests points and outlines against each other in the x/y plane. Each shape supplies its outline
 * through WorldPoints, computed afresh from the transform, and the base class works on those
 * points alone. Enabling and disabling go to Physics2D, which uses the same polygon test for
 * contacts and box queries.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {

namespace {

// Counts the edges to the right of p; an odd number means inside. Comparing with > on both ends
// counts a shared corner once and skips level edges, so the division never meets zero.
bool PointInPolygon(Vector2 p, const std::vector<Vector2>& poly) {
    bool inside = false;
    size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 &a = poly[i], &b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Positive when b lies left of the line from o to a, negative when right, zero when on it: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Checks just the enclosing rectangle, so p must already be known to lie on the line through a and
// b.
bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
    return Mathf::Min(a.x, b.x) <= p.x && p.x <= Mathf::Max(a.x, b.x) && Mathf::Min(a.y, b.y) <= p.y &&
           p.y <= Mathf::Max(a.y, b.y);
}

// A true crossing has the ends of each segment on opposite sides of the other. The zero cases add
// touching ends and overlapping collinear segments.
bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    if (d1 == 0 && OnSegment(a, c, d)) return true;
    if (d2 == 0 && OnSegment(b, c, d)) return true;
    if (d3 == 0 && OnSegment(c, a, b)) return true;
    if (d4 == 0 && OnSegment(d, a, b)) return true;
    return false;
}

// The modulo closes both outlines. Once no edges meet, one corner is enough to tell whether a
// polygon lies inside the other.
bool PolygonsOverlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    if (a.empty() || b.empty()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (SegmentsIntersect(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    // No crossing edges: one lies inside the other, or they are apart.
    return (a.size() >= 3 && PointInPolygon(b[0], a)) || (b.size() >= 3 && PointInPolygon(a[0], b));
}

}  // namespace

Collider2D::~Collider2D() {
    // The flag suppresses exit callbacks, as the derived part with its WorldPoints is already
    // destroyed.
    if (registered_) Physics2D::Remove(*this, true);
}

void Collider2D::OnEnable() { Physics2D::Add(*this); }
void Collider2D::OnDisable() { Physics2D::Remove(*this); }

Bounds Collider2D::bounds() const {
    std::vector<Vector2> pts;
    WorldPoints(pts);
    if (pts.empty()) return Bounds(transform().position(), Vector3::zero);
    Vector2 mn = pts[0], mx = pts[0];
    for (Vector2 p : pts) {
        mn = Vector2::Min(mn, p);
        mx = Vector2::Max(mx, p);
    }
    Bounds b;
    b.SetMinMax(Vector3(mn.x, mn.y, 0.0f), Vector3(mx.x, mx.y, 0.0f));
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    std::vector<Vector2> pts;
    WorldPoints(pts);
    if (pts.size() < 3) return false;
    if (PointInPolygon(point, pts)) return true;
    // PointInPolygon takes in some edges and not others: for a unit box at the origin, x = -0.5 is
    // inside but x = 0.5 is not.
    for (size_t i = 0; i < pts.size(); ++i)  // on the outline counts as inside
        if (Cross(pts[i], pts[(i + 1) % pts.size()], point) == 0 && OnSegment(point, pts[i], pts[(i + 1) % pts.size()]))
            return true;
    return false;
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    std::vector<Vector2> a, b;
    WorldPoints(a);
    other.WorldPoints(b);
    return PolygonsOverlap(a, b);
}

void BoxCollider2D::WorldPoints(std::vector<Vector2>& out) const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    Vector2 h = size_ * 0.5f;
    const Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    out.clear();
    // The offset is added before the matrix applies, so it scales and turns with the object.
    for (Vector2 c : corners) out.push_back(Vector2(m.MultiplyPoint3x4(Vector3(c + offset()))));
}

void PolygonCollider2D::WorldPoints(std::vector<Vector2>& out) const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    out.clear();
    for (Vector2 p : points_) out.push_back(Vector2(m.MultiplyPoint3x4(Vector3(p + offset()))));
}

namespace detail {
// Gives the file-local test a name that Physics2D.cpp can link to; the signature must match the
// declaration there.
bool PolygonsOverlap2D(const std::vector<Vector2>& a, const std::vector<Vector2>& b) { return PolygonsOverlap(a, b); }
}  // namespace detail

} // namespace engine
