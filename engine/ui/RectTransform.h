#pragma once
// A Transform with a rectangle laid out against its parent's rectangle: anchors (fractions of the
// parent rect), a pivot (fraction of its own rect), a size delta and an anchored position.
//   size           = parentSize * (anchorMax - anchorMin) + sizeDelta
//   localPosition  = parentRect point at lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// A change of a parent's rect re-places its rect children at once. Without a rect parent the
// rect is sizeDelta and the local position is free.
#include <array>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class Text;

// The UI components on a rect's object, found once and reused while its components stay the same
// (checked by instance ids, which are never reused). Held as handles: a component destroyed since
// the last check reads as null, never as a dangling pointer.
struct UiComponents {
    bool valid = false;
    uint32_t version = 0;  // the object's componentsVersion() when gathered
    std::vector<Ref<Graphic>> graphics;
    std::vector<Ref<LayoutGroup>> layoutGroups;
    std::vector<Ref<Text>> texts;
    Ref<CanvasGroup> group;
    Ref<Mask> mask;
    Ref<Canvas> canvas;
    Ref<ContentSizeFitter> fitter;
    Ref<LayoutElement> element;
};

class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();
    // A copy (Instantiate) keeps the anchored values and is placed against its new parent.
    RectTransform(const RectTransform& o);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Edges relative to the anchors.
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2::one - pivot_); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Anchors 0..1, offsets 0: covers the parent.
    void Stretch();

    // Local rectangle, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Corners bottom-left, top-left, top-right, bottom-right (the usual order of this API).
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    RectTransform* parentRect() const;
    // The UI components on this object (they may be destroying: check IsDestroying()).
    const UiComponents& uiComponents() const;
    // t as a RectTransform, or null (cheaper than a dynamic_cast).
    static RectTransform* From(Transform* t);
    // Places a rect that was added but never set (the UI pass calls this every frame).
    void EnsurePlaced();
    bool placed() const { return placed_; }

    // Point in this rect's local space for a world point (z of the plane ignored).
    Vector2 WorldToLocal(Vector3 world) const;

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    Vector2 ParentSize() const;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Places this rect from its anchored values, then its rect children.
    void Apply();
    void ApplyChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable UiComponents ui_;
    mutable const Transform* parentSeen_ = nullptr;
    mutable int parentSeenId_ = 0;
    mutable RectTransform* parentRect_ = nullptr;
    // The anchored values the layout last heard of: a change of any marks the layout dirty.
    std::array<Vector2, 5> seen_{};
    Vector2 appliedLocal_;
    Rect lastRect_;
    bool placed_ = false;
    bool applying_ = false;
    bool copied_ = false;  // the copy's first local-position change comes from the copier
};

}  // namespace engine
