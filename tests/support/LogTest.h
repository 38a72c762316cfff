#pragma once
// GoogleTest fixture that counts the errors and warnings logged during a test (engine/base only).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Debug.h"

namespace mktest {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        listener_ = engine::Debug::AddListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override { engine::Debug::RemoveListener(listener_); }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    int listener_ = 0;
};

} // namespace mktest
