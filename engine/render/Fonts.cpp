/*
 * Finds a font file for each script, opens it at the sizes asked for and measures text with it.
 * The first use runs Ensure, which starts SDL_ttf, searches for the files and fills gaps with a
 * fallback; its result, good or bad, is remembered until Shutdown. Get then serves opened fonts
 * from a cache per face and pixel size. When no font can be used, measuring falls back to
 * estimates, so layout code still gets numbers. All of it shares one unlocked state.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/base/Debug.h"
#include "engine/base/Utf8.h"

namespace engine {

namespace {

struct FaceInfo {
    const char* defaultPath;
    const char* fileName;
    const char* script;  // ISO 15924, for HarfBuzz
};

// Indexed by the value of FontFace, so the order must follow the enum. Ensure also relies on entry
// 0 being Latin and entry 1 CJK.
constexpr std::array<FaceInfo, kFontFaceCount> kFaces = {{
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVuSans.ttf", "Latn"},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "wqy-microhei.ttc", "Hani"},
    {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", "NotoSansArabic-Regular.ttf", "Arab"},
    {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", "NotoSansThai-Regular.ttf", "Thai"},
}};

struct FontState {
    bool tried = false;
    bool ok = false;
    // Set when this code started SDL_ttf itself, so that Shutdown does not quit a library someone
    // else started.
    bool ttfInit = false;
    std::array<std::string, kFontFaceCount> paths, overrides;
    // Keyed by the clamped pixel size. A null entry records a failed open, so it is neither
    // retried nor logged again on later calls.
    std::array<std::map<int, TTF_Font*>, kFontFaceCount> cache;
};

FontState& F() {
    static FontState f;
    return f;
}

std::string FindFont(const std::string& preferred, const char* fileName) {
    std::error_code ec;
    if (!preferred.empty() && std::filesystem::is_regular_file(preferred, ec)) return preferred;
    // The error-code overloads make a missing or unreadable folder end the search instead of
    // throwing. A preferred path that is not a file also ends up here, searching by the default
    // file name.
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().filename() == fileName) return it->path().string();
    return {};
}

int ClampPx(int px) { return px < 1 ? 1 : (px > 400 ? 400 : px); }

size_t Index(FontFace f) { return static_cast<size_t>(f); }

}  // namespace

void Fonts::SetPath(FontFace face, std::string path) {
    // Closes fonts opened from the old path and clears tried, so the next use searches again.
    // Pointers handed out by Get before this are no longer valid.
    Shutdown();
    F().overrides[Index(face)] = std::move(path);
}

bool Fonts::Ensure() {
    FontState& f = F();
    if (f.tried) return f.ok;
    // Set before the work starts: the Get call further down would otherwise enter Ensure again.
    f.tried = true;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
            return false;
        }
        f.ttfInit = true;
    }
    for (size_t i = 0; i < kFaces.size(); ++i) {
        f.paths[i] = FindFont(f.overrides[i].empty() ? kFaces[i].defaultPath : f.overrides[i], kFaces[i].fileName);
        if (f.paths[i].empty())
            Debug::LogWarning(std::string("Fonts: ") + kFaces[i].fileName + " not found; its script uses another font");
    }
    // A missing font borrows the Latin one, or the CJK one when Latin is missing too.
    const std::string fallback = !f.paths[0].empty() ? f.paths[0] : f.paths[1];
    for (auto& p : f.paths)
        if (p.empty()) p = fallback;
    // Finding the file is not enough; it must also open. This leaves the 16-pixel Latin font in
    // the cache.
    f.ok = !f.paths[0].empty() && Get(16, FontFace::Latin) != nullptr;
    if (!f.ok) Debug::LogError("Fonts: no usable font; text is measured by estimate and not drawn");
    return f.ok;
}

bool Fonts::available() { return Ensure(); }

// The cache owns the returned font, so callers must not close it. Direction and script are set on
// every call because left-to-right and right-to-left text share one handle per size, and the
// latest call decides for all holders.
TTF_Font* Fonts::Get(int px, FontFace face, bool rtl) {
    FontState& f = F();
    if (!f.tried) Ensure();
    const size_t i = Index(face);
    const std::string& path = f.paths[i];
    if (path.empty()) return nullptr;
    px = ClampPx(px);
    auto& cache = f.cache[i];
    auto it = cache.find(px);
    TTF_Font* font = nullptr;
    if (it != cache.end()) {
        font = it->second;
    } else {
        font = TTF_OpenFont(path.c_str(), px);
        if (!font) Debug::LogError("Fonts: cannot open " + path + ": " + TTF_GetError());
        cache[px] = font;
    }
    if (font) {
        // Both fail quietly on a SDL2_ttf built without HarfBuzz: text is then drawn unshaped.
        TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, kFaces[i].script);
    }
    return font;
}

float Fonts::MeasureWidth(std::string_view utf8, int px, FontFace face, bool rtl) {
    if (utf8.empty()) return 0.0f;
    TTF_Font* font = available() ? Get(px, face, rtl) : nullptr;
    if (font) {
        // SDL_ttf needs a terminated string, which a view does not promise.
        std::string s(utf8);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0) return static_cast<float>(w);
    }
    // Estimate: wide characters one em, others a bit over half.
    float w = 0.0f;
    for (size_t i = 0; i < utf8.size();) {
        const utf8::Decoded d = utf8::Decode(utf8, i);
        i += d.length;
        // At 20 pixels, one CJK character and two Latin letters come to 20 + 11 + 11 = 42.
        w += FaceOf(d.codePoint) == FontFace::Cjk ? static_cast<float>(px) : px * 0.55f;
    }
    return w;
}

float Fonts::LineHeight(int px, FontFace face) {
    TTF_Font* font = available() ? Get(px, face) : nullptr;
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : px * 1.2f;
}

FontFace Fonts::FaceOf(std::uint32_t cp) {
    // Has to precede the CJK test, which takes everything from 0x2E80 up: 0xFE80, an Arabic
    // presentation form, would otherwise be taken for CJK.
    if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0x08A0 && cp <= 0x08FF) ||
        (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF))
        return FontFace::Arabic;
    if (cp >= 0x0E00 && cp <= 0x0E7F) return FontFace::Thai;
    if (cp >= 0x2E80) return FontFace::Cjk;
    return FontFace::Latin;
}

bool Fonts::IsNeutral(std::uint32_t cp) {
    // In ASCII, everything but letters and digits is neutral, including spaces and control
    // characters.
    if (cp < 0x80) return !((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9'));
    return (cp >= 0x2000 && cp <= 0x206F) || cp == 0x00A0 || cp == 0x00AB || cp == 0x00BB || cp == 0x00D7 ||
           cp == 0x060C || cp == 0x061B || cp == 0x061F;  // Arabic comma, semicolon, question mark
}

FontFace Fonts::FaceFor(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const utf8::Decoded d = utf8::Decode(utf8, i);
        i += d.length;
        FontFace f = FaceOf(d.codePoint);
        // The first character outside Latin decides: Latin, then Thai, then CJK gives Thai. Empty
        // text gives Latin.
        if (f != FontFace::Latin) return f;
    }
    return FontFace::Latin;
}

void Fonts::Shutdown() {
    FontState& f = F();
    for (auto& cache : f.cache) {
        for (auto& [px, font] : cache)
            if (font) TTF_CloseFont(font);
        cache.clear();
    }
    // Must come after the fonts are closed, since they cannot be closed once the library has quit.
    // The overrides are kept for the next Ensure.
    if (f.ttfInit) TTF_Quit();
    f.ttfInit = false;
    f.tried = false;
    f.ok = false;
}

}  // namespace engine
