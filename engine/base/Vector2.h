/*
 * Provides 2D float and integer vectors as small value types, with arithmetic, interpolation and
 * angle helpers. Float vectors compare with a tolerance and integer vectors compare exactly.
 * Vector2Int converts implicitly to Vector2, and a Vector3 converts by dropping z, which ties this
 * header to Vector3.h, included at its end.
 */
#pragma once
// 2D vector (float32) and integer grid vector.
#include <cmath>

#include "engine/base/Mathf.h"

namespace engine {

// A declaration is enough for the reference in the converting constructor and avoids needing the
// other header first.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Not explicit, so a Vector3 can be passed wherever a Vector2 is expected.
    constexpr Vector2(const Vector3& v);  // drops z

    // Only declared here, because the class is still incomplete at this point; the values follow
    // after it.
    static const Vector2 zero, one, up, down, left, right;

    // No range check: an index other than 0 means y.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // A vector too short to normalise becomes zero.
    Vector2 normalized() const {
        float m = magnitude();
        // (3, 4) has length 5 and becomes (0.6, 0.8). The threshold also avoids dividing by zero.
        return m > kEpsilon ? Vector2(x / m, y / m) : Vector2();
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny) { x = nx; y = ny; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Multiplies component by component; use Dot for the scalar product.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
    // Equality is approximate (within 1e-5), as in the classic engines.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < kEpsilon * kEpsilon; }
    bool operator!=(Vector2 o) const { return !(*this == o); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // t outside 0 to 1 continues along the line: t = 2 from (0, 0) to (1, 0) gives (2, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 d = target - current;
        float sq = d.sqrMagnitude();
        // The zero test avoids 0 / 0 when already at the target. The sign test is needed because
        // squaring hides it: a step of -20 with 10 to go would otherwise count as an arrival.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        float dist = std::sqrt(sq);
        // From (0, 0) to (10, 0), a step of 3 gives (3, 0) and a step of -2 moves away to (-2, 0).
        return {current.x + d.x / dist * maxDistanceDelta, current.y + d.y / dist * maxDistanceDelta};
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Comparing squares saves the root for vectors already short enough. (6, 8) limited to 5
        // becomes (3, 4).
        if (sq > maxLength * maxLength) {
            float m = std::sqrt(sq);
            return {v.x / m * maxLength, v.y / m * maxLength};
        }
        return v;
    }
    // A quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1). The length is kept.
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Reflect(Vector2 dir, Vector2 normal) {
        // Expects a unit normal, as it is not normalised here. (1, -1) off (0, 1) gives f = 2 and
        // the result (1, 1).
        float f = -2.0f * Dot(normal, dir);
        return {f * normal.x + dir.x, f * normal.y + dir.y};
    }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A zero or extremely short vector has no direction, so the angle is 0 instead of a
        // division by zero.
        if (denom < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the cosine slightly past 1, where acos returns NaN.
        float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    static float SignedAngle(Vector2 from, Vector2 to) {
        float a = Angle(from, to);
        // The 2D cross product gives the side: from right to up it is 1, so the angle is +90, and
        // from up to right it is -90.
        float s = Mathf::Sign(from.x * to.y - from.y * to.x);
        return a * s;
    }
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = Mathf::Infinity) {
        // The axes are damped separately, each with its own velocity component and the same
        // maxSpeed, so the limit is not applied to the length of the combined movement.
        return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
                Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed)};
    }
};

constexpr Vector2 Vector2::zero{0.0f, 0.0f};
constexpr Vector2 Vector2::one{1.0f, 1.0f};
constexpr Vector2 Vector2::up{0.0f, 1.0f};
constexpr Vector2 Vector2::down{0.0f, -1.0f};
constexpr Vector2 Vector2::left{-1.0f, 0.0f};
constexpr Vector2 Vector2::right{1.0f, 0.0f};

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Implicit, so grid vectors work in float code. Float holds whole numbers exactly only up to
    // 16777216; larger coordinates may be rounded.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static const Vector2Int zero, one, up, down, left, right;

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2Int&) const = default;
    // Only the root is taken in float; the squares are summed as int.
    float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y)); }
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
};

// Defined after the class for the same reason as the Vector2 constants: a constant of the type
// needs the complete type.
constexpr Vector2Int Vector2Int::zero{0, 0};
constexpr Vector2Int Vector2Int::one{1, 1};
constexpr Vector2Int Vector2Int::up{0, 1};
constexpr Vector2Int Vector2Int::down{0, -1};
constexpr Vector2Int Vector2Int::left{-1, 0};
constexpr Vector2Int Vector2Int::right{1, 0};

} // namespace engine

// Vector3 completes the Vector2 <-> Vector3 conversions; either header may be included first.
#include "engine/base/Vector3.h"
