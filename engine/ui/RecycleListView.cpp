/*
 * Shows a long list through a small set of cells by working out which indices overlap the viewport
 * and binding cells to just those. Layout does this work: it sizes the content, moves cells that
 * left the window from shown_ to pool_, then fills the gaps through TakeCell, which prefers pooled
 * cells to new copies. UpdateData and an immediate ScrollToIndex set the content position first
 * and then call Layout, since the window is derived from that position. A timed scroll is only
 * recorded and then advanced in LateUpdate, ahead of that frame's Layout.
 */
#include "engine/ui/RecycleListView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// An assigned scroll rect wins; otherwise the one on the same object is looked up on each call and
// not stored.
Ref<ScrollRect> RecycleListView::scrollRect() const {
    if (scroll_) return scroll_;
    return Ref<ScrollRect>(GetComponent<ScrollRect>());
}

void RecycleListView::SetCellTemplate(Ref<RectTransform> t) {
    template_ = t;
    if (t) t->gameObject().SetActive(false);
}

// Vertical is also the answer when both axes are enabled or there is no scroll rect.
bool RecycleListView::isVertical() const {
    ScrollRect* s = scrollRect().Get();
    return !s || s->vertical || !s->horizontal;
}

float RecycleListView::step() const { return isVertical() ? cellSize.y + spacing.y : cellSize.x + spacing.x; }

float RecycleListView::contentLength() const {
    // Rounds up, so a partly filled line takes full length: 100 entries at 3 per line make 34
    // lines.
    int lines = perLine > 0 ? (count_ + perLine - 1) / perLine : count_;
    float len = paddingStart + paddingEnd;
    // Each line brings one gap, so the one after the last line is taken off: 5 lines of 100 with
    // gaps of 10 give 540.
    if (lines > 0) len += lines * step() - (isVertical() ? spacing.y : spacing.x);
    return len;
}

float RecycleListView::viewLength() const {
    ScrollRect* s = scrollRect().Get();
    RectTransform* v = s ? s->viewport() : nullptr;
    if (!v) return 0.0f;
    return isVertical() ? v->rect().height : v->rect().width;
}

float RecycleListView::scrollPosition() const {
    ScrollRect* s = scrollRect().Get();
    RectTransform* c = s ? s->content().Get() : nullptr;
    if (!c) return 0.0f;
    // Content moves up (+y) or left (-x) as the list advances; the sign flip makes the position
    // grow in both directions. SetScrollPosition reverses it.
    return isVertical() ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

void RecycleListView::SetScrollPosition(float p) {
    ScrollRect* s = scrollRect().Get();
    RectTransform* c = s ? s->content().Get() : nullptr;
    if (!c) return;
    Vector2 a = c->anchoredPosition();
    if (isVertical()) a.y = p;
    else a.x = -p;
    c->SetAnchoredPosition(a);
    // Without this, leftover scroll velocity could carry the content away from the position just
    // set.
    s->StopMovement();
}

RectTransform* RecycleListView::TakeCell() {
    // Pooled cells may have been destroyed meanwhile, so dead references are dropped until a live
    // one turns up.
    while (!pool_.empty()) {
        Ref<RectTransform> r = pool_.back();
        pool_.pop_back();
        if (r) return r.Get();
    }
    RectTransform* tpl = template_.Get();
    ScrollRect* s = scrollRect().Get();
    RectTransform* content = s ? s->content().Get() : nullptr;
    if (!tpl || !content) return nullptr;
    GameObject* go = Object::Instantiate(tpl->gameObject(), content, false);
    if (!go) return nullptr;
    ++created_;
    return dynamic_cast<RectTransform*>(&go->transform());
}

void RecycleListView::Layout(bool rebindAll) {
    ScrollRect* s = scrollRect().Get();
    RectTransform* content = s ? s->content().Get() : nullptr;
    if (!content) return;
    bool vertical = isVertical();
    // The content runs from the start edge.
    if (vertical) {
        content->SetAnchors({0, 1}, {1, 1});
        // A pivot on the start edge makes anchored position 0 mean unscrolled, which
        // scrollPosition relies on, and lets the length change without moving the start.
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, contentLength()});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({contentLength(), 0});
    }
    // With perLine at 0 there are no lines, so last becomes -1 and the loop that divides by
    // perLine does not run.
    int lines = perLine > 0 ? (count_ + perLine - 1) / perLine : 0;
    float st = step();
    float pos = std::max(0.0f, scrollPosition());
    // With a step of 110, a view of 1000 and a position of 490, the lines are floor(4.45) = 4 to
    // floor(13.5) = 13. A step of 0 or less selects every line.
    int firstLine = st > 0 ? static_cast<int>(std::floor((pos - paddingStart) / st)) : 0;
    int lastLine = st > 0 ? static_cast<int>(std::floor((pos + viewLength() - paddingStart) / st)) : lines - 1;
    firstLine = std::max(0, firstLine);
    lastLine = std::min(lines - 1, lastLine);
    int first = firstLine * perLine;
    // The last line may be partly filled, hence the limit of count_ - 1. An empty list gives last
    // = -1, which retires every shown cell.
    int last = std::min(count_ - 1, (lastLine + 1) * perLine - 1);

    // Retiring comes before placing, so cells that just left the window can be reused in the same
    // pass.
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (it->first < first || it->first > last || !it->second) {
            if (RectTransform* c = it->second.Get()) {
                c->gameObject().SetActive(false);
                pool_.push_back(it->second);
            }
            it = shown_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = first; i <= last; ++i) {
        bool fresh = false;
        RectTransform* cell = nullptr;
        auto it = shown_.find(i);
        if (it != shown_.end()) cell = it->second.Get();
        if (!cell) {
            cell = TakeCell();
            if (!cell) {
                Debug::LogError("RecycleListView: no cell template or content on " + gameObject().name());
                return;
            }
            shown_[i] = cell;
            fresh = true;
        }
        int line = i / perLine, col = i % perLine;
        cell->SetAnchors({0, 1}, {0, 1});
        cell->SetPivot({0, 1});
        cell->SetSizeDelta(cellSize);
        if (vertical)
            cell->SetAnchoredPosition({col * (cellSize.x + spacing.x), -(paddingStart + line * st)});
        else
            cell->SetAnchoredPosition({paddingStart + line * st, -col * (cellSize.y + spacing.y)});
        if (fresh) cell->gameObject().SetActive(true);
        if ((fresh || rebindAll) && onUpdateCell) {
            // A callback that throws a std::exception is logged, and the remaining cells are still
            // placed and bound.
            try {
                onUpdateCell(*cell, i);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("RecycleListView: cell update failed: ") + e.what());
            }
        }
    }
}

