#pragma once
// Scene-object look-ups used by the singletons and panels.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace EngineExtension {

class GameObjectUtility {
public:
    // The first active object with that name in the loaded scenes; otherwise a new empty one,
    // kept across scene loads when asked (a found object is left as it is).
    static engine::GameObject* FindOrNew(std::string_view name, bool dontDestroyOnLoad);
    // The child found by the engine's child-path look-up, or null.
    static engine::GameObject* FindChild(engine::GameObject* go, std::string_view childName);
    // Null for a null object; else its T, added when missing.
    template <class T>
    static T* GetComponentOrAdd(engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* t = go->GetComponent<T>()) return t;
        return go->AddComponent<T>();
    }
};

class TransformUtility {
public:
    // The transform itself when so named, else the first match depth-first in child order.
    static engine::Transform* FindChildByName(engine::Transform* t, std::string_view name);
    template <class T>
    static T* GetComponentOrAdd(engine::Transform* t) {
        return GameObjectUtility::GetComponentOrAdd<T>(t ? &t->gameObject() : nullptr);
    }
    static bool PlayEffect2(engine::Transform*, std::string_view, float) { return true; }
    static void ResourcesLoad() {}
};

} // namespace EngineExtension
