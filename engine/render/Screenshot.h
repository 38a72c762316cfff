#pragma once
// Software-rendered pictures of what the frame queued (RenderQueue), written as PNG; needs no
// display.
#include <string>

struct SDL_Surface;

namespace engine {

class Screenshot {
public:
    // A new RGBA surface of width x height with the queued frame drawn on it (null on failure).
    static SDL_Surface* Render(int width, int height);
    // Renders at the screen's size and writes a PNG; logs and returns false on failure.
    static bool Capture(const std::string& path);
};

}  // namespace engine