void RecycleListView::OnCloned(const CloneMap& map) {
    // The copy must refer to its own scroll rect, template and cells, not to those of the list it
    // was cloned from.
    scroll_ = map.Map(scroll_);
    template_ = map.Map(template_);
    // The copied content holds copies of the cells.
    for (auto& [i, c] : shown_) c = map.Map(c);
    for (Ref<RectTransform>& c : pool_) c = map.Map(c);
    tweenTime_ = -1;
}

void RecycleListView::UpdateData(int count) {
    count_ = std::max(0, count);
    float maxPos = std::max(0.0f, contentLength() - viewLength());
    // Clamping comes before Layout, which picks the window from the position. It happens only past
    // the end, so otherwise a running scroll is not stopped.
    if (scrollPosition() > maxPos) SetScrollPosition(maxPos);
    Layout(true);
}

void RecycleListView::Refresh() { Layout(true); }

void RecycleListView::ScrollToIndex(int index, float duration, float alignment) {
    if (count_ <= 0) return;
    index = std::clamp(index, 0, count_ - 1);
    float st = step();
    float cell = isVertical() ? cellSize.y : cellSize.x;
    float itemStart = paddingStart + static_cast<float>(index / std::max(1, perLine)) * st;
    // Lines up the same fraction of cell and view: for index 50, step 110, cell 100, view 1000 and
    // alignment 0.5, this is 5500 + 50 - 500 = 5050.
    float target = itemStart + cell * alignment - viewLength() * alignment;
    float maxPos = std::max(0.0f, contentLength() - viewLength());
    target = std::clamp(target, 0.0f, maxPos);
    if (duration <= 0.0f) {
        tweenTime_ = -1;
        SetScrollPosition(target);
        // Placing the cells now makes GetCell work right after the call, without waiting for
        // LateUpdate.
        Layout(false);
        return;
    }
    tweenFrom_ = scrollPosition();
    tweenTo_ = target;
    tweenDuration_ = duration;
    tweenTime_ = 0;
}

void RecycleListView::LateUpdate() {
    if (tweenTime_ >= 0.0f) {
        ScrollRect* s = scrollRect().Get();
        if (s && s->isDragging()) {
            tweenTime_ = -1;
        } else {
            tweenTime_ += Time::unscaledDeltaTime();
            // The duration is above 0 here, because ScrollToIndex handles other values without
            // starting a tween.
            float t = std::min(1.0f, tweenTime_ / tweenDuration_);
            // Fast at first, then slowing: half the time covers 0.75 of the distance, and t = 1
            // lands exactly on the target.
            float eased = 1.0f - (1.0f - t) * (1.0f - t);
            SetScrollPosition(tweenFrom_ + (tweenTo_ - tweenFrom_) * eased);
            if (t >= 1.0f) tweenTime_ = -1;
        }
    }
    // Runs every frame, so cells follow the content whether a tween, a drag or other code moved
    // it; only newly shown cells are bound.
    Layout(false);
}

RectTransform* RecycleListView::GetCell(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.Get();
}

std::vector<int> RecycleListView::visibleIndices() const {
    std::vector<int> out;
    // shown_ is ordered by index, so the result is ascending.
    for (const auto& [i, c] : shown_)
        if (c) out.push_back(i);
    return out;
}

}  // namespace engine
