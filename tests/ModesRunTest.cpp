// Side modes and the shop played through the real executable: the prize wheel spun for free
// (its prize in the save), a short hook game left by its button, a chest bought with diamonds
// pressed twice during its opening; and a screenshot of each panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "GameRun.h"
#include "GameSave.h"
#include "TestSupport.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

// Start of the simulated day that the other start times build on: 10:05 is five minutes later,
// inside the wheel's quarter hour, and 20:00 is ten hours later.
constexpr const char* kStart = "2027-03-01T10:00:00";

// Path down to the panel's own UI node, so "ShopPanel" gives Canvas/Layer_4/ShopPanel/UIShopPanel.
// It fits only panels shown on layer 4; the offline panel sits on layer 11 and has its path
// written out.
std::string Panel(const std::string& name) { return "Canvas/Layer_4/" + name + "/UI" + name; }

class ModesRunTest : public ::testing::Test {
protected:
    // The start times carry no zone, so the zone is pinned before a test runs the game; the last
    // argument replaces a TZ already set on the machine.
    void SetUp() override { setenv("TZ", "UTC", 1); }
};

TEST_F(ModesRunTest, WheelHookGameAndAChestBoughtWithDiamonds) {
    GameRun game("modes-run");
    mktest::MarkIntroSeen(game);
    const std::string wheel = Panel("TurntablePanel") + "/Box/";
    const std::string hook = Panel("MiningGamePanel") + "/SecondNode/";
    const std::string shop = Panel("ShopPanel") + "/Box/";
    // The times are seconds of the run and leave room for each animation. The second wheel tap and
    // the second buy tap come half a second after the first, while the spin or the opening is
    // still going on, and must change nothing. The last tap is at 33.5, so a run of 38 seconds
    // lets the chest finish.
    const auto script = game.Script("modes.txt",
                                    "at 6 cmd main AddDiamond 500\n"
                                    "at 7 cmd ui show TurntablePanel\n"
                                    "at 8 tap " + wheel + "WheelBtn\n"
                                    "at 8.5 tap " + wheel + "WheelBtn\n"
                                    "at 15 tap " + Panel("GetPanel") + "/Box/close_btn\n"
                                    "at 16 tap " + wheel + "CloseBtn\n"
                                    "at 17 cmd ui show MiningGamePanel\n"
                                    "at 17.5 tap " + hook + "DropBtn\n"
                                    "at 21 tap " + hook + "DropBtn\n"
                                    "at 25 tap " + hook + "DropBtn\n"
                                    "at 29 tap " + hook + "ExitBtn\n"
                                    "at 30 tap " + Panel("StatisticsPanel") + "/Box/OkBtn\n"
                                    "at 31 cmd ui show ShopPanel\n"
                                    "at 32 tap " + shop + "Header2\n"
                                    "at 33 tap " + shop + "View2/SilveryBox/DmdBuyBtn\n"
                                    "at 33.5 tap " + shop + "View2/SilveryBox/DmdBuyBtn\n");
    GameResult r = game.Run({"--seconds", "38", "--start-time", kStart, "--script", script.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The game logs this text when a tap finds no object at its path, so its absence shows that
    // the whole script was carried out.
    EXPECT_FALSE(r.Has("Input script line")) << r.output;

    std::smatch m;
    // The match points into r.output, which must stay unchanged while m is read. A missing prize
    // line has to stop the test here, because the captures are converted to numbers next.
    ASSERT_TRUE(std::regex_search(r.output, m, std::regex("转盘奖励: ([0-9]+) x ([0-9]+)"))) << r.output;
    EXPECT_EQ(r.Count("转盘奖励"), 1) << "one free spin a quarter hour";
    const int prize = std::stoi(m[1]), count = std::stoi(m[2]);
    EXPECT_EQ(r.Count("挖矿游戏结算"), 1) << r.output;

    engine::SaveStore save = ReadSave(game);
    // The silver chest's diamond price, paid once for two presses (the battle and the mine may
    // have added a few diamonds meanwhile).
    EXPECT_EQ(r.Count("开箱: 宝箱 1 钻石 60"), 1) << r.output;
    // Worked case: with 30 diamonds as the prize the floor is 500 - 60 + 30 = 470 and the save
    // must hold 470 to 529. A chest that was never charged would leave at least 530 and fail the
    // upper bound.
    int diamonds = 500 - 60;
    if (prize == 2) diamonds += count;
    EXPECT_GE(save.Load<std::int32_t>(PlayerData::key_player_diamond, 0), diamonds);
    EXPECT_LT(save.Load<std::int32_t>(PlayerData::key_player_diamond, 0), diamonds + 60);
    // Other prizes are counted under the item key followed by their id. At least the prize count
    // is asked for, not exactly, since the chest may add to the same item.
    if (prize != 1 && prize != 2 && prize != 306) {
        EXPECT_GE(save.Load<std::int32_t>(std::string(PlayerData::key_player_item) + std::to_string(prize), 0), count);
    }
    EXPECT_EQ(save.Load<std::int32_t>(PlayerData::key_turn_count_oneday, 0), 1);
    // The suffix 1 is the chest's number, the same one as in the opening line of the log.
    EXPECT_EQ(save.Load<std::int32_t>(std::string(PlayerData::key_shop_openBox_count) + "1", 0), 1);
    EXPECT_TRUE(save.KeyExists(PlayerData::key_last_turnRewardItem_time));

    // The same day again: the wheel shows the kept prizes and no free spin is ready yet.
    const auto again = game.Script("again.txt", "at 7 cmd ui show TurntablePanel\nat 8 tap " + wheel + "WheelBtn\n");
    // Reusing the same game object keeps its save, so the spin taken just after 10:00 still counts
    // at 10:05.
    GameResult second = game.Run({"--seconds", "16", "--start-time", "2027-03-01T10:05:00", "--script", again.string()});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.Count("转盘奖励"), 0);
    EXPECT_FALSE(second.Has("items data lost"));
}

TEST_F(ModesRunTest, TheDiggingGameLeftByTheBackKeyEndsOnce) {
    GameRun game("modes-dig");
    mktest::MarkIntroSeen(game);
    const std::string blocks = Panel("MiniMinerGamePanel") + "/Field/Map/Blocks/";
    std::string text = "at 7 cmd ui show MiniMinerGamePanel\n";
    double at = 8.0;
    // Seven taps half a second apart, from 8.0 to 11.0, work through the column of blocks; a block
    // named twice is tapped twice. All of them are over before the back key at 13.
    for (const char* block : {"Block_0_3", "Block_0_3", "Block_1_3", "Block_1_3", "Block_2_3", "Block_2_3", "Block_3_3"}) {
        text += "at " + std::to_string(at) + " tap " + blocks + block + "\n";
        at += 0.5;
    }
    // The second back comes after the game has been left and must not settle it again, which the
    // single Game Over line checks.
    text += "at 13 back\nat 14 back\n";
    const auto script = game.Script("dig.txt", text);
    GameResult r = game.Run({"--seconds", "16", "--start-time", kStart, "--script", script.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("Input script line")) << r.output;
    EXPECT_EQ(r.Count("Game Over"), 1) << r.output;
}

TEST_F(ModesRunTest, TenHoursAwayPayTheCappedOfflineEarningsOnce) {
    GameRun game("modes-offline");
    mktest::MarkIntroSeen(game);
    // This run only prepares the save: it sets the checkpoint whose experience the payout uses and
    // leaves a last played time near 10:00.
    const auto unlock = game.Script("unlock.txt", "at 6 cmd main SetHighestUnlockLevel 1\n");
    ASSERT_EQ(game.Run({"--seconds", "8", "--start-time", kStart, "--script", unlock.string()}).exitCode, 0);
    const auto take = game.Script("take.txt", "at 10 tap Canvas/Layer_11/OfflinePanel/UIOfflinePanel/Box/GetBtn\n"
                                              "at 11 back\n");
    const auto shot = game.dataDir() / "offline.png";
    // Ten hours are 36000 seconds, cut to 300 x 60 = 18000. The expected 9000 experience is 18000
    // / 10 = 1800 times 5 for checkpoint 1.
    GameResult r = game.Run({"--seconds", "12", "--start-time", "2027-03-01T20:00:00", "--script", take.string(),
                             "--screenshot", shot.string(), "--screenshot-frame", "280"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("Input script line")) << r.output;
    // 10 hours away count as the 300-minute cap: (18000 / 10) x the experience of checkpoint 1.
    // Taken once; the battle running meanwhile adds a little experience of its own.
    EXPECT_TRUE(r.Has("离线收益: 18000 秒")) << r.output;
    // The home screen turns experience into levels as it comes, so the grant is read from the log.
    EXPECT_EQ(r.Count("离线收益领取: 经验 9000 x1"), 1) << r.output;
}

TEST_F(ModesRunTest, EachPanelDrawsInAHeadlessShot) {
    const std::filesystem::path dir = mktest::BinaryDir() / "tests" / "modes-shots";
    std::filesystem::create_directories(dir);
    for (const char* name : {"TurntablePanel", "HotBallAwardPanel", "MiningGamePanel", "MiniMinerGamePanel", "StatisticsPanel", "LimitedBoxPanel",
                             "OfflinePanel", "ShopPanel", "RebornPanel", "RebornTipsPanel", "ShopTipsPanel", "LimitedGiftPanel"}) {
        // A data folder per panel keeps one panel's saved state from changing the next picture.
        GameRun game(std::string("shot-") + name);
        mktest::MarkIntroSeen(game);
        const auto script = game.Script("show.txt", std::string("at 7 cmd ui show ") + name + "\n");
        const auto png = dir / (std::string(name) + ".png");
        // The folder outlives the test run, so an old picture would satisfy the existence check
        // even if this run drew nothing.
        std::filesystem::remove(png);
        GameResult r = game.Run({"--seconds", "9", "--start-time", kStart, "--script", script.string(), "--screenshot",
                                 png.string()});
        // A failed exit ends the loop and leaves the remaining panels untried, while the two
        // checks after it let the loop go on.
        ASSERT_EQ(r.exitCode, 0) << name << "\n" << r.output;
        EXPECT_FALSE(r.Has("无法打开面板")) << name;
        EXPECT_TRUE(std::filesystem::exists(png)) << name;
    }
}

}  // namespace
