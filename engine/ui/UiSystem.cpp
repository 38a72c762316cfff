/*
 * Runs the UI in two halves that share the single UiState behind U(). UpdateLayout sizes the root
 * canvases, then lays out those roots whose tree was marked or whose recorded inputs differ.
 * Collect walks each root's tree into batches of graphics with their draw corners, screen corners
 * and inherited alpha, blocking and clip, then sorts the batches. SubmitDraw reads that order
 * forwards to emit draw items, and Raycast reads it backwards to find the topmost hit, so both
 * depend on the latest Collect. The ScreenQuad family works from the current transforms instead
 * and needs no pass before it.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// One graphic as Collect found it. Everything inherited from its ancestors is resolved here, so
// drawing and hit-testing never climb the tree again.
struct Entry {
    Graphic* graphic;        // valid between Collect and SubmitDraw of one frame
    Ref<Graphic> handle;     // for hit-tests later on
    std::array<Vector3, 4> corners;  // draw space (bl, br, tr, tl)
    std::array<Vector2, 4> screen;   // screen pixels
    float unitScale;
    float alpha;
    bool blocks;
    bool raycastable;  // its nearest canvas has an enabled GraphicRaycaster
    // clipRect has a meaning only while clip is true; it is in screen pixels, like screen.
    bool clip;
    Rect clipRect;
};

// A run of graphics that sort together: one for each root canvas, and one for each nested canvas
// that overrides sorting. Entries are in tree order, so a later entry draws over an earlier one.
struct Batch {
    Canvas* canvas;
    bool world;
    int viewIndex;   // world batches: index of the camera's view this frame, -1 when none
    // Raycast only tests this for null, because the entries already hold their projected corners.
    const RenderView* view;
    int sortingOrder;
    int sortingLayer;
    size_t seq;
    std::vector<Entry> entries;
};

// What one root canvas's layout read, kept between passes to tell whether it must run again.
struct LayoutRoot {
    ObjectId canvas;
    std::vector<Ref<Behaviour>> layout;  // its groups and fitters in tree order
    // Compared as a whole with a freshly written list, so the writing order must be the same on
    // both sides.
    std::vector<uint32_t> inputs;        // the fields and flags they read (see LayoutInputs)
    bool seen = false;                   // a root in this pass
};

struct UiState {
    std::vector<LayoutRoot> layoutRoots;
    // Keyed by the topmost transform and not by canvas, so a mark lays out each root canvas that
    // shares that top.
    std::vector<ObjectId> dirty;        // top transforms of trees changed since their layout
    std::vector<ObjectId> passDirty;    // the ones this pass lays out (marks during it go to dirty)
    std::vector<Ref<RectTransform>> unplaced;
    // Raw pointers, refilled for each root and not to be kept past its turn; LayoutRoot keeps refs
    // for the next pass.
    std::vector<Behaviour*> layout;     // this root's layout components, reused
    std::vector<uint32_t> inputs;       // this root's current inputs, reused
    bool alwaysFull = false;
    int laidOut = 0;
    std::vector<Batch> batches;
    std::vector<size_t> order;    // batches in draw order (overlay after world)
    std::vector<DrawItem> items;  // one graphic's items, reused
    std::vector<Canvas*> roots;   // this pass's root canvases, reused
    std::vector<std::vector<Entry>> spareEntries;  // entry lists of last frame's batches
    bool installed = false;
    int graphicCount = 0;
};

// The state lives from the first call to program exit, so lists keep their capacity between frames
// and marks can arrive before Install.
UiState& U() {
    static UiState s;
    return s;
}

// Reorders the corners to run round the quad from bottom-left to bottom-right, the order that
// Entry and ScreenQuad promise.
std::array<Vector3, 4> DrawOrderCorners(const RectTransform& rt) {
    auto c = rt.GetWorldCorners();  // bl, tl, tr, br
    return {c[0], c[3], c[2], c[1]};
}

// Finds the view of a canvas's camera, looking at the previous views when the current ones lack
// it, so hit-tests still have a projection then. Returns null when the canvas has no camera or
// neither list knows it. The pointer refers to the queue's own data.
const RenderView* ViewFor(const Canvas& canvas) {
    Component* cam = canvas.worldCamera().Get();
    if (!cam) return nullptr;
    if (const RenderView* v = RenderQueue::FindView(cam->id())) return v;
    for (const RenderView& v : RenderQueue::previousViews())
        if (v.camera == cam->id()) return &v;
    return nullptr;
}

// Without a view the point passes through unchanged, which suits overlay canvases: PlaceRootCanvas
// makes their world units equal screen pixels.
Vector2 Project(const RenderView* view, Vector3 p) {
    if (!view) return {p.x, p.y};
    Vector3 s = view->worldToScreen.MultiplyPoint(p);
    return {s.x, s.y};
}

// The axis-aligned box around four corners. A rotated mask therefore clips to its bounding box: a
// 100x100 square turned by 45 degrees clips to about 141x141.
Rect Bounds(const std::array<Vector2, 4>& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vector2& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Rects that don't meet give an empty rect instead of a negative size: for x spans 0..10 and
// 20..30, x0 is 20 and x1 is 10, so the result spans 20..20.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// Twice the signed area of triangle a, b, p: positive when p lies left of the line from a to b
// with y up, zero when it is on the line.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Inside means that no two edges see the point on opposite sides, so either winding works and a
// point on an edge counts as inside. For the unit square, (0.5, 0.5) gives 0.5 on each edge, while
// (2, 0.5) gives 0.5 on the bottom edge and -1 on the right one, so it is outside.
bool InQuad(const std::array<Vector2, 4>& q, Vector2 p) {
    bool anyPos = false, anyNeg = false;
    for (int i = 0; i < 4; ++i) {
        float c = Cross(q[static_cast<size_t>(i)], q[static_cast<size_t>((i + 1) % 4)], p);
        if (c > 0) anyPos = true;
        if (c < 0) anyNeg = true;
    }
    // A collapsed quad (scale 0) contains nothing.
    float area = std::fabs(Cross(q[0], q[1], q[2])) + std::fabs(Cross(q[0], q[2], q[3]));
    return area > 0.0f && !(anyPos && anyNeg);
}

// Calls fn on each component of type T on the object (no list is built).
template <class T, class Fn>
void ForEachComponent(const GameObject& go, Fn&& fn) {
    for (int i = 0; i < go.componentCount(); ++i)
        if (auto* c = dynamic_cast<T*>(go.GetComponentAt(i))) fn(c);
}

bool HasRaycaster(const Canvas& c) {
    bool any = false;
    ForEachComponent<GraphicRaycaster>(c.gameObject(), [&](GraphicRaycaster* r) { any = any || r->isActiveAndEnabled(); });
    return any;
}

// What an object hands down to its children. Walk takes it by value, so a change made for one
// subtree doesn't leak into its siblings.
struct WalkState {
    float alpha = 1.0f;
    bool blocks = true;
    bool raycastable = true;
    bool clip = false;
    Rect clipRect;
};

struct Collector {
    UiState& s;
    size_t seq = 0;

    // Appends a batch and returns its index, not a reference, since a later call can reallocate
    // s.batches. A non-empty spare list is taken over first to reuse its storage.
    size_t NewBatch(Canvas* canvas, bool world) {
        Batch b;
        b.canvas = canvas;
        b.world = world;
        b.view = world ? ViewFor(*canvas) : nullptr;
        b.viewIndex = -1;
        // viewIndex comes from the current views alone. A canvas whose view was found only among
        // the previous ones keeps -1: SubmitDraw passes over it, while Raycast can still hit it.
        if (world && b.view)
            for (size_t i = 0; i < RenderQueue::views().size(); ++i)
                if (RenderQueue::views()[i].camera == b.view->camera) b.viewIndex = static_cast<int>(i);
        b.sortingOrder = canvas->effectiveSortingOrder();
        b.sortingLayer = canvas->sortingLayer();
        b.seq = seq++;
        if (!s.spareEntries.empty()) {
            b.entries = std::move(s.spareEntries.back());
            s.spareEntries.pop_back();
        }
        s.batches.push_back(std::move(b));
        return s.batches.size() - 1;
    }

    // Adds t's graphics to the batch and then visits the children, so parents draw below children
    // and earlier siblings below later ones. An inactive object or one being destroyed ends the
    // walk for its whole subtree.
    void Walk(Transform& t, size_t batch, WalkState st, bool isCanvasRoot) {
        GameObject& go = t.gameObject();
        if (!go.activeInHierarchy() || go.IsDestroying()) return;
        Vector3 ls = t.localScale();
        if (ls.x == 0.0f || ls.y == 0.0f) return;  // collapsed: nothing of it shows or takes touches
        RectTransform* rt = RectTransform::From(&t);
        // A plain transform between rects adds nothing of its own, but the rects below it still
        // count and inherit the state unchanged.
        if (!rt) {
            for (Transform* child : t.children()) Walk(*child, batch, st, false);
            return;
        }
        const UiComponents& ui = rt->uiComponents();
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. A group that ignores its parents
        // starts again from its own values, so it can also take touches under a parent that blocks
        // none.
        if (CanvasGroup* cg = ui.group.Get(); cg && !cg->IsDestroying() && cg->enabled()) {
            if (cg->ignoreParentGroups()) {
                st.alpha = cg->alpha();
                st.blocks = cg->blocksRaycasts();
            } else {
                st.alpha *= cg->alpha();
                st.blocks = st.blocks && cg->blocksRaycasts();
            }
        }
        Mask* mask = ui.mask.Get();
        if (mask && (mask->IsDestroying() || !mask->enabled())) mask = nullptr;
        // The nearest enabled canvas replaces the inherited answer and isn't combined with it:
        // graphics under a nested canvas without a raycaster take no hits, even if the root has
        // one.
        if (Canvas* cv = ui.canvas.Get(); cv && !cv->IsDestroying() && cv->enabled()) st.raycastable = HasRaycaster(*cv);
        // A nested canvas with its own sorting order moves itself and its subtree to a new batch.
        // The root is excluded because Collect has already made its batch.
        if (Canvas* cv = ui.canvas.Get(); !isCanvasRoot && cv && !cv->IsDestroying() && cv->enabled() && cv->overrideSorting()) {
            // Copied out before NewBatch, which can move the batches in memory.
            const RenderView* parentView = s.batches[batch].view;
            int parentViewIndex = s.batches[batch].viewIndex;
            batch = NewBatch(cv, s.batches[batch].world);
            s.batches[batch].view = parentView;  // drawn through the parent canvas's camera
            s.batches[batch].viewIndex = parentViewIndex;
        }
        Graphic* graphics[4];
        int ng = 0;
        // At most four enabled graphics of one object are taken; the fixed array avoids a heap
        // list for each object visited.
        for (const Ref<Graphic>& h : ui.graphics)
            if (Graphic* g = h.Get(); g && !g->IsDestroying() && g->enabled() && ng < 4) graphics[ng++] = g;
        // Bound only here, after the possible NewBatch above, and not used once the children are
        // walked, since either can reallocate s.batches.
        const Batch& b = s.batches[batch];
        // A mask that hides its own graphic still clips its children below.
        if (ng > 0 && (!mask || mask->showMaskGraphic())) {
            Entry e;
            e.corners = DrawOrderCorners(*rt);
            for (size_t k = 0; k < 4; ++k) e.screen[k] = Project(b.view, e.corners[k]);
            e.unitScale = t.lossyScale().y;
            e.alpha = st.alpha;
            e.blocks = st.blocks;
            e.raycastable = st.raycastable;
            e.clip = st.clip;
            e.clipRect = st.clipRect;
            for (int k = 0; k < ng; ++k) {
                e.graphic = graphics[k];
                e.handle = graphics[k];
                s.batches[batch].entries.push_back(e);
            }
        }
        // Applied after the object's own entries were stored, so a mask clips its descendants and
        // not its own graphic. Nested masks narrow the rect to their overlap.
        if (mask) {
            std::array<Vector2, 4> q;
            auto c = DrawOrderCorners(*rt);
            for (size_t k = 0; k < 4; ++k) q[k] = Project(s.batches[batch].view, c[k]);
            Rect r = Bounds(q);
            st.clipRect = st.clip ? Intersect(st.clipRect, r) : r;
            st.clip = true;
        }
        for (Transform* child : t.children()) Walk(*child, batch, st, false);
    }
};

// Fits a root canvas to the screen so that one world unit is one pixel. On a 540x960 screen with
// scale 0.5 the size becomes 1080x1920 units, and a centred pivot goes to (270, 480). World-space
// canvases and those under another rect keep the placement they have.
void PlaceRootCanvas(Canvas& canvas) {
    auto* rt = dynamic_cast<RectTransform*>(&canvas.transform());
    if (!rt || canvas.renderMode() == RenderMode::WorldSpace || rt->parentRect()) return;
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    float scale = 1.0f;
    ForEachComponent<CanvasScaler>(canvas.gameObject(), [&](CanvasScaler* cs) {
        if (cs->isActiveAndEnabled()) scale = cs->ComputeScale(screen);
    });
    canvas.SetScaleFactor(scale);
    rt->SetSizeDelta(screen / scale);
    Vector2 pv = rt->pivot();
    Vector3 pos{screen.x * pv.x, screen.y * pv.y, 0.0f};
    // Position, scale and rotation are written only when they differ, which spares needless
    // transform writes on an unchanged screen.
    if (rt->localPosition() != pos) rt->SetLocalPosition(pos);
    Vector3 sc{scale, scale, 1.0f};
    if (rt->localScale() != sc) rt->SetLocalScale(sc);
    if (rt->localRotation() != Quaternion::identity) rt->SetLocalRotation(Quaternion::identity);
}

// Lists the enabled groups and fitters with parents before children, and an object's groups before
// its fitter. RunLayout depends on this order. Rects are placed on the way down, so a parent has
// its placement before its children; inactive subtrees are left alone.
void GatherLayout(Transform& t, std::vector<Behaviour*>& out) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy() || go.IsDestroying()) return;
    if (RectTransform* rt = RectTransform::From(&t)) {
        rt->EnsurePlaced();
        const UiComponents& ui = rt->uiComponents();
        for (const Ref<LayoutGroup>& h : ui.layoutGroups)
            if (LayoutGroup* g = h.Get(); g && !g->IsDestroying() && g->enabled()) out.push_back(g);
        if (ContentSizeFitter* f = ui.fitter.Get(); f && !f->IsDestroying() && f->enabled()) out.push_back(f);
    }
    for (Transform* child : t.children()) GatherLayout(*child, out);
}

// The values a root's layout reads that change without telling it: the public fields of its
// groups, fitters and elements, which children a group has and whether they take part.
struct InputWriter {
    std::vector<uint32_t>& out;
    void Add(uint32_t v) { out.push_back(v); }
    void Add(bool v) { out.push_back(v ? 1u : 0u); }
    void Add(int v) { out.push_back(static_cast<uint32_t>(v)); }
    // The bits are stored, not the value, so the comparison is exact. A NaN field equals itself
    // this way; compared as a float it would differ on each pass and force a layout every time.
    void Add(float v) {
        uint32_t u;
        std::memcpy(&u, &v, sizeof u);
        out.push_back(u);
    }
    void Add(Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(ObjectId id) {
        Add(id.index);
        Add(id.generation);
    }
    // Writes 0 for a missing component, 1 0 for one that is off and 1 1 for one that is on, so the
    // three states can't be confused.
    void Enabled(const Behaviour* b) {
        Add(b != nullptr);
        if (b) Add(!b->IsDestroying() && b->enabled());
    }
    // What LayoutUtility reads of a rect besides its rect values and texts.
    void Element(RectTransform& rt) {
        // The component list is part of the input: adding, removing or replacing a component
        // changes the count or the ids.
        const GameObject& go = rt.gameObject();
        Add(go.componentCount());
        for (int i = 0; i < go.componentCount(); ++i) Add(go.GetComponentAt(i)->GetInstanceID());
        const UiComponents& ui = rt.uiComponents();
        for (const Ref<LayoutGroup>& g : ui.layoutGroups) Enabled(g.Get());
        for (const Ref<Text>& t : ui.texts) Enabled(t.Get());
        LayoutElement* e = ui.element.Get();
        Enabled(e);
        if (e) {
            Add(e->ignoreLayout);
            for (float v : {e->minWidth, e->minHeight, e->preferredWidth, e->preferredHeight, e->flexibleWidth, e->flexibleHeight})
                Add(v);
        }
    }
    // Writes the inputs of one group or fitter. A fitter depends on its own rect's element, a
    // group on its children's, so each writes only those.
    void Component(Behaviour* b) {
        Add(b != nullptr);
        if (!b) return;
        // Recorded as a flag, since a component that was on at the last layout can be off now, and
        // that has to trigger a new one.
        Add(b->enabled() && b->gameObject().activeInHierarchy() && !b->IsDestroying());
        if (auto* f = dynamic_cast<ContentSizeFitter*>(b)) {
            Add(static_cast<int>(f->horizontalFit));
            Add(static_cast<int>(f->verticalFit));
            if (RectTransform* rt = RectTransform::From(&f->transform())) Element(*rt);
            return;
        }
        // The cast holds because GatherLayout lists nothing but groups and fitters, and fitters
        // have returned above.
        auto* g = static_cast<LayoutGroup*>(b);
        Add(g->padding.left);
        Add(g->padding.right);
        Add(g->padding.top);
        Add(g->padding.bottom);
        Add(static_cast<int>(g->childAlignment));
        if (auto* h = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(g)) {
            Add(h->spacing);
            Add(h->childForceExpandWidth);
            Add(h->childForceExpandHeight);
            Add(h->childControlWidth);
            Add(h->childControlHeight);
        } else if (auto* gr = dynamic_cast<GridLayoutGroup*>(g)) {
            Add(gr->cellSize);
            Add(gr->spacing);
            Add(static_cast<int>(gr->startCorner));
            Add(static_cast<int>(gr->startAxis));
            Add(static_cast<int>(gr->constraint));
            Add(gr->constraintCount);
        }
        // Ids are written in child order, so a reordering shows up as well as an added or removed
        // child. Inactive children are written too, so that switching one on is noticed.
        for (Transform* c : g->transform().children()) {
            Add(c->GetInstanceID());
            Add(c->gameObject().activeInHierarchy() && !c->IsDestroying());
            if (RectTransform* rc = RectTransform::From(c)) Element(*rc);
        }
    }
};

void LayoutInputs(const std::vector<Behaviour*>& layout, std::vector<uint32_t>& out) {
    out.clear();
    InputWriter w{out};
    for (Behaviour* b : layout) w.Component(b);
}

// For each axis, sizes are first computed from the leaves up, since a group's needs build on its
// children's, and then applied from the top down, since a child's space comes from its parent.
// Axis 0 is finished before axis 1 starts, so the second can depend on sizes the first has set.
void RunLayout(const std::vector<Behaviour*>& layout) {
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = layout.rbegin(); it != layout.rend(); ++it)
            if (auto* g = dynamic_cast<LayoutGroup*>(*it)) g->CalculateLayoutInput(axis);
        for (Behaviour* b : layout) {
            if (auto* f = dynamic_cast<ContentSizeFitter*>(b)) f->SetLayout(axis);
            else static_cast<LayoutGroup*>(b)->SetLayout(axis);
        }
    }
}

// Sorting and binary search must both use this order; sorting also brings equal ids together,
// which SortUnique needs to drop duplicates.
bool IdLess(ObjectId a, ObjectId b) { return a.index != b.index ? a.index < b.index : a.generation < b.generation; }

void SortUnique(std::vector<ObjectId>& v) {
    std::sort(v.begin(), v.end(), IdLess);
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// v sorted by IdLess.
bool Contains(const std::vector<ObjectId>& v, ObjectId id) { return std::binary_search(v.begin(), v.end(), id, IdLess); }

}  // namespace

// Cheap enough to call on each change: it records the tree's top and lays out nothing. Duplicates
// that aren't adjacent may stay until UpdateLayout removes them.
void UiSystem::MarkLayoutDirty(Transform& anyInTree) {
    ObjectId top = Ref<Transform>(&anyInTree.root()).id();
    std::vector<ObjectId>& d = U().dirty;
    if (!d.empty() && d.back() == top) return;  // marks come in runs from one tree
    // Duplicates are squeezed out just before the vector would have to grow, so repeated marks of
    // the same few trees can't make it grow without end.
    if (d.size() >= 256 && d.size() == d.capacity()) SortUnique(d);  // no pass ran for a while
    d.push_back(top);
}

void UiSystem::AddUnplaced(RectTransform& rt) {
    std::vector<Ref<RectTransform>>& u = U().unplaced;
    if (u.size() >= 64 && u.size() == u.capacity())  // no pass ran for a while: drop the settled ones
        std::erase_if(u, [](const Ref<RectTransform>& r) { return !r || r->placed(); });
    u.emplace_back(&rt);
}
void UiSystem::SetAlwaysFullLayout(bool v) { U().alwaysFull = v; }
int UiSystem::laidOutRootCount() { return U().laidOut; }

void UiSystem::Install() {
    UiState& s = U();
    if (s.installed) return;
    s.installed = true;
    Application::AddHook(FramePhase::PreUpdate, [] { EventSystem::Process(); }, -100);
    Application::AddHook(FramePhase::PostLateUpdate, [] { UpdateLayout(); }, 100);
    Application::AddHook(FramePhase::Render, [] {
        if (!Renderer::frameWanted()) return;  // headless: nothing looks at the draw list
        Collect();
        SubmitDraw();
    }, RenderQueue::kDrawOrder - 10);
}

// The order matters: placing canvases and handling unplaced rects both add marks, so they come
// before the dirty list is taken.
void UiSystem::UpdateLayout() {
    UiState& s = U();
    std::vector<Canvas*>& roots = s.roots;
    roots.clear();
    for (Canvas* c : Canvas::allCanvases())
        if (c->isRootCanvas()) roots.push_back(c);
    for (Canvas* c : roots) PlaceRootCanvas(*c);  // the screen may have changed: this marks
    // Rects added since the last pass get their first placement once they are active: their
    // tree is laid out in full (one outside any canvas stays unplaced, as before; moving it
    // under a canvas marks that tree).
    for (size_t i = 0; i < s.unplaced.size();) {
        RectTransform* rt = s.unplaced[i].Get();
        if (rt && !rt->placed() && !rt->gameObject().activeInHierarchy()) {
            ++i;
            continue;
        }
        if (rt && !rt->placed()) MarkLayoutDirty(*rt);
        // Removes by moving the last entry into this slot. The index stays where it is so that the
        // moved entry is examined next.
        s.unplaced[i] = s.unplaced.back();
        s.unplaced.pop_back();
    }
    // Marks made while laying out now land in the emptied dirty list and are handled by the next
    // pass, not lost or looped on in this one.
    s.passDirty.swap(s.dirty);
    s.dirty.clear();
    SortUnique(s.passDirty);
    for (LayoutRoot& lr : s.layoutRoots) lr.seen = false;
    s.laidOut = 0;
    for (Canvas* c : roots) {
        ObjectId cid = Ref<Canvas>(c).id();
        auto it = std::find_if(s.layoutRoots.begin(), s.layoutRoots.end(), [&](const LayoutRoot& r) { return r.canvas == cid; });
        bool fresh = it == s.layoutRoots.end();
        if (fresh) {
            s.layoutRoots.emplace_back();
            // Adding the element may have moved the vector's storage, so the iterator is taken
            // again.
            it = s.layoutRoots.end() - 1;
            it->canvas = cid;
        }
        LayoutRoot& lr = *it;
        lr.seen = true;
        bool dirty = fresh || s.alwaysFull || Contains(s.passDirty, Ref<Transform>(&c->transform().root()).id());
        if (!dirty) {
            s.layout.clear();
            // A ref that no longer resolves gives null, for which a single 0 is written where a 1
            // was stored, so a vanished component makes the root dirty. Only recorded components
            // are compared here; a newly added one must come through a mark.
            for (const Ref<Behaviour>& b : lr.layout) s.layout.push_back(b.Get());
            LayoutInputs(s.layout, s.inputs);
            dirty = s.inputs != lr.inputs;
        }
        if (!dirty) continue;
        ++s.laidOut;
        s.layout.clear();
        GatherLayout(c->transform(), s.layout);
        RunLayout(s.layout);
        lr.layout.clear();
        for (Behaviour* b : s.layout) lr.layout.emplace_back(b);
        // Read after the layout has run, so the next comparison starts from the state the layout
        // left behind.
        LayoutInputs(s.layout, lr.inputs);
    }
    // Roots not met in this pass are forgotten; one that returns counts as fresh and gets a full
    // layout.
    std::erase_if(s.layoutRoots, [](const LayoutRoot& r) { return !r.seen; });
}

// Rebuilds the batches from scratch. The old entry lists are emptied but keep their capacity and
// go to the spare pile for NewBatch.
void UiSystem::Collect() {
    UiState& s = U();
    for (Batch& b : s.batches) {
        b.entries.clear();
        s.spareEntries.push_back(std::move(b.entries));
    }
    s.batches.clear();
    Collector col{s};
    std::vector<Canvas*>& roots = s.roots;
    roots.clear();
    for (Canvas* c : Canvas::allCanvases())
        if (c->isRootCanvas()) roots.push_back(c);
    for (Canvas* c : roots) {
        size_t b = col.NewBatch(c, c->renderMode() == RenderMode::WorldSpace);
        col.Walk(c->transform(), b, WalkState{}, true);
    }
    // Indices are sorted instead of the batches, so no entry lists move and an index still tells
    // the collection order. Sorting layers matter between world batches only; overlay ones compare
    // by sorting order alone.
    s.order.resize(s.batches.size());
    for (size_t i = 0; i < s.order.size(); ++i) s.order[i] = i;
    // Ties keep collection order through the index, so a plain sort does (stable_sort would take
    // a buffer from the heap on every pass).
    std::sort(s.order.begin(), s.order.end(), [&](size_t a, size_t b) {
        const Batch& x = s.batches[a];
        const Batch& y = s.batches[b];
        if (x.world != y.world) return x.world;  // world-space canvases under the overlay ones
        if (x.world && x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        return a < b;
    });
    int n = 0;
    for (const Batch& b : s.batches) n += static_cast<int>(b.entries.size());
    s.graphicCount = n;
}

// Must follow Collect in the same frame, since it uses the raw graphic pointers. Overlay items are
// given no sorting values here, so the order of submission is what carries theirs.
void UiSystem::SubmitDraw() {
    UiState& s = U();
    std::vector<DrawItem>& items = s.items;
    for (size_t bi : s.order) {
        const Batch& b = s.batches[bi];
        if (b.world && b.viewIndex < 0) continue;  // its camera draws nothing this frame
        for (const Entry& e : b.entries) {
            items.clear();
            GraphicDraw d{e.corners, e.unitScale, e.alpha, e.clip, e.clipRect};
            e.graphic->Populate(d, items);
            for (DrawItem& item : items) {
                // Fully transparent items, for instance under a group with alpha 0, are dropped
                // before they reach the queue.
                if (item.color.a <= 0.0f) continue;
                if (b.world) {
                    item.sortingLayer = b.sortingLayer;
                    item.sortingOrder = b.sortingOrder;
                    RenderQueue::SubmitWorld(b.viewIndex, item);
                } else {
                    RenderQueue::SubmitOverlay(item);
                }
            }
        }
    }
}

// Tests the corners stored by Collect, so a rect moved since then is still hit at its old place.
// The handle is resolved again because the graphic may have been destroyed meanwhile, and its
// current flags are checked too.
void UiSystem::Raycast(Vector2 screen, std::vector<RaycastResult>& out) {
    UiState& s = U();
    out.clear();
    int depth = 0;
    for (auto it = s.order.rbegin(); it != s.order.rend(); ++it) {
        Batch& b = s.batches[*it];
        if (b.world && !b.view) {
            // Graphics that are passed over still count, so depth is a graphic's position in the
            // whole draw order. The topmost has depth 0; below a batch of three, the next batch
            // starts at -3.
            depth += static_cast<int>(b.entries.size());
            continue;
        }
        for (auto e = b.entries.rbegin(); e != b.entries.rend(); ++e, ++depth) {
            Graphic* g = e->handle.Get();
            if (!e->raycastable || !g || !g->raycastTarget() || !e->blocks || !g->isActiveAndEnabled()) continue;
            if (e->clip && !e->clipRect.Contains(screen)) continue;
            if (!InQuad(e->screen, screen)) continue;
            RaycastResult r;
            r.gameObject = &g->gameObject();
            r.graphic = g;
            r.sortingOrder = b.sortingOrder;
            r.depth = -depth;
            r.screenPosition = screen;
            out.push_back(r);
        }
    }
}

// Uses the nearest active canvas above the rect, while that canvas's root decides between overlay
// and camera. Masks and group alpha play no part. The const_cast only serves the climb through
// parents; nothing is written.
std::optional<std::array<Vector2, 4>> UiSystem::ScreenQuad(const RectTransform& rt) {
    Canvas* canvas = nullptr;
    for (Transform* t = const_cast<RectTransform*>(&rt); t && !canvas; t = t->parent())
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) {
                canvas = c;
                break;
            }
    if (!canvas) return std::nullopt;
    Canvas* root = canvas->rootCanvas();
    const RenderView* view = nullptr;
    if (root->renderMode() == RenderMode::WorldSpace) {
        view = ViewFor(*root);
        if (!view) return std::nullopt;
    }
    auto c = DrawOrderCorners(rt);
    std::array<Vector2, 4> q;
    for (size_t k = 0; k < 4; ++k) q[k] = Project(view, c[k]);
    return q;
}

// The average of the four projected corners; under a perspective camera this can differ from the
// projection of the rect's own centre.
std::optional<Vector2> UiSystem::ScreenCenter(const RectTransform& rt) {
    auto q = ScreenQuad(rt);
    if (!q) return std::nullopt;
    return ((*q)[0] + (*q)[1] + (*q)[2] + (*q)[3]) * 0.25f;
}

// local is written only when the result is true. For overlay canvases, and for rects on no canvas,
// the screen point is taken as a world point at the rect's own depth.
bool UiSystem::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, Vector2& local) {
    Canvas* canvas = nullptr;
    for (Transform* t = const_cast<RectTransform*>(&rt); t && !canvas; t = t->parent())
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) {
                canvas = c;
                break;
            }
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root || root->renderMode() != RenderMode::WorldSpace) {
        Vector3 l = rt.InverseTransformPoint({screen.x, screen.y, rt.position().z});
        local = {l.x, l.y};
        return true;
    }
    const RenderView* view = ViewFor(*root);
    if (!view) return false;
    // Ray through the screen point, met with the rect's plane.
    Matrix4x4 inv = view->worldToScreen.inverse();
    // Two depths of the same pixel give two points on its line of sight.
    Vector3 a = inv.MultiplyPoint({screen.x, screen.y, 0.0f});
    Vector3 b = inv.MultiplyPoint({screen.x, screen.y, 1.0f});
    Vector3 n = rt.forward();
    Vector3 o = rt.position();
    float denom = Vector3::Dot(b - a, n);
    // The line runs parallel to the rect's plane, or nearly so, and has no usable meeting point.
    if (std::fabs(denom) < 1e-12f) return false;
    // Solves Dot(a + (b - a) * t - o, n) = 0. With a at z 0, b at z 10 and a plane at z 4 facing
    // along z, denom is 10 and t is 0.4.
    float t = Vector3::Dot(o - a, n) / denom;
    Vector3 hit = a + (b - a) * t;
    local = rt.WorldToLocal(hit);
    return true;
}

// False also when the rect has no quad now, as without an active canvas or a camera view.
bool UiSystem::RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen) {
    auto q = ScreenQuad(rt);
    return q && InQuad(*q, screen);
}

int UiSystem::collectedGraphicCount() { return U().graphicCount; }

}  // namespace engine
