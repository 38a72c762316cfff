#pragma once
// The UI fonts through SDL2_ttf, one per script: DejaVu Sans (Latin, Cyrillic, Vietnamese, Turkish),
// WenQuanYi Micro Hei (CJK, kana, Hangul), Noto Sans Arabic and Noto Sans Thai (chosen per run).
// Runs are shaped by HarfBuzz inside SDL2_ttf with the run's direction and script. Needs no
// display. When a font file is missing another one stands in; with none, metrics are estimated
// and text is drawn as nothing (logged once).
#include <cstdint>
#include <string>
#include <string_view>

struct _TTF_Font;

namespace engine {

enum class FontFace : std::uint8_t { Latin, Cjk, Arabic, Thai };
inline constexpr int kFontFaceCount = 4;

class Fonts {
public:
    // Opens the fonts on first use; false when no font could be opened.
    static bool Ensure();
    static bool available();
    // Width in pixels of one run of plain UTF-8 at a pixel size (rtl: shaped right to left).
    static float MeasureWidth(std::string_view utf8, int px, FontFace face, bool rtl = false);
    // Height of a line in a face (scripts with tall marks, like Thai, need more than Latin).
    static float LineHeight(int px, FontFace face = FontFace::Latin);
    // The font to draw a run with, set up for the run's direction and script (null without fonts).
    static _TTF_Font* Get(int px, FontFace face, bool rtl = false);
    // The face a character needs; nullopt-like Latin for neutral characters (see IsNeutral).
    static FontFace FaceOf(std::uint32_t codePoint);
    // Spaces, punctuation and symbols take the face of the text around them.
    static bool IsNeutral(std::uint32_t codePoint);
    // The face of the first script-specific character of a text (Latin when there is none).
    static FontFace FaceFor(std::string_view utf8);
    // Overrides where a face's font is looked for (tests); empty keeps the system path.
    static void SetPath(FontFace face, std::string path);
    static void Shutdown();
};

}  // namespace engine
