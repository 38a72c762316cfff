/*
 * Answers bounds, nearest-point, ray and overlap queries for a box kept as a local centre and size
 * and placed by its object's matrix. ClosestPoint and Raycast bring the query into local space
 * through the inverse matrix, where the box is axis-aligned. bounds and OverlapsBox work in world
 * space instead and need no inverse. The setters report through ShapeChanged, so that the physics
 * world refreshes what it holds for this collider.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vector3 Column(const Matrix4x4& m, int c) { return {m(0, c), m(1, c), m(2, c)}; }
}  // namespace

void BoxCollider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 s) {
    size_ = Abs(s);
    ShapeChanged();
}

Bounds BoxCollider::bounds() const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    Vector3 h = size_ * 0.5f;
    Vector3 c = m.MultiplyPoint3x4(center_);
    Vector3 e;
    // Absolute values add up the reach of the three box axes along each world axis. A box of size
    // 2 turned by 45 degrees about z reaches 0.707 * 1 + 0.707 * 1 = 1.414 along x.
    for (int i = 0; i < 3; ++i)
        e[i] = std::fabs(m(i, 0)) * h.x + std::fabs(m(i, 1)) * h.y + std::fabs(m(i, 2)) * h.z;
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
}

Vector3 BoxCollider::ClosestPoint(Vector3 p) const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    // A box flattened by a zero scale has no inverse matrix, so the world bounds stand in for it.
    if (std::fabs(m.determinant()) < 1e-12f) return bounds().ClosestPoint(p);
    Vector3 local = m.inverse().MultiplyPoint3x4(p);
    Vector3 h = size_ * 0.5f, lo = center_ - h, hi = center_ + h;
    Vector3 clamped(Mathf::Clamp(local.x, lo.x, hi.x), Mathf::Clamp(local.y, lo.y, hi.y),
                    Mathf::Clamp(local.z, lo.z, hi.z));
    // Returning p itself avoids the rounding of a trip through both matrices.
    if (clamped.x == local.x && clamped.y == local.y && clamped.z == local.z) return p;  // inside
    return m.MultiplyPoint3x4(clamped);
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    if (std::fabs(m.determinant()) < 1e-12f) return false;
    Matrix4x4 inv = m.inverse();
    // An affine map keeps the ray parameter, so t below is the world distance along the unit ray.
    Vector3 o = inv.MultiplyPoint3x4(ray.origin), d = inv.MultiplyVector(ray.direction);
    Vector3 h = size_ * 0.5f, lo = center_ - h, hi = center_ + h;
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // The ray runs parallel to this pair of faces: it misses if it starts outside them,
        // otherwise they set no limit. This also avoids dividing by zero.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        // Where the ray enters and leaves this pair of faces. With faces at -0.5 and 0.5, an
        // origin of -3 and direction 1, t1 is 2.5, t2 is 3.5 and the normal points to -1. From 3
        // with direction -1 the two come out swapped and the normal points to +1.
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        float s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = Mathf::Min(tmax, t2);
        // The ray has left one pair of faces before entering another, so it passes the box by.
        if (tmin > tmax) return false;
    }
    if (axis < 0 || tmin < 0.0f || tmin > maxDistance) return false;  // starts inside, or too far
    Vector3 ln;
    ln[axis] = sign;
    // Normals go through the inverse transpose.
    Vector3 wn(inv(0, 0) * ln.x + inv(1, 0) * ln.y + inv(2, 0) * ln.z,
               inv(0, 1) * ln.x + inv(1, 1) * ln.y + inv(2, 1) * ln.z,
               inv(0, 2) * ln.x + inv(1, 2) * ln.y + inv(2, 2) * ln.z);
    // hit is written only from here on, so a miss leaves the caller's value as it was.
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = tmin;
    hit.point = ray.GetPoint(tmin);
    hit.normal = wn.normalized();
    return true;
}

bool BoxCollider::boundsAreExact() const {
    // Axis-aligned boxes (any scale, mirrored or not): the bounds are the box.
    const Matrix4x4& m = transform().localToWorldMatrix();
    // A column with a single entry above the tolerance maps its local axis onto one world axis, so
    // quarter turns pass as well.
    for (int c = 0; c < 3; ++c) {
        int nonZero = 0;
        for (int r = 0; r < 3; ++r)
            if (std::fabs(m(r, c)) > 1e-6f) ++nonZero;
        if (nonZero > 1) return false;
    }
    return true;
}

bool BoxCollider::OverlapsBox(Vector3 qmin, Vector3 qmax) const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    Bounds b = bounds();
    // Besides being cheap, this covers the three world axes, which is why they are not tested
    // again below.
    if (!b.Intersects(Bounds((qmin + qmax) * 0.5f, qmax - qmin))) return false;
    if (boundsAreExact()) return true;
    // Turned box: separating axes between an oriented box and the query box.
    Vector3 axes[3], half;
    Vector3 h = size_ * 0.5f;
    for (int c = 0; c < 3; ++c) {
        Vector3 col = Column(m, c);
        float len = col.magnitude();
        axes[c] = len > 1e-12f ? col / len : Vector3();
        half[c] = h[c] * len;
    }
    Vector3 qc = (qmin + qmax) * 0.5f, qe = (qmax - qmin) * 0.5f;
    Vector3 d = b.center - qc;
    auto separated = [&](Vector3 axis) {
        // The cross product of parallel axes is about zero and separates nothing. A flattened box
        // axis, stored as zero, is skipped the same way.
        if (axis.sqrMagnitude() < 1e-12f) return false;
        float ra = std::fabs(axis.x) * qe.x + std::fabs(axis.y) * qe.y + std::fabs(axis.z) * qe.z;
        float rb = 0.0f;
        for (int c = 0; c < 3; ++c) rb += std::fabs(Vector3::Dot(axes[c], axis)) * half[c];
        // The strict comparison makes boxes that just touch count as overlapping.
        return std::fabs(Vector3::Dot(d, axis)) > ra + rb;
    };
    const Vector3 world[3] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int c = 0; c < 3; ++c)
        if (separated(axes[c])) return false;
    // The nine cross products find gaps between two edges, which no face direction shows.
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c)
            if (separated(Vector3::Cross(world[i], axes[c]))) return false;
    return true;
}

} // namespace engine
