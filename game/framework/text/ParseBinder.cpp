#include "framework/text/ParseBinder.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/base/Debug.h"
#include "framework/text/StringExtension.h"
#include "framework/text/TextFormat.h"

namespace XmlTypes {

namespace {

using KoExtension::ParseError;

std::unordered_map<std::type_index, ParseBinder::ParseFunc>& Cache() {
    static std::unordered_map<std::type_index, ParseBinder::ParseFunc> cache = [] {
        std::unordered_map<std::type_index, ParseBinder::ParseFunc> c;
        c[typeid(engine::Vector3)] = [](std::string_view t) {
            const engine::Vector3 v = ParseBinder::ParseVector3(t);
            return nlohmann::json::array({v.x, v.y, v.z});
        };
        c[typeid(bool)] = [](std::string_view t) { return nlohmann::json(ParseBinder::ParseBool(t)); };
        c[typeid(std::int32_t)] = [](std::string_view t) { return nlohmann::json(ParseBinder::ParseInt(t)); };
        c[typeid(std::int64_t)] = [](std::string_view t) { return nlohmann::json(ParseBinder::ParseLong(t)); };
        c[typeid(float)] = [](std::string_view t) { return nlohmann::json(ParseBinder::ParseFloat(t)); };
        c[typeid(double)] = [](std::string_view t) { return nlohmann::json(ParseBinder::ParseDouble(t)); };
        return c;
    }();
    return cache;
}

[[noreturn]] void Reject(std::string_view text, const char* what) {
    throw ParseError(std::string("'") + std::string(text) + "' is not " + what);
}

template <class I>
I ParseInteger(std::string_view text, const char* what) {
    std::string_view t = KoExtension::StringExtension::Trim(text);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-') Reject(text, what);
    }
    if (t.empty() || t.front() == '+') Reject(text, what);
    I value{};
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec == std::errc::result_out_of_range) throw ParseError("'" + std::string(text) + "' is out of range");
    if (ec != std::errc() || end != t.data() + t.size()) Reject(text, what);
    return value;
}

template <class F>
F ParseReal(std::string_view text) {
    std::string_view t = KoExtension::StringExtension::Trim(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t == "Infinity" || t == "∞") return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    if (t == "NaN" && !negative) return std::numeric_limits<F>::quiet_NaN();
    // from_chars would take "inf" and "nan" in any case; the invariant culture does not.
    if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t.front())) || t.front() == '.')) Reject(text, "a number");
    F value{};
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range && end == t.data() + t.size()) {
        // A negative exponent underflows to zero; anything else is too large for the type.
        const size_t e = t.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < t.size() && t[e + 1] == '-') return negative ? -F(0) : F(0);
        throw ParseError("'" + std::string(text) + "' is out of range");
    }
    if (ec != std::errc() || end != t.data() + t.size()) Reject(text, "a number");
    return negative ? -value : value;
}

} // namespace

const ParseBinder::ParseFunc* ParseBinder::ParseMethod(std::type_index type) {
    auto& cache = Cache();
    auto it = cache.find(type);
    return it == cache.end() ? nullptr : &it->second;
}

void ParseBinder::Register(std::type_index type, ParseFunc parse) { Cache()[type] = std::move(parse); }

bool ParseBinder::ParseBool(std::string_view text) { return text != "0"; }

engine::Vector3 ParseBinder::ParseVector3(std::string_view text) {
    if (text == "0") return engine::Vector3{};
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t cut = text.find(sp_vector3, start);
        parts.push_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    if (parts.size() != 3) {
        engine::Debug::LogError(TextFormat::Format("parse to Vector3 error {0}", std::string(text)));
        return engine::Vector3{};
    }
    return engine::Vector3{ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])};
}

std::int32_t ParseBinder::ParseInt(std::string_view text) { return ParseInteger<std::int32_t>(text, "an int32"); }
std::int64_t ParseBinder::ParseLong(std::string_view text) { return ParseInteger<std::int64_t>(text, "an int64"); }
float ParseBinder::ParseFloat(std::string_view text) { return ParseReal<float>(text); }
double ParseBinder::ParseDouble(std::string_view text) { return ParseReal<double>(text); }

} // namespace XmlTypes
