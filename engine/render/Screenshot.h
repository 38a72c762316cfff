#pragma once
// Software-rendered pictures of what the frame queued (RenderQueue), written as PNG; needs no
// display.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"

struct SDL_Surface;

namespace engine {

// A drawn picture: rows from the top, RGBA.
struct PixelBuffer {
    int width = 0, height = 0;
    std::vector<Color32> pixels;
    // Pixel at x, y counted from the bottom (screen coordinates).
    Color32 At(int x, int yUp) const {
        return pixels[static_cast<size_t>((height - 1 - yUp) * width + x)];
    }
};

class Screenshot {
public:
    // A new RGBA surface of width x height with the queued frame drawn on it (null on failure).
    static SDL_Surface* Render(int width, int height);
    static std::optional<PixelBuffer> RenderPixels(int width, int height);
    // Renders at the screen's size and writes a PNG; logs and returns false on failure.
    static bool Capture(const std::string& path);
    // A PNG read back as RGBA (nothing, logged, when it cannot be read).
    static std::optional<PixelBuffer> Read(const std::string& path);
};

}  // namespace engine
