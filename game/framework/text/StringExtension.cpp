#include "framework/text/StringExtension.h"

#include <typeindex>

#include "framework/text/ParseBinder.h"

namespace KoExtension {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::type_index TypeOfKind(engine::FieldKind kind) {
    using engine::FieldKind;
    switch (kind) {
    case FieldKind::Int: return typeid(std::int32_t);
    case FieldKind::Int64: return typeid(std::int64_t);
    case FieldKind::Float: return typeid(float);
    case FieldKind::Double: return typeid(double);
    case FieldKind::Bool: return typeid(bool);
    case FieldKind::Vector3: return typeid(engine::Vector3);
    case FieldKind::Vector2: return typeid(engine::Vector2);
    case FieldKind::Vector2Int: return typeid(engine::Vector2Int);
    case FieldKind::Vector4: return typeid(engine::Vector4);
    case FieldKind::Color: return typeid(engine::Color);
    default: return typeid(void);
    }
}

} // namespace

std::string_view StringExtension::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string> StringExtension::ParseList(std::string_view text, char separator) {
    std::vector<std::string> list;
    if (text.empty()) return list;
    const std::string_view t = Trim(text);
    size_t start = 0;
    for (;;) {
        const size_t cut = t.find(separator, start);
        const std::string_view part = t.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
        if (!part.empty()) list.emplace_back(Trim(part));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return list;
}

nlohmann::json StringExtension::ParseValue(std::string_view text, engine::FieldKind kind) {
    using engine::FieldKind;
    auto list = [text](FieldKind element) {
        nlohmann::json a = nlohmann::json::array();
        for (const std::string& part : ParseList(text, LIST_SPRITER)) a.push_back(ParseValue(part, element));
        return a;
    };
    switch (kind) {
    case FieldKind::String: return std::string(text);
    case FieldKind::Enum: {
        const std::string_view t = Trim(text);
        try {
            return XmlTypes::ParseBinder::ParseLong(t);
        } catch (const ParseError&) {
            return std::string(t);
        }
    }
    case FieldKind::IntList: return list(FieldKind::Int);
    case FieldKind::FloatList: return list(FieldKind::Float);
    case FieldKind::BoolList: return list(FieldKind::Bool);
    case FieldKind::StringList: return list(FieldKind::String);
    case FieldKind::Vector3List: {
        // 3-vectors hold commas themselves, so their list is separated by '#'.
        nlohmann::json a = nlohmann::json::array();
        for (const std::string& part : ParseList(text, '#')) a.push_back(ParseValue(part, FieldKind::Vector3));
        return a;
    }
    default: break;
    }
    const XmlTypes::ParseBinder::ParseFunc* parse = XmlTypes::ParseBinder::ParseMethod(TypeOfKind(kind));
    return parse ? (*parse)(text) : nlohmann::json();
}

} // namespace KoExtension
