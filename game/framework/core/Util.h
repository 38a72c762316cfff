#pragma once
// The game's global helper class (the framework has its own DezureduzE::Util).
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

class Util {
public:
    // The T of the object, added when it has none.
    template <class T>
    static T* AddMissingComponent(engine::GameObject& go) {
        if (T* t = go.GetComponent<T>()) return t;
        return go.AddComponent<T>();
    }
    template <class T>
    static T* AddMissingComponent(engine::Component& c) {
        return AddMissingComponent<T>(c.gameObject());
    }

    // The transform itself when so named; else the engine's child-path look-up; else the same
    // search depth-first over the children in order.
    static engine::Transform* FindChildRecursive(engine::Transform* t, std::string_view name);
    // The T of the transform, else the first one depth-first below it.
    template <class T>
    static T* FindChildrecursive(engine::Transform* t) {
        if (!t) return nullptr;
        if (T* c = t->gameObject().GetComponent<T>()) return c;
        for (engine::Transform* child : t->children())
            if (T* c = FindChildrecursive<T>(child)) return c;
        return nullptr;
    }
    // The T of the first direct child that has one (the object itself is not looked at).
    template <class T>
    static T* FindType(engine::GameObject* go) {
        if (!go) return nullptr;
        for (engine::Transform* child : go->transform().children())
            if (T* c = child->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // The layer of the object and all its descendants.
    static void ChangeLayer(engine::GameObject& go, int layer);
    static void ChangeLayer(engine::Transform& t, int layer) { ChangeLayer(t.gameObject(), layer); }
    // Direct children with that name.
    static std::vector<engine::Transform*> FindAllChild(engine::Transform& t, std::string_view name);
    // All objects of the subtree with that name, depth first, not looking below a match.
    static std::vector<engine::Transform*> GetAllChild(engine::Transform& t, std::string_view name);
    // Back to the origin of the parent: position 0, no rotation, scale 1; a layout rectangle
    // is also stretched over its parent (anchors 0..1, offsets 0, pivot 0.5).
    static void Normalize(engine::Transform& t);
    static void Normalize(engine::GameObject& go) { Normalize(go.transform()); }
    // A random point on the top face of a box collider, given its world bounds and its
    // transform (box colliders pass theirs).
    static engine::Vector3 GetRandomPos(const engine::Bounds& worldBounds, const engine::Transform& collider);
    // The nearest point of the navigation mesh; there is no navigation mesh in this game, so
    // the position itself.
    static engine::Vector3 GetNearestReachable(engine::Vector3 position, float maxDistance, int areaMask);
    // A registered type by name (the game is one module, so the module name is not consulted).
    static const engine::TypeInfo* GetType(std::string_view moduleName, std::string_view typeName);

    // Seconds since this class was first used, in real time (paused game or not).
    static float GetCurrentTime();
    // The wall clock at first use, in milliseconds.
    static double BeginTime();
    // Whole seconds from 2000-01-01 00:00 local time to now.
    static std::int32_t CurrentTimeToSeconds();

    // Short text of a large number: 1234 -> "1.2k", 5.5e18 -> "5.5A".
    static std::string NumToStringUtil(double n);
    // Grouped digits, or the leading groups with one decimal and a unit once the number has
    // more than `length` digits: 123456789 with 3 -> "123.4m", with 10 -> "123,456,789".
    static std::string NumToStringUtil(const boost::multiprecision::cpp_int& n, std::int32_t length);
};
