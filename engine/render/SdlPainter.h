#pragma once
// Draws a frame's RenderQueue with an SDL_Renderer: the window's, or a software renderer on a
// surface for screenshots (no display needed). World items go through their view's matrix, then
// the overlay items in order. Sprites come from assets/<path>.png when such a file exists, else a
// placeholder: a shape and colour derived from the path, with a short label.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/RenderQueue.h"
#include "engine/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears to the background and draws everything queued, for a target of width x height pixels.
    void DrawQueue(int width, int height);
    void Draw(const DrawItem& item, const RenderView* view);
    void Clear(Color background);

    // Placeholder look of a sprite path (exposed for tests).
    static Color PlaceholderColor(const std::string& path);
    static int PlaceholderShape(const std::string& path);
    static std::string PlaceholderLabel(const std::string& path);

    static constexpr Color kBackground{0.12f, 0.13f, 0.16f, 1.0f};

private:
    struct Tex {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    Tex* SpriteTexture(const std::string& path, bool grey);
    Tex* TextTexture(const std::string& text, int px, FontFace face, bool rtl);
    void DrawSprite(const DrawItem& item, const float (*pts)[2]);
    void DrawPlaceholder(const DrawItem& item, const float (*pts)[2]);
    void DrawText(const DrawItem& item, const float (*pts)[2], float pixelScale);
    void FillPolygon(const float (*pts)[2], int n, Color c);
    void Evict();

    SDL_Renderer* r_;
    int width_ = 0, height_ = 0;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Tex> sprites_;  // key: path + grey flag; null texture = no PNG
    std::unordered_map<std::string, Tex> texts_;
    struct CachedBlock {
        TextBlock block;
        uint64_t lastUsed = 0;
    };
    // Laid-out texts by (text, size, colour, rich, wrap width): layout measures every word.
    std::unordered_map<std::string, CachedBlock> layouts_;
};

}  // namespace engine
