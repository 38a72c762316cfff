#pragma once
// GoogleTest fixture for tests that use the engine world: starts from an empty world and tears
// it down afterwards (objects, scenes, routines, time), and counts the errors logged meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

namespace mktest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Shutdown();
        engine::SceneManager::ClearRegistry();
        listener_ = engine::Debug::AddListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Application::Shutdown();
        engine::SceneManager::ClearRegistry();
        engine::Debug::RemoveListener(listener_);
    }
    // Frames of the headless step (1/30 s).
    static void Frames(int n) { engine::Application::RunFrames(n); }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    int listener_ = 0;
};

} // namespace mktest
