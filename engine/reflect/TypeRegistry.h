#pragma once
// Types by class name: create by name, short class names, and field descriptors so that data
// files can set fields by name. Registered explicitly (no other run-time type tricks):
//
//   TypeRegistry::Register<ActionDamage, SkillAction>("Skill.ActionDamage")
//       .Field("damage", &ActionDamage::damage)
//       .Field("offset", &ActionDamage::offset);
//   auto a = TypeRegistry::Create<SkillAction>("ActionDamage");   // full or short name
//   TypeRegistry::ApplyFields(*a, json{{"damage", 12}});
//
// Component classes are creatable as Component too (GameObject::AddComponent by class name).
// Field types: int, int64, float, double, bool, std::string, enums (by registered name or
// number), Vector2/Vector2Int/Vector3/Vector4/Color (arrays [x, y, ...] or objects {"x": ...}),
// std::vector of int, float, bool, string, Vector3; AnimationCurve ([[t, v], [t, v, in, out]] or
// {"keys": [...], "preWrapMode": "Loop"}); nested registered classes by value (a JSON object of
// their fields) and lists of them; polymorphic objects and lists of them held by unique_ptr or
// shared_ptr ({"type": "ActionDamage", "damage": 3} or {"type": ..., "fields": {...}}).
// A registered class also has the fields of the registered bases it lists. Layers above add
// field types by specialising detail::FieldCodec (object references: engine/core/RefField.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Debug.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"

namespace engine {

class Component;
class TypeInfo;

enum class FieldKind {
    Int, Int64, Float, Double, Bool, String, Enum,
    Vector2, Vector2Int, Vector3, Vector4, Color,
    IntList, FloatList, BoolList, StringList, Vector3List,
    Curve,
    Object,      // a nested or owned object of a registered class
    ObjectList,  // a list of them
    Reference,   // an object held elsewhere (shared data, scene objects)
    ReferenceList,
    Custom,      // a type a higher layer added
};

// Sees an object held by a field: `object` points at its registered class `type` (its dynamic
// class when that is registered).
using ObjectVisitor = std::function<void(void* object, const TypeInfo& type)>;
// Gives the replacement of a referenced object (of class `type`), or null to keep it.
using ReferenceRemap = std::function<std::shared_ptr<void>(void* object, const TypeInfo& type)>;
// Re-points an engine object handle, given as its packed id (generation << 32 | slot).
using HandleRemap = std::function<void(std::uint64_t& packedId)>;

struct FieldInfo {
    std::string name;
    FieldKind kind;
    // Registered as private (serialised, but not part of the public face).
    bool isPrivate = false;
    // The enum type of an Enum field (void otherwise), for its value names.
    std::type_index enumType = std::type_index(typeid(void));
    // The class of the objects an Object, ObjectList or Reference field holds (void otherwise).
    std::type_index objectType = std::type_index(typeid(void));
    // `object` points at the registered class (not a base).
    std::function<bool(void* object, const nlohmann::json& value)> set;
    std::function<nlohmann::json(const void* object)> get;
    // dst's field becomes a copy of src's: owned objects are cloned, references shared.
    std::function<void(void* dst, const void* src)> copy;
    // The objects the field holds (none for plain values).
    std::function<void(void* object, const ObjectVisitor&)> visit;
    // Re-points the references the field holds (shared_ptr fields).
    std::function<void(void* object, const ReferenceRemap&)> remap;
    // Re-points the engine object handle the field holds (Ref fields).
    std::function<void(void* object, const HandleRemap&)> remapHandle;
};

// A registered accessor pair or argument-less method, for listings and calls by name.
struct PropertyInfo {
    std::string name;
    FieldKind kind;
    bool canWrite = false;
    std::function<bool(void* object, const nlohmann::json& value)> set;
    std::function<nlohmann::json(const void* object)> get;
};
struct MethodInfo {
    std::string name;
    std::function<void(void* object)> invoke;
};

// While data is read, reference fields resolve names and paths through the current resolver (a
// template being built sets one for its object tree). A layer that knows objects derives it.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    static ReferenceResolver* current();
    class Scope {
    public:
        explicit Scope(ReferenceResolver& resolver);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReferenceResolver* previous_;
    };
};

