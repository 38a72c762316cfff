#pragma once
// A texture shown as it is, without a sprite's slicing or fill: the whole picture at a resource
// path, or the part of it that uvRect names (scrolling backgrounds, pictures loaded by path).
// A solid colour when there is no texture.
#include <string>

#include "engine/base/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string path) { texture_ = std::move(path); }
    // Normalised part of the texture shown.
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

    void Populate(const GraphicDraw& draw, std::vector<DrawItem>& out) const override;

private:
    std::string texture_;
    SpritePathCache textureId_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
