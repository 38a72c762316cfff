// The home screen's timed offers and bonus balls played through the real executable: the pass
// chest claimed once by its button, the diamond ball tapped and paid for a watched advert, the
// mining ball opening the hook game that holds the battle and the mine's pay still until it is
// left, and a fallen hero bringing the hero gift that leads to the shop. Screenshots of each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "GameRun.h"
#include "GameSave.h"
#include "TestSupport.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

const std::string kHome = "Canvas/Layer_3/HomePanel/UIHomePanel/";
std::string Panel(const std::string& name, int layer = 4) {
    return "Canvas/Layer_" + std::to_string(layer) + "/" + name + "/UI" + name + "/";
}
std::string Item(int id) { return std::string(PlayerData::key_player_item) + std::to_string(id); }
std::int32_t Int(const engine::SaveStore& s, const std::string& key) { return s.Load<std::int32_t>(key, 0); }

// The lines of the log that start with prefix, in order.
std::vector<std::string> Lines(const std::string& out, const std::string& prefix) {
    std::vector<std::string> lines;
    for (std::size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at + 1))
        lines.push_back(out.substr(at, out.find('\n', at) - at));
    return lines;
}

std::int64_t Gold(const std::string& homeState) {
    std::smatch m;
    return std::regex_search(homeState, m, std::regex("金币 ([0-9]+)")) ? std::stoll(m[1]) : -1;
}

TEST(OffersRunTest, PassChestBonusBallsHookGamePauseAndHeroGift) {
    setenv("TZ", "UTC", 1);
    const std::filesystem::path shots = mktest::BinaryDir() / "tests" / "offers-shots";
    std::filesystem::create_directories(shots);
    GameRun game("offers-run");
    mktest::MarkIntroSeen(game);
    // A first start: the day's reset runs, the first line opens.
    const auto setup = game.Script("setup.txt", "at 0.5 cmd main SetHighestUnlockLevel 1\n");
    ASSERT_EQ(game.Run({"--seconds", "3", "--start-time", "2027-03-01T10:00:00", "--script", setup.string()}).exitCode, 0);
    {
        engine::SaveStore save = mktest::ReadSave(game);
        // The diamond ball flies for players of level 14; today's sign-in is done; today's pass
        // chest was earned two minutes ago (game seconds since 2000), so it can be claimed now.
        save.Save<std::int32_t>(PlayerData::key_player_level, 14);
        save.Save<std::int32_t>(PlayerData::key_player_highest_level, 14);
        save.Save<std::int32_t>(PlayerData::key_sign_flag, 1);
        save.Save<std::int32_t>(PlayerData::key_pass_chest_time, 857210400 - 120);
        ASSERT_TRUE(save.Sync());
    }
    const std::string balls = kHome + "Group/HotBalls/";
    const std::string hook = Panel("MiningGamePanel") + "SecondNode/";
    auto shot = [&](const char* name) { return "shot " + (shots / name).string() + "\n"; };
    const auto script = game.Script("offers.txt",
                                    "at 0.5 cmd main SetHighestUnlockLevel 1\n"
                                    "at 6 tap " + kHome + "Group/ChestBtn\n"
                                    "at 7.5 " + shot("LimitedBoxPanel.png") +
                                    "at 8 tap " + Panel("LimitedBoxPanel") + "Box/GetBtn\n"
                                    "at 9 tap " + kHome + "Group/ChestBtn\n"
                                    // The balls wait 30 s after the home screen came up; the
                                    // diamond ball goes first, the mining ball once it is down.
                                    "at 36.5 " + shot("HotBalls.png") +
                                    "at 37 tap " + balls + "HotBall/Ball\n"
                                    "at 38 " + shot("HotBallAwardPanel.png") +
                                    "at 38.5 tap " + Panel("HotBallAwardPanel") + "Box/adPlus/noAdBtn\n"
                                    "at 40 tap " + balls + "GameHotBall/Ball\n"
                                    "at 41 cmd home State\n"
                                    "at 41 cmd battle State\n"
                                    "at 49 cmd home State\n"
                                    "at 49 cmd battle State\n"
                                    "at 49.5 " + shot("MiningGamePanel.png") +
                                    "at 50 tap " + hook + "ExitBtn\n"
                                    "at 51 tap " + Panel("StatisticsPanel") + "Box/OkBtn\n"
                                    "at 60 cmd home State\n"
                                    "at 60 cmd battle State\n"
                                    // A hero falls: the hero gift comes 2 s later and leads to the
                                    // shop's gift tab.
                                    "at 60.5 cmd hero Place 0 1\n"
                                    "at 62 cmd hero Hurt 1 100000000\n"
                                    "at 64.5 " + shot("LimitedGiftPanel.png") +
                                    "at 65 tap " + Panel("LimitedGiftPanel", 3) + "Box/ShopBtn\n"
                                    "at 66 cmd home State\n");
    GameResult r = game.Run({"--seconds", "67", "--start-time", "2027-03-01T10:00:05", "--script", script.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    engine::SaveStore save = mktest::ReadSave(game);
    // The pass chest (box 115 on the install day: 25 diamonds, 3 of item 71, 2 of item 91, a
    // silver key) is granted once; the button is gone after the claim.
    EXPECT_EQ(Int(save, std::string(PlayerData::key_pass_chest_time)), -1);
    EXPECT_EQ(Int(save, Item(71)), 3);
    EXPECT_EQ(Int(save, Item(91)), 2);
    EXPECT_EQ(Int(save, Item(304)), 1);
    EXPECT_TRUE(r.Has("no active object '" + kHome + "Group/ChestBtn'")) << r.output;
    // The diamond ball: the day's first ball is counted and its 20 diamonds paid once.
    EXPECT_EQ(Int(save, std::string(PlayerData::key_hot_ball_times)), 1);
    EXPECT_FALSE(r.Has("no active object '" + balls)) << r.output;
    EXPECT_GE(Int(save, std::string(PlayerData::key_player_diamond)), 25 + 20);

    // The hook game holds the main scenes: the battle and the mine's gold stand still while it
    // runs and go on once it is left. (A drop already on the ground may still be picked up.)
    const auto home = Lines(r.output, "主页状态:");
    const auto battle = Lines(r.output, "战斗状态:");
    ASSERT_GE(home.size(), 4u) << r.output;
    ASSERT_EQ(battle.size(), 3u) << r.output;
    EXPECT_NE(home[0].find("顶层面板 MiningGamePanel"), std::string::npos) << home[0];
    EXPECT_EQ(Gold(home[0]), Gold(home[1])) << home[1];
    EXPECT_EQ(battle[0], battle[1]);
    EXPECT_EQ(r.Count("挖矿游戏结算"), 1) << r.output;
    EXPECT_GT(Gold(home[2]), Gold(home[1])) << home[2];
    EXPECT_NE(battle[2], battle[1]);

    // The hero gift: offered once today, and its button opens the shop.
    EXPECT_EQ(r.Count("英雄阵亡: 1"), 1) << r.output;
    EXPECT_EQ(Int(save, std::string(PlayerData::key_limited_gift_times)), 1);
    ASSERT_EQ(home.size(), 4u);
    EXPECT_NE(home[3].find("顶层面板 ShopPanel"), std::string::npos) << home[3];
    for (const char* png : {"LimitedBoxPanel.png", "HotBalls.png", "HotBallAwardPanel.png", "MiningGamePanel.png",
                            "LimitedGiftPanel.png"})
        EXPECT_TRUE(std::filesystem::exists(shots / png)) << png;
}

}  // namespace
