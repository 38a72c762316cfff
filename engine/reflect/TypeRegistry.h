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
// and std::vector of int, float, bool, string, Vector3.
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

#include "engine/base/Color.h"
#include "engine/base/Debug.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"

namespace engine {

class Component;

enum class FieldKind {
    Int, Int64, Float, Double, Bool, String, Enum,
    Vector2, Vector2Int, Vector3, Vector4, Color,
    IntList, FloatList, BoolList, StringList, Vector3List
};

struct FieldInfo {
    std::string name;
    FieldKind kind;
    // The enum type of an Enum field (void otherwise), for its value names.
    std::type_index enumType = std::type_index(typeid(void));
    // `object` points at the registered class (not a base).
    std::function<bool(void* object, const nlohmann::json& value)> set;
    std::function<nlohmann::json(const void* object)> get;
};

class TypeInfo {
public:
    const std::string& name() const { return name_; }
    const std::string& shortName() const { return shortName_; }
    std::type_index type() const { return type_; }
    bool canCreate() const { return canCreate_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    // Registered as creatable or convertible to `base` (the class itself included).
    bool IsA(std::type_index base) const { return FindBase(base) != nullptr; }

    template <class T, class M>
    TypeInfo& Field(std::string name, M T::*member);

private:
    friend class TypeRegistry;
    struct BaseEntry {
        std::type_index base;
        void* (*create)();           // new object as a pointer to `base`
        void* (*toDerived)(void*);   // pointer to `base` -> pointer to the registered class
        const void* (*toDerivedConst)(const void*);
    };
    TypeInfo(std::string name, std::type_index type);
    const BaseEntry* FindBase(std::type_index base) const;

    std::string name_;
    std::string shortName_;
    std::type_index type_;
    bool canCreate_ = false;
    std::vector<BaseEntry> bases_;
    std::vector<FieldInfo> fields_;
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

private:
    static const TypeInfo* FindByType(std::type_index type);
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
#undef MK_FIELD_CODEC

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
using CodecFor = std::conditional_t<std::is_enum_v<M>, EnumCodec<M>, FieldCodec<M>>;

}  // namespace detail

template <class T, class M>
TypeInfo& TypeInfo::Field(std::string name, M T::*member) {
    using Codec = detail::CodecFor<M>;
    static_assert(Codec::supported, "unsupported field type");
    FieldInfo f;
    f.name = std::move(name);
    f.kind = Codec::kind;
    if constexpr (std::is_enum_v<M>) f.enumType = std::type_index(typeid(M));
    f.set = [member](void* obj, const nlohmann::json& v) { return Codec::Set(static_cast<T*>(obj)->*member, v); };
    f.get = [member](const void* obj) { return Codec::Get(static_cast<const T*>(obj)->*member); };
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
                              }};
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
    const FieldInfo* f = info->FindField(field);
    void* p = ToDerived(*info, object);
    if (!f || !p) {
        Debug::LogWarning("TypeRegistry: " + info->name() + " has no field '" + std::string(field) + "'");
        return false;
    }
    if (!f->set(p, value)) {
        Debug::LogError("TypeRegistry: bad value for " + info->name() + "." + f->name + ": " + value.dump());
        return false;
    }
    return true;
}

template <class B>
int TypeRegistry::ApplyFields(B& object, const nlohmann::json& fields) {
    if (!fields.is_object()) {
        if (!fields.is_null()) Debug::LogError("TypeRegistry: fields must be a JSON object");
        return 0;
    }
    int n = 0;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (SetField(object, it.key(), it.value())) ++n;
    return n;
}

template <class B>
nlohmann::json TypeRegistry::GetField(const B& object, std::string_view field) {
    const TypeInfo* info = TypeOf(object);
    if (!info) return nullptr;
    const FieldInfo* f = info->FindField(field);
    const TypeInfo::BaseEntry* e = info->FindBase(std::type_index(typeid(B)));
    if (!f || !e) return nullptr;
    return f->get(e->toDerivedConst(&object));
}

}  // namespace engine
