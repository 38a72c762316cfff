#pragma once
// The on-screen log console of the desktop window: a Dear ImGui context on the open window that
// draws the live LogHelp while it is open. Window runs only; headless runs never start ImGui.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/log/LogHelp.h"

struct ImGuiContext;
union SDL_Event;

namespace engine {
class SdlWindow;
}

namespace minekeep {

class ImGuiSdlRenderer;

class LogConsole {
public:
    // Starts the console on the window and makes sure a LogHelp lives (on a persistent object);
    // null (logged) when ImGui cannot start. Destroy it before the window closes.
    static std::unique_ptr<LogConsole> Open(engine::SdlWindow& window);
    ~LogConsole();
    LogConsole(const LogConsole&) = delete;
    LogConsole& operator=(const LogConsole&) = delete;

    // The console panel, drawn into the current ImGui frame (LogHelp::DrawHook while a console
    // is open): the buttons act after the list is drawn, outside the message lock. Returns the
    // panel's rectangle (ImGui display units, y from the top).
    static LogHelp::LabelRect Draw(LogHelp& help);
    // Loads the console font into the current context's atlas: WenQuanYi Micro Hei with the
    // common simplified-Chinese glyphs, else DejaVu Sans, else ImGui's own. Returns the file used.
    static std::string LoadFont(float pixels);

    int framesShown() const { return shown_; }

private:
    explicit LogConsole(engine::SdlWindow& window);
    bool Filter(const SDL_Event& e);
    void Frame();
    LogHelp* Help();

    engine::SdlWindow& window_;
    ImGuiContext* context_ = nullptr;
    bool platform_ = false;
    std::unique_ptr<ImGuiSdlRenderer> renderer_;
    engine::Ref<LogHelp> help_;
    int filter_ = 0, overlay_ = 0, shown_ = 0;
    // The pointer as the console sees it, fed from the window's events. A press belongs to
    // whoever is under it when it starts (the panel as last drawn, or the game), and so do its
    // moves and its release: neither side ever gets half a click.
    struct Pointer {
        float x = -1, y = -1;
        bool held = false;
        bool pressedSinceFrame = false; // a click shorter than a frame still shows as down once
        bool pressing = false;          // a press seen while open, not yet released
        bool consoleOwns = false;
    } pointer_;
    LogHelp::LabelRect panel_;  // empty while nothing is drawn
};

}  // namespace minekeep
