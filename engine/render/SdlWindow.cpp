#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include "engine/base/Debug.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"

namespace engine {

namespace {

KeyCode MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_F1: return KeyCode::F1;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        default: return KeyCode::None;
    }
}

SdlWindow* g_current = nullptr;

int MapButton(uint8_t b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; }

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("Window: no video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        Debug::LogError(std::string("Window: cannot open: ") + SDL_GetError());
        return nullptr;
    }
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        Debug::LogError(std::string("Window: no renderer: ") + SDL_GetError());
        return nullptr;
    }
    w->painter_ = std::make_unique<SdlPainter>(w->renderer_);
    SDL_StartTextInput();
    w->SyncSize();
    SdlWindow* raw = w.get();
    g_current = raw;
    w->hook_ = Application::AddHook(FramePhase::BeginFrame, [raw] { raw->PollEvents(); }, -10);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer_, &info);
    Debug::Log(std::string("Window open: ") + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) +
               ", renderer " + (info.name ? info.name : "?"));
    return w;
}

SdlWindow* SdlWindow::current() { return g_current; }

int SdlWindow::AddEventFilter(std::function<bool(const SDL_Event&)> filter) {
    filters_.emplace_back(nextId_, std::move(filter));
    return nextId_++;
}

int SdlWindow::AddOverlay(std::function<void()> draw) {
    overlays_.emplace_back(nextId_, std::move(draw));
    return nextId_++;
}

void SdlWindow::Remove(int id) {
    std::erase_if(filters_, [id](const auto& f) { return f.first == id; });
    std::erase_if(overlays_, [id](const auto& o) { return o.first == id; });
}

SdlWindow::~SdlWindow() {
    if (g_current == this) g_current = nullptr;
    if (hook_) Application::RemoveHook(hook_);
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_StopTextInput();
    // The video subsystem stays up until exit: quitting it unloads the GL driver, whose
    // allocations would then show as leaks of an unknown module.
}

void SdlWindow::SyncSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) Screen::SetSize(w, h);
}

void SdlWindow::PollEvents() {
    // Window coordinates may differ from renderer pixels (high-DPI): scale to pixels.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = static_cast<float>(Screen::width()) / static_cast<float>(ww > 0 ? ww : 1);
    float sy = static_cast<float>(Screen::height()) / static_cast<float>(wh > 0 ? wh : 1);
    auto toScreen = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        bool taken = false;
        for (auto& [id, filter] : std::vector(filters_)) taken = filter(e) || taken;
        if (taken && e.type != SDL_QUIT && e.type != SDL_WINDOWEVENT) continue;
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: SyncSize(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; Application::SetPaused(true); break;
                    case SDL_WINDOWEVENT_RESTORED:
                        if (minimized_) Application::SetPaused(false);
                        minimized_ = false;
                        break;
                    default: break;
                }
                break;
            // A touch screen's first finger arrives as the mouse too (SDL synthesises it), which
            // is what the game reads as the first touch.
            case SDL_MOUSEMOTION:
                Input::QueueMouseMove(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                Input::QueueMouseMove(toScreen(e.button.x, e.button.y));
                if (int b = MapButton(e.button.button); b >= 0) Input::QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL:
                Input::QueueScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::QueueKey(k, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::QueueText(e.text.text);
                break;
            default:
                break;
        }
    }
}

void SdlWindow::DrawFrame() {
    if (minimized_) return;
    painter_->DrawQueue(Screen::width(), Screen::height());
    for (auto& [id, draw] : std::vector(overlays_)) draw();
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
