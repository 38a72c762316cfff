/*
 * Recolours the label on each late update, depending on whether the button is interactable.
 */
#include "framework/ui/ButtonEx.h"

void ButtonEx::LateUpdate() {
    engine::Button::LateUpdate();
    engine::Text* label = text.Get();
    if (!label || transition() == Transition::None) return;
    label->SetColor(IsInteractable() ? normalTextColor : disableTextColor);
}
