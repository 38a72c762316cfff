// Start-up played through the real executable: the loading bar, the network time and its retry,
// the daily reset, the offline time and the debug "Clear".
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "GameRun.h"
#include "GameSave.h"
#include "TimeServer.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;
using mktest::ReadSave;

int OfflineSeconds(const GameResult& r) {
    std::smatch m;
    static const std::regex re("离线时间：(-?[0-9]+) 秒");
    return std::regex_search(r.output, m, re) ? std::stoi(m[1]) : -1;
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("TZ", "UTC", 1); }
};

TEST_F(StartupTest, DailyResetOfflineTimeAndTheOnlineTickFollowTheClock) {
    GameRun game("startup-days");
    mktest::MarkIntroSeen(game);
    const auto script = game.Script("unlock.txt", "at 6 cmd main SetHighestUnlockLevel 1\n");
    GameResult first = game.Run({"--seconds", "8", "--start-time", "2027-03-01T10:00:00", "--script", script.string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.Count("开始游戏"), 1) << first.output;  // after the 5 s bar, with a valid time
    EXPECT_EQ(OfflineSeconds(first), 0);                      // never online before
    {
        engine::SaveStore save = ReadSave(game);
        EXPECT_EQ(save.Load<std::int32_t>(PlayerData::key_login_num, 0), 1);
        EXPECT_EQ(save.Load<std::string>(PlayerData::key_last_login_time, std::string()).substr(0, 16), "2027-03-01T10:00");
        // Seconds since 2000-01-01 of 10:00:00; the autosave at 6 s holds the tick before it.
        const std::int32_t tenOClock = 857210400;
        const std::int32_t online = save.Load<std::int32_t>(PlayerData::key_last_online_time, -1);
        EXPECT_GE(online, tenOClock + 4);
        EXPECT_LE(online, tenOClock + 8);
    }

    // Two hours later the same day: no reset, the time away is counted.
    GameResult later = game.Run({"--seconds", "6", "--start-time", "2027-03-01T12:00:00"});
    ASSERT_EQ(later.exitCode, 0) << later.output;
    EXPECT_NEAR(OfflineSeconds(later), 7200 - 5, 2);
    EXPECT_TRUE(later.Has("离线收益")) << "more than 300 s away with a line unlocked opens the offline panel";
    EXPECT_EQ(ReadSave(game).Load<std::int32_t>(PlayerData::key_login_num, 0), 1);

    // The next morning: the daily reset runs once.
    GameResult nextDay = game.Run({"--seconds", "6", "--start-time", "2027-03-02T07:30:00"});
    ASSERT_EQ(nextDay.exitCode, 0) << nextDay.output;
    EXPECT_EQ(ReadSave(game).Load<std::int32_t>(PlayerData::key_login_num, 0), 2);
}

TEST_F(StartupTest, WithoutNetworkTimeTheRetryNoticeWaitsAndARetryBeginsPlay) {
    mktest::TimeServer server({"--fail-first", "1"});
    ASSERT_TRUE(server.Running()) << mktest::TimeServer::BinaryPath();
    GameRun game("startup-net");
    const auto script =
        game.Script("retry.txt", "at 7 tap Canvas/Layer_4/LoadingPanel/UILoadingPanel/NetNode/Retry\n");
    const auto shot = game.dataDir() / "notice.png";
    // The retry's answer comes over real HTTP while the headless frames race on: give it time.
    GameResult r = game.Run({"--seconds", "20", "--time-url", server.BaseUrl(), "--script", script.string(),
                             "--screenshot", shot.string(), "--screenshot-frame", "180"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("HTTP status 503")) << r.output;
    EXPECT_EQ(r.Count("开始游戏"), 1) << "play begins once, after the retry\n" << r.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    // Until then the autosave already wrote the save.
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() / PlayerData::kSaveFileName));

    GameRun stuck("startup-nonet");
    GameResult never = stuck.Run({"--seconds", "9", "--time-url", "http://127.0.0.1:1"});
    ASSERT_EQ(never.exitCode, 0) << never.output;
    EXPECT_EQ(never.Count("开始游戏"), 0) << never.output;
}

TEST_F(StartupTest, ClearWipesTheSaveAndTheAutosaveDoesNotBringItBack) {
    GameRun game("startup-clear");
    mktest::MarkIntroSeen(game);
    const auto script = game.Script("clear.txt",
                                    "at 6 cmd main AddGold 5000\n"
                                    "at 6.5 cmd main Tbo 40\n"
                                    "at 7 cmd main Clear\n");
    GameResult r = game.Run({"--seconds", "12", "--script", script.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("调试命令：Clear")) << r.output;
    engine::SaveStore save = ReadSave(game);
    EXPECT_EQ(save.Load<std::string>(PlayerData::key_gold, std::string("0")), "0");
    EXPECT_EQ(save.Load<std::int32_t>(PlayerData::key_checkpoint, 1), 1);
}

}  // namespace
