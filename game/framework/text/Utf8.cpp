/*
 * Repairs and counts UTF-8 text by stepping through it one decoded sequence at a time, copying
 * valid input unchanged.
 */
#include "framework/text/Utf8.h"

#include "engine/base/Utf8.h"

namespace Utf8 {

std::string Sanitize(std::string_view s) {
    std::size_t i = 0;
    // Fast path: most texts are valid, and most of their bytes plain ASCII.
    while (i < s.size()) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const engine::utf8::Decoded d = engine::utf8::Decode(s, i);
        // Leaves i on the first malformed byte, where the repairing loop below takes over.
        if (!d.valid) break;
        i += d.length;
    }
    if (i == s.size()) return std::string(s);
    // Everything before i has passed the check and is copied whole.
    std::string out(s.substr(0, i));
    while (i < s.size()) {
        const engine::utf8::Decoded d = engine::utf8::Decode(s, i);
        if (d.valid) {
            out.append(s.substr(i, d.length));
            i += d.length;
        } else {
            engine::utf8::Append(out, engine::utf8::kReplacement);
            i += engine::utf8::IllFormedLength(s, i);
        }
    }
    return out;
}

std::size_t Length(std::string_view text) { return engine::utf8::Count(text); }

} // namespace Utf8
