/*
 * Gives widgets shared press, hover and tint handling on top of the pointer interfaces. Subclasses
 * such as Slider and Toggle add their own reaction to input and ask IsInteractable before acting
 * on it.
 */
#pragma once
// Base of the interactive widgets: an interactable flag (also off under a non-interactable canvas
// group), press/hover state and a colour tint of its target graphic.
#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    // With None the target is held at white instead of being left with its last tint.
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normalColor = Color::white;
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    // Only this widget's own flag; IsInteractable also takes the canvas groups into account.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    Ref<Graphic> targetGraphic() const { return target_; }
    void SetTargetGraphic(Ref<Graphic> g) { target_ = g; }
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    ColorBlock colors;

    // True from an accepted press until release, disabling or SetInteractable(false).
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override {}
    void OnDeselect() override {}

protected:
    // A subclass that overrides this calls it too, or the copy would go on tinting the source's
    // graphic.
    void OnCloned(const CloneMap& map) override { target_ = map.Map(target_); }
    void Awake() override;
    void OnDisable() override;
    // Applies the tint, so a subclass overriding this has to call it to keep the colours current.
    void LateUpdate() override;

private:
    Ref<Graphic> target_;
    Transition transition_ = Transition::ColorTint;
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
