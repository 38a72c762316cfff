#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2{};
}

Rect RectTransform::ParentRect() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    if (!parentRect()) return {};
    Rect pr = ParentRect();
    Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Rect RectTransform::rect() const {
    Vector2 s = sizeDelta_;
    if (parentRect()) s += ParentSize() * (anchorMax_ - anchorMin_);
    return {-s.x * pivot_.x, -s.y * pivot_.y, s.x, s.y};
}

void RectTransform::EnsurePlaced() {
    if (!placed_) Apply();
}

void RectTransform::Apply() {
    applying_ = true;
    Vector3 lp = localPosition();
    Vector2 want = parentRect() ? AnchorReference() + anchoredPosition_ : Vector2{lp.x, lp.y};
    if (want.x != lp.x || want.y != lp.y) SetLocalPosition({want.x, want.y, lp.z});
    appliedLocal_ = want;
    applying_ = false;
    ApplyChildren();
}

void RectTransform::ApplyChildren() {
    Rect r = rect();
    if (placed_ && r == lastRect_) return;  // children depend only on this rect
    lastRect_ = r;
    placed_ = true;
    for (Transform* c : children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Apply();
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    // Someone set the local position directly: the anchored position follows it.
    Vector3 lp = localPosition();
    anchoredPosition_ = parentRect() ? Vector2{lp.x, lp.y} - AnchorReference() : Vector2{lp.x, lp.y};
    appliedLocal_ = {lp.x, lp.y};
}

void RectTransform::OnParentChanged() {
    Vector3 lp = localPosition();
    if (lp.x == appliedLocal_.x && lp.y == appliedLocal_.y) {
        Apply();  // local values kept (worldPositionStays false): the anchored position stays
    } else {
        OnTransformChanged();  // moved to keep its world place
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
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Apply();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += d * (Vector2::one - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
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

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 sd = sizeDelta_;
    sd[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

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
