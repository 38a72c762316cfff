#pragma once
// Vector kinds carried by the binary helpers and SerializedData: the engine's own.
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace DezureduzE {

using Vector2 = engine::Vector2;
using Vector3 = engine::Vector3;
using Vector2Int = engine::Vector2Int;

} // namespace DezureduzE
