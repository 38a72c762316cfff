/*
 * Does the work of a game object that needs no template. Creation, activation and attachment are
 * handed to ObjectSystem, which also supplies the scenes and the creation-order list that the
 * static lookups search; replacing the Transform and walking the tree happen here. Component slot
 * 0 and transform_ must name the same Transform, so the two change together. The static lookups
 * return only active objects in loaded scenes that are not being destroyed.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/core/ObjectSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return ObjectSystem::NewGameObject(std::move(name), nullptr); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return ObjectSystem::NewGameObject(std::move(name), parent);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A layer must be 0..31 (got " + std::to_string(layer) + " for '" + name_ + "')");
        return;
    }
    // Setting the same layer again does not disturb the transform's watchers.
    if (layer_ == layer) return;
    layer_ = layer;
    transform_->NotifyWatchers();
}

void GameObject::SetActive(bool value) { ObjectSystem::SetActive(this, value); }

Scene GameObject::scene() const { return ObjectSystem::HandleOf(sceneIndex_); }

Component* GameObject::AddComponent(std::string_view className) {
    auto c = TypeRegistry::Create<Component>(className);
    if (!c) return nullptr;
    // A Transform type takes over slot 0 instead of being appended, since an object has exactly
    // one.
    if (dynamic_cast<Transform*>(c.get())) {
        std::unique_ptr<Transform> t(static_cast<Transform*>(c.release()));
        Transform* raw = t.get();
        ReplaceTransform(std::move(t), true);
        return raw;
    }
    return Attach(std::move(c));
}

Component* GameObject::Attach(std::unique_ptr<Component> c) { return ObjectSystem::Attach(this, std::move(c)); }

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t, bool keepLocals) {
    if (IsDestroying()) return;
    ObjectSystem::Dispatch guard;
    Transform* old = transform_;
    t->gameObject_ = this;
    // The old Transform is the source of the parent, children and local values, so this copy comes
    // before it is unregistered and given up.
    t->CopyLocalAndHierarchyFrom(*old, keepLocals);
    transform_ = t.get();
    // Moved out first: assigning over the slot would delete the old Transform while Unregister
    // still needs it.
    std::unique_ptr<Component> oldOwned = std::move(components_[0]);
    components_[0] = std::move(t);
    // The component count stays the same here, so the version is what shows that the list changed.
    ++componentsVersion_;
    ObjectSystem::Unregister(oldOwned.get());
    ObjectSystem::Bury(std::move(oldOwned));
}

// True means "carry on", also for a subtree that was skipped, so its siblings are still visited.
// False comes only from visit and passes up through each level to end the whole walk.
bool GameObject::VisitTree(bool includeInactive, void* ctx, bool (*visit)(void*, const GameObject&)) const {
    if (IsDestroying() || (!includeInactive && !activeInHierarchy_)) return true;
    if (!visit(ctx, *this)) return false;
    for (Transform* c : transform_->children())
        if (!c->gameObject().VisitTree(includeInactive, ctx, visit)) return false;
    return true;
}

const GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parent();
    return p ? &p->gameObject() : nullptr;
}

// May return a component that is being destroyed; VisitObjectsOfType, for one, tests for that
// itself.
Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= static_cast<int>(components_.size())) return nullptr;
    return components_[static_cast<size_t>(index)].get();
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        if (!path.empty() && path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        // "/Canvas/Panel/Button" gives rootName "Canvas" and rest "Panel/Button"; "/Canvas" leaves
        // rest empty, which selects the root itself.
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (auto& scene : ObjectSystem::Scenes()) {
            if (!scene.used || !scene.loaded) continue;
            for (GameObject* root : scene.roots) {
                if (root->IsDestroying() || root->name() != rootName) continue;
                Transform* t = rest.empty() ? &root->transform() : root->transform().Find(rest);
                // Roots may share a name, so one whose path leads nowhere or to an inactive object
                // does not end the search; the next is tried.
                if (t && t->gameObject().activeInHierarchy() && !t->IsDestroying()) return &t->gameObject();
            }
        }
        return nullptr;
    }
    for (GameObject* go : ObjectSystem::All())
        if (go && !go->IsDestroying() && go->activeInHierarchy_ && go->name_ == nameOrPath &&
            detail::IsInLoadedScene(*go))
            return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : ObjectSystem::All())
        if (go && !go->IsDestroying() && go->activeInHierarchy_ && go->tag_ == tag && detail::IsInLoadedScene(*go))
            return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    // Same test as FindWithTag without stopping at the first match; the result is in creation
    // order, and empty when nothing matches.
    for (GameObject* go : ObjectSystem::All())
        if (go && !go->IsDestroying() && go->activeInHierarchy_ && go->tag_ == tag && detail::IsInLoadedScene(*go))
            out.push_back(go);
    return out;
}

} // namespace engine
