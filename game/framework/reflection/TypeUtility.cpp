/*
 * Answers questions about registered classes and enums by walking the type registry. Subclass
 * lists and simple-name lookups are remembered in two static maps as full names, and each use
 * turns those names back into registry entries with Find. GetSubTypes is the base of the other
 * subclass queries, so they share its cached list. The maps have no lock.
 */
#include "framework/reflection/TypeUtility.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>

#include "engine/base/Debug.h"
#include "framework/text/StringExtension.h"
#include "framework/text/TextFormat.h"

namespace KoExtension {

namespace {

// The caches keep full names, not registry pointers, so a cleared registry cannot leave them
// dangling.
std::unordered_map<std::type_index, std::vector<std::string>>& SubTypesMap() {
    static std::unordered_map<std::type_index, std::vector<std::string>> map;
    return map;
}

// std::less<> lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& TypeLookup() {
    static std::map<std::string, std::string, std::less<>> map;
    return map;
}

// Used for the text of warnings. When the registry does not know the demangled name, that name
// itself is shortened.
std::string SimpleName(std::type_index type) {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Find(engine::TypeRegistry::Demangle(type.name())))
        return info->shortName();
    return std::string(engine::TypeRegistry::ShortName(engine::TypeRegistry::Demangle(type.name())));
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// The first call for a base fixes its list, even an empty one, so its subclasses must be
// registered before then.
std::vector<const engine::TypeInfo*> TypeUtility::GetSubTypes(std::type_index base) {
    auto& map = SubTypesMap();
    auto it = map.find(base);
    if (it == map.end()) {
        std::vector<std::string> names;
        for (const engine::TypeInfo* t : engine::TypeRegistry::All())
            if (t->type() != base && t->IsA(base)) names.push_back(t->name());
        it = map.emplace(base, std::move(names)).first;
    }
    std::vector<const engine::TypeInfo*> subs;
    for (const std::string& n : it->second)
        if (const engine::TypeInfo* t = engine::TypeRegistry::Find(n)) subs.push_back(t);
    return subs;
}

std::vector<std::string> TypeUtility::GetSubTypeNames(std::type_index base) {
    std::vector<std::string> names;
    for (const engine::TypeInfo* t : GetSubTypes(base)) names.push_back(t->shortName());
    return names;
}

// Case matters here, unlike in GetValueByName, and the first match in registration order wins.
const engine::TypeInfo* TypeUtility::GetSubTypeByName(std::type_index base, std::string_view name) {
    for (const engine::TypeInfo* t : GetSubTypes(base))
        if (t->shortName() == name) return t;
    engine::Debug::LogWarning(TextFormat::Format("not find the sub class[{0}] in [{1}]", name, SimpleName(base)));
    return nullptr;
}

std::int32_t TypeUtility::GetValueByName(std::type_index enumType, std::string_view name) {
    // An enum that was never registered has no names and ends in the same error and throw as an
    // unknown member.
    if (const auto* names = engine::TypeRegistry::EnumNames(enumType))
        for (const auto& [n, v] : *names)
            if (SameIgnoringCase(n, name)) return static_cast<std::int32_t>(v);
    const std::string full = engine::TypeRegistry::Demangle(enumType.name());
    engine::Debug::LogError(TextFormat::Format("node find {0} in class {1}", name, full));
    throw ParseError("no member '" + std::string(name) + "' in " + full);
}

// Empty when the class has no such field; nothing is logged.
std::optional<engine::FieldKind> TypeUtility::GetMemberType(const engine::TypeInfo& type, std::string_view name) {
    if (const engine::FieldInfo* f = type.FindField(name)) return f->kind;
    return std::nullopt;
}

const engine::TypeInfo* TypeUtility::GetType(std::string_view simpleName) {
    auto& lookup = TypeLookup();
    // A cached name that no longer resolves falls through to the scan, which then overwrites the
    // entry.
    if (auto it = lookup.find(simpleName); it != lookup.end())
        if (const engine::TypeInfo* t = engine::TypeRegistry::Find(it->second)) return t;
    for (const engine::TypeInfo* t : engine::TypeRegistry::All())
        if (t->shortName() == simpleName) {
            // Only hits are stored, so a name that failed once is found as soon as its class is
            // registered.
            lookup[std::string(simpleName)] = t->name();
            return t;
        }
    return nullptr;
}

// Returns every class that shares the simple name, in registration order, where GetType stops at
// the first. Nothing is cached.
std::vector<const engine::TypeInfo*> TypeUtility::GetTypeByName(std::string_view simpleName) {
    std::vector<const engine::TypeInfo*> out;
    for (const engine::TypeInfo* t : engine::TypeRegistry::All())
        if (t->shortName() == simpleName) out.push_back(t);
    return out;
}

} // namespace KoExtension