class TypeInfo {
public:
    const std::string& name() const { return name_; }
    const std::string& shortName() const { return shortName_; }
    std::type_index type() const { return type_; }
    bool canCreate() const { return canCreate_; }
    // The fields registered for this class itself.
    const std::vector<FieldInfo>& fields() const { return fields_; }
    // By name, in this class, then in its registered bases.
    const FieldInfo* FindField(std::string_view name) const;
    // Registered as creatable or convertible to `base` (the class itself included).
    bool IsA(std::type_index base) const { return FindBase(base) != nullptr; }
    // The first registered class among the bases it was registered with; null when none.
    const TypeInfo* base() const;
    // Every field, own ones first, then those of base(), and so on; `object` points at this class
    // and the callback gets it as the field's owner class.
    void ForEachField(void* object, const std::function<void(const FieldInfo&, void* owner)>& fn) const;
    void ForEachField(const void* object, const std::function<void(const FieldInfo&, const void* owner)>& fn) const;
    // The object as a pointer to `base` (a class it was registered with, or itself); null if not.
    void* ToBase(void* object, std::type_index base) const;
    // A field by name here or in a base; `object` (this class) is moved to the field's owner.
    const FieldInfo* FindFieldInChain(std::string_view name, void*& object) const;
    const std::vector<PropertyInfo>& properties() const { return properties_; }
    const std::vector<MethodInfo>& methods() const { return methods_; }

    template <class T, class M>
    TypeInfo& Field(std::string name, M T::*member);
    // A serialised field that is not part of the public face (listings tell them apart).
    template <class T, class M>
    TypeInfo& PrivateField(std::string name, M T::*member);
    template <class T, class G, class S>
    TypeInfo& Property(std::string name, G (T::*getter)() const, void (T::*setter)(S));
    template <class T, class G>
    TypeInfo& Property(std::string name, G (T::*getter)() const);
    TypeInfo& Method(std::string name, std::function<void(void* object)> invoke);
    template <class T>
    TypeInfo& Method(std::string name, void (T::*method)()) {
        return Method(std::move(name), [method](void* o) { (static_cast<T*>(o)->*method)(); });
    }

private:
    friend class TypeRegistry;
    struct BaseEntry {
        std::type_index base;
        void* (*create)();           // new object as a pointer to `base`
        void* (*toDerived)(void*);   // pointer to `base` -> pointer to the registered class
        const void* (*toDerivedConst)(const void*);
        void* (*toBase)(void*);      // pointer to the registered class -> pointer to `base`
    };
    TypeInfo(std::string name, std::type_index type);
    const BaseEntry* FindBase(std::type_index base) const;

    std::string name_;
    std::string shortName_;
    std::type_index type_;
    bool canCreate_ = false;
    std::vector<BaseEntry> bases_;
    std::vector<FieldInfo> fields_;
    std::vector<PropertyInfo> properties_;
    std::vector<MethodInfo> methods_;

    template <class T, class M>
    TypeInfo& AddField(std::string name, M T::*member, bool isPrivate);
};

// A base class's member seen as a member of the registered class T (Field's setter casts to T):
//   .Field("isTrigger", AsMemberOf<BoxCollider>(&Collider::isTrigger_))
template <class T, class B, class M>
M T::*AsMemberOf(M B::*member) {
    return static_cast<M T::*>(member);
}

class TypeRegistry {
public:
    // Registers T under a class name ("Namespace.Class" or "Class"), creatable as T and as each
    // of Bases. Registering a name again replaces it.
    template <class T, class... Bases>
    static TypeInfo& Register(std::string name);

    // Names for an enum's values (field values may then be given by name).
    template <class E>
    static void RegisterEnum(std::initializer_list<std::pair<std::string_view, E>> values);

    // By full or short name; null when unknown.
    static const TypeInfo* Find(std::string_view name);
    template <class T>
    static const TypeInfo* Of() { return FindByType(std::type_index(typeid(T))); }
    // The registered type of an object's dynamic type.
    template <class B>
    static const TypeInfo* TypeOf(const B& object) { return FindByType(std::type_index(typeid(object))); }

    // A new object of the named class as a B; null (logged) when unknown or not a B.
    template <class B>
    static std::unique_ptr<B> Create(std::string_view name);

