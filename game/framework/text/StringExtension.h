#pragma once
// Texts to typed values: lists split at a separator, and values of the type registry's field
// kinds. A text that does not parse throws ParseError; callers that read data files catch it,
// log it and skip the value.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/TypeRegistry.h"

namespace KoExtension {

class ParseError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class StringExtension {
public:
    static constexpr char LIST_SPRITER = ',';

    // The trimmed text split at the separator; each part that is not empty before trimming is
    // added trimmed. Empty text gives an empty list.
    static std::vector<std::string> ParseList(std::string_view text, char separator = LIST_SPRITER);

    // The text as a value of a field kind, in the registry's value form; null when the kind has
    // no parser (vectors other than 3-vectors, colours). Lists parse every part of ParseList.
    // Lists of 3-vectors are separated by '#'. Enums give their name (or number) for the
    // registry to resolve.
    static nlohmann::json ParseValue(std::string_view text, engine::FieldKind kind);

    // The text as a T; nothing when T has no parser.
    template <class T>
    static std::optional<T> ParseValue(std::string_view text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else {
            using Codec = engine::detail::CodecFor<T>;
            static_assert(Codec::supported, "no text form for this type");
            const nlohmann::json v = ParseValue(text, Codec::kind);
            if (v.is_null()) return std::nullopt;
            T out{};
            if (!Codec::Set(out, v)) throw ParseError("cannot convert '" + std::string(text) + "'");
            return out;
        }
    }

    static std::string_view Trim(std::string_view text);
};

} // namespace KoExtension
