#pragma once
// Field and class listings over the type registry. The registry knows public instance fields
// only (no properties, methods or private members), so the listings are of those fields.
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
    // The registered fields of a class, cached; empty for an unregistered class.
    static const std::vector<engine::FieldInfo>& GetPublicFields(std::type_index type);
    static std::vector<std::string> GetFieldNames(std::type_index type);
};

} // namespace EngineExtension
