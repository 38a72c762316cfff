#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/base/Utf8.h"
#include "engine/render/Fonts.h"

namespace engine {

namespace {

struct Style {
    Color color;
    int px;
};

struct Piece {
    std::string text;
    Style style;
    bool cjk = false;
    bool newline = false;
    bool space = false;  // only whitespace (dropped at a wrap)
    float width = 0.0f;
};

bool IsWide(uint32_t cp) { return cp >= 0x2E80; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Splits styled text into pieces: words with their trailing spaces, single wide characters, breaks.
void AddPieces(std::string_view text, const Style& st, std::vector<Piece>& out) {
    size_t i = 0;
    while (i < text.size()) {
        const utf8::Decoded d = utf8::Decode(text, i);
        const size_t n = d.length;
        const uint32_t cp = d.codePoint;
        if (cp == '\n') {
            out.push_back({"", st, false, true, false, 0});
            ++i;
            continue;
        }
        if (IsWide(cp)) {
            out.push_back({std::string(text.substr(i, n)), st, true, false, false, 0});
            i += n;
            continue;
        }
        // A word: up to a space (included), a break or a wide character.
        size_t j = i;
        bool sawSpace = false;
        while (j < text.size()) {
            const utf8::Decoded d = utf8::Decode(text, j);
            const size_t m = d.length;
            const uint32_t c = d.codePoint;
            if (c == '\n' || IsWide(c)) break;
            if (c == ' ') sawSpace = true;
            else if (sawSpace) break;
            j += m;
        }
        std::string word(text.substr(i, j - i));
        bool allSpace = std::all_of(word.begin(), word.end(), [](char c) { return c == ' '; });
        out.push_back({std::move(word), st, false, false, allSpace, 0});
        i = j;
    }
}

std::vector<Piece> Parse(std::string_view text, int px, Color color, bool rich) {
    std::vector<Piece> pieces;
    std::vector<Style> stack{{color, px}};
    std::vector<char> kinds;  // 'c' colour, 's' size, 'b' bold, 'i' italic
    size_t start = 0, i = 0;
    auto flush = [&](size_t end) {
        if (end > start) AddPieces(text.substr(start, end - start), stack.back(), pieces);
    };
    while (rich && i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i);
        if (close == std::string_view::npos) break;
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        Style next = stack.back();
        if (tag.starts_with("color=")) {
            std::string_view v = tag.substr(6);
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
            Color c;
            if (TextLayout::ParseColor(v, c)) {
                flush(i);
                next.color = c;
                stack.push_back(next);
                kinds.push_back('c');
                handled = true;
            }
        } else if (tag.starts_with("size=")) {
            int v = 0;
            auto sv = tag.substr(5);
            auto r = std::from_chars(sv.data(), sv.data() + sv.size(), v);
            if (r.ec == std::errc() && v > 0 && v <= 400) {
                flush(i);
                next.px = v;
                stack.push_back(next);
                kinds.push_back('s');
                handled = true;
            }
        } else if (tag == "b" || tag == "i") {
            flush(i);
            stack.push_back(next);
            kinds.push_back(tag[0]);
            handled = true;
        } else if (tag == "/color" || tag == "/size" || tag == "/b" || tag == "/i") {
            char k = tag == "/color" ? 'c' : tag == "/size" ? 's' : tag[1];
            if (!kinds.empty() && kinds.back() == k) {
                flush(i);
                stack.pop_back();
                kinds.pop_back();
                handled = true;
            }
        }
        if (handled) {
            i = close + 1;
            start = i;
        } else {
            ++i;
        }
    }
    flush(text.size());
    return pieces;
}

}  // namespace

bool TextLayout::ParseColor(std::string_view s, Color& out) {
    if (!s.empty() && s[0] == '#') {
        s.remove_prefix(1);
        if (s.size() != 6 && s.size() != 8) return false;
        float ch[4] = {0, 0, 0, 1};
        for (size_t k = 0; k < s.size() / 2; ++k) {
            int hi = HexDigit(s[2 * k]), lo = HexDigit(s[2 * k + 1]);
            if (hi < 0 || lo < 0) return false;
            ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    struct Named {
        const char* name;
        Color c;
    };
    static const Named names[] = {{"white", Color::white}, {"black", Color::black}, {"red", Color::red},
                                  {"green", Color(0, 0.5f, 0, 1)}, {"blue", Color::blue},
                                  {"yellow", Color(1, 1, 0, 1)}, {"cyan", Color::cyan},
                                  {"magenta", Color::magenta}, {"grey", Color::grey}, {"gray", Color::grey},
                                  {"orange", Color(1, 0.65f, 0, 1)}, {"purple", Color(0.5f, 0, 0.5f, 1)},
                                  {"lime", Color(0, 1, 0, 1)}, {"brown", Color(0.65f, 0.16f, 0.16f, 1)}};
    for (const Named& n : names)
        if (s == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

std::string TextLayout::StripTags(std::string_view text) {
    std::string out;
    for (const Piece& p : Parse(text, 16, Color::white, true)) out += p.newline ? "\n" : p.text;
    return out;
}

TextBlock TextLayout::Layout(std::string_view text, int px, Color color, bool rich, float wrapWidth, float lineSpacing) {
    std::vector<Piece> pieces = Parse(text, px, color, rich);
    for (Piece& p : pieces)
        if (!p.newline) p.width = Fonts::MeasureWidth(p.text, p.style.px, p.cjk || Fonts::NeedsCjk(p.text));

    TextBlock block;
    TextLine line;
    float lineMaxPx = static_cast<float>(px);
    auto endLine = [&] {
        // Trailing spaces take no room.
        while (!line.runs.empty()) {
            TextRun& r = line.runs.back();
            size_t keep = r.text.find_last_not_of(' ');
            if (keep == r.text.size() - 1) break;
            std::string trimmed = keep == std::string::npos ? std::string() : r.text.substr(0, keep + 1);
            r.width = Fonts::MeasureWidth(trimmed, r.px, r.cjk);
            r.text = std::move(trimmed);
            if (r.text.empty()) line.runs.pop_back();
            else break;
        }
        line.width = line.runs.empty() ? 0.0f : line.runs.back().x + line.runs.back().width;
        line.height = Fonts::LineHeight(static_cast<int>(lineMaxPx)) * lineSpacing;
        block.width = std::max(block.width, line.width);
        block.height += line.height;
        block.lines.push_back(std::move(line));
        line = TextLine{};
        lineMaxPx = static_cast<float>(px);
    };
    float x = 0.0f;
    for (Piece& p : pieces) {
        if (p.newline) {
            endLine();
            x = 0.0f;
            continue;
        }
        if (wrapWidth > 0.0f && x > 0.0f && x + p.width > wrapWidth + 0.01f) {
            if (p.space) continue;  // a wrap swallows the space
            endLine();
            x = 0.0f;
        }
        bool cjk = p.cjk || Fonts::NeedsCjk(p.text);
        lineMaxPx = std::max(lineMaxPx, static_cast<float>(p.style.px));
        if (!line.runs.empty()) {
            TextRun& last = line.runs.back();
            if (last.color == p.style.color && last.px == p.style.px && last.cjk == cjk) {
                last.text += p.text;
                last.width += p.width;
                x += p.width;
                continue;
            }
        }
        line.runs.push_back({p.text, p.style.color, p.style.px, cjk, x, p.width});
        x += p.width;
    }
    endLine();
    return block;
}

}  // namespace engine
