#pragma once
// A clickable widget: onClick after a press and release on it (not when the press turned into a
// drag), and the raw pointer down/up for long presses.
#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    Event<PointerEventData&> onPointerDown;
    Event<PointerEventData&> onPointerUp;

    void OnPointerClick(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    // As a click would (when interactable).
    void Press();
};

}  // namespace engine
