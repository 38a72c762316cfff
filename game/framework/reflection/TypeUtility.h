#pragma once
// Registered classes by simple name, subclasses of a class, enum values by name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "framework/text/StringExtension.h" // ParseError

namespace KoExtension {

class TypeUtility {
public:
    // Every registered class that derives from base (base itself excluded), in registration
    // order; computed once per base.
    static std::vector<const engine::TypeInfo*> GetSubTypes(std::type_index base);
    static std::vector<std::string> GetSubTypeNames(std::type_index base);
    // The first subclass of that simple name; null (warned) when none.
    static const engine::TypeInfo* GetSubTypeByName(std::type_index base, std::string_view name);

    template <class B>
    static std::unique_ptr<B> GetSubInstanceByName(std::string_view name) {
        const engine::TypeInfo* type = GetSubTypeByName(typeid(B), name);
        if (!type) return nullptr;
        return engine::TypeRegistry::Create<B>(type->name());
    }

    static std::string GetSoleName(const engine::TypeInfo& type) { return type.shortName(); }

    // The value of the enum member of that name, case ignored; an unknown name is logged and
    // throws ParseError.
    template <class E>
    static std::int32_t GetValueByName(std::string_view name) {
        return GetValueByName(typeid(E), name);
    }
    static std::int32_t GetValueByName(std::type_index enumType, std::string_view name);

    // The kind of the class's field of that name.
    static std::optional<engine::FieldKind> GetMemberType(const engine::TypeInfo& type, std::string_view name);

    // The first class of that simple name (cached once found); null when none.
    static const engine::TypeInfo* GetType(std::string_view simpleName);
    static std::vector<const engine::TypeInfo*> GetTypeByName(std::string_view simpleName);
};

} // namespace KoExtension
