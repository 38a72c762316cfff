/*
 * Keeps a value within a range and shows it through the anchors of the fill and handle rects.
 * Pointer input becomes a fraction of the area's length, then a value, and passes through Set,
 * which clamps, redraws and notifies. UpdateVisuals goes the other way, from value to fraction to
 * anchors.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Slider::Clamp(float v) const {
    // NaN would pass both comparisons below, so it is replaced before clamping.
    if (!std::isfinite(v)) v = min_;
    // Sorted because min_ may be larger than max_, which gives a slider that runs backwards.
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    v = v < lo ? lo : (v > hi ? hi : v);
    if (whole_) v = std::round(v);
    return v;
}

// Set returns early when the value still fits, yet its fraction may have changed, so the visuals
// are updated anyway. A value of 1 in 0..1 moves from the end to the middle when the maximum
// becomes 2.
void Slider::SetMinValue(float v) { min_ = v; Set(value_, true); UpdateVisuals(); }
void Slider::SetMaxValue(float v) { max_ = v; Set(value_, true); UpdateVisuals(); }
void Slider::SetWholeNumbers(bool v) { whole_ = v; Set(value_, true); UpdateVisuals(); }
void Slider::SetDirection(Direction d) { direction_ = d; UpdateVisuals(); }

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    if (c == value_) return;
    value_ = c;
    // Drawn before the event, so listeners find the slider already showing the new value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero on an empty range. A reversed range works: min 10, max 0 and value 4
    // give 0.6.
    if (min_ == max_) return 0.0f;
    float n = (value_ - min_) / (max_ - min_);
    return n < 0.0f ? 0.0f : (n > 1.0f ? 1.0f : n);
}

void Slider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * n); }

void Slider::SetFillRect(Ref<RectTransform> r) { fill_ = r; UpdateVisuals(); }
void Slider::SetHandleRect(Ref<RectTransform> r) { handle_ = r; UpdateVisuals(); }

void Slider::OnEnable() { UpdateVisuals(); }

// Changes anchors only along the slider's axis. At 0.25 the fill covers 0 to 0.25, or 0.75 to 1
// when reversed, with the handle at 0.25 or 0.75.
void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* f = fill_.Get()) {
        Vector2 mn = f->anchorMin(), mx = f->anchorMax();
        if (reversed()) {
            mn[a] = 1.0f - n;
            mx[a] = 1.0f;
        } else {
            mn[a] = 0.0f;
            mx[a] = n;
        }
        f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handle_.Get()) {
        Vector2 mn = h->anchorMin(), mx = h->anchorMax();
        float p = reversed() ? 1.0f - n : n;
        mn[a] = p;
        mx[a] = p;
        h->SetAnchors(mn, mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // Along the area the fill (or handle) moves in: its parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* f = fill_.Get()) area = f->parentRect();
    if (!area)
        if (RectTransform* h = handle_.Get()) area = h->parentRect();
    if (!area) area = dynamic_cast<RectTransform*>(&transform());
    if (!area) return;
    Vector2 local;
    if (!UiSystem::ScreenPointToLocalPointInRectangle(*area, e.position, local)) return;
    Rect r = area->rect();
    int a = axis();
    float size = r.size()[a];
    if (size <= 0.0f) return;
    // For an area starting at -100 with length 200, a local 50 gives 0.75, or 0.25 when reversed.
    // Pointers beyond the ends are held to 0..1.
    float n = (local[a] - r.position()[a]) / size;
    n = n < 0.0f ? 0.0f : (n > 1.0f ? 1.0f : n);
    SetNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // A press alone already moves the value to the pointer, before any drag.
    if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateDrag(e);
}

}  // namespace engine