    // Sets one field by name on an object of a registered class; false (logged) when the field is
    // unknown or the value does not fit.
    template <class B>
    static bool SetField(B& object, std::string_view field, const nlohmann::json& value);
    // Sets every field of a JSON object; returns how many were set.
    template <class B>
    static int ApplyFields(B& object, const nlohmann::json& fields);
    // The same on an object given as a pointer to its registered class.
    static int ApplyFields(const TypeInfo& type, void* object, const nlohmann::json& fields);
    static bool SetField(const TypeInfo& type, void* object, std::string_view field, const nlohmann::json& value);

    // A new object from {"type": name, field: value...} (or {"type": name, "fields": {...}}),
    // as a B; null (logged) when the type is missing, unknown or not a B. A bad field is logged
    // and keeps its default.
    template <class B>
    static std::unique_ptr<B> CreateFromJson(const nlohmann::json& data);
    // A new object of the same registered class with every registered field copied: owned
    // objects cloned, references shared. Null (logged) when the class cannot be made by name.
    template <class B>
    static std::unique_ptr<B> Clone(const B& source);
    // Copies every registered field of src onto dst (both of class `type`).
    static void CopyFields(const TypeInfo& type, void* dst, const void* src);
    // The registered dynamic class of a B and the object as a pointer to it; null when none.
    template <class B>
    static std::pair<const TypeInfo*, void*> Resolve(B& object);
    template <class B>
    static nlohmann::json GetField(const B& object, std::string_view field);

    // "Skill.ActionDamage" -> "ActionDamage" ("::" works too).
    static std::string_view ShortName(std::string_view fullName);
    // Short class name of an object: the registered one, else the demangled C++ name.
    template <class B>
    static std::string ClassName(const B& object) {
        if (const TypeInfo* t = TypeOf(object)) return t->shortName();
        return std::string(ShortName(Demangle(typeid(object).name())));
    }
    static std::string Demangle(const char* mangled);

    // Enum names, for the field codecs.
    static bool EnumFromJson(std::type_index type, const nlohmann::json& v, int64_t& out);
    static nlohmann::json EnumToJson(std::type_index type, int64_t value);

    // Every registered type, in registration order.
    static std::vector<const TypeInfo*> All();
    // The registered names of an enum's values; null when it has none.
    static const std::vector<std::pair<std::string, int64_t>>* EnumNames(std::type_index type);

    static void Clear();

    static const TypeInfo* FindByType(std::type_index type);

private:
    static TypeInfo& Add(std::string name, std::type_index type);
    static void AddEnum(std::type_index type, std::vector<std::pair<std::string, int64_t>> values);
    template <class B>
    static void* ToDerived(const TypeInfo& info, B& object);
};

