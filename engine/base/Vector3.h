/*
 * Plain value type for positions, directions and scales: the arithmetic operators return new
 * vectors, and only the compound assignments, Set, Normalize() and the non-const index write to
 * the object. Length-based helpers build on sqrMagnitude and Dot, and put off or skip the square
 * root where squares will do. The named constants and the Vector2 conversion are defined below the
 * struct, because both need Vector3 to be a complete type.
 */
#pragma once
// 3D vector (float32). Left-handed: x right, y up, z forward.
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed wherever a Vector3 is expected; it lands on the z = 0
    // plane.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static const Vector3 zero, one, up, down, left, right, forward, back;

    // There is no bounds check: any index other than 0 or 1 reaches z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // A vector too short to normalise becomes zero.
    Vector3 normalized() const {
        float m = magnitude();
        // (3, 0, 4) has m = 5 and gives (0.6, 0, 0.8). The test also keeps a zero length out of
        // the division, and a NaN length fails it and gives zero.
        return m > kEpsilon ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny, float nz) { x = nx; y = ny; z = nz; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
    // Equality is approximate (within 1e-5), as in the classic engines.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < kEpsilon * kEpsilon; }
    // Tolerant equality is not transitive: a == b and b == c do not imply a == c.
    bool operator!=(Vector3 o) const { return !(*this == o); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments sets the sign: Cross(right, up) is forward, Cross(up, right) is back.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Moves towards target by at most maxDistanceDelta; never overshoots.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 d = target - current;
        float sq = d.sqrMagnitude();
        // The zero test prevents a division by zero below. The sign test matters because squaring
        // hides a negative delta: with a distance of 10, -20 would pass as 400 >= 100 and jump to
        // the target, whereas it has to move 20 away from it.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        float dist = std::sqrt(sq);
        return {current.x + d.x / dist * maxDistanceDelta, current.y + d.y / dist * maxDistanceDelta,
                current.z + d.z / dist * maxDistanceDelta};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Comparing squares spares short vectors the square root. (6, 8, 0) with maxLength 5 has
        // 100 > 25, m = 10, and becomes (3, 4, 0).
        if (sq > maxLength * maxLength) {
            float m = std::sqrt(sq);
            return {v.x / m * maxLength, v.y / m * maxLength, v.z / m * maxLength};
        }
        return v;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        // Dividing by the squared length means onNormal need not be unit length: (2, 3, 0) onto
        // (0, 2, 0) gives d = 6, sq = 4 and y = 2 * 6 / 4 = 3. For a near-zero normal the result
        // is zero, so ProjectOnPlane returns v unchanged.
        if (sq < Mathf::Epsilon) return zero;
        float d = Dot(v, onNormal);
        return {onNormal.x * d / sq, onNormal.y * d / sq, onNormal.z * d / sq};
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    static constexpr Vector3 Reflect(Vector3 dir, Vector3 normal) {
        // The normal must be unit length. (1, -1, 0) off up gives f = 2 and (1, 1, 0); a normal of
        // length 2 would give y = 7.
        float f = -2.0f * Dot(normal, dir);
        return {f * normal.x + dir.x, f * normal.y + dir.y, f * normal.z + dir.z};
    }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the ratio of parallel vectors just past 1, where acos returns NaN,
        // hence the clamp.
        float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        // Positive when the cross product points along axis: forward to right about up is +90,
        // right to forward is -90.
        return a * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = Mathf::Infinity) {
        // Each axis is damped on its own and gets the whole maxSpeed, so the cap is per axis, not
        // on the combined speed. The caller keeps velocity between calls.
        return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
                Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
                Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
    }
};

constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

// Drops z. Code that uses this conversion needs this header, as the body lives here.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

} // namespace engine
