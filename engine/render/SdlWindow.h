#pragma once
// The desktop window: a resizable portrait SDL window; its events feed Input (the mouse is the
// first touch, Escape the back key, typed text for input fields), focus and minimising feed the
// application's focus and pause, and closing it asks the loop to quit. Draws each frame's queue.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlPainter;

class SdlWindow final : public RenderBackend {
public:
    // Opens the window (null, logged, when there is no display).
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height);
    ~SdlWindow() override;

    const char* name() const override { return "sdl"; }
    void DrawFrame() override;
    // Reads the pending window events (the BeginFrame hook installed by Open calls this).
    void PollEvents();

private:
    SdlWindow() = default;
    void SyncSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    int hook_ = 0;
    bool minimized_ = false;
};

}  // namespace engine