namespace detail {

bool JsonToFloats(const nlohmann::json& v, float* out, int n, const char* const* names);

template <class M>
struct FieldCodec {
    static constexpr bool supported = false;
};

#define MK_FIELD_CODEC(Type, Kind)                                     \
    template <>                                                        \
    struct FieldCodec<Type> {                                          \
        static constexpr bool supported = true;                        \
        static constexpr FieldKind kind = FieldKind::Kind;             \
        static bool Set(Type& m, const nlohmann::json& v);             \
        static nlohmann::json Get(const Type& m);                      \
    };
MK_FIELD_CODEC(int, Int)
MK_FIELD_CODEC(int64_t, Int64)
MK_FIELD_CODEC(float, Float)
MK_FIELD_CODEC(double, Double)
MK_FIELD_CODEC(bool, Bool)
MK_FIELD_CODEC(std::string, String)
MK_FIELD_CODEC(Vector2, Vector2)
MK_FIELD_CODEC(Vector2Int, Vector2Int)
MK_FIELD_CODEC(Vector3, Vector3)
MK_FIELD_CODEC(Vector4, Vector4)
MK_FIELD_CODEC(Color, Color)
MK_FIELD_CODEC(std::vector<int>, IntList)
MK_FIELD_CODEC(std::vector<float>, FloatList)
MK_FIELD_CODEC(std::vector<bool>, BoolList)
MK_FIELD_CODEC(std::vector<std::string>, StringList)
MK_FIELD_CODEC(std::vector<Vector3>, Vector3List)
MK_FIELD_CODEC(AnimationCurve, Curve)
#undef MK_FIELD_CODEC

// Object data: the fields of {"type": ..., "fields": {...}}, else every key but "type".
void ApplyObjectFields(const TypeInfo& type, void* object, const nlohmann::json& data);
// Every field of an object of class `type`, own ones first.
nlohmann::json FieldsToJson(const TypeInfo& type, const void* object);
void LogMissingType(const std::type_info& t);

template <class M>
struct FieldCodecFor;

template <class M>
struct NestedCodec {
    // Object handles take their codec from the layer that knows objects.
    static constexpr bool supported = !requires { M::kObjectHandle; };
    static constexpr FieldKind kind = FieldKind::Object;
    static const TypeInfo* Type() {
        const TypeInfo* t = TypeRegistry::Of<M>();
        if (!t) LogMissingType(typeid(M));
        return t;
    }
    static bool Set(M& m, const nlohmann::json& v) {
        const TypeInfo* t = Type();
        if (!t || !v.is_object()) return false;
        ApplyObjectFields(*t, &m, v);
        return true;
    }
    static nlohmann::json Get(const M& m) {
        const TypeInfo* t = TypeRegistry::Of<M>();
        return t ? FieldsToJson(*t, &m) : nlohmann::json();
    }
    static void Copy(M& dst, const M& src) {
        if (const TypeInfo* t = TypeRegistry::Of<M>()) TypeRegistry::CopyFields(*t, &dst, &src);
    }
    static void Visit(M& m, const ObjectVisitor& fn) {
        if (const TypeInfo* t = TypeRegistry::Of<M>()) fn(&m, *t);
    }
};

template <class B>
void VisitObject(B& object, const ObjectVisitor& fn) {
    auto [type, p] = TypeRegistry::Resolve(object);
    if (type) fn(p, *type);
}

template <class B>
nlohmann::json ObjectToJson(const B& object) {
    auto [type, p] = TypeRegistry::Resolve(const_cast<B&>(object));
    if (!type) return nullptr;
    nlohmann::json j = FieldsToJson(*type, p);
    j["type"] = type->name();
    return j;
}

template <class B>
struct FieldCodec<std::unique_ptr<B>> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Object;
    static bool Set(std::unique_ptr<B>& m, const nlohmann::json& v) {
        if (v.is_null()) {
            m.reset();
            return true;
        }
        auto p = TypeRegistry::CreateFromJson<B>(v);
        if (!p) return false;
        m = std::move(p);
        return true;
    }
    static nlohmann::json Get(const std::unique_ptr<B>& m) { return m ? ObjectToJson(*m) : nlohmann::json(); }
    static void Copy(std::unique_ptr<B>& dst, const std::unique_ptr<B>& src) {
        dst = src ? TypeRegistry::Clone(*src) : nullptr;
    }
    static void Visit(std::unique_ptr<B>& m, const ObjectVisitor& fn) {
        if (m) VisitObject(*m, fn);
    }
};

template <class B>
struct FieldCodec<std::shared_ptr<B>> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Reference;
    static bool Set(std::shared_ptr<B>& m, const nlohmann::json& v) {
        std::unique_ptr<B> p;
        if (!FieldCodec<std::unique_ptr<B>>::Set(p, v)) return false;
        m = std::move(p);
        return true;
    }
    static nlohmann::json Get(const std::shared_ptr<B>& m) { return m ? ObjectToJson(*m) : nlohmann::json(); }
    static void Copy(std::shared_ptr<B>& dst, const std::shared_ptr<B>& src) { dst = src; }
    static void Visit(std::shared_ptr<B>& m, const ObjectVisitor& fn) {
        if (m) VisitObject(*m, fn);
    }
    static void Remap(std::shared_ptr<B>& m, const ReferenceRemap& fn) {
        if (!m) return;
        auto [type, p] = TypeRegistry::Resolve(*m);
        if (!type) return;
        std::shared_ptr<void> r = fn(p, *type);
        if (!r) return;
        m = std::shared_ptr<B>(r, static_cast<B*>(type->ToBase(r.get(), std::type_index(typeid(B)))));
    }
};

