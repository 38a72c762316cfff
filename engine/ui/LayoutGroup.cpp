/*
 * Arranges the child rectangles of a UI element in a row, a column or a grid, and fits an element
 * to its own content. A group first works out its minimum, preferred and flexible size on an axis
 * from its children, then uses the size it was actually given to place them. The horizontal
 * calculation has to come first, as it gathers the child list that the vertical calculation and
 * both placements reuse. Heights may depend on final widths, so horizontal placement comes before
 * the vertical calculation.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutGroup::OnEnable() { UiSystem::MarkLayoutDirty(transform()); }

// Unchecked cast: a group must sit on an object whose transform is a RectTransform.
RectTransform& LayoutGroup::rectTransform() const { return static_cast<RectTransform&>(transform()); }

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    GatherRectChildren(out);
    return out;
}

// Keeps the order of the children, which becomes their layout order, and leaves out those that are
// inactive, being destroyed or marked to ignore layout.
void LayoutGroup::GatherRectChildren(std::vector<RectTransform*>& out) const {
    out.clear();  // keeps its capacity: layout runs every frame
    for (Transform* t : transform().children()) {
        RectTransform* rt = RectTransform::From(t);
        if (!rt || !rt->gameObject().activeInHierarchy() || rt->IsDestroying() || LayoutUtility::IgnoresLayout(*rt))
            continue;
        out.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInput(int axis, float min, float preferred, float flexible) {
    min_[axis] = min;
    preferred_[axis] = preferred;
    flexible_[axis] = flexible;
}

// Reads childAlignment as a 3x3 table in row order, giving 0, 0.5 or 1. Value 5 gives 5 % 3 = 2,
// so 1.0 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Padding is added here, so callers pass the content size without it. With 500 available, 10 of
// padding on each side and 300 of content, the surplus is 180 and centring starts at 10 + 90 =
// 100. When content overflows, the surplus is negative and centred content spills over both edges
// equally.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rectTransform().rect().size()[axis];
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

// ---------------------------------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min,
                                                 float& pref, float& flex) const {
    // A child whose size is not controlled reports its current size as both minimum and preferred,
    // so shrinking the group never squeezes its slot.
    if (!control) {
        min = child.sizeDelta()[axis];
        pref = min;
        flex = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot grows while they keep their own size and
    // are aligned inside it.
    if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    if (axis == 0) GatherRectChildren(children_);
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = pad, totalPref = pad, totalFlex = 0.0f;
    // True when this axis runs across the stacking direction: the width of a vertical group or the
    // height of a horizontal one. Children then overlap on the axis, so the largest counts;
    // otherwise their sizes add up.
    bool alongOther = isVertical ^ (axis == 1);
    for (RectTransform* c : children_) {
        float mn, pf, fx;
        ChildSizes(*c, axis, control, expand, mn, pf, fx);
        if (alongOther) {
            totalMin = std::max(mn + pad, totalMin);
            totalPref = std::max(pf + pad, totalPref);
            totalFlex = std::max(fx, totalFlex);
        } else {
            totalMin += mn + spacing;
            totalPref += pf + spacing;
            totalFlex += fx;
        }
    }
    // The loop added a spacing after each child, but n children have n - 1 gaps. With padding 20,
    // spacing 10 and three children of 100, the total is 20 + 330 - 10 = 340.
    if (!alongOther && !children_.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    totalPref = std::max(totalMin, totalPref);
    SetLayoutInput(axis, totalMin, totalPref, totalFlex);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform().rect().size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float align = AlignmentOnAxis(axis);
    bool alongOther = isVertical ^ (axis == 1);
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    if (alongOther) {
        float inner = size - pad;
        for (RectTransform* c : children_) {
            float mn, pf, fx;
            ChildSizes(*c, axis, control, expand, mn, pf, fx);
            // With size 400, padding 20, minimum 50 and preferred 100, a child without flex gets
            // 100 and a flexible one fills the inner 380.
            float required = std::clamp(inner, mn, fx > 0.0f ? size : std::max(mn, pf));
            float start = StartOffset(axis, required);
            if (control) SetChildAlongAxis(*c, axis, start, required);
            else SetChildAlongAxis(*c, axis, start + (required - c->sizeDelta()[axis]) * align);
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMul = 0.0f;
    float surplus = size - preferredSize(axis);
    if (surplus > 0.0f) {
        // With no flexible child, the whole run of children is moved by the alignment instead of
        // being stretched. The padding is taken off because StartOffset adds it again.
        if (flexibleSize(axis) == 0.0f) pos = StartOffset(axis, preferredSize(axis) - pad);
        else if (flexibleSize(axis) > 0.0f) flexMul = surplus / flexibleSize(axis);
    }
    // How far the group lies between its minimum and preferred size. At size 300 with minimum 200
    // and preferred 400 it is 0.5, so a child ranging from 50 to 150 gets 100. When both totals
    // are equal it stays 0, which avoids dividing by zero.
    float lerp = 0.0f;
    if (minSize(axis) != preferredSize(axis))
        lerp = std::clamp((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)), 0.0f, 1.0f);
    for (RectTransform* c : children_) {
        float mn, pf, fx;
        ChildSizes(*c, axis, control, expand, mn, pf, fx);
        float childSize = mn + (pf - mn) * lerp + fx * flexMul;
        if (control) SetChildAlongAxis(*c, axis, pos, childSize);
        else SetChildAlongAxis(*c, axis, pos + (childSize - c->sizeDelta()[axis]) * align);
        // Advances by the slot, not by the child's own size, so an uncontrolled child in a wide
        // slot does not pull the next one closer.
        pos += childSize + spacing;
    }
}

// ---------------------------------------------------------------------------------------------

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) GatherRectChildren(children_);
    int n = static_cast<int>(children_.size());
    // At least 1, because the counts below are divided by it.
    int k = std::max(1, constraintCount);
    if (axis == 0) {
        int minCols, prefCols;
        // With a fixed row count the columns are n / k rounded up: 7 children in 3 rows need 3.
        // The 0.001 keeps float error from turning an exact quotient into one column more.
        if (constraint == Constraint::FixedColumnCount) minCols = prefCols = k;
        else if (constraint == Constraint::FixedRowCount) minCols = prefCols = static_cast<int>(std::ceil(n / static_cast<float>(k) - 0.001f));
        else {
            // One column is enough as a minimum, while the preferred shape is close to square: 10
            // children ask for 4 columns.
            minCols = 1;
            prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        float pad = static_cast<float>(padding.horizontal());
        SetLayoutInput(0, pad + (cellSize.x + spacing.x) * minCols - spacing.x,
                       pad + (cellSize.x + spacing.x) * prefCols - spacing.x, -1);
    } else {
        int rows;
        if (constraint == Constraint::FixedColumnCount) rows = static_cast<int>(std::ceil(n / static_cast<float>(k) - 0.001f));
        else if (constraint == Constraint::FixedRowCount) rows = k;
        else {
            // Uses the width already assigned, so horizontal placement must have happened. Adding
            // one spacing makes up for the last column having no gap: width 320 with cells of 100
            // and spacing 10 gives 330 / 110 = 3 columns, so 7 children take 3 rows.
            float width = rectTransform().rect().width;
            int cols = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
            rows = static_cast<int>(std::ceil(n / static_cast<float>(cols)));
        }
        float space = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * rows - spacing.y;
        SetLayoutInput(1, space, space, -1);
    }
}

void GridLayoutGroup::SetLayout(int axis) {
    if (axis == 0) return;  // both axes are placed together, once widths are known
    int n = static_cast<int>(children_.size());
    // Also protects the clamps below, whose upper bound n must not be less than 1.
    if (n == 0) return;
    Rect r = rectTransform().rect();
    int k = std::max(1, constraintCount);
    int cellsX, cellsY;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = k;
        cellsY = n > k ? n / k + (n % k > 0 ? 1 : 0) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = k;
        cellsX = n > k ? n / k + (n % k > 0 ? 1 : 0) : 1;
    } else {
        // A cell plus spacing of zero or less would break the division, so the count is treated as
        // practically unlimited. The quarter of the maximum leaves room for n + perMain - 1 below
        // without overflow.
        cellsX = cellSize.x + spacing.x <= 0 ? INT32_MAX / 4
                 : std::max(1, static_cast<int>(std::floor((r.width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        cellsY = cellSize.y + spacing.y <= 0 ? INT32_MAX / 4
                 : std::max(1, static_cast<int>(std::floor((r.height - padding.vertical() + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    }
    // The remainder selects the right-hand side and the quotient the bottom: corner value 2 gives
    // cornerX 0 and cornerY 1, so only the rows are mirrored.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellsX;
        // Counts only the cells in use, so alignment works on the real block: 3 children where 5
        // fit across give actualX 3 and actualY (3 + 5 - 1) / 5 = 1.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors within the used block. With 3 columns filled by rows, child 3 is at px 0, py 1,
        // and a right-hand corner moves it to px 2, so a partly filled row starts at the right.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform& c = *children_[static_cast<size_t>(i)];
        // Both axes get the cell size, so a child's own size has no influence in a grid.
        SetChildAlongAxis(c, 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(c, 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

// ---------------------------------------------------------------------------------------------

void ContentSizeFitter::OnEnable() { UiSystem::MarkLayoutDirty(transform()); }

// Resizes the element's own rect on one axis from its measured content and leaves an unconstrained
// axis as it is.
void ContentSizeFitter::SetLayout(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    auto& rt = static_cast<RectTransform&>(transform());
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
