#pragma once
// Lays text out in lines of coloured runs: rich-text tags (<color=#RRGGBB[AA]> or a colour name,
// <b>, <i>, <size=N>, and their closing tags; unknown or broken tags stay as text), explicit line
// breaks, and word wrapping (at spaces, or between CJK characters) to a width.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    int px = 16;
    bool cjk = false;
    float x = 0.0f;      // from the line's left edge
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
