#pragma once
// A sprite in the world: a resource path (drawn as a placeholder when there is no picture), a
// colour, flips and a size in world units (before the transform's scale), centred on the object.
#include <string>

#include "engine/base/Vector2.h"
#include "engine/render/Drawable.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    friend class RenderTypes;  // field registration for data templates
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string path) { sprite_ = std::move(path); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    // 0..1 of the sprite's height from the bottom (the pivot); 0.5 centres it.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 p) { pivot_ = p; }

    // The colour drawn: colour x "_Color" of the block, plus the block's "_EmissionColor" (the hit flash).
    Color drawColor() const;
    // Bottom-left, bottom-right, top-right, top-left in world space.
    std::array<Vector3, 4> worldCorners() const;
    Bounds ComputeBounds() const override;
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    std::string sprite_;
    SpritePathCache spriteId_;
    Color color_ = Color::white;
    bool flipX_ = false, flipY_ = false;
    Vector2 size_ = Vector2::one;
    Vector2 pivot_{0.5f, 0.5f};
};

} // namespace engine
