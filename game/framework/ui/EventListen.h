#pragma once
// Forwards a completed tap and every drag movement on its object to plain callbacks.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

class EventListen : public engine::Behaviour,
                    public engine::IPointerClickHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    void SetButtonClick(std::function<void()> fn) { onClick = std::move(fn); }
    void RemoveButtonClick() { onClick = nullptr; }
    void SetDrag(std::function<void()> fn) { onDrag = std::move(fn); }
    void RemoveDrag() { onDrag = nullptr; }

    void OnPointerClick(engine::PointerEventData&) override {
        if (onClick) onClick();
    }
    // Needed so that drags reach this object.
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {
        if (onDrag) onDrag();
    }
    void OnEndDrag(engine::PointerEventData&) override {}

private:
    std::function<void()> onClick;
    std::function<void()> onDrag;
};
