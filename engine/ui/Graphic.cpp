/*
 * Common part of drawn UI components: it ensures a RectTransform and prepares the draw item that
 * subclasses complete.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (!dynamic_cast<RectTransform*>(&transform())) gameObject().AddComponent<RectTransform>();
}

// The cast is unchecked and relies on Awake having run.
RectTransform& Graphic::rectTransform() const { return static_cast<RectTransform&>(transform()); }

Canvas* Graphic::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color_ * tint_;
    // Alphas multiply: fade 0.5 in a group at 0.5 leaves a quarter.
    c.a *= fadeAlpha_ * groupAlpha;
    return c;
}

DrawItem Graphic::BaseItem(const GraphicDraw& draw) const {
    DrawItem item;
    item.corners = draw.corners;
    item.color = DrawColor(draw.groupAlpha);
    item.clip = draw.clip;
    item.clipRect = draw.clipRect;
    return item;
}

}  // namespace engine
