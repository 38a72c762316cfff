// SIGKILL at random moments, many of them inside an autosave: the save always loads whole, and
// it is never older than the last autosave seen completed on disk before the kill. The count of
// kills comes from MK_CRASH_KILLS (scripts/crash-kills.sh runs a thousand).
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include <ctime>

#include "GameRun.h"
#include "GameSave.h"

namespace {

using mktest::GameRun;

int KillCount() {
    const char* env = std::getenv("MK_CRASH_KILLS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 12;
}

// Each run starts two hours of game clock after the one before and after what the save holds, so
// the online time a save holds only grows from run to run: a headless run plays hours of game time
// in seconds, and one that waited long for its kill may have saved past the next run's start.
constexpr std::time_t kFirstStart = 1782900000;  // 2026-07-01
constexpr std::time_t kYear2000 = 946684800;     // the online time counts seconds from here
constexpr std::time_t kGap = 7200;

std::string StartTime(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

// The online time of a completed save on disk, or -1 while none is readable.
std::int64_t StampOnDisk(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::SaveStore store;
    std::string error;
    if (!store.LoadBytes(bytes, error)) return -1;
    return store.Load<std::int32_t>(PlayerData::key_last_online_time, -1);
}

TEST(CrashSafetyRunTest, KilledAtRandomTheSaveLoadsWholeAndKeepsTheLastCompletedAutosave) {
    GameRun game("crash-kills");
    mktest::MarkIntroSeen(game);
    const auto file = game.dataDir() / PlayerData::kSaveFileName;
    ASSERT_EQ(game.Run({"--seconds", "10", "--start-time", StartTime(kFirstStart)}).exitCode, 0);

    std::mt19937 rng(20261229);
    std::uniform_int_distribution<int> delayMs(50, 2500);
    const int kills = KillCount();
    std::int64_t previous = StampOnDisk(file);
    ASSERT_GT(previous, 0);
    std::time_t start = kFirstStart;
    const auto nextStart = [&] { start = std::max(start + kGap, kYear2000 + static_cast<std::time_t>(previous) + kGap); };
    nextStart();
    int loadedAfterWrite = 0;
    // Every other kill waits for this run's first completed autosave and then strikes within the
    // next few autosaves (many land mid-write); the others strike at any moment, start-up included.
    std::uniform_int_distribution<int> afterWriteMs(0, 400);
    for (int i = 0; i < kills; ++i) {
        const bool afterWrite = i % 2 == 0;
        const int pid = game.Start({"--seconds", "100000", "--start-time", StartTime(start)});
        ASSERT_GT(pid, 0);
        const auto begin = std::chrono::steady_clock::now();
        auto until = begin + std::chrono::milliseconds(afterWrite ? 60000 : delayMs(rng));
        bool wrote = false;
        std::int64_t seen = previous;
        while (std::chrono::steady_clock::now() < until) {
            const std::int64_t stamp = StampOnDisk(file);
            if (stamp > seen) seen = stamp;
            if (afterWrite && !wrote && seen > previous) {
                wrote = true;
                until = std::chrono::steady_clock::now() + std::chrono::milliseconds(afterWriteMs(rng));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ::kill(pid, SIGKILL);
        game.Finish(pid);
        if (afterWrite) {
            ASSERT_TRUE(wrote) << "kill " << i << ": no autosave within a minute";
        }

        engine::SaveStore save = mktest::ReadSave(game);
        ASSERT_EQ(save.LastLoad(), engine::SaveStore::LoadResult::Loaded) << "kill " << i;
        const std::int64_t stamp = save.Load<std::int32_t>(PlayerData::key_last_online_time, -1);
        EXPECT_GE(stamp, seen) << "kill " << i << " lost a completed autosave";
        EXPECT_GE(stamp, previous) << "kill " << i << " went back in time";
        if (stamp > previous) ++loadedAfterWrite;
        previous = std::max(previous, stamp);
        nextStart();
    }
    // And the game goes on from the last save.
    const auto after = game.Run({"--seconds", "5", "--start-time", StartTime(start)});
    EXPECT_EQ(after.exitCode, 0) << after.output;
    EXPECT_FALSE(after.Has("Corrupt")) << after.output;
    std::printf("crash kills: %d, runs whose save moved on: %d\n", kills, loadedAfterWrite);
}

}  // namespace
