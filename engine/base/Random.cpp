/*
 * Generates repeatable random numbers from four 32-bit words of state. Integers, floats, points
 * and rotations all draw through NextUInt, so the number and order of draws in a method are part
 * of the sequence a seed produces. Adding, dropping or swapping a draw changes what later calls
 * return.
 */
#include "engine/base/Random.h"

#include <cmath>

namespace engine {

void Random::InitState(uint32_t seed) {
    // Spread the seed over the four words (Knuth's multiplier); never all zero.
    state_.s0 = seed;
    // Unsigned arithmetic wraps by definition. Seed 0 gives 0, 1, 1812433254 and so on; an
    // all-zero state would yield 0 forever.
    state_.s1 = state_.s0 * 1812433253u + 1u;
    state_.s2 = state_.s1 * 1812433253u + 1u;
    state_.s3 = state_.s2 * 1812433253u + 1u;
}

uint32_t Random::NextUInt() {
    // Must be read before the words shift down, since s0 is overwritten next.
    uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without a draw, and keeps the modulo below from dividing by zero.
    if (minInclusive == maxExclusive) return minInclusive;
    if (minInclusive < maxExclusive) {
        // Widened to 64 bits because the difference can exceed int; the widest span, 4294967295,
        // still fits in uint32_t.
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(static_cast<int64_t>(minInclusive) + NextUInt() % span);
    }
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
    // Range(5, 2) has a span of 3 and gives 5, 4 or 3.
    return static_cast<int>(static_cast<int64_t>(minInclusive) - NextUInt() % span);
}

float Random::value() {
    // 23 random bits over 2^23 - 1 steps: 0 and 1 both reachable.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    // Written so that t = 0 gives min and t = 1 gives max exactly.
    return minInclusive * (1.0f - t) + maxInclusive * t;
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * 2.0f * Mathf::PI;
    // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
    // gives radius 0.5.
    float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
    // Equal slices of height cover equal sphere area, so a uniform z gives even coverage.
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * Mathf::PI;
    float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    Vector3 d = onUnitSphere();
    // Volume grows with the cube of the radius: a draw of 0.125 gives 0.5.
    float r = std::cbrt(value());
    return d * r;
}

Quaternion Random::rotation() {
    // Uniform rotation from three values (Shoemake).
    float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Random& Random::Global() {
    // Built on the first call with seed 1; callers share and advance this one state.
    static Random r(1);
    return r;
}

} // namespace engine
