#pragma once
// A long list in a ScrollRect that only keeps the cells in view (plus one) alive: cells are copies
// of a template, recycled as they scroll out and rebound (onUpdateCell) to the index they show
// next. The list runs along the scroll rect's vertical axis, or its horizontal one when only that
// is set; perLine cells sit side by side across it.
#include <functional>
#include <map>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;
class ScrollRect;

class RecycleListView : public Behaviour {
public:
    // Called when a cell comes to show an index (and for every shown cell on UpdateData/Refresh).
    std::function<void(RectTransform& cell, int index)> onUpdateCell;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    float paddingStart = 0.0f;   // before the first line (top or left)
    float paddingEnd = 0.0f;
    int perLine = 1;

    Ref<ScrollRect> scrollRect() const;
    void SetScrollRect(Ref<ScrollRect> s) { scroll_ = s; }
    // The cell to copy (kept inactive).
    void SetCellTemplate(Ref<RectTransform> t);

    // Sets the number of entries and rebinds the visible cells (the scroll position stays, clamped).
    void UpdateData(int count);
    void Refresh();
    int count() const { return count_; }
    // Scrolls so the entry sits at alignment of the view (0 start, 0.5 centre, 1 end), at once or
    // over duration seconds (unscaled; a drag cancels it). Out-of-range indices are clamped.
    void ScrollToIndex(int index, float duration = 0.0f, float alignment = 0.5f);
    bool isScrolling() const { return tweenTime_ >= 0.0f; }

    // The cell showing an index, or null when it is not in view.
    RectTransform* GetCell(int index) const;
    std::vector<int> visibleIndices() const;
    // Cells made so far (shown and pooled).
    int createdCellCount() const { return created_; }

protected:
    void OnCloned(const CloneMap& map) override;
    void LateUpdate() override;

private:
    bool isVertical() const;
    float step() const;
    float contentLength() const;
    float viewLength() const;
    float scrollPosition() const;  // how far the content is scrolled, >= 0 at the start
    void SetScrollPosition(float p);
    void Layout(bool rebindAll);
    RectTransform* TakeCell();

    Ref<ScrollRect> scroll_;
    Ref<RectTransform> template_;
    int count_ = 0;
    std::map<int, Ref<RectTransform>> shown_;
    std::vector<Ref<RectTransform>> pool_;
    int created_ = 0;
    float tweenFrom_ = 0, tweenTo_ = 0, tweenDuration_ = 0, tweenTime_ = -1;
};

}  // namespace engine
