/*
 * Draws an image as one quad; a filled image has its corners and uv cut to the fill amount before
 * the item is queued.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

namespace {
Vector3 Lerp3(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
}  // namespace

void Image::SetFillAmount(float f) {
    // NaN would slip through both comparisons below; infinities also become 0.
    if (!std::isfinite(f)) f = 0.0f;
    fillAmount_ = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

void Image::Populate(const GraphicDraw& draw, std::vector<DrawItem>& out) const {
    DrawItem item = BaseItem(draw);
    item.sprite = spriteId_.Get(sprite_);
    item.grey = grey_;
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0.0f) return;
        auto& c = item.corners;  // bl, br, tr, tl
        float f = fillAmount_;
        if (fillMethod_ == FillMethod::Horizontal) {
            if (fillOrigin_ == 0) {
                // At 0.25 a 200-wide image ends at 50 and shows the left quarter of its sprite,
                // cut rather than squeezed.
                c[1] = Lerp3(c[0], c[1], f);
                c[2] = Lerp3(c[3], c[2], f);
                item.uv = {0, 0, f, 1};
            } else {
                c[0] = Lerp3(c[1], c[0], f);
                c[3] = Lerp3(c[2], c[3], f);
                // The right edge stays put: at 0.25 the uv starts at 0.75.
                item.uv = {1 - f, 0, f, 1};
            }
        } else if (fillMethod_ == FillMethod::Vertical) {
            if (fillOrigin_ == 0) {
                c[3] = Lerp3(c[0], c[3], f);
                c[2] = Lerp3(c[1], c[2], f);
                item.uv = {0, 0, 1, f};
            } else {
                c[0] = Lerp3(c[3], c[0], f);
                c[1] = Lerp3(c[2], c[1], f);
                item.uv = {0, 1 - f, 1, f};
            }
        } else {
            // Radial fills keep the full quad and pass the amount on; fillOrigin_ is not used.
            item.radialFill = f;
        }
    }
    out.push_back(std::move(item));
}

}  // namespace engine
