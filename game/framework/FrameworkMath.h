#pragma once
// Vector kinds carried by the binary helpers and SerializedData.
// TODO(core): alias the engine's vector types once engine/core has them.
#include <cstdint>

namespace DezureduzE {

struct Vector2 {
    float x = 0, y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};
struct Vector3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};
struct Vector2Int {
    std::int32_t x = 0, y = 0;
    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

} // namespace DezureduzE
