#pragma once
// UTF-8 decoding and encoding, the one place text code walks code points.
//
// A sequence that is not well-formed (a stray continuation byte, an overlong form, a surrogate,
// a value above U+10FFFF, a sequence cut short) decodes as U+FFFD and consumes one byte, so a
// walk always advances and never reads past the end.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t codePoint = kReplacement;
    std::size_t length = 1;  // bytes consumed, 1..4
    bool valid = false;
};

// The code point starting at s[at]; at must be < s.size().
Decoded Decode(std::string_view s, std::size_t at);

// Code points as Decode walks them (each ill-formed byte counts as one).
std::size_t Count(std::string_view s);

// Appends the encoding of cp; a surrogate or a value above U+10FFFF appends U+FFFD.
void Append(std::string& out, char32_t cp);

// Length of the maximal ill-formed subpart at s[at] (0 when a valid sequence starts there):
// replacing each such part by one U+FFFD is the Unicode standard's recommended practice.
std::size_t IllFormedLength(std::string_view s, std::size_t at);

}  // namespace engine::utf8
