#include "framework/reflection/ObjectExtension.h"

#include <algorithm>
#include <cctype>

namespace KoExtension {

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

const std::string* FindText(const TextMap& map, std::string_view key) {
    for (const auto& [k, v] : map)
        if (k == key) return &v;
    return nullptr;
}

void SetText(TextMap& map, std::string key, std::string value) {
    for (auto& [k, v] : map)
        if (k == key) {
            v = std::move(value);
            return;
        }
    map.emplace_back(std::move(key), std::move(value));
}

const engine::FieldInfo* ObjectExtension::FindMember(const engine::TypeInfo& type, std::string_view name, BindingFlags flags) {
    if (const engine::FieldInfo* exact = type.FindField(name)) return exact;
    if (!HasFlag(flags, BindingFlags::IgnoreCase)) return nullptr;
    for (const engine::FieldInfo& f : type.fields())
        if (SameIgnoringCase(f.name, name)) return &f;
    return nullptr;
}

} // namespace KoExtension
