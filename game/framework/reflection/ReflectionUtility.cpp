#include "framework/reflection/ReflectionUtility.h"

#include <map>
#include <unordered_map>

#include "engine/core/Component.h"

namespace EngineExtension {

namespace {

using FieldList = std::vector<engine::FieldInfo>;

// Copies, so a registry that is cleared or re-registered cannot leave them dangling.
struct Caches {
    std::unordered_map<std::type_index, FieldList> publicFields;
    std::map<std::pair<std::type_index, bool>, FieldList> serialize;
    std::map<std::pair<std::type_index, bool>, FieldList> serializePrivate;
};

Caches& C() {
    static Caches c;
    return c;
}

// Fields of a class, then (when asked) of its registered bases, that pass the filter.
FieldList Collect(std::type_index type, bool includeBase, bool (*keep)(const engine::FieldInfo&)) {
    FieldList out;
    int depth = 0;
    for (const engine::TypeInfo* t = engine::TypeRegistry::FindByType(type); t && depth < 64; ++depth) {
        for (const engine::FieldInfo& f : t->fields())
            if (keep(f)) out.push_back(f);
        if (!includeBase) break;
        t = t->base();
    }
    return out;
}

const FieldList& Cached(std::map<std::pair<std::type_index, bool>, FieldList>& cache, std::type_index type,
                        bool includeBase, bool (*keep)(const engine::FieldInfo&)) {
    auto key = std::make_pair(type, includeBase);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    return cache.emplace(key, Collect(type, includeBase, keep)).first->second;
}

bool Any(const engine::FieldInfo&) { return true; }
bool Public(const engine::FieldInfo& f) { return !f.isPrivate; }
bool Private(const engine::FieldInfo& f) { return f.isPrivate; }

std::vector<std::string> Names(const FieldList& fields) {
    std::vector<std::string> names;
    for (const engine::FieldInfo& f : fields) names.push_back(f.name);
    return names;
}

} // namespace

// The public-field listing survives: callers may hold references into it.
void ReflectionUtility::Clear() {
    C().serialize.clear();
    C().serializePrivate.clear();
}

std::vector<std::string> ReflectionUtility::GetAllComponentNames() {
    std::vector<std::string> names;
    for (const engine::TypeInfo* t : engine::TypeRegistry::All())
        if (t->type() != std::type_index(typeid(engine::Component)) && t->IsA(typeid(engine::Component)))
            names.push_back(t->name());
    return names;
}

const std::vector<engine::FieldInfo>& ReflectionUtility::GetPublicFields(std::type_index type) {
    auto& map = C().publicFields;
    auto it = map.find(type);
    if (it != map.end()) return it->second;
    return map.emplace(type, Collect(type, false, &Public)).first->second;
}

std::vector<std::string> ReflectionUtility::GetFieldNames(std::type_index type) {
    return Names(Collect(type, true, &Public));
}

const std::vector<engine::FieldInfo>& ReflectionUtility::GetSerializeFields(std::type_index type, bool includeBase) {
    return Cached(C().serialize, type, includeBase, &Any);
}

const std::vector<engine::FieldInfo>& ReflectionUtility::GetSerializePrivateFields(std::type_index type,
                                                                                   bool includeBase) {
    return Cached(C().serializePrivate, type, includeBase, &Private);
}

std::vector<std::string> ReflectionUtility::GetPropertyNames(std::type_index type, bool requireWrite) {
    (void)requireWrite;
    std::vector<std::string> names;
    if (const engine::TypeInfo* t = engine::TypeRegistry::FindByType(type))
        for (const engine::PropertyInfo& p : t->properties()) names.push_back(p.name);
    return names;
}

std::vector<std::string> ReflectionUtility::GetPropertyAndFieldNames(std::type_index type, bool requireWrite) {
    std::vector<std::string> names = GetPropertyNames(type, requireWrite);
    for (std::string& n : GetFieldNames(type)) names.push_back(std::move(n));
    return names;
}

std::vector<std::string> ReflectionUtility::GetMethodNames(std::type_index type) {
    std::vector<std::string> names;
    if (const engine::TypeInfo* t = engine::TypeRegistry::FindByType(type))
        for (const engine::MethodInfo& m : t->methods()) names.push_back(m.name);
    return names;
}

bool ReflectionUtility::IsSubclassOf(std::type_index type, std::type_index base) {
    if (type == base) return false;
    int depth = 0;
    for (const engine::TypeInfo* t = engine::TypeRegistry::FindByType(type); t && depth < 64; ++depth, t = t->base())
        if (t->IsA(base)) return true;
    return false;
}

} // namespace EngineExtension
