/*
 * Turns pointer events and interactability into a tint. The handlers only record pressed_ and
 * hovered_, and LateUpdate picks the colour from them each frame, so a change in a canvas group
 * above shows up without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
    // A target assigned earlier is kept.
    if (!target_) target_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    if (!v) pressed_ = false;
}

// Walks from this object to the root. An enabled group that is not interactable blocks the widget,
// while one that ignores its parents ends the walk, so groups further up no longer count.
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (Transform* t = &transform(); t; t = t->parent()) {
        // Runs for every tinted button each frame: a rect's cached component kinds skip the
        // search on the many objects that hold no group.
        if (const RectTransform* rt = RectTransform::From(t); rt && !rt->uiComponents().group) continue;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable()) return false;
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    // No LateUpdate follows to correct the tint while disabled, so it is reset here.
    if (Graphic* g = target_.Get()) g->SetTint(Color::white);
}

void Selectable::LateUpdate() {
    Graphic* g = target_.Get();
    if (!g) return;
    if (transition_ != Transition::ColorTint) {
        g->SetTint(Color::white);
        return;
    }
    // The order sets the priority: disabled beats pressed, and pressed beats hovered.
    Color c = !IsInteractable() ? colors.disabledColor
              : pressed_        ? colors.pressedColor
              : hovered_        ? colors.highlightedColor
                                : colors.normalColor;
    g->SetTint(c);
}

}  // namespace engine
