#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/render/Screen.h"

namespace engine {

namespace {

// Per-frame text bytes in fixed chunks: a chunk never moves, so views into it stay valid until
// Clear, which rewinds without freeing.
class TextStorage {
public:
    std::string_view Store(std::string_view s) {
        if (s.empty()) return {};
        if (chunk_ >= chunks_.size() || used_ + s.size() > chunks_[chunk_].size) {
            // Next chunk that fits (texts larger than a chunk get one of their own size).
            ++chunk_;
            if (chunk_ > chunks_.size()) chunk_ = chunks_.size();
            while (chunk_ < chunks_.size() && chunks_[chunk_].size < s.size()) ++chunk_;
            if (chunk_ == chunks_.size()) {
                size_t size = std::max(kChunk, s.size());
                chunks_.push_back({std::make_unique<char[]>(size), size});
            }
            used_ = 0;
        }
        char* dst = chunks_[chunk_].data.get() + used_;
        std::memcpy(dst, s.data(), s.size());
        used_ += s.size();
        return {dst, s.size()};
    }
    void Clear() {
        chunk_ = 0;
        used_ = 0;
    }

private:
    static constexpr size_t kChunk = 16 * 1024;
    struct Chunk {
        std::unique_ptr<char[]> data;
        size_t size;
    };
    std::vector<Chunk> chunks_;
    size_t chunk_ = 0;
    size_t used_ = 0;
};

struct SortKey {
    uint64_t hi;  // view rank, then sorting layer
    uint64_t lo;  // sorting order, then submission
    bool operator<(const SortKey& o) const { return hi != o.hi ? hi < o.hi : lo < o.lo; }
};

struct QueueState {
    std::vector<RenderView> views;
    std::vector<RenderView> previousViews;
    struct Cull {
        Rect rect;    // screen pixels the view covers
        bool affine;  // no perspective divide
    };
    std::vector<Cull> viewRects;
    std::vector<RenderQueue::WorldItem> world;
    std::vector<DrawItem> overlay;
    TextStorage texts;
    std::vector<std::pair<SortKey, uint32_t>> keys;
    std::vector<std::pair<uint64_t, uint32_t>> radix, radixSwap;
    std::vector<uint32_t> rank;
    std::vector<const RenderQueue::WorldItem*> sorted;
    bool sortedValid = false;
    uint32_t seq = 0;
    int culled = 0;
};

QueueState& Q() {
    static QueueState q;
    return q;
}

uint32_t Biased(int v) { return static_cast<uint32_t>(v) ^ 0x80000000u; }

// Whether a world quad can touch the view's rectangle. Conservative: a corner behind the camera
// (or a degenerate projection) keeps the item; text may overflow its box, so its box is widened.
bool Visible(const Matrix4x4& m, bool affine, const Rect& r, const DrawItem& item) {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (size_t k = 0; k < 4; ++k) {
        const Vector3& p = item.corners[k];
        float x = m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3);
        float y = m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3);
        if (!affine) {  // orthographic views skip the divide
            float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
            if (!(w > 1e-6f)) return true;
            x /= w;
            y /= w;
        }
        if (std::isnan(x) || std::isnan(y)) return true;  // not provably outside
        if (k == 0) {
            x0 = x1 = x;
            y0 = y1 = y;
        } else {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (item.kind == DrawKind::Text) {
        float w = x1 - x0, h = y1 - y0;
        x0 -= w;
        x1 += w;
        y0 -= h;
        y1 += h;
    }
    return !(x1 < r.xMin() || x0 > r.xMax() || y1 < r.yMin() || y0 > r.yMax());
}

}  // namespace

int RenderQueue::SetView(const RenderView& view) {
    QueueState& q = Q();
    auto& v = q.views;
    Rect px(view.viewport.x * static_cast<float>(Screen::width()), view.viewport.y * static_cast<float>(Screen::height()),
            view.viewport.width * static_cast<float>(Screen::width()),
            view.viewport.height * static_cast<float>(Screen::height()));
    q.sortedValid = false;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].camera == view.camera) {
            v[i] = view;
            q.viewRects[i] = {px, view.worldToScreen.isAffine()};
            return static_cast<int>(i);
        }
    v.push_back(view);
    q.viewRects.push_back({px, view.worldToScreen.isAffine()});
    return static_cast<int>(v.size() - 1);
}

const RenderView* RenderQueue::FindView(ObjectId camera) {
    for (const RenderView& v : Q().views)
        if (v.camera == camera) return &v;
    return nullptr;
}

const std::vector<RenderView>& RenderQueue::views() { return Q().views; }
const std::vector<RenderView>& RenderQueue::previousViews() { return Q().previousViews; }

