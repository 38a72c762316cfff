/*
 * Moves a content rect inside a view rect and keeps both as boxes in the view's local space.
 * UpdateBounds measures the two boxes, CalculateOffset reads them to find how far a move would
 * pull content off an edge, and SetContentAnchoredPosition applies a move and measures again. Drag
 * and wheel handlers move the content at once, while LateUpdate adds spring and inertia and raises
 * onValueChanged. CalculateOffset works on the stored boxes, so UpdateBounds has to run before it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Mathf.h"
#include "engine/base/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Damps an overshoot so the edge feels elastic: the result grows ever more slowly and stays below
// viewSize. With a view of 400 and an overshoot of 300, 300 * 0.55 / 400 is 0.4125, giving about
// 117. The sign of the overshoot is kept.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
    // Null only when no viewport is set and this object's own transform is not a RectTransform, so
    // callers check the result.
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    RectTransform* content = content_.Get();
    view2_ = view ? view->rect() : Rect{};
    if (!content || !view) {
        // Equal boxes make every offset zero, so nothing springs or clamps without content.
        content2_ = view2_;
        return;
    }
    // Taking min and max over the transformed corners gives an axis-aligned box even when the
    // content is rotated or scaled against the view.
    auto corners = content->GetWorldCorners();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vector3 c : corners) {
        Vector3 l = view->InverseTransformPoint(c);
        x0 = std::min(x0, l.x);
        y0 = std::min(y0, l.y);
        x1 = std::max(x1, l.x);
        y1 = std::max(y1, l.y);
    }
    Vector2 size{x1 - x0, y1 - y0};
    Vector2 center{(x0 + x1) / 2, (y0 + y1) / 2};
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    Vector2 excess = view2_.size() - size;
    Vector2 pivot = content->pivot();
    if (excess.x > 0) {
        // Padding goes on the side away from the pivot. With a view 400 wide, content 100 wide and
        // pivot.x 0, the excess is 300 and the centre moves right by 150, so the left edge stays
        // where it was.
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = view2_.width;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = view2_.height;
    }
    content2_ = Rect(center - size / 2.0f, size);
    haveBounds_ = true;
}

Rect ScrollRect::contentBounds() {
    UpdateBounds();
    return content2_;
}

Rect ScrollRect::viewBounds() {
    UpdateBounds();
    return view2_;
}

// Returns the correction that brings the content back to the edge if it were moved by delta, or
// zero when it still covers the view. A view spanning 0 to 400 and content whose left edge would
// land at 30 give -30. A disabled axis yields zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = content2_.min(), mx = content2_.max();
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        if (mn.x > view2_.xMin()) offset.x = view2_.xMin() - mn.x;
        else if (mx.x < view2_.xMax()) offset.x = view2_.xMax() - mx.x;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        if (mx.y < view2_.yMax()) offset.y = view2_.yMax() - mx.y;
        else if (mn.y > view2_.yMin()) offset.y = view2_.yMin() - mn.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    // A disabled axis keeps its current coordinate, so drag, wheel and inertia cannot move it.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p.x != cur.x || p.y != cur.y) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

// Stops leftover motion before a drag may begin, so old inertia does not mix into the new gesture.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* view = viewport();
    if (!view || !content_) return;
    UpdateBounds();
    pointerStartLocal_ = {};
    UiSystem::ScreenPointToLocalPointInRectangle(*view, e.position, pointerStartLocal_);
    // OnDrag works from this start position and the start pointer, not from the previous event, so
    // damping does not build up from one event to the next.
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
    onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* view = viewport();
    if (!dragging_ || !view || !content_) return;
    Vector2 local;
    if (!UiSystem::ScreenPointToLocalPointInRectangle(*view, e.position, local)) return;
    UpdateBounds();
    Vector2 position = contentStart_ + (local - pointerStartLocal_);
    // The stored box matches the current anchored position, so the delta is the wanted position
    // minus the current one.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content on the edge. It points inward, so subtracting its
        // damped value lets the content stick out a little: an offset of 300 in a view of 400
        // leaves about 117.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view2_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view2_.height);
    }
    SetContentAnchoredPosition(position);
    onDrag.Invoke(e);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke(e);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content_) return;
    UpdateBounds();
    Vector2 d = e.scrollDelta;
    d.y *= -1;  // wheel up shows what is above
    if (vertical && !horizontal) {
        // With one axis enabled, the stronger wheel component drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    Vector2 position = content_->anchoredPosition() + d * scrollSensitivity;
    // Only clamped content is corrected here. Elastic content may pass the edge and is pulled back
    // by LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    // A drag cut off here raises no onEndDrag, because OnEndDrag returns early once dragging_ is
    // false.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset.sqrMagnitude() > 0 || velocity_.sqrMagnitude() > 0) && dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // Springs toward the edge with elasticity as the smoothing time. The speed is
                // passed in and stored again, so inertia that crosses the edge runs smoothly into
                // the spring.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity,
                                                   dt, std::numeric_limits<float>::infinity());
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // 13.5% of the speed is left after one second, or about 96.7% after a frame of
                // 1/60 s.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                // Decay alone would never reach zero, so speeds under 1 unit per second are cut
                // and the content comes to rest.
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds the last reported position here, so this has to run before the
        // block below overwrites it.
        Vector2 v = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends toward the measured speed to even out jerky pointer input. At 60 frames a second
        // the new sample weighs 1/6, and from 0.1 s per frame upward it replaces the old speed.
        velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10);
    }
    if (content2_ != prevContentBounds_ || view2_ != prevViewBounds_ || c->anchoredPosition() != prevPosition_) {
        onValueChanged.Invoke(normalizedPosition());
        // Stored after the event, so a move made by a listener is not reported again next frame.
        prevPosition_ = c->anchoredPosition();
        prevContentBounds_ = content2_;
        prevViewBounds_ = view2_;
    }
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    // Nothing is hidden here, so the division below would be by about zero. The answer is just 0
    // or 1.
    if (content2_.width <= view2_.width + 0.001f) return view2_.xMin() > content2_.xMin() ? 1.0f : 0.0f;
    return (view2_.xMin() - content2_.xMin()) / (content2_.width - view2_.width);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    if (content2_.height <= view2_.height + 0.001f) return view2_.yMin() > content2_.yMin() ? 1.0f : 0.0f;
    // With a view of 400 and content of 2000, 1600 is hidden. Content reaching 800 below the view
    // gives 0.5. The result leaves 0..1 while elastic content is past an edge.
    return (view2_.yMin() - content2_.yMin()) / (content2_.height - view2_.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPositionAxis(v.x, 0);
    SetNormalizedPositionAxis(v.y, 1);
}

// Writes the anchored position directly, so it also works on an axis whose scrolling is disabled.
// onValueChanged follows from LateUpdate, not from here.
void ScrollRect::SetNormalizedPositionAxis(float v, int axis) {
    RectTransform* c = content_.Get();
    if (!c || !std::isfinite(v)) return;
    UpdateBounds();
    float hidden = content2_.size()[axis] - view2_.size()[axis];
    // For v of 0.5 and 1600 hidden, the content's lower edge belongs 800 below the view's.
    float minPos = view2_.min()[axis] - v * hidden;
    float delta = minPos - content2_.min()[axis];
    if (std::fabs(delta) > 0.001f) {
        Vector2 p = c->anchoredPosition();
        p[axis] += delta;
        c->SetAnchoredPosition(p);
        // Otherwise inertia would carry the content away from the position just set.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

}  // namespace engine
