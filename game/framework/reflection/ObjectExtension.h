#pragma once
// Sets the registered fields of an object from texts, by field name.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/text/StringExtension.h"
#include "framework/text/TextFormat.h"

namespace KoExtension {

// Member look-up options; the registry holds public instance fields only, so only IgnoreCase
// changes a look-up.
enum class BindingFlags : unsigned {
    Default = 0,
    IgnoreCase = 1,
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
};
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(BindingFlags set, BindingFlags flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// Name -> text pairs in the order they were read (a record of a text configuration file).
using TextMap = std::vector<std::pair<std::string, std::string>>;
// The text under a key; null when absent.
const std::string* FindText(const TextMap& map, std::string_view key);
// Replaces the text under a key or appends the pair.
void SetText(TextMap& map, std::string key, std::string value);

class ObjectExtension {
public:
    static constexpr BindingFlags default_flags = BindingFlags::Public | BindingFlags::Instance | BindingFlags::IgnoreCase;

    // A field of a registered type by name under the flags; null when none.
    static const engine::FieldInfo* FindMember(const engine::TypeInfo& type, std::string_view name, BindingFlags flags);

    // Sets the field to the parsed text; nothing when the object has no such field or the text
    // has no parsed form. A text that does not fit throws ParseError.
    template <class B>
    static void SetProperty(B& object, std::string_view name, std::string_view text, BindingFlags flags) {
        const engine::TypeInfo* type = engine::TypeRegistry::TypeOf(object);
        if (!type) return;
        const engine::FieldInfo* field = FindMember(*type, name, flags);
        if (!field) return;
        const nlohmann::json value = StringExtension::ParseValue(text, field->kind);
        if (value.is_null()) return;
        if (!engine::TypeRegistry::SetField(object, field->name, value))
            throw ParseError("'" + std::string(text) + "' does not fit " + field->name);
    }

    // SetProperty for every pair in order; a failure is logged with the record's "id" and
    // thrown again.
    template <class B>
    static void SetValue(B& object, const TextMap& map) {
        for (const auto& [name, text] : map) {
            try {
                SetProperty(object, name, text, default_flags);
            } catch (const std::exception&) {
                const std::string* id = FindText(map, "id");
                engine::Debug::LogError(TextFormat::Format("读取配置失败 class = {0},id = {3},key = {1},value = {2}",
                                                           engine::TypeRegistry::ClassName(object), name, text,
                                                           id ? *id : std::string()));
                throw;
            }
        }
    }
};

} // namespace KoExtension
