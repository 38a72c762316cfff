#pragma once
// A sprite (by resource path) or a solid colour when there is none; can be filled partly
// (progress bars, cooldowns) and drawn grey (locked things).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string path) { sprite_ = std::move(path); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // 0: from the left (bottom), 1: from the right (top). Radial fills start at the top.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    // The grey material.
    bool grey() const { return grey_; }
    void SetGrey(bool v) { grey_ = v; }

    void Populate(const GraphicDraw& draw, std::vector<DrawItem>& out) const override;

private:
    std::string sprite_;
    SpritePathCache spriteId_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    bool grey_ = false;
};

}  // namespace engine
