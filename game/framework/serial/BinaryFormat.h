#pragma once
// The framework's binary encoding, shared by BinaryReader and BinaryWriter: little-endian
// numbers, an int32 count before texts (UTF-8 bytes) and arrays, a byte per bool,
// enumerations and types by name.
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace DezureduzE {

// Bad or short binary input: negative counts, counts beyond the data, reads past the end.
class BinaryError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Enumerations written by name need two free functions found by argument-dependent lookup:
//   std::string_view EnumToName(E value);                 // empty for a value without a name
//   bool EnumFromName(std::string_view name, E& value);   // exact, case-sensitive
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e, std::string_view s) {
    { EnumToName(e) } -> std::convertible_to<std::string_view>;
    { EnumFromName(s, e) } -> std::convertible_to<bool>;
};

} // namespace DezureduzE