void RenderQueue::SubmitWorld(int view, const DrawItem& item) {
    QueueState& q = Q();
    if (view < 0 || view >= static_cast<int>(q.views.size())) return;
    const auto& cull = q.viewRects[static_cast<size_t>(view)];
    if (!Visible(q.views[static_cast<size_t>(view)].worldToScreen, cull.affine, cull.rect, item)) {
        ++q.culled;
        return;
    }
    q.world.push_back({view, q.seq++, item});
    q.world.back().item.text = q.texts.Store(item.text);
    q.sortedValid = false;
}

void RenderQueue::SubmitOverlay(const DrawItem& item) {
    QueueState& q = Q();
    q.overlay.push_back(item);
    q.overlay.back().text = q.texts.Store(item.text);
}

const std::vector<RenderQueue::WorldItem>& RenderQueue::worldItems() { return Q().world; }
const std::vector<DrawItem>& RenderQueue::overlayItems() { return Q().overlay; }
int RenderQueue::culledCount() { return Q().culled; }

const std::vector<const RenderQueue::WorldItem*>& RenderQueue::SortedWorldItems() {
    QueueState& q = Q();
    if (q.sortedValid) return q.sorted;
    // Rank of each view: by depth, then registration.
    const size_t nv = q.views.size();
    q.rank.resize(nv);
    for (size_t i = 0; i < nv; ++i) {
        uint32_t r = 0;
        for (size_t j = 0; j < nv; ++j)
            if (q.views[j].depth < q.views[i].depth || (q.views[j].depth == q.views[i].depth && j < i)) ++r;
        q.rank[i] = r;
    }
    q.sorted.clear();
    const size_t n = q.world.size();
    if (n == 0) {
        q.sortedValid = true;
        return q.sorted;
    }
    // Items sit in submission order, so a stable sort on (view rank, layer, order) is the draw
    // order. When the three fit one 64-bit key (they do unless layers and orders span huge
    // ranges) a byte-wise radix sort does it in linear time, skipping bytes where all agree.
    int minL = q.world[0].item.sortingLayer, maxL = minL;
    int minO = q.world[0].item.sortingOrder, maxO = minO;
    for (const WorldItem& w : q.world) {
        minL = std::min(minL, w.item.sortingLayer);
        maxL = std::max(maxL, w.item.sortingLayer);
        minO = std::min(minO, w.item.sortingOrder);
        maxO = std::max(maxO, w.item.sortingOrder);
    }
    const auto span = [](int lo, int hi) { return static_cast<uint64_t>(static_cast<int64_t>(hi) - lo); };
    const int bitsO = std::bit_width(span(minO, maxO));
    const int bitsL = std::bit_width(span(minL, maxL));
    const int bitsR = std::bit_width(static_cast<uint64_t>(nv - 1));
    if (bitsO + bitsL + bitsR <= 64) {
        auto& a = q.radix;
        auto& b = q.radixSwap;
        a.resize(n);
        b.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const WorldItem& w = q.world[i];
            uint64_t key = static_cast<uint64_t>(q.rank[static_cast<size_t>(w.view)]);
            if (bitsL) key = key << bitsL | span(minL, w.item.sortingLayer);
            if (bitsO) key = key << bitsO | span(minO, w.item.sortingOrder);
            a[i] = {key, static_cast<uint32_t>(i)};
        }
        const int bytes = (bitsO + bitsL + bitsR + 7) / 8;
        for (int byte = 0; byte < bytes; ++byte) {
            const int shift = byte * 8;
            std::array<uint32_t, 256> count{};
            for (const auto& e : a) ++count[(e.first >> shift) & 0xff];
            if (count[(a[0].first >> shift) & 0xff] == n) continue;  // all agree on this byte
            uint32_t at = 0;
            for (uint32_t& c : count) at += std::exchange(c, at);
            for (const auto& e : a) b[count[(e.first >> shift) & 0xff]++] = e;
            a.swap(b);
        }
        for (const auto& e : a) q.sorted.push_back(&q.world[e.second]);
        q.sortedValid = true;
        return q.sorted;
    }
    q.keys.clear();
    for (size_t i = 0; i < n; ++i) {
        const WorldItem& w = q.world[i];
        SortKey k{static_cast<uint64_t>(q.rank[static_cast<size_t>(w.view)]) << 32 | Biased(w.item.sortingLayer),
                  static_cast<uint64_t>(Biased(w.item.sortingOrder)) << 32 | w.seq};
        q.keys.emplace_back(k, static_cast<uint32_t>(i));
    }
    // Keys are unique (the submission number is in them), so an unstable sort keeps ties in order.
    std::sort(q.keys.begin(), q.keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& k : q.keys) q.sorted.push_back(&q.world[k.second]);
    q.sortedValid = true;
    return q.sorted;
}

void RenderQueue::Clear() {
    QueueState& q = Q();
    q.previousViews.swap(q.views);  // both keep their capacity
    q.views.clear();
    q.viewRects.clear();
    q.world.clear();
    q.overlay.clear();
    q.texts.Clear();
    q.sorted.clear();
    q.sortedValid = false;
    q.seq = 0;
    q.culled = 0;
}

}  // namespace engine
