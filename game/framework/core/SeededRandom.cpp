/*
 * Seeded draws reset the engine's shared generator and take its next value, so each one also
 * leaves that generator in a state set by its seed for whoever draws next. GenerateId stands
 * apart, with a generator of its own behind a mutex.
 */
#include "framework/core/SeededRandom.h"

#include <array>
#include <limits>
#include <mutex>
#include <random>

#include "engine/base/Random.h"

namespace DezureduzE {

std::int64_t SeededRandom::GenerateId() {
    // The first eight bytes of a fresh random GUID, read little-endian.
    static std::mutex m;
    // Seeded once, on the first call; the language makes this initialisation thread-safe, so the
    // lock need only cover the draws.
    static std::mt19937_64 gen{[] {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
        return std::mt19937_64(seq);
    }()};
    std::array<std::uint8_t, 16> guid{};
    {
        std::lock_guard g(m);
        for (std::size_t i = 0; i < guid.size(); i += 8) {
            const std::uint64_t r = gen();
            for (std::size_t k = 0; k < 8; ++k) guid[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
        }
    }
    // Byte 7 ends up as the top byte of the id, so it lies in 0x40..0x4F and every id is positive
    // and non-zero.
    guid[7] = static_cast<std::uint8_t>((guid[7] & 0x0F) | 0x40); // version 4
    guid[8] = static_cast<std::uint8_t>((guid[8] & 0x3F) | 0x80); // variant
    std::uint64_t id = 0;
    for (std::size_t k = 0; k < 8; ++k) id |= static_cast<std::uint64_t>(guid[k]) << (8 * k);
    return static_cast<std::int64_t>(id);
}

std::int32_t SeededRandom::Range(std::uint32_t seed, std::int32_t min, std::int32_t max) {
    engine::Random& r = engine::Random::Global();
    r.InitState(seed);
    // The engine's integer range leaves out its upper end: 1 to 6 is drawn as [1, 7).
    if (max < std::numeric_limits<std::int32_t>::max()) return r.Range(min, max + 1);
    // [min, INT_MAX]: one past the top does not fit in an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    // The full int range spans 2^32 values, so the raw draw serves as it is; from 2147483646 the
    // span is 2 and the draw 0 or 1.
    const std::uint64_t draw = span > 0xFFFFFFFFull ? r.NextUInt() : r.NextUInt() % span;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw));
}

float SeededRandom::Range(std::uint32_t seed, float min, float max) {
    engine::Random& r = engine::Random::Global();
    r.InitState(seed);
    // Weighted form: max - min would overflow for ranges near the float limits.
    const float t = r.value();
    return min * (1.0f - t) + max * t;
}

std::int32_t SeededRandom::RandomInt(std::uint32_t seed) {
    engine::Random& r = engine::Random::Global();
    r.InitState(seed);
    return r.Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

float SeededRandom::RandomFloat(std::uint32_t seed) {
    // This range is twice as wide as the largest float, so it depends on the weighted form in
    // Range.
    return Range(seed, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

} // namespace DezureduzE
