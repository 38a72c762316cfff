#include "engine/render/RenderQueue.h"

#include <algorithm>

namespace engine {

namespace {

struct QueueState {
    std::vector<RenderView> views;
    std::vector<RenderQueue::WorldItem> world;
    std::vector<DrawItem> overlay;
    uint32_t seq = 0;
};

QueueState& Q() {
    static QueueState q;
    return q;
}

}  // namespace

int RenderQueue::SetView(const RenderView& view) {
    auto& v = Q().views;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].camera == view.camera) {
            v[i] = view;
            return static_cast<int>(i);
        }
    v.push_back(view);
    return static_cast<int>(v.size() - 1);
}

const RenderView* RenderQueue::FindView(ObjectId camera) {
    for (const RenderView& v : Q().views)
        if (v.camera == camera) return &v;
    return nullptr;
}

const std::vector<RenderView>& RenderQueue::views() { return Q().views; }

void RenderQueue::SubmitWorld(int view, DrawItem item) {
    if (view < 0 || view >= static_cast<int>(Q().views.size())) return;
    Q().world.push_back({view, Q().seq++, std::move(item)});
}

void RenderQueue::SubmitOverlay(DrawItem item) { Q().overlay.push_back(std::move(item)); }

const std::vector<RenderQueue::WorldItem>& RenderQueue::worldItems() { return Q().world; }
const std::vector<DrawItem>& RenderQueue::overlayItems() { return Q().overlay; }

std::vector<const RenderQueue::WorldItem*> RenderQueue::SortedWorldItems() {
    std::vector<const WorldItem*> out;
    out.reserve(Q().world.size());
    for (const WorldItem& w : Q().world) out.push_back(&w);
    const auto& views = Q().views;
    std::stable_sort(out.begin(), out.end(), [&](const WorldItem* a, const WorldItem* b) {
        int da = views[static_cast<size_t>(a->view)].depth, db = views[static_cast<size_t>(b->view)].depth;
        if (da != db) return da < db;
        if (a->view != b->view) return a->view < b->view;
        if (a->item.sortingLayer != b->item.sortingLayer) return a->item.sortingLayer < b->item.sortingLayer;
        if (a->item.sortingOrder != b->item.sortingOrder) return a->item.sortingOrder < b->item.sortingOrder;
        return a->seq < b->seq;
    });
    return out;
}

void RenderQueue::Clear() {
    QueueState& q = Q();
    q.views.clear();
    q.world.clear();
    q.overlay.clear();
    q.seq = 0;
}

}  // namespace engine
