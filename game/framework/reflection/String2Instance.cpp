#include "framework/reflection/String2Instance.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "framework/text/ParseBinder.h"

namespace XmlTypes {

namespace {

using KoExtension::ParseError;
using KoExtension::StringExtension;

// The platform's general conversion of a text to a list element.
nlohmann::json ConvertElement(std::string_view part, engine::FieldKind kind) {
    switch (kind) {
    case engine::FieldKind::IntList: return ParseBinder::ParseInt(part);
    case engine::FieldKind::FloatList: return ParseBinder::ParseFloat(part);
    case engine::FieldKind::BoolList: {
        std::string t(StringExtension::Trim(part));
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
        if (t == "true") return true;
        if (t == "false") return false;
        throw ParseError("'" + std::string(part) + "' is not a bool");
    }
    default: return std::string(part);
    }
}

} // namespace

std::optional<nlohmann::json> String2Instance::Convert(const engine::FieldInfo& field, std::string_view text) {
    using engine::FieldKind;
    switch (field.kind) {
    case FieldKind::String: return std::string(text);
    case FieldKind::Bool: return ParseBinder::ParseInt(text) != 0;
    case FieldKind::Enum: {
        const auto* names = engine::TypeRegistry::EnumNames(field.enumType);
        const std::string enumName = engine::TypeRegistry::Demangle(field.enumType.name());
        if (names) {
            for (const auto& [n, v] : *names)
                if (n == text) return v;
            const std::string_view t = StringExtension::Trim(text);
            const bool numeric = !t.empty() && (std::isdigit(static_cast<unsigned char>(t.front())) || t.front() == '-' || t.front() == '+');
            if (numeric) {
                const std::int64_t x = ParseBinder::ParseLong(t);
                for (const auto& [n, v] : *names)
                    if (v == x) return v;
            }
        }
        engine::Debug::LogError(TextFormat::Format("枚举{0} 没有值{1}", enumName, text));
        return std::nullopt;
    }
    case FieldKind::Vector3List: {
        nlohmann::json list = nlohmann::json::array();
        size_t start = 0;
        for (;;) {
            const size_t cut = text.find('#', start);
            const std::string_view part = StringExtension::Trim(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
            if (!part.empty() && part != "0") {
                std::vector<std::string_view> pieces;
                for (size_t p = 0;;) {
                    const size_t c = part.find(',', p);
                    pieces.push_back(part.substr(p, c == std::string_view::npos ? std::string_view::npos : c - p));
                    if (c == std::string_view::npos) break;
                    p = c + 1;
                }
                if (pieces.size() >= 3) {
                    nlohmann::json v = nlohmann::json::array();
                    for (int i = 0; i < 3; ++i) {
                        float f = 0; // a piece that is no number counts as 0
                        try {
                            f = ParseBinder::ParseFloat(pieces[static_cast<size_t>(i)]);
                        } catch (const ParseError&) {
                        }
                        v.push_back(f);
                    }
                    list.push_back(std::move(v));
                }
            }
            if (cut == std::string_view::npos) break;
            start = cut + 1;
        }
        return list;
    }
    case FieldKind::IntList:
    case FieldKind::FloatList:
    case FieldKind::BoolList:
    case FieldKind::StringList: {
        nlohmann::json list = nlohmann::json::array();
        size_t start = 0;
        for (;;) {
            const size_t cut = text.find(',', start);
            const std::string_view part = text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
            const std::string_view trimmed = StringExtension::Trim(part);
            if (!trimmed.empty() && trimmed != "0") list.push_back(ConvertElement(part, field.kind));
            if (cut == std::string_view::npos) break;
            start = cut + 1;
        }
        return list;
    }
    default: break;
    }
    const nlohmann::json value = StringExtension::ParseValue(text, field.kind);
    if (value.is_null()) {
        engine::Debug::LogError(TextFormat::Format("no method {0}", parseFunc));
        return std::nullopt;
    }
    return value;
}

} // namespace XmlTypes
