/*
 * Looks up scene objects by name, either across all transforms, creating the object when none
 * matches, or below a given starting point. The two lookups with a starting point return null both
 * for a null start and for a miss.
 */
#include "framework/core/GameObjectUtility.h"

#include <string>

namespace EngineExtension {

engine::GameObject* GameObjectUtility::FindOrNew(std::string_view name, bool dontDestroyOnLoad) {
    // A plain name, not a path: GameObject::Find would read '/' as a path.
    for (auto* t : engine::Object::FindObjectsOfType<engine::Transform>()) {
        engine::GameObject& go = t->gameObject();
        // Inactive objects are passed over, so a new object is created even if an inactive one
        // already has the name.
        if (go.activeInHierarchy() && go.name() == name) return &go;
    }
    engine::GameObject* go = engine::GameObject::Create(std::string(name));
    // Applies to a newly created object only; one that was found is returned without this call.
    if (dontDestroyOnLoad) engine::Object::DontDestroyOnLoad(go);
    return go;
}

engine::GameObject* GameObjectUtility::FindChild(engine::GameObject* go, std::string_view childName) {
    if (!go) return nullptr;
    engine::Transform* t = go->transform().Find(childName);
    return t ? &t->gameObject() : nullptr;
}

engine::Transform* TransformUtility::FindChildByName(engine::Transform* t, std::string_view name) {
    if (!t) return nullptr;
    if (t->name() == name) return t;
    // Depth-first: a match deep under the first child is returned before a direct child further
    // along is looked at.
    for (engine::Transform* c : t->children())
        if (engine::Transform* hit = FindChildByName(c, name)) return hit;
    return nullptr;
}

} // namespace EngineExtension
