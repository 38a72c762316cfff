/*
 * Splits layout into measuring and placing, each done one axis at a time. CalculateLayoutInput
 * fills children_ on axis 0 and leaves the group's sizes for that axis to be read through minSize,
 * preferredSize and flexibleSize, so measuring has to come before a parent asks or SetLayout runs.
 * The row and column groups share one implementation and differ only in the isVertical flag they
 * pass, while the grid measures and places by its own overrides.
 */
#pragma once
// Base of the layout groups: places its active rect children (those not ignoring layout) inside
// its rect less padding. The UI pass runs layouts once per frame: input sizes bottom-up and
// placement top-down, widths first, then heights (so wrapped text knows its width).
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The axis must be 0 (width) or 1 (height), since it indexes a two-element array directly.
    // Sizes start at zero, so a group not yet measured asks for no room.
    float minSize(int axis) const { return min_[axis]; }
    float preferredSize(int axis) const { return preferred_[axis]; }
    float flexibleSize(int axis) const { return flexible_[axis]; }

    virtual void CalculateLayoutInput(int axis) = 0;
    virtual void SetLayout(int axis) = 0;

protected:
    void OnEnable() override;  // joins the layout of its tree
    RectTransform& rectTransform() const;
    std::vector<RectTransform*> RectChildren() const;
    void GatherRectChildren(std::vector<RectTransform*>& out) const;
    void SetLayoutInput(int axis, float min, float preferred, float flexible);
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    // Plain pointers, unlike the Ref handles of UiComponents: they do not turn null when a child
    // is destroyed, so the list has to be gathered again before use once the children change.
    std::vector<RectTransform*> children_;  // gathered by CalculateLayoutInput(0)

private:
    float min_[2]{}, preferred_[2]{}, flexible_[2]{};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool childControlWidth = false, childControlHeight = false;

protected:
    // The axis is the one being worked on, isVertical the direction the children run in. Axis 1
    // with isVertical true is along a column; axis 0 with isVertical true is across it.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min, float& pref, float& flex) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, false); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, true); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    // One gap per axis, where the row and column groups have a single number.
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
};

}  // namespace engine
