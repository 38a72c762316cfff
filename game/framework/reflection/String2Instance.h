#pragma once
// Objects of registered classes built from name -> text tables, with the conversions of the
// older XML data: bools as numbers, enums by exact name, lists without empty or "0" parts.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/reflection/ObjectExtension.h"
#include "framework/text/TextFormat.h"

namespace XmlTypes {

class String2Instance {
public:
    static constexpr KoExtension::BindingFlags flags = KoExtension::BindingFlags::Public | KoExtension::BindingFlags::Instance |
                                                       KoExtension::BindingFlags::Static | KoExtension::BindingFlags::IgnoreCase;
    static constexpr const char* parseFunc = "Parse";

    // A new object of the named class with every pair set in order; null (logged) when the
    // class is unknown or not a B. A text that does not fit throws after logging.
    template <class B>
    static std::unique_ptr<B> Table2Instance(std::string_view className, const KoExtension::TextMap& map) {
        std::unique_ptr<B> object = engine::TypeRegistry::Create<B>(className);
        if (!object) return nullptr;
        for (const auto& [name, text] : map) Set(*object, name, text, flags);
        return object;
    }

    // 1 when the field was handled, -1 (warned) when it does not exist or the text is empty.
    template <class B>
    static int Set(B& object, std::string_view name, std::string_view text, KoExtension::BindingFlags flags) {
        const engine::TypeInfo* type = engine::TypeRegistry::TypeOf(object);
        const engine::FieldInfo* field = type ? KoExtension::ObjectExtension::FindMember(*type, name, flags) : nullptr;
        const std::string className = type ? type->name() : engine::TypeRegistry::Demangle(typeid(object).name());
        if (!field) {
            engine::Debug::LogWarning(TextFormat::Format("Property [{0}] function not exist in class {1}", name, className));
            return -1;
        }
        if (text.empty()) {
            engine::Debug::LogWarning(TextFormat::Format("key = {0} value = {1} is null叫策划填写配置", name, className));
            return -1;
        }
        try {
            const std::optional<nlohmann::json> value = Convert(*field, text);
            if (value && !engine::TypeRegistry::SetField(object, field->name, *value))
                throw KoExtension::ParseError("'" + std::string(text) + "' does not fit " + field->name);
        } catch (const std::exception& e) {
            engine::Debug::LogError(TextFormat::Format("set {0} = {1} failed: {2}", name, text, e.what()));
            throw;
        }
        return 1;
    }

private:
    // The value to set, or nothing (with the error logged) when nothing is to be set.
    static std::optional<nlohmann::json> Convert(const engine::FieldInfo& field, std::string_view text);
};

} // namespace XmlTypes