// Lists of objects or references: each element through its own codec.
template <class E, FieldKind K>
struct ObjectListCodec {
    using Element = FieldCodecFor<E>;
    static constexpr bool supported = Element::supported;
    static constexpr FieldKind kind = K;
    static bool Set(std::vector<E>& m, const nlohmann::json& v) {
        if (!v.is_array()) return false;
        std::vector<E> out;
        out.reserve(v.size());
        for (auto& item : v) {
            E e{};
            if (!Element::Set(e, item)) return false;
            out.push_back(std::move(e));
        }
        m = std::move(out);
        return true;
    }
    static nlohmann::json Get(const std::vector<E>& m) {
        nlohmann::json a = nlohmann::json::array();
        for (const E& e : m) a.push_back(Element::Get(e));
        return a;
    }
    static void Copy(std::vector<E>& dst, const std::vector<E>& src) {
        std::vector<E> out(src.size());
        for (size_t i = 0; i < src.size(); ++i) Element::Copy(out[i], src[i]);
        dst = std::move(out);
    }
    static void Visit(std::vector<E>& m, const ObjectVisitor& fn) {
        for (E& e : m) Element::Visit(e, fn);
    }
    static void Remap(std::vector<E>& m, const ReferenceRemap& fn) {
        if constexpr (requires(E& e) { Element::Remap(e, fn); })
            for (E& e : m) Element::Remap(e, fn);
    }
};

template <class B>
struct FieldCodec<std::vector<std::unique_ptr<B>>> : ObjectListCodec<std::unique_ptr<B>, FieldKind::ObjectList> {};
template <class B>
struct FieldCodec<std::vector<std::shared_ptr<B>>> : ObjectListCodec<std::shared_ptr<B>, FieldKind::ReferenceList> {};
// A list of nested objects by value (other element types have their own codecs or none).
template <class E>
    requires std::is_class_v<E>
struct FieldCodec<std::vector<E>> : ObjectListCodec<E, FieldKind::ObjectList> {};

template <class E>
struct EnumCodec {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Enum;
    static bool Set(E& m, const nlohmann::json& v) {
        int64_t x;
        if (!TypeRegistry::EnumFromJson(std::type_index(typeid(E)), v, x)) return false;
        m = static_cast<E>(x);
        return true;
    }
    static nlohmann::json Get(const E& m) {
        return TypeRegistry::EnumToJson(std::type_index(typeid(E)), static_cast<int64_t>(m));
    }
};

template <class M>
using CodecFor =
    std::conditional_t<std::is_enum_v<M>, EnumCodec<M>,
                       std::conditional_t<FieldCodec<M>::supported || !std::is_class_v<M>, FieldCodec<M>, NestedCodec<M>>>;

// The codec with every operation: plain values copy by assignment and hold no objects.
template <class M>
struct FieldCodecFor : CodecFor<M> {
    using Base = CodecFor<M>;
    static void Copy(M& dst, const M& src) {
        if constexpr (requires { Base::Copy(dst, src); })
            Base::Copy(dst, src);
        else if constexpr (std::is_copy_assignable_v<M>)
            dst = src;
    }
    static void Visit(M& m, const ObjectVisitor& fn) {
        if constexpr (requires { Base::Visit(m, fn); }) Base::Visit(m, fn);
    }
    static constexpr bool holdsObjects = requires(M& m, const ObjectVisitor& fn) { Base::Visit(m, fn); };
    static constexpr bool holdsReferences = requires(M& m, const ReferenceRemap& fn) { Base::Remap(m, fn); };
    static constexpr bool holdsHandle = requires(M& m, const HandleRemap& fn) { Base::RemapHandle(m, fn); };
    static std::type_index ObjectType() {
        if constexpr (requires { typename M::element_type; })
            return std::type_index(typeid(typename M::element_type));
        else if constexpr (requires { typename M::value_type::element_type; })
            return std::type_index(typeid(typename M::value_type::element_type));
        else if constexpr (requires { typename M::value_type; })
            return std::type_index(typeid(typename M::value_type));
        else
            return std::type_index(typeid(M));
    }
};

}  // namespace detail

template <class T, class M>
TypeInfo& TypeInfo::Field(std::string name, M T::*member) {
    return AddField(std::move(name), member, false);
}

template <class T, class M>
TypeInfo& TypeInfo::PrivateField(std::string name, M T::*member) {
    return AddField(std::move(name), member, true);
}

