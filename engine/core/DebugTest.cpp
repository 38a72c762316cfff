/*
 * Checks where log lines end up, by capturing stderr around the calls and comparing it with what a
 * listener recorded: Info goes to the listener alone while one is registered, warnings and errors
 * go to both, and a line logged from inside a listener goes to stderr.
 */
#include "engine/base/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Heard {
    engine::LogLevel level;
    // Copied out of the listener's string_view, whose text need not outlive the call.
    std::string text;
};

// What reaches stderr, with and without a listener, and what the listener hears.
TEST(DebugTest, WarningsAndErrorsReachStderrWhileSomeoneListens) {
    testing::internal::CaptureStderr();
    engine::Debug::Log("alone info");
    std::vector<Heard> heard;
    const int id = engine::Debug::AddListener(
        [&heard](engine::LogLevel level, std::string_view text) { heard.push_back({level, std::string(text)}); });
    engine::Debug::Log("heard info");
    engine::Debug::LogWarning("heard warning");
    engine::Debug::LogError("heard error");
    // The listener holds a reference to heard, so it has to go before that local does.
    engine::Debug::RemoveListener(id);
    engine::Debug::Log("alone again");
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_NE(err.find("[Info] alone info\n"), std::string::npos);
    EXPECT_EQ(err.find("heard info"), std::string::npos);  // the listener took it
    EXPECT_NE(err.find("[Warning] heard warning\n"), std::string::npos);
    EXPECT_NE(err.find("[Error] heard error\n"), std::string::npos);
    EXPECT_NE(err.find("[Info] alone again\n"), std::string::npos);
    // Three, not five: the two "alone" lines were logged before the listener was added and after
    // it was removed.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].level, engine::LogLevel::Info);
    EXPECT_EQ(heard[1].text, "heard warning");
    EXPECT_EQ(heard[2].level, engine::LogLevel::Error);
}

TEST(DebugTest, AListenerThatLogsGoesToStderrInsteadOfRecursing) {
    testing::internal::CaptureStderr();
    int calls = 0;
    const int id = engine::Debug::AddListener([&calls](engine::LogLevel, std::string_view text) {
        ++calls;
        engine::Debug::Log(std::string("echo ") + std::string(text));
    });
    engine::Debug::Log("once");
    engine::Debug::RemoveListener(id);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(err.find("[Info] echo once\n"), std::string::npos);
}

}  // namespace
