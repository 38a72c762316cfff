/*
 * Holds the settings, events and drag state of a scrolling view. Pointer handlers and setters
 * change the content position or velocity_, and LateUpdate turns velocity_ into motion and
 * compares against the prev fields to decide when to raise onValueChanged. The normalised getters
 * and the bounds getters measure again on each call, so they are not const.
 */
#pragma once
// A viewport showing part of a larger content rect, moved by dragging (with elastic or clamped
// edges and inertia) or by setting the normalised position (0..1; vertical 0 = bottom).
#include "engine/core/Event.h"
#include "engine/base/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Raised from LateUpdate at most once per pass, after the content position or either box has
    // changed, whatever caused the change.
    Event<Vector2> onValueChanged;
    Event<PointerEventData&> onBeginDrag;
    Event<PointerEventData&> onDrag;
    Event<PointerEventData&> onEndDrag;

    Ref<RectTransform> content() const { return content_; }
    void SetContent(Ref<RectTransform> c) { content_ = c; }
    // The clipping rect; this object's rect when unset.
    RectTransform* viewport() const;
    void SetViewport(Ref<RectTransform> v) { viewport_ = v; }
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Smoothing time of the spring back to an edge; larger values return more slowly.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed left after one second of inertia, so values nearer 1 glide longer.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 20.0f;

    Vector2 velocity() const { return velocity_; }
    // Takes effect in LateUpdate while no drag is running. With inertia off, an axis inside its
    // edges has its speed reset to zero there.
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }

    // Content and view bounds in the viewport's local space.
    Rect contentBounds();
    Rect viewBounds();

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void OnCloned(const CloneMap& map) override {
        // Points the copy at its own content and viewport where the map has them, and drops a drag
        // that belongs to the source.
        content_ = map.Map(content_);
        viewport_ = map.Map(viewport_);
        dragging_ = false;
    }
    void LateUpdate() override;
    void OnDisable() override;

private:
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalizedPositionAxis(float v, int axis);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_;
    bool dragging_ = false;
    // Pointer position in view space and content position, both taken at drag start.
    Vector2 pointerStartLocal_;
    Vector2 contentStart_;
    // State at the last onValueChanged; during a drag the position also serves to measure speed.
    Vector2 prevPosition_;
    Rect prevContentBounds_, prevViewBounds_;
    Rect content2_, view2_;  // bounds of the latest update
    bool haveBounds_ = false;
};

}  // namespace engine
