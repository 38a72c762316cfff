#pragma once
// Field, property and method listings over the type registry, and walks over the objects a
// registered object holds. The registry knows what a type registers and nothing else: fields
// (public or private), accessor properties and argument-less methods.
#include <algorithm>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace EngineExtension {

class ReflectionUtility {
public:
    // Forgets the cached field lists.
    static void Clear();
    // The full names of every registered component class.
    static std::vector<std::string> GetAllComponentNames();
    // The public registered fields of a class itself, cached; empty for an unregistered class.
    static const std::vector<engine::FieldInfo>& GetPublicFields(std::type_index type);
    // Names of the public fields, the class's own followed by its registered bases'.
    static std::vector<std::string> GetFieldNames(std::type_index type);
    // Every registered field, public and private; with bases, followed by the bases' fields.
    // Entries describe fields (names, kinds); read values through TypeInfo::ForEachField.
    static const std::vector<engine::FieldInfo>& GetSerializeFields(std::type_index type, bool includeBase);
    // The private registered fields, with the bases' when asked.
    static const std::vector<engine::FieldInfo>& GetSerializePrivateFields(std::type_index type, bool includeBase);
    // The registered properties; the write flag is not used.
    static std::vector<std::string> GetPropertyNames(std::type_index type, bool requireWrite = false);
    static std::vector<std::string> GetPropertyAndFieldNames(std::type_index type, bool requireWrite = false);
    // The registered argument-less methods.
    static std::vector<std::string> GetMethodNames(std::type_index type);
    // Derives from base (registered with it), base itself excluded.
    static bool IsSubclassOf(std::type_index type, std::type_index base);

    // Walks the objects root's fields hold whose field class derives from T (T excluded):
    // before(x), then, when accept is empty or accepts x, the same walk from x, then after(x).
    template <class T>
    static void RecursionSubclass(T* root, const std::function<bool(T*)>& accept, const std::function<void(T*)>& before,
                                  const std::function<void(T*)>& after, bool follow);
    // Adds to list every T reachable from root through such fields, each once, in the order met;
    // an object is listed before its own fields are walked, so cycles end.
    template <class T>
    static void GetAllReferenceInstance(std::vector<T*>& list, T* root, bool follow) {
        auto missing = [&list](T* x) { return std::find(list.begin(), list.end(), x) == list.end(); };
        RecursionSubclass<T>(
            root,
            [&](T* x) {
                if (!missing(x)) return false;
                list.push_back(x);
                return true;
            },
            {}, [&](T* x) { if (missing(x)) list.push_back(x); }, follow);
    }
};

template <class T>
void ReflectionUtility::RecursionSubclass(T* root, const std::function<bool(T*)>& accept,
                                          const std::function<void(T*)>& before, const std::function<void(T*)>& after,
                                          bool follow) {
    if (!root || !follow) return;
    auto [type, object] = engine::TypeRegistry::Resolve(*root);
    if (!type) return;
    const std::type_index base(typeid(T));
    type->ForEachField(object, [&](const engine::FieldInfo& f, void* owner) {
        if (!f.visit || !IsSubclassOf(f.objectType, base)) return;
        f.visit(owner, [&](void* held, const engine::TypeInfo& heldType) {
            T* x = static_cast<T*>(heldType.ToBase(held, base));
            if (!x) return;
            if (before) before(x);
            if (!accept || accept(x)) RecursionSubclass<T>(x, accept, before, after, true);
            if (after) after(x);
        });
    });
}

} // namespace EngineExtension
