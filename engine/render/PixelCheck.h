#pragma once
// Test helpers for software screenshots: a pixel by position (y up), colours near each other.
#include <cstdlib>
#include <optional>

#include "engine/render/Screenshot.h"

namespace mktest {

inline engine::Color32 Pixel(const std::optional<engine::PixelBuffer>& s, int x, int yUp) { return s->At(x, yUp); }

inline bool Near(engine::Color32 a, engine::Color32 b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

}  // namespace mktest
