#pragma once
// Numbers drawn from the game-wide generator right after re-seeding it, so that one seed always
// gives the same number; and fresh random ids.
#include <cstdint>

namespace DezureduzE {

class SeededRandom {
public:
    // The first eight bytes of a fresh random GUID (thread-safe).
    static std::int64_t GenerateId();

    // [min, max] both included.
    static std::int32_t Range(std::uint32_t seed, std::int32_t min, std::int32_t max);
    static float Range(std::uint32_t seed, float min, float max);
    // [-2147483648, 2147483647)
    static std::int32_t RandomInt(std::uint32_t seed);
    // [-3.4028235e38, 3.4028235e38]
    static float RandomFloat(std::uint32_t seed);
};

} // namespace DezureduzE
