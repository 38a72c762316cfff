/*
 * Works out a canvas's scale from the screen size, falling back to 1 when the result is unusable.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize || reference_.x <= 0.0f || reference_.y <= 0.0f)
        return constantScale_ > 0.0f ? constantScale_ : 1.0f;
    float lw = std::log2(screen.x / reference_.x);
    float lh = std::log2(screen.y / reference_.y);
    float m = match_ < 0.0f ? 0.0f : (match_ > 1.0f ? 1.0f : match_);
    // Blending logs lets opposite ratios cancel: 2160x960 against 1080x1920 at match 0.5 gives lw
    // 1, lh -1 and a scale of 1.
    float s = std::exp2(lw + (lh - lw) * m);
    return s > 0.0f && std::isfinite(s) ? s : 1.0f;
}

}  // namespace engine
