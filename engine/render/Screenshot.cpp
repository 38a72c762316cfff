#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "engine/base/Debug.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"

namespace engine {

SDL_Surface* Screenshot::Render(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError(std::string("Screenshot: cannot make a surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Debug::LogError(std::string("Screenshot: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        SdlPainter painter(r);
        painter.DrawQueue(width, height);
        SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    return surface;
}

namespace {

// Copies an RGBA32 surface into a buffer and frees it.
PixelBuffer TakePixels(SDL_Surface* s) {
    PixelBuffer b;
    b.width = s->w;
    b.height = s->h;
    b.pixels.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            b.pixels[static_cast<size_t>(y * s->w + x)] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return b;
}

}  // namespace

std::optional<PixelBuffer> Screenshot::RenderPixels(int width, int height) {
    SDL_Surface* s = Render(width, height);
    if (!s) return std::nullopt;
    return TakePixels(s);
}

std::optional<PixelBuffer> Screenshot::Read(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Debug::LogError("Screenshot: cannot read " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        Debug::LogError("Screenshot: cannot convert " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    return TakePixels(s);
}

bool Screenshot::Capture(const std::string& path) {
    SDL_Surface* s = Render(Screen::width(), Screen::height());
    if (!s) return false;
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Debug::LogError("Screenshot: cannot write " + path + ": " + IMG_GetError());
    else Debug::Log("Screenshot written: " + path);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
