#pragma once
// Test fixture for UI tests: an empty world with the input, UI and render hooks installed, a
// 1080x1920 screen (one canvas unit per pixel with the default scaler) and helpers to build and
// touch widgets.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "EngineTest.h"

namespace mktest {

// The input, UI and render hooks on a 1080x1920 screen, with no input or event state left over.
inline void InstallUi() {
    engine::Screen::SetSize(1080, 1920);
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::Input::InstallHook();
    engine::UiSystem::Install();
    engine::Renderer::Install();
}
// Clears the event and input state a test left.
inline void ResetUi() {
    engine::EventSystem::Reset();
    engine::Input::Reset();
}

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallUi();
    }
    void TearDown() override {
        ResetUi();
        EngineTest::TearDown();
    }

    static engine::RectTransform& Rt(engine::GameObject* go) {
        return static_cast<engine::RectTransform&>(go->transform());
    }
    // An image of a size at a position from the canvas centre.
    static engine::Image* Box(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                              engine::Color color = engine::Color::white) {
        engine::Image* img = engine::UiFactory::CreateImage(name, parent, {}, color);
        img->rectTransform().SetSizeDelta(size);
        img->rectTransform().SetAnchoredPosition(pos);
        return img;
    }
    // Screen point (pixels, y up) of a canvas point given from its bottom-left corner.
    static void Tap(engine::Vector2 p) {
        engine::Input::QueueMouseMove(p);
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
    static void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
        engine::Input::QueueMouseMove(from);
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::QueueMouseMove(from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
};

}  // namespace mktest
