/*
 * Exercises the static Log API: level prefixes, the text cache, the hook on engine errors, the
 * file name template, logging from several threads and a file that cannot be opened. Log's state
 * is shared by the whole process, so the fixture resets it before and after each test, fixes the
 * clock and collects callback lines in a vector. The tests compare those lines with the cached or
 * written text.
 */
#include "framework/log/Log.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "TestSupport.h"
#include "engine/base/Debug.h"

namespace {

// 14:05:09 local time on 2026-03-07.
std::chrono::system_clock::time_point At(int h, int m, int s) {
    std::tm tm{};
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 2 mean March 2026.
    tm.tm_year = 126;
    tm.tm_mon = 2;
    tm.tm_mday = 7;
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    // A negative value lets mktime work out daylight saving, so the given hour stays local
    // wall-clock time.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

struct Captured {
    std::string line, stack;
    LogType type;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Reset();
        Log::SetClock([] { return At(14, 5, 9); });
        Log::EnabledInfo(true);
        Log::EnabledWaring(true);
        Log::EnabledError(true);
        Log::LogCallback(true);
        Log::CacheSize(100000);
        Log::RegisterLogCallback([this](std::string_view l, std::string_view st, LogType t) {
            std::lock_guard g(seenMutex);
            // The views are copied into strings because the entries are read after the callback
            // has returned.
            seen.push_back({std::string(l), std::string(st), t});
        });
        Log::Initialize();
    }
    void TearDown() override { Log::Reset(); }
    std::mutex seenMutex;
    std::vector<Captured> seen;
};

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

} // namespace

TEST_F(LogTest, LevelsTagsAndLineForm) {
    Log::Info("x");
    Log::Waring("w");
    Log::Error("\xE9\x94\x99");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].line, "[14:05:09] [Info] x");
    EXPECT_EQ(seen[0].type, LogType::Log);
    EXPECT_EQ(seen[1].line, "[14:05:09] [Warring] w");
    EXPECT_EQ(seen[1].type, LogType::Warning);
    EXPECT_EQ(seen[2].line, "[14:05:09] [Error] \xE9\x94\x99");
    EXPECT_EQ(seen[2].type, LogType::Error);
    // The cache holds the same lines as the callback, each closed by a newline, with the
    // multi-byte text unchanged.
    EXPECT_EQ(Log::CacheText(), "[14:05:09] [Info] x\n[14:05:09] [Warring] w\n[14:05:09] [Error] \xE9\x94\x99\n");
}

TEST_F(LogTest, DisabledLevelLeavesNoTrace) {
    Log::EnabledInfo(false);
    Log::Info("x");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Log::CacheText(), "");
}

TEST_F(LogTest, CapturesEngineErrorsOnly) {
    engine::Debug::LogWarning("ignored");
    engine::Debug::Log("ignored");
    engine::Debug::LogError("boom");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].line, "[14:05:09] [Error] boom");
    EXPECT_EQ(Log::CacheText(), "[14:05:09] [Error] boom\n\n"); // line, then its (empty) stack trace

    Log::Destroy(); // unsubscribed
    engine::Debug::LogError("after");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(LogTest, ZeroCacheSizeKeepsOnlyTheLatestLine) {
    Log::CacheSize(0);
    Log::Info("a");
    Log::Info("b");
    // Adding "b" pushes "a" out, yet the newest line survives even a limit of 0.
    EXPECT_EQ(Log::CacheText(), "[14:05:09] [Info] b\n");
}

TEST_F(LogTest, FileNameTemplateIsExpandedOnceAndOldFilesReplaced) {
    mktest::TempDir dir;
    Log::DataFolder(dir.path());
    Log::ProductName("Minekeep");
    Log::SetClock([] { return At(15, 4, 0); });
    // The hour is on a twelve-hour clock and padded, so 15:04 gives 03_04, while month and day
    // stay unpadded.
    const auto expected = dir / "Minekeep_game_log_26_3_7_03_04.txt";
    { std::ofstream(expected) << "stale"; }

    Log::WriteLog(true);
    EXPECT_EQ(Log::LogFileName(), "Minekeep_game_log_26_3_7_03_04.txt");
    Log::Info("first");
    EXPECT_EQ(Log::CacheText(), ""); // written through
    Log::WriteLog(false);
    EXPECT_EQ(ReadFile(expected), "[15:04:00] [Info] first\n");

    Log::SetClock([] { return At(16, 0, 0); });
    Log::WriteLog(true);
    EXPECT_EQ(Log::LogFileName(), "Minekeep_game_log_26_3_7_03_04.txt"); // template used up
    Log::Info("second");
    Log::WriteLog(false);
    EXPECT_EQ(ReadFile(expected), "[16:00:00] [Info] second\n");
}

TEST_F(LogTest, ManyThreadsLogWithoutLosingLines) {
    // Atomic because the callback is called for lines logged by four threads.
    std::atomic<int> calls{0};
    Log::RegisterLogCallback([&](std::string_view, std::string_view, LogType) { ++calls; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) Log::Info("line");
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(calls.load(), 2000);
    // Each line is 23 characters with its newline, so 2000 of them make 46000, below the 100000
    // set in SetUp, and none is dropped.
    EXPECT_EQ(Log::CacheText().size(), 2000u * std::string("[14:05:09] [Info] line\n").size());
}

TEST_F(LogTest, AnUnopenableFileIsReportedAndLoggingGoesOn) {
    mktest::TempDir dir;
    Log::DataFolder(dir / "missing" / "folder");
    // The error count may already be above zero, so the test checks the difference.
    const long before = engine::Debug::Count(engine::LogLevel::Error);
    EXPECT_NO_THROW(Log::WriteLog(true));
    EXPECT_FALSE(Log::WriteLog());
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), before + 1);
    Log::Info("still cached");
    EXPECT_NE(Log::CacheText().find("still cached"), std::string::npos);
}
