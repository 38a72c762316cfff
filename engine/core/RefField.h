#pragma once
// Object-reference fields for the type registry. A Ref<T> field (T a GameObject, a Transform or a
// component) reads a path below the root of the tree being built ("Body/Hand"), or a name (the
// first object of that name in the tree, depth first), through the current ObjectTreeResolver;
// null or "" clears it. Include this header where such a field is registered.
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class ObjectTreeResolver : public ReferenceResolver {
public:
    explicit ObjectTreeResolver(Transform& root) : root_(root) {}
    // The object a path or a name stands for; null when none.
    GameObject* Find(std::string_view pathOrName) const;

private:
    Transform& root_;
};

namespace detail {

inline std::uint64_t PackId(ObjectId id) { return (static_cast<std::uint64_t>(id.generation) << 32) | id.index; }
inline ObjectId UnpackId(std::uint64_t packed) {
    return ObjectId{static_cast<std::uint32_t>(packed), static_cast<std::uint32_t>(packed >> 32)};
}

// The object a reference text names in the tree being read; null (logged) when none.
GameObject* ResolveObjectReference(std::string_view text);

template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Reference;
    static T* From(GameObject& go) {
        if constexpr (std::is_same_v<T, GameObject>)
            return &go;
        else if constexpr (std::is_base_of_v<Transform, T>)
            return dynamic_cast<T*>(&go.transform());
        else
            return go.GetComponent<T>();
    }
    static bool Set(Ref<T>& m, const nlohmann::json& v) {
        if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) {
            m = nullptr;
            return true;
        }
        if (!v.is_string()) return false;
        GameObject* go = ResolveObjectReference(v.get_ref<const std::string&>());
        T* target = go ? From(*go) : nullptr;
        if (!target) return false;
        m = target;
        return true;
    }
    static nlohmann::json Get(const Ref<T>& m) {
        T* p = m.Get();
        if (!p) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return p->name();
        else
            return p->gameObject().name();
    }
    static void Visit(Ref<T>& m, const ObjectVisitor& fn) {
        if (T* p = m.Get()) VisitObject(*p, fn);
    }
    static void RemapHandle(Ref<T>& m, const HandleRemap& fn) {
        std::uint64_t packed = PackId(m.id());
        fn(packed);
        m = Ref<T>::FromId(UnpackId(packed));
    }
};

}  // namespace detail

} // namespace engine
