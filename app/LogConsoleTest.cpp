#include "LogConsole.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "EngineTest.h"
#include "ImGuiSdlRenderer.h"
#include "engine/core/GameObject.h"
#include "framework/log/LogHelp.h"

namespace {

// The console drawn by ImGui into a software renderer, the mouse set on ImGui's side.
class LogConsoleTest : public mktest::EngineTest {
protected:
    static constexpr int kW = 540, kH = 960;

    void SetUp() override {
        EngineTest::SetUp();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface_, nullptr);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr);
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(kW, kH);
        io.DeltaTime = 1.0f / 30;
        font_ = minekeep::LogConsole::LoadFont(16);
        renderer_ = std::make_unique<minekeep::ImGuiSdlRenderer>(sdl_);
        ASSERT_TRUE(renderer_->CreateFontTexture());
        help_ = engine::GameObject::Create("console")->AddComponent<LogHelp>();
        help_->SetEnabled(false);  // only the messages the test gives
        help_->isDrawGUI = true;
    }
    void TearDown() override {
        renderer_.reset();
        ImGui::DestroyContext(context_);
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
        EngineTest::TearDown();
    }

    void Frame(ImVec2 mouse = ImVec2(-1, -1), bool down = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = mouse;
        io.MouseDown[0] = down;
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        ImGui::NewFrame();
        minekeep::LogConsole::Draw(*help_);
        ImGui::Render();
        renderer_->Render(ImGui::GetDrawData());
    }
    void Click(ImVec2 p) {
        Frame(p);
        Frame(p, true);
        Frame(p);
    }
    SDL_Color Pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    // Pixels in a rectangle where red clearly leads (the colour of an error line).
    int RedPixels(const LogHelp::LabelRect& r) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                SDL_Color c = Pixel(x, y);
                n += c.r > 120 && c.g < 60 && c.b < 60;
            }
        return n;
    }
    static ImVec2 Centre(const LogHelp::LabelRect& r) { return ImVec2(r.x + r.width / 2, r.y + r.height / 2); }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    ImGuiContext* context_ = nullptr;
    std::unique_ptr<minekeep::ImGuiSdlRenderer> renderer_;
    std::string font_;
    LogHelp* help_ = nullptr;
};

}  // namespace

TEST_F(LogConsoleTest, DrawsTheListAndRecordsWhereEachLabelIs) {
    if (std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")) {
        EXPECT_NE(font_.find("wqy-microhei"), std::string::npos);
    }
    help_->Receive("hello", "at Hello()", LogType::Log);
    help_->Receive("boom", "at Boom()", LogType::Error);
    Frame();  // an auto-sized window measures itself on its first frame and shows from the second
    Frame();
    const LogHelp::LabelRect hello = help_->logShowMsg[0].rect, boom = help_->logShowMsg[1].rect;
    ASSERT_GT(boom.width, 0.01f);
    ASSERT_GT(hello.width, 0.01f);
    EXPECT_LT(boom.y, hello.y);  // newest first
    EXPECT_LE(hello.width, 400.0f);
    EXPECT_GT(RedPixels(boom), 5);
    EXPECT_EQ(RedPixels(hello), 0);
    // Drawn at the top left only: the list is at most 400 wide and half the screen high.
    const SDL_Color far = Pixel(kW - 5, kH - 5);
    EXPECT_EQ(far.r + far.g + far.b, 0);
    const SDL_Color below = Pixel(100, kH * 3 / 4);
    EXPECT_EQ(below.r + below.g + below.b, 0);
}

TEST_F(LogConsoleTest, ButtonsFilterClearAndSelect) {
    help_->Receive("hello", "at Hello()", LogType::Log);
    help_->Receive("boom", "at Boom()", LogType::Error);
    help_->Receive("later", "at Later()", LogType::Log);
    Frame();
    Frame();
    // A click on a label selects that message; its label then shows the full text.
    Click(Centre(help_->logShowMsg[0].rect));
    ASSERT_EQ(help_->select, std::optional<std::size_t>(0));
    const float oneLine = help_->logShowMsg[2].rect.height;
    Frame();
    EXPECT_GT(help_->logShowMsg[0].rect.height, oneLine * 1.5f);

    // Row: 清理 (80), gap 20, 全部 Log Error Exception, gap 20, 保存. The window padding is 8.
    const ImVec2 pad = ImGui::GetStyle().WindowPadding;
    const float rowY = pad.y + 8;
    const float allW = ImGui::CalcTextSize("全部").x + ImGui::GetStyle().FramePadding.x * 2;  // active: own width
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float logX = pad.x + 80 + 20 + allW + spacing + 40;
    Click(ImVec2(logX + 80 + spacing, rowY));  // Error
    ASSERT_EQ(help_->showType, LogHelp::kErrorMask);
    Frame();
    EXPECT_EQ(help_->logShowMsg[0].rect.width, 0.0f);  // filtered away: no place to be tapped
    EXPECT_GT(help_->logShowMsg[1].rect.width, 0.01f);

    Click(ImVec2(pad.x + 40, rowY));  // 清理 clears what the filter shows
    ASSERT_EQ(help_->logShowMsg.size(), 2u);
    EXPECT_EQ(help_->logShowMsg[0].condition, "hello");
    EXPECT_EQ(help_->logShowMsg[1].condition, "later");
    EXPECT_FALSE(help_->select);
}
