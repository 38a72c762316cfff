#pragma once
// Position, rotation and scale in a hierarchy. Local values are stored; world values are derived
// and cached (a change marks the subtree dirty). UI's RectTransform derives from this class and
// is put in place of the plain Transform by GameObject::AddComponent<RectTransform>().
#include <string_view>
#include <vector>

#include "engine/base/Matrix4x4.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& o);
    ~Transform() override;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world position, rotation and (as far as it can) scale.
    // Refused (logged) when it would make a cycle.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Child by name, or by path "a/b/c" through the children (inactive ones included).
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& parent) const;
    void DetachChildren();

    // Local values.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    void SetLocalPositionAndRotation(Vector3 p, Quaternion q);

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    // World scale as a vector (exact only without rotated, non-uniformly scaled parents).
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }
    void SetUp(Vector3 u) { SetRotation(Quaternion::FromToRotation(Vector3::up, u)); }
    // Keeps the up axis as close to world up as it can: facing -x yaws about y instead of
    // rolling over, so child points (head, hit and shoot points) stay above the ground.
    void SetRight(Vector3 r);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    // Rotation and scale.
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up) { LookAt(target.position(), worldUp); }

    // Engine modules that cache world-space data (physics) watch a transform: while it has
    // watchers, the watch hook hears each time its world matrix goes stale (once per change
    // after it was last read).
    void AddWatcher() { ++watchers_; }
    void RemoveWatcher() { if (watchers_ > 0) --watchers_; }
    static void SetWatchHook(void (*hook)(Transform&));
    // Tells the watchers that something else they cache about the object changed (its layer).
    void NotifyWatchers();
    // A slot the watching module keeps on the transform (physics: its first proxy), -1 when none,
    // so that hearing of a change needs no look-up.
    int watchSlot() const { return watchSlot_; }
    void SetWatchSlot(int slot) { watchSlot_ = slot; }

    bool isRect() const { return isRect_; }

protected:
    // Set by RectTransform's constructors: the rect test runs in every UI pass, and comparing
    // type_info there costs a string compare on each miss.
    bool isRect_ = false;
    // Hooks for derived transforms (RectTransform). Called after the change took effect.
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    // Lets a replacing transform take over the hierarchy (and local values) of the old one.
    void CopyLocalAndHierarchyFrom(Transform& old, bool copyLocals);

private:
    friend class GameObject;
    friend class ObjectSystem;
    void MarkDirty();
    void SetParentInternal(Transform* parent, int siblingIndex);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_;
    mutable Quaternion worldRotation_;
    mutable bool dirty_ = true;
    int watchers_ = 0;
    int watchSlot_ = -1;
};

} // namespace engine
