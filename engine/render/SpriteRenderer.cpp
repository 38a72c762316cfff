#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Color SpriteRenderer::drawColor() const { return Lit(color_); }

std::array<Vector3, 4> SpriteRenderer::worldCorners() const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    float x0 = -pivot_.x * size_.x, x1 = x0 + size_.x;
    float y0 = -pivot_.y * size_.y, y1 = y0 + size_.y;
    return {m.MultiplyPoint3x4({x0, y0, 0}), m.MultiplyPoint3x4({x1, y0, 0}), m.MultiplyPoint3x4({x1, y1, 0}),
            m.MultiplyPoint3x4({x0, y1, 0})};
}

Bounds SpriteRenderer::ComputeBounds() const {
    auto c = worldCorners();
    Bounds b(c[0], Vector3::zero);
    for (const auto& p : c) b.Encapsulate(p);
    return b;
}

void SpriteRenderer::CollectDrawItems(std::vector<DrawItem>& out) const {
    DrawItem& item = out.emplace_back(MakeItem(DrawKind::Sprite));  // filled in place
    item.sprite = spriteId_.Get(sprite_);
    item.corners = worldCorners();
    item.color = drawColor();
    if (flipX_) item.uv = Rect(item.uv.x + item.uv.width, item.uv.y, -item.uv.width, item.uv.height);
    if (flipY_) item.uv = Rect(item.uv.x, item.uv.y + item.uv.height, item.uv.width, -item.uv.height);
}

} // namespace engine
