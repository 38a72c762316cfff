#pragma once
// The two UI fonts through SDL2_ttf: DejaVu Sans for Latin text, WenQuanYi Micro Hei for CJK
// (chosen per run). Needs no display. When a font file is missing the other one stands in; with
// neither, metrics are estimated and text is drawn as nothing (logged once).
#include <string>
#include <string_view>

struct _TTF_Font;

namespace engine {

class Fonts {
public:
    // Opens the fonts on first use; false when no font could be opened.
    static bool Ensure();
    static bool available();
    // Width in pixels of one line of plain UTF-8 at a pixel size.
    static float MeasureWidth(std::string_view utf8, int px, bool cjk);
    static float LineHeight(int px);
    // The font to draw a run with (null without fonts).
    static _TTF_Font* Get(int px, bool cjk);
    // True when the UTF-8 text has CJK (or other wide) characters.
    static bool NeedsCjk(std::string_view utf8);
    // Overrides where the fonts are looked for (tests); empty keeps the system paths.
    static void SetPaths(std::string latin, std::string cjk);
    static void Shutdown();
};

}  // namespace engine
