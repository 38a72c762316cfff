#pragma once
// An object in a scene: a name, a layer, a tag, an active flag, a Transform and components.
// Scenes own their GameObjects and a GameObject owns its components; hold them across frames
// only through Ref<T>.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Scene;
class Transform;

class GameObject final : public Object {
public:
    // A new, active object at the root of the active scene (or of the scene being built).
    static GameObject* Create(std::string name = "GameObject");
    // A new object under parent (local position zero), in the parent's scene.
    static GameObject* Create(std::string name, Transform* parent);

    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    Transform& transform() const { return *transform_; }
    int layer() const { return layer_; }
    // 0..31; other values are refused (logged).
    void SetLayer(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    Scene scene() const;

    // Adds a component: Awake and OnEnable run now if the object is active (deferred to the end
    // of a scene build or instantiation), Start before its first Update. Adding a Transform type
    // replaces the Transform in place (keeping hierarchy and local values).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // By registered class name (TypeRegistry); null (logged) when unknown or not a Component.
    Component* AddComponent(std::string_view className);

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth first, this object first; inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    int componentCount() const { return static_cast<int>(components_.size()); }
    uint32_t componentsVersion() const { return componentsVersion_; }
    Component* GetComponentAt(int index) const;

    // First active object with this name in the loaded scenes (creation order). A name with '/'
    // is a path from a root object ("Canvas/Panel/Button").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

private:
    friend class ObjectSystem;
    friend class Transform;
    friend class Object;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t, bool keepLocals);
    static GameObject* CloneTree(const GameObject& src, Transform* parent, CloneMap& map,
                                 std::vector<Ref<Component>>& copies);
    static GameObject* CloneWhole(const GameObject& src, Transform* parent, CloneMap* mapOut = nullptr);
    static std::unique_ptr<Component> CloneComponent(const Component& c);
    // Handles of a copy made by the registry that name objects of the copied tree now name
    // their copies; handles to objects outside the tree stay as they are.
    static void RemapHandles(Component& copy, const CloneMap& map);
    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    // Visits this object and its descendants depth first (inactive ones only when asked) until
    // visit returns false; returns false when stopped.
    bool VisitTree(bool includeInactive, void* ctx, bool (*visit)(void* ctx, const GameObject& go)) const;
    const GameObject* parentObject() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool rooted_ = false;      // listed in its scene's roots
    bool unrooted_ = false;    // destroyed root whose entry the destroy sweep drops at its end
    uint32_t sceneIndex_ = 0;  // slot in the scene table
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // [0] is the Transform
    uint32_t componentsVersion_ = 0;  // changes whenever components_ does
    uint32_t listIndex_ = 0;   // slot in the creation-order list
};


template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    if constexpr (std::is_copy_constructible_v<T>) static_cast<Component*>(raw)->cloner_ = &CloneAs<T>;
    if constexpr (std::is_same_v<T, Transform>) {
        return transform_;  // there is always exactly one
    } else if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(c), true);
        return raw;
    } else {
        return Attach(std::move(c)) ? raw : nullptr;
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->IsDestroying())
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->IsDestroying())
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    struct Ctx {
        std::vector<T*>* out;
        bool firstOnly;
    } ctx{&out, firstOnly};
    VisitTree(includeInactive, &ctx, [](void* p, const GameObject& g) {
        Ctx& c = *static_cast<Ctx*>(p);
        for (const auto& comp : g.components_)
            if (!comp->IsDestroying())
                if (T* t = dynamic_cast<T*>(comp.get())) {
                    c.out->push_back(t);
                    if (c.firstOnly) return false;
                }
        return true;
    });
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // The first match ends the walk; no list is built for one result.
    T* found = nullptr;
    VisitTree(includeInactive, &found, [](void* p, const GameObject& g) {
        for (const auto& comp : g.components_)
            if (!comp->IsDestroying())
                if (T* t = dynamic_cast<T*>(comp.get())) {
                    *static_cast<T**>(p) = t;
                    return false;
                }
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* g = this; g; g = g->parentObject()) {
        if (!includeInactive && !g->activeInHierarchy()) continue;
        if (T* found = g->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

namespace detail {
// Every live GameObject in creation order (destroyed ones are null until the end of the frame).
const std::vector<GameObject*>& AllGameObjects();
bool IsInLoadedScene(const GameObject& go);
}  // namespace detail

template <class T>
    requires std::is_base_of_v<Component, T>
T* Object::Instantiate(const T& original, Transform* parent) {
    return static_cast<T*>(InstantiateComponent(original, parent));
}

namespace detail {
// Calls visit(T*) for every live component of type T in the loaded scenes, in creation order,
// until it returns true. Inactive objects and disabled behaviours only with includeInactive.
template <class T, class Visit>
void VisitObjectsOfType(bool includeInactive, Visit visit) {
    for (GameObject* go : AllGameObjects()) {
        if (!go || go->IsDestroying() || !IsInLoadedScene(*go)) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            if (c->IsDestroying()) continue;
            T* t = dynamic_cast<T*>(c);
            if (!t) continue;
            if constexpr (std::is_base_of_v<Behaviour, T>)
                if (!includeInactive && !t->enabled()) continue;
            if (visit(t)) return;
        }
    }
}
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::VisitObjectsOfType<T>(includeInactive, [&found](T* t) { return (found = t) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::VisitObjectsOfType<T>(includeInactive, [&out](T* t) {
        out.push_back(t);
        return false;
    });
    return out;
}

}  // namespace engine

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
