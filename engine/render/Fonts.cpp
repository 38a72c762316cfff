#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <system_error>

#include "engine/base/Debug.h"
#include "engine/base/Utf8.h"

namespace engine {

namespace {

struct FontState {
    bool tried = false;
    bool ok = false;
    bool ttfInit = false;
    std::string latinPath, cjkPath;
    std::string latinOverride, cjkOverride;
    std::map<int, TTF_Font*> latin, cjk;
};

FontState& F() {
    static FontState f;
    return f;
}

std::string FindFont(const std::string& preferred, const char* fileName) {
    std::error_code ec;
    if (!preferred.empty() && std::filesystem::is_regular_file(preferred, ec)) return preferred;
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().filename() == fileName) return it->path().string();
    return {};
}

int ClampPx(int px) { return px < 1 ? 1 : (px > 400 ? 400 : px); }

uint32_t NextCodePoint(std::string_view s, size_t& i) {
    const utf8::Decoded d = utf8::Decode(s, i);
    i += d.length;
    return d.codePoint;
}

}  // namespace

void Fonts::SetPaths(std::string latin, std::string cjk) {
    Shutdown();
    F().latinOverride = std::move(latin);
    F().cjkOverride = std::move(cjk);
}

bool Fonts::Ensure() {
    FontState& f = F();
    if (f.tried) return f.ok;
    f.tried = true;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
            return false;
        }
        f.ttfInit = true;
    }
    f.latinPath = FindFont(f.latinOverride.empty() ? "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" : f.latinOverride,
                           "DejaVuSans.ttf");
    f.cjkPath = FindFont(f.cjkOverride.empty() ? "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" : f.cjkOverride,
                         "wqy-microhei.ttc");
    if (f.latinPath.empty()) Debug::LogWarning("Fonts: DejaVuSans.ttf not found; Latin text uses the CJK font");
    if (f.cjkPath.empty()) Debug::LogWarning("Fonts: wqy-microhei.ttc not found; CJK text uses the Latin font");
    if (f.latinPath.empty()) f.latinPath = f.cjkPath;
    if (f.cjkPath.empty()) f.cjkPath = f.latinPath;
    f.ok = !f.latinPath.empty() && Get(16, false) != nullptr;
    if (!f.ok) Debug::LogError("Fonts: no usable font; text is measured by estimate and not drawn");
    return f.ok;
}

bool Fonts::available() { return Ensure(); }

TTF_Font* Fonts::Get(int px, bool cjk) {
    FontState& f = F();
    if (!f.tried) Ensure();
    const std::string& path = cjk ? f.cjkPath : f.latinPath;
    if (path.empty()) return nullptr;
    px = ClampPx(px);
    auto& cache = cjk ? f.cjk : f.latin;
    auto it = cache.find(px);
    if (it != cache.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), px);
    if (!font) Debug::LogError("Fonts: cannot open " + path + ": " + TTF_GetError());
    cache[px] = font;
    return font;
}

float Fonts::MeasureWidth(std::string_view utf8, int px, bool cjk) {
    if (utf8.empty()) return 0.0f;
    TTF_Font* font = available() ? Get(px, cjk) : nullptr;
    if (font) {
        std::string s(utf8);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0) return static_cast<float>(w);
    }
    // Estimate: wide characters one em, others a bit over half.
    float w = 0.0f;
    for (size_t i = 0; i < utf8.size();) w += NextCodePoint(utf8, i) >= 0x2E80 ? static_cast<float>(px) : px * 0.55f;
    return w;
}

float Fonts::LineHeight(int px) {
    TTF_Font* font = available() ? Get(px, false) : nullptr;
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : px * 1.2f;
}

bool Fonts::NeedsCjk(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();)
        if (NextCodePoint(utf8, i) >= 0x2E80) return true;
    return false;
}

void Fonts::Shutdown() {
    FontState& f = F();
    for (auto* cache : {&f.latin, &f.cjk}) {
        for (auto& [px, font] : *cache)
            if (font) TTF_CloseFont(font);
        cache->clear();
    }
    if (f.ttfInit) TTF_Quit();
    f.ttfInit = false;
    f.tried = false;
    f.ok = false;
}

}  // namespace engine
