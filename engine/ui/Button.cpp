/*
 * Turns pointer input into the button's events: down and up run the Selectable handling first, and
 * a click shares Press with calls from code.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) onPointerDown.Invoke(e);
}

void Button::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (IsInteractable()) onPointerUp.Invoke(e);
}

}  // namespace engine
