/*
 * Validates, decodes, counts and encodes UTF-8. Scan holds the rules for well-formed sequences;
 * Decode and IllFormedLength both rely on it but report errors differently: Decode steps over one
 * byte, while IllFormedLength gives the whole broken part. Count walks with Decode, so the two
 * agree on malformed text.
 */
#include "engine/base/Utf8.h"

namespace engine::utf8 {

namespace {

// Checks the sequence at s[at]: its length when well-formed, else 0 with `bad` set to the
// length of its maximal ill-formed subpart.
std::size_t Scan(std::string_view s, std::size_t at, std::size_t& bad) {
    const auto b0 = static_cast<unsigned char>(s[at]);
    if (b0 < 0x80) return 1;
    std::size_t need;
    // Only the second byte ever has a narrower range; later ones use 80..BF.
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        if (b0 == 0xE0) lo = 0xA0;  // overlong
        if (b0 == 0xED) hi = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        if (b0 == 0xF0) lo = 0x90;  // overlong
        if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        bad = 1;  // continuation byte, C0/C1, F5..FF
        return 0;
    }
    std::size_t k = 1;
    for (; k <= need; ++k) {
        // Text that ends mid-sequence counts as ill-formed, and nothing past the end is read.
        if (at + k >= s.size()) break;
        const auto b = static_cast<unsigned char>(s[at + k]);
        if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) break;
    }
    if (k > need) return need + 1;
    // k counts the lead and the continuation bytes accepted so far: F0 9F followed by 'x' gives 2.
    bad = k;
    return 0;
}

}  // namespace

Decoded Decode(std::string_view s, std::size_t at) {
    std::size_t bad = 0;
    const std::size_t n = Scan(s, at, bad);
    // The defaults of Decoded are the error result: U+FFFD, one byte, not valid.
    if (n == 0) return {};
    const auto b0 = static_cast<unsigned char>(s[at]);
    char32_t cp = n == 1 ? b0 : n == 2 ? (b0 & 0x1Fu) : n == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
    // Each continuation byte adds six bits: E4 B8 AD goes 4, 0x138, 0x4E2D.
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3Fu);
    return {cp, n, true};
}

std::size_t Count(std::string_view s) {
    std::size_t n = 0;
    // ASCII bytes skip the full decode.
    for (std::size_t i = 0; i < s.size(); ++n) i += static_cast<unsigned char>(s[i]) < 0x80 ? 1 : Decode(s, i).length;
    return n;
}

void Append(std::string& out, char32_t cp) {
    // Replaced before the size is chosen, so it is written as the three bytes EF BF BD.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: the top bits go in the lead, the low six in the continuation.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t IllFormedLength(std::string_view s, std::size_t at) {
    std::size_t bad = 0;
    return Scan(s, at, bad) == 0 ? bad : 0;
}

}  // namespace engine::utf8
