#include "framework/reflection/ReflectionUtility.h"

#include <unordered_map>

#include "engine/core/Component.h"

namespace EngineExtension {

namespace {
// Copies, so a registry that is cleared or re-registered cannot leave them dangling.
std::unordered_map<std::type_index, std::vector<engine::FieldInfo>>& FieldInfoLookup() {
    static std::unordered_map<std::type_index, std::vector<engine::FieldInfo>> map;
    return map;
}
} // namespace

void ReflectionUtility::Clear() { FieldInfoLookup().clear(); }

std::vector<std::string> ReflectionUtility::GetAllComponentNames() {
    std::vector<std::string> names;
    for (const engine::TypeInfo* t : engine::TypeRegistry::All())
        if (t->type() != std::type_index(typeid(engine::Component)) && t->IsA(typeid(engine::Component)))
            names.push_back(t->name());
    return names;
}

const std::vector<engine::FieldInfo>& ReflectionUtility::GetPublicFields(std::type_index type) {
    auto& map = FieldInfoLookup();
    auto it = map.find(type);
    if (it != map.end()) return it->second;
    std::vector<engine::FieldInfo> fields;
    for (const engine::TypeInfo* t : engine::TypeRegistry::All())
        if (t->type() == type) fields = t->fields();
    return map.emplace(type, std::move(fields)).first->second;
}

std::vector<std::string> ReflectionUtility::GetFieldNames(std::type_index type) {
    std::vector<std::string> names;
    for (const engine::FieldInfo& f : GetPublicFields(type)) names.push_back(f.name);
    return names;
}

} // namespace EngineExtension
