// The log console on a real SDL window (SDL's display-less driver): pointer events go through
// the window's event filter as they would from a mouse.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>

#include "EngineTest.h"
#include "LogConsole.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlWindow.h"
#include "engine/ui/UiSystem.h"
#include "framework/log/LogHelp.h"

namespace {

class ConsoleWindowTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        engine::Input::InstallHook();
        engine::Renderer::Install();
        auto window = engine::SdlWindow::Open("console test", 540, 960);
        ASSERT_NE(window, nullptr);
        window_ = window.get();
        engine::Renderer::SetBackend(std::move(window));
        console_ = minekeep::LogConsole::Open(*window_);
        ASSERT_NE(console_, nullptr);
        help_ = engine::Object::FindObjectOfType<LogHelp>();
        ASSERT_NE(help_, nullptr);
    }
    void TearDown() override {
        console_.reset();
        engine::Renderer::SetBackend(nullptr);
        engine::Input::Reset();
        EngineTest::TearDown();
    }
    void Move(int x, int y) {
        SDL_WarpMouseInWindow(window_->window(), x, y);
    }
    void Button(int x, int y, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window_->window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // Pointed at for two frames, then pressed and released `times` times, a frame apart.
    void Click(int x, int y, int times = 1) {
        Move(x, y);
        Frames(2);
        for (int i = 0; i < times; ++i) {
            Button(x, y, true);
            Frames(1);
            Button(x, y, false);
            Frames(1);
        }
    }
    void DoubleClick(int x, int y) {
        Click(x, y, 2);
        Frames(1);
    }

    engine::SdlWindow* window_ = nullptr;
    std::unique_ptr<minekeep::LogConsole> console_;
    LogHelp* help_ = nullptr;
};

}  // namespace

// The 80-wide "Error" filter button in the console's top row (see the console layout).
ImVec2 ErrorButton() {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float allW = ImGui::CalcTextSize("全部").x + style.FramePadding.x * 2;
    return ImVec2(style.WindowPadding.x + 80 + 20 + allW + style.ItemSpacing.x * 2 + 80 + 40, style.WindowPadding.y + 8);
}

TEST_F(ConsoleWindowTest, AButtonClickStaysWithTheConsoleAndTheNextDoubleClickClosesIt) {
    DoubleClick(500, 900);
    ASSERT_TRUE(help_->isDrawGUI);
    help_->Receive("boom", "", LogType::Error);
    Frames(3);
    const ImVec2 button = ErrorButton();
    Click(static_cast<int>(button.x), static_cast<int>(button.y));
    EXPECT_EQ(help_->showType, LogHelp::kErrorMask);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    DoubleClick(500, 900);
    EXPECT_FALSE(help_->isDrawGUI);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

TEST_F(ConsoleWindowTest, APressKeepsItsOwnerUntilItsRelease) {
    DoubleClick(500, 900);
    ASSERT_TRUE(help_->isDrawGUI);
    Frames(3);
    // Pressed on the game, released over the panel: the game gets the release.
    Button(500, 900, true);
    Frames(1);
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    Move(40, 16);
    Button(40, 16, false);
    Frames(2);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    // Pressed on the panel, dragged onto the game and released there: the game sees none of it.
    const ImVec2 button = ErrorButton();
    const int bx = static_cast<int>(button.x), by = static_cast<int>(button.y);
    Move(bx, by);
    Frames(2);
    Button(bx, by, true);
    Frames(1);
    Move(500, 900);
    Frames(1);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    Button(500, 900, false);
    Frames(2);
    EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
    EXPECT_EQ(help_->showType, LogHelp::kAll);  // released off the button: no click
    // A click shorter than a frame still reaches the button.
    Move(bx, by);
    Frames(2);
    Button(bx, by, true);
    Button(bx, by, false);
    Frames(3);
    EXPECT_EQ(help_->showType, LogHelp::kErrorMask);
    EXPECT_TRUE(help_->isDrawGUI);
}
