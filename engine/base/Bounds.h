/*
 * Stores a box as centre and half-size and derives the corners on demand, so the containment,
 * overlap and ray tests work from min() and max(). Encapsulate goes back through SetMinMax, which
 * recomputes both fields. Touching a face counts as being inside or overlapping.
 */
#pragma once
// Axis-aligned 3D box by centre and half-size.
#include <cmath>

#include "engine/base/Ray.h"
#include "engine/base/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, not the half: a size of 4 gives extents of 2.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetSize(Vector3 s) { extents = s * 0.5f; }
    void SetMinMax(Vector3 mn, Vector3 mx) {
        extents = (mx - mn) * 0.5f;
        // Relies on the extents just set: on an axis from 2 to 6 they are 2, so the centre is 4.
        center = mn + extents;
    }

    constexpr bool Contains(Vector3 p) const {
        Vector3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // The amount is added to the full size, so 2 moves each face out by 1.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }
    Vector3 ClosestPoint(Vector3 p) const {
        Vector3 a = min(), b = max();
        return {Mathf::Clamp(p.x, a.x, b.x), Mathf::Clamp(p.y, a.y, b.y), Mathf::Clamp(p.z, a.z, b.z)};
    }
    float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

    // Slab test; distance is where the ray enters (0 when it starts inside).
    bool IntersectRay(const Ray& ray, float& distance) const {
        Vector3 a = min(), b = max();
        float tmin = 0.0f, tmax = Mathf::Infinity;
        for (int i = 0; i < 3; ++i) {
            float o = ray.origin[i], d = ray.direction[i];
            // A ray parallel to this slab never crosses its faces, and dividing would give
            // infinity or NaN; it can hit only if its origin lies between them.
            if (std::fabs(d) < 1e-12f) {
                if (o < a[i] || o > b[i]) return false;
                continue;
            }
            float t1 = (a[i] - o) / d, t2 = (b[i] - o) / d;
            if (t1 > t2) std::swap(t1, t2);
            tmin = Mathf::Max(tmin, t1);
            tmax = Mathf::Min(tmax, t2);
            // The spans of all axes must overlap: 2 to 4 on x and 5 to 7 on y give tmin 5 and tmax
            // 4, a miss. A box behind the ray has a negative tmax and fails too.
            if (tmin > tmax) return false;
        }
        // Measured in lengths of ray.direction; a miss leaves the caller's value untouched.
        distance = tmin;
        return true;
    }
    bool IntersectRay(const Ray& ray) const {
        float d;
        return IntersectRay(ray, d);
    }
    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

} // namespace engine
