#pragma once
// The desktop window: a resizable portrait SDL window; its events feed Input (the mouse is the
// first touch, Escape the back key, typed text for input fields), focus and minimising feed the
// application's focus and pause, and closing it asks the loop to quit. Draws each frame's queue.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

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

    // The open window, if any (for tools drawing into it, such as the on-screen log console).
    static SdlWindow* current();
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Sees every window event first; returning true keeps it from the game's input.
    int AddEventFilter(std::function<bool(const SDL_Event&)> filter);
    // Draws over the frame, after the queue and before it is shown.
    int AddOverlay(std::function<void()> draw);
    void Remove(int id);

private:
    SdlWindow() = default;
    void SyncSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    int hook_ = 0;
    bool minimized_ = false;
    int nextId_ = 1;
    std::vector<std::pair<int, std::function<bool(const SDL_Event&)>>> filters_;
    std::vector<std::pair<int, std::function<void()>>> overlays_;
};

}  // namespace engine
