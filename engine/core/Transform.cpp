/*
 * Keeps an object's local position, rotation and scale, its place in the hierarchy, and a world
 * matrix and rotation that are worked out when first asked for. Setters store local values, mark
 * the subtree dirty and then call OnTransformChanged; world setters first convert through the
 * parent. Reading the matrix cleans the ancestors before the transform itself, so below a dirty
 * transform everything is dirty, and MarkDirty depends on that to stop early. Transforms without a
 * parent are listed as roots in ObjectSystem, so every relink must keep the child lists and root
 * lists in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSystem.h"

namespace engine {

// Only the local values come from the source. Its parent, children and watchers are not taken
// over, so linking the copy is up to the caller.
Transform::Transform(const Transform& o)
    : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}

Transform::~Transform() = default;

namespace {
void (*g_watchHook)(Transform&) = nullptr;
}

void Transform::SetWatchHook(void (*hook)(Transform&)) { g_watchHook = hook; }

void Transform::NotifyWatchers() {
    if (watchers_ > 0 && g_watchHook) g_watchHook(*this);
}

// Watchers hear of the step from clean to dirty, not of each change: two position changes with no
// matrix read between them call the hook once.
void Transform::MarkDirty() {
    if (dirty_) return;  // a dirty transform's subtree is dirty already
    dirty_ = true;
    if (watchers_ > 0 && g_watchHook) g_watchHook(*this);
    for (Transform* c : children_) c->MarkDirty();
}

// Puts this transform in the place of old, which is left without parent and children. The watcher
// count and slot move along, so watching goes on under the new address.
void Transform::CopyLocalAndHierarchyFrom(Transform& old, bool copyLocals) {
    if (copyLocals) {
        localPosition_ = old.localPosition_;
        localRotation_ = old.localRotation_;
        localScale_ = old.localScale_;
    }
    parent_ = old.parent_;
    // Replaced in place, so the sibling index stays. A root needs nothing here, because the
    // scene's root list holds the GameObject and not its transform.
    if (parent_)
        std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
    children_ = std::move(old.children_);
    old.children_.clear();
    old.parent_ = nullptr;
    for (Transform* c : children_) c->parent_ = this;
    watchers_ = old.watchers_;
    watchSlot_ = old.watchSlot_;
    // MarkDirty returns at once on a dirty transform, so the flag is cleared first. Otherwise the
    // children just taken over could keep world values from before.
    dirty_ = false;
    MarkDirty();
}

// ---------------------------------------------------------------------------------------------
// Hierarchy

void Transform::SetParentInternal(Transform* parent, int siblingIndex) {
    // The transform leaves its old list, or the root list, before it enters the new one, so
    // siblingIndex counts the siblings without it.
    GameObject& go = gameObject();
    Transform* old = parent_;
    if (old) {
        auto& s = old->children_;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
    } else {
        ObjectSystem::RemoveRoot(&go);
    }
    parent_ = parent;
    if (parent) {
        auto& s = parent->children_;
        // A negative index, or one past the end, appends.
        if (siblingIndex < 0 || siblingIndex >= static_cast<int>(s.size()))
            s.push_back(this);
        else
            s.insert(s.begin() + siblingIndex, this);
        ObjectSystem::SetSceneRecursive(&go, parent->gameObject().sceneIndex_);
    } else {
        ObjectSystem::AddRoot(&go, go.sceneIndex_, siblingIndex);
    }
    // Cleared so that MarkDirty really runs: the parent has changed, and the subtree and its
    // watchers must learn of it even if this transform was dirty already.
    dirty_ = false;
    MarkDirty();
    // Both parents are told only after the links, the scene and the dirty flags are settled, so
    // their callbacks see the finished hierarchy.
    if (old) old->OnChildrenChanged();
    if (parent) parent->OnChildrenChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (IsDestroying()) return;
    // A loop in the hierarchy would keep root() and lossyScale() from ever ending.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Debug::LogError("SetParent: '" + name() + "' cannot become a child of its own descendant '" + parent->name() + "'");
        return;
    }
    if (parent && parent->IsDestroying()) {
        Debug::LogError("SetParent: the new parent of '" + name() + "' is being destroyed");
        return;
    }
    ObjectSystem::Dispatch guard;
    // The world pose has to be read before the relink; afterwards the same getters would answer
    // for the new parent.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    SetParentInternal(parent, -1);
    if (worldPositionStays) {
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one;
        // Divides out the new parent's scale per axis: a world scale of 2 under a parent scaled by
        // 4 becomes a local 0.5. An axis on which the parent's scale is 0 cannot be divided and
        // keeps its local value.
        localScale_ = {ps.x != 0.0f ? scale.x / ps.x : localScale_.x, ps.y != 0.0f ? scale.y / ps.y : localScale_.y,
                       ps.z != 0.0f ? scale.z / ps.z : localScale_.z};
        MarkDirty();
        SetPositionAndRotation(pos, rot);
    }
    OnParentChanged();
    ObjectSystem::RefreshActive(&gameObject());
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of '" + name() + "'");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& s = parent_->children_;
        return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
    }
    auto& scenes = ObjectSystem::Scenes();
    const GameObject& go = gameObject();
    // Returns 0 when the scene index is out of range or the object is not in the root list, so 0
    // does not prove that it is the first root.
    if (go.sceneIndex_ >= scenes.size()) return 0;
    auto& roots = scenes[go.sceneIndex_].roots;
    auto it = std::find(roots.begin(), roots.end(), &go);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
        // Clamped after the removal, so the index is the final position: in A, B, C, moving A to 1
        // gives B, A, C, and any index of 2 or more puts it last.
        index = std::clamp(index, 0, static_cast<int>(s.size()));
        s.insert(s.begin() + index, this);
        parent_->OnChildrenChanged();
        return;
    }
    GameObject& go = gameObject();
    ObjectSystem::RemoveRoot(&go);
    // A negative index becomes 0, the first place, as for children. It must not pass through,
    // since SetParent hands AddRoot -1 when no place is chosen.
    ObjectSystem::AddRoot(&go, go.sceneIndex_, std::max(index, 0));
}

// Far above any real count; for a child the clamp turns it into the last position.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Walks down one name per path part, taking the first child that matches and is not being
// destroyed. It does not go back to try a second child of the same name. Empty parts are skipped,
// so "a//b/" finds the same as "a/b".
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (!c->IsDestroying() && c->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    // A path with no names in it, such as "" or "/", never leaves this transform and gives null.
    return t == this ? nullptr : const_cast<Transform*>(t);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& parent) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &parent) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, so the loop must run over a copy.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

// ---------------------------------------------------------------------------------------------
// Values

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
    OnTransformChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    MarkDirty();
    OnTransformChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
    OnTransformChanged();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    localPosition_ = p;
    localRotation_ = q;
    MarkDirty();
    OnTransformChanged();
}

// Climbs to the nearest clean ancestor and fills in the values on the way back down. The rotation
// is carried along as a product of quaternions, so it need not be extracted from a matrix that
// also holds scale.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        if (parent_) {
            world_ = parent_->localToWorldMatrix() * local;
            worldRotation_ = parent_->rotation() * localRotation_;
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return {m(0, 3), m(1, 3), m(2, 3)};
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
    // Called for its side effect: it brings worldRotation_ up to date.
    localToWorldMatrix();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // world one: under a parent turned 30 degrees, a wanted 90 about the same axis is stored as
    // 60.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    if (parent_)
        SetLocalPositionAndRotation(parent_->InverseTransformPoint(p), Quaternion::Inverse(parent_->rotation()) * q);
    else
        SetLocalPositionAndRotation(p, q);
}

Vector3 Transform::lossyScale() const {
    // Multiplies the scales axis by axis up to the root and leaves rotations between the levels
    // out of account.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    const Matrix4x4& m = localToWorldMatrix();
    return (m.isAffine() ? m.inverseAffine() : m.inverse()).MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return localToWorldMatrix().inverse().MultiplyVector(v);
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(position() + delta);
    else
        SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion e = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * e);
    else
        SetRotation(e * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Swings the offset from the point and turns the object by the same angle. At (2,0,0), half a
    // turn about z around (1,0,0) makes the offset (-1,0,0) and the position (0,0,0).
    SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::SetRight(Vector3 r) {
    Vector3 right = r.normalized();
    // Removes from world up its part along right, which leaves the upright direction at a right
    // angle to it. The squared length then falls below 1e-6 within about 0.06 degrees of the
    // vertical.
    Vector3 up = Vector3::up - right * Vector3::Dot(Vector3::up, right);
    // Pointing straight up or down there is no upright choice: the shortest arc then.
    if (right.sqrMagnitude() == 0.0f || up.sqrMagnitude() < 1e-6f) {
        SetRotation(Quaternion::FromToRotation(Vector3::right, r));
        return;
    }
    up = up.normalized();
    // LookRotation wants a forward direction, and right cross up gives it: for right (1,0,0) and
    // up (0,1,0) that is (0,0,1).
    SetRotation(Quaternion::LookRotation(Vector3::Cross(right, up), up));
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 f = worldPosition - position();
    // A target within a millionth of a unit gives no usable direction, so the rotation is kept.
    if (f.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(f, worldUp));
}

} // namespace engine