template <class T, class G, class S>
TypeInfo& TypeInfo::Property(std::string name, G (T::*getter)() const, void (T::*setter)(S)) {
    using V = std::decay_t<G>;
    using Codec = detail::FieldCodecFor<V>;
    static_assert(Codec::supported, "unsupported property type");
    PropertyInfo p;
    p.name = std::move(name);
    p.kind = Codec::kind;
    p.canWrite = setter != nullptr;
    p.get = [getter](const void* obj) { return Codec::Get((static_cast<const T*>(obj)->*getter)()); };
    if (setter)
        p.set = [getter, setter](void* obj, const nlohmann::json& v) {
            T* t = static_cast<T*>(obj);
            V value = (t->*getter)();
            if (!Codec::Set(value, v)) return false;
            (t->*setter)(std::move(value));
            return true;
        };
    std::erase_if(properties_, [&](const PropertyInfo& e) { return e.name == p.name; });
    properties_.push_back(std::move(p));
    return *this;
}

template <class T, class G>
TypeInfo& TypeInfo::Property(std::string name, G (T::*getter)() const) {
    return Property(std::move(name), getter, static_cast<void (T::*)(std::decay_t<G>)>(nullptr));
}

template <class T, class M>
TypeInfo& TypeInfo::AddField(std::string name, M T::*member, bool isPrivate) {
    using Codec = detail::FieldCodecFor<M>;
    static_assert(detail::FieldCodec<M>::supported || !requires { M::kObjectHandle; },
                  "object reference fields need engine/core/RefField.h");
    static_assert(Codec::supported, "unsupported field type");
    FieldInfo f;
    f.name = std::move(name);
    f.kind = Codec::kind;
    f.isPrivate = isPrivate;
    if constexpr (std::is_enum_v<M>) f.enumType = std::type_index(typeid(M));
    f.set = [member](void* obj, const nlohmann::json& v) { return Codec::Set(static_cast<T*>(obj)->*member, v); };
    f.get = [member](const void* obj) { return Codec::Get(static_cast<const T*>(obj)->*member); };
    f.copy = [member](void* dst, const void* src) {
        Codec::Copy(static_cast<T*>(dst)->*member, static_cast<const T*>(src)->*member);
    };
    if constexpr (Codec::holdsObjects) {
        f.objectType = Codec::ObjectType();
        f.visit = [member](void* obj, const ObjectVisitor& fn) { Codec::Visit(static_cast<T*>(obj)->*member, fn); };
    }
    if constexpr (Codec::holdsReferences)
        f.remap = [member](void* obj, const ReferenceRemap& fn) { Codec::Remap(static_cast<T*>(obj)->*member, fn); };
    if constexpr (Codec::holdsHandle)
        f.remapHandle = [member](void* obj, const HandleRemap& fn) {
            Codec::RemapHandle(static_cast<T*>(obj)->*member, fn);
        };
    for (auto& existing : fields_)
        if (existing.name == f.name) {
            existing = std::move(f);
            return *this;
        }
    fields_.push_back(std::move(f));
    return *this;
}

template <class T, class... Bases>
TypeInfo& TypeRegistry::Register(std::string name) {
    static_assert((std::is_base_of_v<Bases, T> && ...), "T must derive from every base");
    TypeInfo& info = Add(std::move(name), std::type_index(typeid(T)));
    info.bases_.clear();
    info.canCreate_ = std::is_default_constructible_v<T> && !std::is_abstract_v<T>;
    auto addBase = [&info]<class B>(B*) {
        TypeInfo::BaseEntry e{std::type_index(typeid(B)), nullptr,
                              [](void* p) -> void* { return static_cast<T*>(static_cast<B*>(p)); },
                              [](const void* p) -> const void* {
                                  return static_cast<const T*>(static_cast<const B*>(p));
                              },
                              [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); }};
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            e.create = []() -> void* { return static_cast<B*>(new T()); };
        info.bases_.push_back(e);
    };
    addBase(static_cast<T*>(nullptr));
    (addBase(static_cast<Bases*>(nullptr)), ...);
    // Components can always be made by name through GameObject::AddComponent(className).
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T> &&
                  !(std::is_same_v<Component, Bases> || ...))
        addBase(static_cast<Component*>(nullptr));
    return info;
}

template <class E>
void TypeRegistry::RegisterEnum(std::initializer_list<std::pair<std::string_view, E>> values) {
    std::vector<std::pair<std::string, int64_t>> v;
    for (auto& [n, e] : values) v.emplace_back(std::string(n), static_cast<int64_t>(e));
    AddEnum(std::type_index(typeid(E)), std::move(v));
}

