/*
 * Answers how much room a rect asks for from the components cached on it. Nothing is measured for
 * groups here: their sizes are the ones last stored, so children must be measured before their
 * parents ask.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

enum class Kind { Min, Preferred, Flexible };

// A disabled or destroying element counts as absent, so its sizes and its ignoreLayout flag stop
// applying together.
LayoutElement* Element(const RectTransform& rt) {
    LayoutElement* e = rt.uiComponents().element.Get();
    return e && !e->IsDestroying() && e->enabled() ? e : nullptr;
}

float Get(const RectTransform& rt, int axis, Kind kind) {
    if (LayoutElement* e = Element(rt)) {
        float v = kind == Kind::Min ? (axis == 0 ? e->minWidth : e->minHeight)
                  : kind == Kind::Preferred ? (axis == 0 ? e->preferredWidth : e->preferredHeight)
                                            : (axis == 0 ? e->flexibleWidth : e->flexibleHeight);
        // Negative means not set and falls through to groups and texts; zero is a real answer and
        // hides them.
        if (v >= 0.0f) return v;
    }
    float best = 0.0f;
    const UiComponents& ui = rt.uiComponents();
    for (const Ref<LayoutGroup>& h : ui.layoutGroups) {
        LayoutGroup* g = h.Get();
        if (!g || g->IsDestroying() || !g->enabled()) continue;
        float v = kind == Kind::Min ? g->minSize(axis) : kind == Kind::Preferred ? g->preferredSize(axis) : g->flexibleSize(axis);
        best = std::max(best, v);
    }
    // Texts count only towards the preferred size: a rect with just a text has minimum and
    // flexible sizes of 0.
    if (kind == Kind::Preferred)
        for (const Ref<Text>& h : ui.texts)
            if (Text* t = h.Get(); t && !t->IsDestroying() && t->enabled()) best = std::max(best, axis == 0 ? t->preferredWidth() : t->preferredHeight());
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) { return Get(rt, axis, Kind::Min); }
float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    // With minWidth 80 and preferredWidth 50 the answer is 80.
    return std::max(Get(rt, axis, Kind::Min), Get(rt, axis, Kind::Preferred));
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) { return Get(rt, axis, Kind::Flexible); }
bool LayoutUtility::IgnoresLayout(const RectTransform& rt) {
    LayoutElement* e = Element(rt);
    return e && e->ignoreLayout;
}

}  // namespace engine
