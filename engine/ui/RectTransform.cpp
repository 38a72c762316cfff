/*
 * Keeps a rect's local position and its anchored values in step, in both directions. Setters
 * change the anchored values and call Apply, which writes the local position and goes on to the
 * rect children; a direct move arrives in OnTransformChanged, which recomputes the anchored
 * position instead. The applying_ flag keeps the first path from setting off the second. Either
 * path can mark the layout dirty, and the parent rect and UI components are looked up through
 * caches.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform::RectTransform() {
    isRect_ = true;
    UiSystem::AddUnplaced(*this);
}

// Only the anchored values are copied. The caches, seen_ and placed_ start from their defaults, so
// the copy finds its own parent and components and counts as unplaced.
RectTransform::RectTransform(const RectTransform& o)
    : Transform(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      anchoredPosition_(o.anchoredPosition_),
      sizeDelta_(o.sizeDelta_),
      copied_(true) {
    isRect_ = true;
    UiSystem::AddUnplaced(*this);
}

RectTransform* RectTransform::From(Transform* t) {
    // The static_cast relies on the flag that this class's constructors set.
    return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = parent();
    // The id is compared as well as the address, because a new transform can be allocated where a
    // destroyed one was.
    if (p != parentSeen_ || (p && p->GetInstanceID() != parentSeenId_)) {
        parentSeen_ = p;
        parentSeenId_ = p ? p->GetInstanceID() : 0;
        parentRect_ = From(p);
    }
    return parentRect_;
}

// Returns the cache itself, so a rebuild after a component change also alters what an earlier
// caller still holds by reference.
const UiComponents& RectTransform::uiComponents() const {
    const GameObject& go = gameObject();
    if (ui_.valid && ui_.version == go.componentsVersion()) return ui_;
    const int n = go.componentCount();
    ui_.valid = true;
    ui_.version = go.componentsVersion();
    // Cleared in place: the lists keep their capacity.
    ui_.graphics.clear();
    ui_.layoutGroups.clear();
    ui_.texts.clear();
    ui_.group = nullptr;
    ui_.mask = nullptr;
    ui_.canvas = nullptr;
    ui_.fitter = nullptr;
    ui_.element = nullptr;
    for (int i = 0; i < n; ++i) {
        Component* c = go.GetComponentAt(i);
        // A text lands in both graphics and texts. For the single slots below, the first component
        // of a type wins and later ones are ignored.
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            ui_.graphics.push_back(g);
            if (auto* t = dynamic_cast<Text*>(c)) ui_.texts.push_back(t);
        } else if (auto* lg = dynamic_cast<LayoutGroup*>(c)) {
            ui_.layoutGroups.push_back(lg);
        } else if (auto* cg = dynamic_cast<CanvasGroup*>(c)) {
            if (!ui_.group) ui_.group = cg;
        } else if (auto* m = dynamic_cast<Mask*>(c)) {
            if (!ui_.mask) ui_.mask = m;
        } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
            if (!ui_.canvas) ui_.canvas = cv;
        } else if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) {
            if (!ui_.fitter) ui_.fitter = f;
        } else if (auto* e = dynamic_cast<LayoutElement*>(c)) {
            if (!ui_.element) ui_.element = e;
        }
    }
    return ui_;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2{};
}

Rect RectTransform::ParentRect() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

// The point that anchoredPosition_ is measured from, in the parent's local space. With a parent x
// of -200 and width 400, anchors 0 and 1 and pivot 0.25, it is -200 + 400 * 0.25 = -100.
Vector2 RectTransform::AnchorReference() const {
    if (!parentRect()) return {};
    Rect pr = ParentRect();
    Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

// Computed anew on each call, climbing through the rect parents. With a parent width of 400,
// anchors 0.25 and 0.75 and a size delta of 20, the width is 220; pivot 0.5 then puts x at -110,
// as the local origin is the pivot.
Rect RectTransform::rect() const {
    Vector2 s = sizeDelta_;
    if (parentRect()) s += ParentSize() * (anchorMax_ - anchorMin_);
    return {-s.x * pivot_.x, -s.y * pivot_.y, s.x, s.y};
}

void RectTransform::EnsurePlaced() {
    if (!placed_) Apply();
}

void RectTransform::Apply() {
    // Exact comparison: Vector2's == allows an epsilon, and a full layout would not.
    std::array<Vector2, 5> now{anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_};
    bool same = true;
    for (size_t i = 0; same && i < now.size(); ++i) same = now[i].x == seen_[i].x && now[i].y == seen_[i].y;
    if (!same) {
        seen_ = now;
        UiSystem::MarkLayoutDirty(*this);
    }
    // While this is set OnTransformChanged returns at once, so the write below is not taken for a
    // move from outside.
    applying_ = true;
    Vector3 lp = localPosition();
    Vector2 want = parentRect() ? AnchorReference() + anchoredPosition_ : Vector2{lp.x, lp.y};
    if (want.x != lp.x || want.y != lp.y) SetLocalPosition({want.x, want.y, lp.z});
    // Kept so that OnParentChanged can tell whether reparenting altered the local position.
    appliedLocal_ = want;
    applying_ = false;
    ApplyChildren();
}

void RectTransform::ApplyChildren() {
    Rect r = rect();
    // Moving a rect without resizing it ends here, since children are placed relative to it. The
    // placed_ test lets the first placement through even if the rect equals the initial lastRect_.
    if (placed_ && r == lastRect_) return;  // children depend only on this rect
    lastRect_ = r;
    placed_ = true;
    for (Transform* c : children())
        if (RectTransform* rc = From(c)) rc->Apply();
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    if (copied_) {
        copied_ = false;
        Apply();  // the anchored values win over the original's local position
        return;
    }
    // Someone set the local position directly: the anchored position follows it.
    Vector3 lp = localPosition();
    // The reverse of Apply: with a reference of -100, a local x of -70 gives an anchored x of 30.
    anchoredPosition_ = parentRect() ? Vector2{lp.x, lp.y} - AnchorReference() : Vector2{lp.x, lp.y};
    // Index 3 is the anchored position in the array Apply builds. Recording it here keeps the next
    // Apply from seeing it as a new change.
    seen_[3] = anchoredPosition_;
    appliedLocal_ = {lp.x, lp.y};
    UiSystem::MarkLayoutDirty(*this);  // a layout group may have to put it back
}

void RectTransform::OnChildrenChanged() { UiSystem::MarkLayoutDirty(*this); }

void RectTransform::OnParentChanged() {
    UiSystem::MarkLayoutDirty(*this);  // the new tree; the old one hears it from its old parent
    Vector3 lp = localPosition();
    if (lp.x == appliedLocal_.x && lp.y == appliedLocal_.y) {
        Apply();  // local values kept (worldPositionStays false): the anchored position stays
    } else {
        OnTransformChanged();  // moved to keep its world place
        // Forces the walk: OnTransformChanged normally leaves the children alone, and
        // ApplyChildren would skip them if the rect came out the same.
        placed_ = false;
        ApplyChildren();
    }
}

void RectTransform::SetAnchorMin(Vector2 v) { anchorMin_ = v; Apply(); }
void RectTransform::SetAnchorMax(Vector2 v) { anchorMax_ = v; Apply(); }
void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) { anchorMin_ = mn; anchorMax_ = mx; Apply(); }
void RectTransform::SetPivot(Vector2 v) { pivot_ = v; Apply(); }
void RectTransform::SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; Apply(); }
void RectTransform::SetSizeDelta(Vector2 v) {
    // Setting the same size again costs no placement and no layout pass.
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Apply();
}

// Moves the lower-left edges and leaves offsetMax where it was. With pivot 0.5, size delta 100 and
// position 0, offsetMin is -50; setting -30 gives d = 20, size delta 80 and position 10, so
// offsetMax is still 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += d * (Vector2::one - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    // Growing by d shifts the pivot point by its own fraction of d, which leaves offsetMin
    // unchanged.
    anchoredPosition_ += d * pivot_;
    Apply();
}

void RectTransform::Stretch() {
    anchorMin_ = Vector2::zero;
    anchorMax_ = Vector2::one;
    sizeDelta_ = Vector2::zero;
    anchoredPosition_ = Vector2::zero;
    Apply();
}

// Solves the size formula for the size delta: 300 wanted in a parent of 400 with anchors 0.25 and
// 0.75 gives 100. Without a rect parent the size delta is the size.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 sd = sizeDelta_;
    sd[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

// Both anchors on this axis collapse onto the edge, so the size no longer follows the parent; the
// other axis is untouched. Inset 10, size 40 and pivot 0.5 give a position of 30 from the left and
// -30 from the top.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float a = end ? 1.0f : 0.0f;
    anchorMin_[axis] = a;
    anchorMax_[axis] = a;
    sizeDelta_[axis] = size;
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Apply();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    const Matrix4x4& m = localToWorldMatrix();
    for (auto& p : c) p = m.MultiplyPoint3x4(p);
    return c;
}

Vector2 RectTransform::WorldToLocal(Vector3 world) const {
    Vector3 l = InverseTransformPoint(world);
    return {l.x, l.y};
}

}  // namespace engine