template <class B>
std::unique_ptr<B> TypeRegistry::Create(std::string_view name) {
    const TypeInfo* info = Find(name);
    if (!info) {
        Debug::LogError("TypeRegistry: unknown class '" + std::string(name) + "'");
        return nullptr;
    }
    const TypeInfo::BaseEntry* e = info->FindBase(std::type_index(typeid(B)));
    if (!e) {
        Debug::LogError("TypeRegistry: class '" + info->name() + "' is not registered as " + Demangle(typeid(B).name()));
        return nullptr;
    }
    if (!e->create) {
        Debug::LogError("TypeRegistry: class '" + info->name() + "' cannot be created by name");
        return nullptr;
    }
    return std::unique_ptr<B>(static_cast<B*>(e->create()));
}

template <class B>
void* TypeRegistry::ToDerived(const TypeInfo& info, B& object) {
    const TypeInfo::BaseEntry* e = info.FindBase(std::type_index(typeid(B)));
    return e ? e->toDerived(const_cast<std::remove_const_t<B>*>(&object)) : nullptr;
}

template <class B>
bool TypeRegistry::SetField(B& object, std::string_view field, const nlohmann::json& value) {
    const TypeInfo* info = TypeOf(object);
    if (!info) {
        Debug::LogError("TypeRegistry: " + Demangle(typeid(object).name()) + " is not registered");
        return false;
    }
    void* p = ToDerived(*info, object);
    if (!p) {
        Debug::LogWarning("TypeRegistry: " + info->name() + " has no field '" + std::string(field) + "'");
        return false;
    }
    return SetField(*info, p, field, value);
}

template <class B>
int TypeRegistry::ApplyFields(B& object, const nlohmann::json& fields) {
    if (!fields.is_object()) {
        if (!fields.is_null()) Debug::LogError("TypeRegistry: fields must be a JSON object");
        return 0;
    }
    auto [info, p] = Resolve(object);
    if (!info) {
        int n = 0;  // logged per field, as before
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (SetField(object, it.key(), it.value())) ++n;
        return n;
    }
    return ApplyFields(*info, p, fields);
}

template <class B>
nlohmann::json TypeRegistry::GetField(const B& object, std::string_view field) {
    const TypeInfo* info = TypeOf(object);
    if (!info) return nullptr;
    const TypeInfo::BaseEntry* e = info->FindBase(std::type_index(typeid(B)));
    if (!e) return nullptr;
    void* p = const_cast<void*>(e->toDerivedConst(&object));
    const FieldInfo* f = info->FindFieldInChain(field, p);
    if (!f) return nullptr;
    return f->get(p);
}

template <class B>
std::pair<const TypeInfo*, void*> TypeRegistry::Resolve(B& object) {
    const TypeInfo* info = TypeOf(object);
    if (!info) return {nullptr, nullptr};
    void* p = ToDerived(*info, object);
    return p ? std::pair<const TypeInfo*, void*>{info, p} : std::pair<const TypeInfo*, void*>{nullptr, nullptr};
}

template <class B>
std::unique_ptr<B> TypeRegistry::CreateFromJson(const nlohmann::json& data) {
    auto type = data.is_object() ? data.find("type") : data.end();
    if (!data.is_object() || type == data.end() || !type->is_string()) {
        Debug::LogError("TypeRegistry: an object needs a \"type\": " + data.dump());
        return nullptr;
    }
    std::unique_ptr<B> object = Create<B>(type->get_ref<const std::string&>());
    if (!object) return nullptr;
    auto [info, p] = Resolve(*object);
    if (info) detail::ApplyObjectFields(*info, p, data);
    return object;
}

template <class B>
std::unique_ptr<B> TypeRegistry::Clone(const B& source) {
    auto [info, src] = Resolve(const_cast<B&>(source));
    if (!info) {
        Debug::LogError("TypeRegistry: cannot copy an unregistered " + Demangle(typeid(source).name()));
        return nullptr;
    }
    std::unique_ptr<B> copy = Create<B>(info->name());
    if (!copy) return nullptr;
    auto [copyInfo, dst] = Resolve(*copy);
    if (copyInfo == info) CopyFields(*info, dst, src);
    return copy;
}

}  // namespace engine
