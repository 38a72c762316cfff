#pragma once
// Lays text out in lines of coloured runs: rich-text tags (<color=#RRGGBB[AA]> or a colour name,
// <b>, <i>, <size=N>, and their closing tags; unknown or broken tags stay as text), explicit line
// breaks, and word wrapping (at spaces, between CJK characters, at Thai word boundaries) to a
// width. Each line is then ordered by the Unicode bidi algorithm: Arabic runs read right to left,
// digits and Latin inside them keep their own order, and a paragraph that starts in a
// right-to-left script is laid out from the right.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Fonts.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    int px = 16;
    FontFace face = FontFace::Latin;
    bool rtl = false;    // shaped right to left
    float x = 0.0f;      // from the line's left edge, runs in visual order
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
    float height = 0.0f;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0.0f;
    float height = 0.0f;
    bool rtl = false;  // the paragraph reads right to left: start-aligned text sits on the right
};

class TextLayout {
public:
    // wrapWidth <= 0: no wrapping.
    static TextBlock Layout(std::string_view text, int px, Color color, bool rich, float wrapWidth,
                            float lineSpacing = 1.0f);
    // The text without its tags (what a reader sees).
    static std::string StripTags(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" or a colour name.
    static bool ParseColor(std::string_view s, Color& out);
};

}  // namespace engine
