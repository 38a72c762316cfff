#pragma once
// Seedable pseudo-random numbers (xorshift128). Same seed, same sequence, on every machine.
// Integer ranges exclude the upper bound, float ranges include both bounds.
#include <cstdint>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {

class Random {
public:
    struct State {
        uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    explicit Random(uint32_t seed = 0) { InitState(seed); }
    void InitState(uint32_t seed);
    State state() const { return state_; }
    void SetState(State s) { state_ = s; }

    // Next raw 32-bit value.
    uint32_t NextUInt();
    // [min, max); min when they are equal; for max < min a value in (max, min].
    int Range(int minInclusive, int maxExclusive);
    // [min, max], both bounds reachable.
    float Range(float minInclusive, float maxInclusive);
    // [0, 1], both bounds reachable.
    float value();
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Quaternion rotation();

    // The game-wide instance (seeded from --seed).
    static Random& Global();

private:
    State state_{};
};

} // namespace engine
