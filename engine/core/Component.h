#pragma once
// Base of everything attached to a GameObject. Its GameObject owns it; refer to it across frames
// through Ref<T>.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// Original -> copy, for the objects of one Instantiate (GameObjects, Transforms, components).
class CloneMap {
public:
    // The copy of what `original` names when it is inside the copied tree, else `original`.
    template <class T>
    Ref<T> Map(const Ref<T>& original) const {
        auto it = map_.find(original.id());
        return it == map_.end() ? original : Ref<T>::FromId(it->second);
    }

private:
    friend class GameObject;
    std::unordered_map<ObjectId, ObjectId> map_;
};

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // A component's name and tag are its GameObject's.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;
    // A copy (for Instantiate) gets the original's fields but a fresh identity.
    Component(const Component&) : Object() {}
    // Called on a copy once the whole copied tree exists (before its Awake): remap Ref fields
    // that pointed into the original tree, e.g. `target = map.Map(target);`.
    virtual void OnCloned(const CloneMap& map) { (void)map; }

private:
    friend class GameObject;
    friend class ObjectSystem;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* gameObject_ = nullptr;
    Behaviour* behaviour_ = nullptr;  // this, when it is a Behaviour (set on attach)
    Cloner cloner_ = nullptr;
};

} // namespace engine

// GameObject completes the Component templates; either header may be included first.
#include "engine/core/GameObject.h"
