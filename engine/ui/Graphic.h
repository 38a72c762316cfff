#pragma once
// Base of everything the UI draws: a colour, a raycast-target flag and the rect of its
// RectTransform. Subclasses turn the rect into draw items.
#include <array>
#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class Canvas;
class RectTransform;

// What the UI pass hands a graphic to draw: its corners in draw space (screen pixels for
// screen-space canvases, world units for world-space ones; bottom-left, bottom-right, top-right,
// top-left), draw-space units per rect unit, and the alpha of its canvas groups.
struct GraphicDraw {
    std::array<Vector3, 4> corners;
    float unitScale = 1.0f;
    float groupAlpha = 1.0f;
    bool clip = false;
    Rect clipRect;
};

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    RectTransform& rectTransform() const;
    // Nearest enabled canvas at or above this object.
    Canvas* canvas() const;

    // Multiplies the colour while drawing: the colour tint of a selectable, the fade of a toggle's mark.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    float fadeAlpha() const { return fadeAlpha_; }
    void SetFadeAlpha(float a) { fadeAlpha_ = a; }

    // Colour actually drawn (colour * tint, alpha also * fade * groups).
    Color DrawColor(float groupAlpha) const;
    virtual void Populate(const GraphicDraw& draw, std::vector<DrawItem>& out) const = 0;

protected:
    void Awake() override;
    DrawItem BaseItem(const GraphicDraw& draw) const;

private:
    Color color_ = Color::white;
    Color tint_ = Color::white;
    float fadeAlpha_ = 1.0f;
    bool raycastTarget_ = true;
};

}  // namespace engine
