#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fribidi.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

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
    bool single = false;  // one CJK character or one Thai word: a wrap may fall on either side
    bool newline = false;
    bool space = false;  // only whitespace (dropped at a wrap)
    float width = 0.0f;
};

bool IsWide(uint32_t cp) { return Fonts::FaceOf(cp) == FontFace::Cjk; }
bool IsThai(uint32_t cp) { return cp >= 0x0E00 && cp <= 0x0E7F; }
bool IsRtlScript(uint32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Thai is written without spaces between words: libthai's dictionary finds where a line may break.
struct ThaiBreaker {
    ThBrk* brk = th_brk_new(nullptr);
    ~ThaiBreaker() {
        if (brk) th_brk_delete(brk);
    }
};

void AddThaiWords(std::string_view text, const Style& st, std::vector<Piece>& out) {
    std::vector<size_t> starts;  // byte offset of each code point
    std::vector<thwchar_t> wide;
    for (size_t i = 0; i < text.size();) {
        const utf8::Decoded d = utf8::Decode(text, i);
        starts.push_back(i);
        wide.push_back(static_cast<thwchar_t>(d.codePoint));
        i += d.length;
    }
    wide.push_back(0);
    starts.push_back(text.size());
    std::vector<int> breaks(wide.size());
    thread_local ThaiBreaker breaker;
    int n = breaker.brk ? th_brk_wc_find_breaks(breaker.brk, wide.data(), breaks.data(), breaks.size()) : 0;
    size_t from = 0;
    for (int k = 0; k <= n; ++k) {
        size_t to = k < n ? static_cast<size_t>(breaks[static_cast<size_t>(k)]) : wide.size() - 1;
        if (to <= from || to >= starts.size()) continue;
        out.push_back({std::string(text.substr(starts[from], starts[to] - starts[from])), st, true, false, false, 0});
        from = to;
    }
}

// Splits styled text into pieces: words with their trailing spaces, single wide characters,
// Thai words, breaks.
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
        if (IsThai(cp)) {
            size_t j = i;
            while (j < text.size()) {
                const utf8::Decoded t = utf8::Decode(text, j);
                if (!IsThai(t.codePoint)) break;
                j += t.length;
            }
            AddThaiWords(text.substr(i, j - i), st, out);
            i = j;
            continue;
        }
        // A word: up to a space (included), a break, a wide or a Thai character.
        size_t j = i;
        bool sawSpace = false;
        while (j < text.size()) {
            const utf8::Decoded d = utf8::Decode(text, j);
            const size_t m = d.length;
            const uint32_t c = d.codePoint;
            if (c == '\n' || IsWide(c) || IsThai(c)) break;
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


// One character of a laid-out line, in logical order.
struct LineChar {
    uint32_t cp;
    size_t piece, byte, length;
    FontFace face = FontFace::Latin;
    FriBidiLevel level = 0;
};

void AppendChars(const std::vector<Piece>& pieces, size_t k, std::vector<LineChar>& out) {
    const std::string& t = pieces[k].text;
    for (size_t i = 0; i < t.size();) {
        const utf8::Decoded d = utf8::Decode(t, i);
        out.push_back({static_cast<uint32_t>(d.codePoint), k, i, d.length});
        i += d.length;
    }
}

// Spaces and punctuation take the script of the text beside them at the same bidi level (before
// them, else after), so "word word" in one script stays one run.
void AssignFaces(std::vector<LineChar>& chars) {
    std::vector<bool> set(chars.size(), false);
    for (size_t i = 0; i < chars.size(); ++i)
        if (!Fonts::IsNeutral(chars[i].cp)) chars[i].face = Fonts::FaceOf(chars[i].cp), set[i] = true;
    for (size_t i = 1; i < chars.size(); ++i)
        if (!set[i] && set[i - 1] && chars[i - 1].level == chars[i].level) chars[i].face = chars[i - 1].face, set[i] = true;
    for (size_t i = chars.size(); i-- > 1;)
        if (!set[i - 1] && set[i] && chars[i - 1].level == chars[i].level) chars[i - 1].face = chars[i].face, set[i - 1] = true;
    for (size_t i = 1; i < chars.size(); ++i)
        if (!set[i]) chars[i].face = chars[i - 1].face;
}

template <class Same, class Emit>
void ForEachSpan(const std::vector<LineChar>& chars, Same same, Emit emit) {
    for (size_t from = 0, i = 1; from < chars.size(); ++i)
        if (i == chars.size() || !same(chars[from], chars[i])) {
            emit(from, i);
            from = i;
        }
}

std::string SpanText(const std::vector<Piece>& pieces, const std::vector<LineChar>& chars, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) s.append(pieces[chars[i].piece].text, chars[i].byte, chars[i].length);
    return s;
}

float PieceWidth(const std::vector<Piece>& pieces, size_t k, std::vector<LineChar>& scratch) {
    scratch.clear();
    AppendChars(pieces, k, scratch);
    AssignFaces(scratch);
    float w = 0.0f;
    ForEachSpan(scratch, [](const LineChar& a, const LineChar& b) { return a.face == b.face; },
                [&](size_t from, size_t to) {
                    w += Fonts::MeasureWidth(SpanText(pieces, scratch, from, to), pieces[k].style.px, scratch[from].face,
                                             scratch[from].face == FontFace::Arabic);
                });
    return w;
}

// The direction of the first strong character (left to right when there is none).
bool StartsRightToLeft(const std::vector<Piece>& pieces) {
    for (const Piece& p : pieces)
        for (size_t i = 0; i < p.text.size();) {
            const utf8::Decoded d = utf8::Decode(p.text, i);
            i += d.length;
            FriBidiCharType t = fribidi_get_bidi_type(static_cast<FriBidiChar>(d.codePoint));
            if (t == FRIBIDI_TYPE_LTR) return false;
            if (t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL) return true;
        }
    return false;
}

// Embedding levels of the line's characters by the bidi algorithm (all 0 for left-to-right text).
void ResolveLevels(std::vector<LineChar>& chars, bool rtl) {
    bool any = rtl;
    for (const LineChar& c : chars) any = any || IsRtlScript(c.cp);
    if (!any || chars.empty()) return;
    const auto n = static_cast<FriBidiStrIndex>(chars.size());
    std::vector<FriBidiChar> str(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) str[i] = chars[i].cp;
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    fribidi_get_bidi_types(str.data(), n, types.data());
    fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
    FriBidiParType dir = rtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &dir, levels.data()) == 0) return;
    for (size_t i = 0; i < chars.size(); ++i) chars[i].level = levels[i];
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
    std::vector<LineChar> chars;
    for (size_t k = 0; k < pieces.size(); ++k)
        if (!pieces[k].newline) pieces[k].width = PieceWidth(pieces, k, chars);

    TextBlock block;
    block.rtl = StartsRightToLeft(pieces);
    auto endLine = [&](size_t first, size_t last) {
        TextLine line;
        std::vector<int> levels;
        float lineMaxPx = static_cast<float>(px);
        chars.clear();
        for (size_t k = first; k < last; ++k) {
            if (pieces[k].newline) continue;
            lineMaxPx = std::max(lineMaxPx, static_cast<float>(pieces[k].style.px));
            AppendChars(pieces, k, chars);
        }
        while (!chars.empty() && chars.back().cp == ' ') chars.pop_back();  // trailing spaces take no room
        ResolveLevels(chars, block.rtl);
        AssignFaces(chars);
        ForEachSpan(
            chars,
            [&](const LineChar& a, const LineChar& b) {
                const Style& sa = pieces[a.piece].style;
                const Style& sb = pieces[b.piece].style;
                return a.face == b.face && a.level == b.level && sa.color == sb.color && sa.px == sb.px;
            },
            [&](size_t from, size_t to) {
                const LineChar& c = chars[from];
                const Style& st = pieces[c.piece].style;
                const bool rtl = (c.level & 1) != 0;
                std::string s = SpanText(pieces, chars, from, to);
                float w = Fonts::MeasureWidth(s, st.px, c.face, rtl);
                line.runs.push_back({std::move(s), st.color, st.px, c.face, rtl, 0.0f, w});
                levels.push_back(c.level);
            });
        // Visual order: from the highest level down to the lowest odd one, reverse every stretch of
        // runs at that level or above.
        int maxLevel = 0, minOdd = 1000;
        for (int l : levels) {
            maxLevel = std::max(maxLevel, l);
            if (l & 1) minOdd = std::min(minOdd, l);
        }
        for (int l = maxLevel; l >= minOdd; --l)
            for (size_t i = 0; i < levels.size();) {
                if (levels[i] < l) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < levels.size() && levels[j] >= l) ++j;
                std::reverse(line.runs.begin() + static_cast<std::ptrdiff_t>(i), line.runs.begin() + static_cast<std::ptrdiff_t>(j));
                std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(i), levels.begin() + static_cast<std::ptrdiff_t>(j));
                i = j;
            }
        float x = 0.0f;
        for (TextRun& r : line.runs) {
            r.x = x;
            x += r.width;
        }
        line.width = x;
        float lineHeight = Fonts::LineHeight(static_cast<int>(lineMaxPx));
        for (const TextRun& r : line.runs)
            if (r.face != FontFace::Latin) lineHeight = std::max(lineHeight, Fonts::LineHeight(static_cast<int>(lineMaxPx), r.face));
        line.height = lineHeight * lineSpacing;
        block.width = std::max(block.width, line.width);
        block.height += line.height;
        block.lines.push_back(std::move(line));
    };
    float x = 0.0f;
    size_t first = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        Piece& p = pieces[k];
        if (p.newline) {
            endLine(first, k);
            first = k + 1;
            x = 0.0f;
            continue;
        }
        if (wrapWidth > 0.0f && x > 0.0f && x + p.width > wrapWidth + 0.01f) {
            if (p.space) {
                p.text.clear();  // a wrap swallows the space
                continue;
            }
            endLine(first, k);
            first = k;
            x = 0.0f;
        }
        x += p.width;
    }
    endLine(first, pieces.size());
    return block;
}

}  // namespace engine
