#pragma once
// GoogleTest fixture for tests that use the engine world: starts from an empty world and tears
// it down afterwards (objects, scenes, routines, time), and counts the errors logged meanwhile.
#include "LogTest.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"

namespace mktest {

class EngineTest : public LogTest {
protected:
    void SetUp() override {
        engine::Application::Shutdown();
        engine::SceneManager::ClearRegistry();
        LogTest::SetUp();
    }
    void TearDown() override {
        engine::Application::Shutdown();
        engine::SceneManager::ClearRegistry();
        LogTest::TearDown();
    }
    // Frames of the headless step (1/30 s).
    static void Frames(int n) { engine::Application::RunFrames(n); }
};

} // namespace mktest
