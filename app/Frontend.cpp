#include "Frontend.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SdlWindow.h"
#include "LogConsole.h"

namespace minekeep {

int RunWindow(const Options& options) {
    auto window = engine::SdlWindow::Open("Minekeep", options.width, options.height);
    if (!window) {
        std::fprintf(stderr, "minekeep: cannot open a window (no display?); run with --headless\n");
        return 1;
    }
    engine::Renderer::SetBackend(std::move(window));
    // Without a display SDL falls back to a driver that shows nothing: say so, or the run looks hung.
    if (const char* driver = SDL_GetCurrentVideoDriver()) {
        const std::string_view d(driver);
        if (d == "offscreen" || d == "dummy")
            std::fprintf(stderr, "minekeep: video driver '%s' shows no window (no display?); use --headless for runs "
                                 "without one\n", driver);
    }
    // Sound only where someone can hear it; headless runs keep the silent back-end.
    engine::AudioSystem::UseSdlBackend();  // logs and stays silent without a device
    engine::Application::SetTargetFrameRate(30);
    // The on-screen log console lives as long as the window; without it the game still runs.
    std::unique_ptr<LogConsole> console;
    if (engine::SdlWindow* w = engine::SdlWindow::current()) console = LogConsole::Open(*w);
    // A bounded window run (--frames / --seconds) ends by itself: the last frame asks to quit
    // before it is drawn, so it is still shown (and captured by a screenshot of the quit frame).
    int limitHook = 0;
    if (options.frames || options.seconds) {
        int frames = options.frames.value_or(0);
        double seconds = options.seconds.value_or(0.0);
        limitHook = engine::Application::AddHook(engine::FramePhase::PostLateUpdate, [frames, seconds] {
            bool done = frames > 0 ? engine::Time::frameCount() >= frames
                                   : engine::Time::unscaledTimeAsDouble() >= seconds - 1e-9;
            if (done) engine::Application::Quit();
        }, 1000);
    }
    int n = engine::Application::RunRealtime();
    if (limitHook) engine::Application::RemoveHook(limitHook);
    std::printf("minekeep: window, %d frames, %.2f s game time, scene %s, log console shown %d frames\n", n,
                static_cast<double>(engine::Time::time()), engine::SceneManager::GetActiveScene().name().c_str(),
                console ? console->framesShown() : 0);
    std::fflush(stdout);
    console.reset();
    engine::Renderer::SetBackend(nullptr);
    return 0;
}

} // namespace minekeep
