#pragma once
// Text parsers by value type, for the text-parsing helpers. Holds the "Parse" of the built-in
// value types (int32, int64, float, double), plus the framework's own parsers for bool and
// 3-vectors. A game class with its own text form adds a parser with Register.
//
// Parsed values come back in the form the type registry's field setters take (JSON). A text a
// parser rejects throws KoExtension::ParseError.
#include <cstdint>
#include <functional>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/base/Vector3.h"

namespace XmlTypes {

class ParseBinder {
public:
    using ParseFunc = std::function<nlohmann::json(std::string_view text)>;

    static constexpr char sp_vector3 = ',';

    // The parser of a type; null when it has none.
    static const ParseFunc* ParseMethod(std::type_index type);
    static void Register(std::type_index type, ParseFunc parse);

    // True unless the text is exactly "0".
    static bool ParseBool(std::string_view text);
    // "0" is the zero vector; else exactly three numbers separated by ','. Another count logs
    // and gives the zero vector; a part that is no number throws.
    static engine::Vector3 ParseVector3(std::string_view text);

    // The built-in numbers' parsers: surrounding white space and a sign allowed, invariant
    // culture, out of range or not a number throws.
    static std::int32_t ParseInt(std::string_view text);
    static std::int64_t ParseLong(std::string_view text);
    static float ParseFloat(std::string_view text);
    static double ParseDouble(std::string_view text);
};

} // namespace XmlTypes
