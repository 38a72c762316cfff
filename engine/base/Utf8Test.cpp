/*
 * Checks decoding, counting, error lengths and encoding against byte sequences at the limits of
 * UTF-8. Walk steps through a string with Decode and records what each step gives, so the first
 * table tests values, byte counts and overall progress together. Encoding is then tested by
 * reading its output back.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::utf8::Decode;
using engine::utf8::kReplacement;

constexpr char32_t R = kReplacement;

// Every code point a walk yields, with the bytes it took.
std::vector<std::pair<char32_t, std::size_t>> Walk(std::string_view s) {
    std::vector<std::pair<char32_t, std::size_t>> out;
    // There is no increment here: progress depends on Decode returning a length of at least 1.
    for (std::size_t i = 0; i < s.size();) {
        const engine::utf8::Decoded d = Decode(s, i);
        // A replacement character means an error unless the text really contains EF BF BD, so the
        // valid flag is what tells the two apart.
        EXPECT_EQ(d.valid, d.codePoint != R || s.substr(i, 3) == "\xEF\xBF\xBD") << "at " << i;
        out.emplace_back(d.codePoint, d.length);
        i += d.length;
    }
    return out;
}

TEST(Utf8Test, DecodesWellFormedAndReplacesEachIllFormedByte) {
    using Steps = std::vector<std::pair<char32_t, std::size_t>>;
    const struct {
        // The NUL case passes an explicit length, since a view made from a plain literal would
        // stop at the NUL and be empty. Literals such as "\x80" "abc" are split because a hex
        // escape would otherwise swallow the letters a, b and c as digits.
        std::string_view bytes;
        Steps steps;
    } cases[] = {
        {std::string_view("\0", 1), {{0, 1}}},
        {"A\xC3\xA9", {{'A', 1}, {0xE9, 2}}},
        {"\xE4\xB8\xAD", {{0x4E2D, 3}}},
        {"\xF0\x9F\x98\x80", {{0x1F600, 4}}},
        {"\xF4\x8F\xBF\xBF", {{0x10FFFF, 4}}},
        {"\xEF\xBF\xBD", {{R, 3}}},                               // U+FFFD itself is valid
        {"\x80" "abc", {{R, 1}, {'a', 1}, {'b', 1}, {'c', 1}}},   // stray continuation: never a lead
        {"\xBF\x80", {{R, 1}, {R, 1}}},
        {"\xC0\xAF", {{R, 1}, {R, 1}}},                           // overlong '/'
        {"\xC1\xBF", {{R, 1}, {R, 1}}},
        {"\xE0\x80\xAF", {{R, 1}, {R, 1}, {R, 1}}},               // overlong, three bytes
        {"\xF0\x80\x80\xAF", {{R, 1}, {R, 1}, {R, 1}, {R, 1}}},   // overlong, four bytes
        {"\xED\xA0\x80", {{R, 1}, {R, 1}, {R, 1}}},               // surrogate U+D800
        {"\xED\xBF\xBF", {{R, 1}, {R, 1}, {R, 1}}},               // surrogate U+DFFF
        {"\xF4\x90\x80\x80", {{R, 1}, {R, 1}, {R, 1}, {R, 1}}},   // U+110000
        {"\xF5\x80\x80\x80", {{R, 1}, {R, 1}, {R, 1}, {R, 1}}},
        {"\xFF", {{R, 1}}},
        {"\xE4\xB8", {{R, 1}, {R, 1}}},                           // cut short at the end
        {"\xE4\xB8" "A", {{R, 1}, {R, 1}, {'A', 1}}},             // cut short before ASCII
        {"\xF0\x9F\x98", {{R, 1}, {R, 1}, {R, 1}}},
        {"\xC3", {{R, 1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Walk(c.bytes), c.steps) << testing::PrintToString(std::string(c.bytes));
        // Count has an ASCII shortcut of its own, so it is checked against the same steps.
        EXPECT_EQ(engine::utf8::Count(c.bytes), c.steps.size());
    }
}

TEST(Utf8Test, IllFormedLengthIsTheMaximalSubpart) {
    // E4 B8 before 'A' is one broken part of 2 bytes here, though Decode takes it in two steps. ED
    // A0 80 gives 1, because A0 is already outside the range allowed after ED.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"a", 0},          {"\xE4\xB8\xAD", 0}, {"\x80", 1},         {"\xC0\xAF", 1},     {"\xED\xA0\x80", 1},
        {"\xE4\xB8" "A", 2}, {"\xF0\x9F\x98", 3}, {"\xF0\x9F" "x", 2}, {"\xF4\x90\x80\x80", 1},
    };
    for (const auto& [bytes, n] : cases)
        EXPECT_EQ(engine::utf8::IllFormedLength(bytes, 0), n) << testing::PrintToString(std::string(bytes));
}

TEST(Utf8Test, AppendEncodesWhatDecodeReadsAndRefusesNonCharacters) {
    // The values on both sides of each change in encoded length: 7F and 80, 7FF and 800, FFFF and
    // 10000, plus the highest code point.
    for (char32_t cp : {U'\0', U'\x7F', U'\x80', U'\x7FF', U'\x800', U'\xFFFF', U'\x10000', U'\x10FFFF'}) {
        std::string s;
        engine::utf8::Append(s, cp);
        const engine::utf8::Decoded d = Decode(s, 0);
        EXPECT_TRUE(d.valid);
        EXPECT_EQ(d.codePoint, cp);
        EXPECT_EQ(d.length, s.size());
    }
    // Both ends of the surrogate range, the first value past the limit and the largest 32-bit
    // value.
    for (char32_t cp : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        std::string s;
        engine::utf8::Append(s, cp);
        EXPECT_EQ(s, "\xEF\xBF\xBD");
    }
}

}  // namespace
