// The battle HUD and its pop-ups played through the real executable: the stage and group
// progress move, the boss is called from its preview at checkpoint 5 and falls, its chest is taken
// once from the reward pop-up, the level-2 gold and advert chest are claimed, the castle falls
// and is revived for free (20 checkpoints back) and by an advert (the panel's buff on the castle),
// and at castle level 60 the second scene is confirmed. Screenshots of the HUD, the reward
// pop-up, the chest preview and the resurrection panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <string>

#include "GameRun.h"
#include "GameSave.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

const std::string kPass = "Canvas/Layer_2/PassPanel/UIPassPanel/";
const std::string kBoss = "Canvas/Layer_4/BossInfoPanel/UIBossInfoPanel/Box/";
const std::string kGet = "Canvas/Layer_8/GetPanel/UIGetPanel/Box/";
const std::string kHome = "Canvas/Layer_3/HomePanel/UIHomePanel/";
const std::string kUpgrade = "Canvas/Layer_4/UpgradePanel/UIUpgradePanel/Box/";
const std::string kChest = "Canvas/Layer_4/ChestAwardPanel/UIChestAwardPanel/Box/";
const std::string kRevive = "Canvas/Layer_4/ResurrectionPanel/UIResurrectionPanel/Box/";

std::int32_t Item(const engine::SaveStore& save, int id) {
    return save.Load<std::int32_t>(std::string(PlayerData::key_player_item) + std::to_string(id), 0);
}

// Keeps a screenshot beside the test binary and checks it was drawn.
void Shot(const std::filesystem::path& shot, const char* name) {
    ASSERT_TRUE(std::filesystem::exists(shot)) << name;
    EXPECT_GT(std::filesystem::file_size(shot), 10000u) << name;
    std::error_code ec;
    std::filesystem::copy_file(shot, std::filesystem::path(GameRun::BinaryPath()).parent_path() / name,
                               std::filesystem::copy_options::overwrite_existing, ec);
}

// The texts a script's "text" lines printed for one object, in order.
std::vector<std::string> Texts(const GameResult& r, const std::string& path) {
    std::vector<std::string> out;
    const std::string head = "text " + path + ": ";
    for (std::size_t at = r.output.find(head); at != std::string::npos; at = r.output.find(head, at + 1)) {
        const std::size_t from = at + head.size();
        out.push_back(r.output.substr(from, r.output.find('\n', from) - from));
    }
    return out;
}

TEST(HudRunTest, ProgressTheBossFromItsPreviewAndItsChestTakenOnce) {
    GameRun game("hud-boss");
    mktest::MarkIntroSeen(game);
    // A castle strong enough to clear checkpoint 4 and hold the boss; one hero in its slot.
    const auto script = game.Script("boss.txt",
                                    "at 0.5 cmd main SetHighestUnlockLevel 1\n"
                                    "at 0.6 cmd main SetBExp 20\n"
                                    "at 0.7 cmd main Tbo 4\n"
                                    "at 1 cmd hero Place 0 1\n"
                                    "at 7 cmd text " + kPass + "Top/Level\n"
                                    "at 8 cmd text " + kPass + "Top/Fight/Cur\n"
                                    "at 8.5 cmd text " + kPass + "Top/Fight/Cur\n"
                                    "at 9 cmd text " + kPass + "Top/Fight/Cur\n"
                                    "at 9.5 cmd text " + kPass + "Top/Fight/Cur\n"
                                    "at 10 cmd text " + kPass + "Top/Fight/Cur\n"
                                    "at 10.5 cmd text " + kPass + "Top/Fight/Cur\n"
                                    "at 11 cmd text " + kPass + "Top/Fight/Cur\n"
                                    "at 21 cmd text " + kPass + "Top/Level\n"
                                    "at 22 tap " + kPass + "Top/BossBtn\n"
                                    "at 23 cmd text " + kBoss + "Name\n"
                                    "at 24 tap " + kBoss + "ChallengeBtn\n"
                                    "at 44 cmd battle State\n"
                                    "at 45 tap Drops/Pickup_6(Clone)\n"
                                    "at 49 tap " + kGet + "close_btn\n"
                                    // Where the take button was: the pop-up is gone, nothing more comes.
                                    "at 49.5 tap 540 1300\n"
                                    "at 50 tap 540 1300\n");
    const auto shot = game.dataDir().parent_path() / "reward.png";
    GameResult r = game.Run({"--seconds", "51", "--script", script.string(), "--screenshot", shot.string(),
                             "--screenshot-frame", "1440"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("Input script line")) << r.output;

    // Stage and group progress move with the battle.
    EXPECT_EQ(Texts(r, kPass + "Top/Level"), (std::vector<std::string>{"Stage 4", "Stage 5"})) << r.output;
    // The group block shows from the first group on; the count only grows within checkpoint 4.
    std::vector<int> groups;
    for (const std::string& t : Texts(r, kPass + "Top/Fight/Cur"))
        if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0]))) groups.push_back(std::stoi(t));
    ASSERT_GE(groups.size(), 2u) << r.output;
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
    EXPECT_LT(groups.front(), groups.back()) << r.output;
    EXPECT_TRUE(r.Has("通过关卡 4, PassLevel 已发送")) << r.output;

    // The preview shows the first challenge boss; its challenge button calls it and it falls.
    EXPECT_EQ(Texts(r, kBoss + "Name").size(), 1u) << r.output;
    EXPECT_FALSE(r.Has("没有挑战首领配置")) << r.output;
    engine::SaveStore save = mktest::ReadSave(game);
    EXPECT_EQ(save.Load<std::int32_t>(PlayerData::key_challenge_boss_level, 1), 2) << r.output;

    // Its chest (2 x25, 71 x3, 91 x2, 304 x1) granted once through the reward pop-up.
    EXPECT_EQ(Item(save, 71), 3);
    EXPECT_EQ(Item(save, 91), 2);
    Shot(shot, "hud-reward.png");
}

TEST(HudRunTest, TheLevelTwoGoldAndAdvertChestAreClaimed) {
    GameRun game("hud-level");
    mktest::MarkIntroSeen(game);
    const auto script = game.Script("level.txt",
                                    "at 0.5 cmd main SetPExp 2\n"
                                    "at 7 tap " + kHome + "UpgradeBtn\n"
                                    "at 8 tap " + kUpgrade + "List/Content/Cell(Clone)/Gold\n"
                                    "at 8.5 tap " + kUpgrade + "List/Content/Cell(Clone)/Gold\n"
                                    "at 9 tap " + kUpgrade + "List/Content/Cell(Clone)/AdChest\n"
                                    "at 11 tap " + kChest + "adPlus/noAdBtn\n"
                                    // More back presses than panels: the battle HUD stays.
                                    "at 11.5 back\nat 12 back\nat 12.3 back\n"
                                    "at 12.6 cmd text " + kPass + "Top/Level\n");
    const auto shot = game.dataDir().parent_path() / "chest.png";
    GameResult r = game.Run({"--seconds", "13", "--script", script.string(), "--screenshot", shot.string(),
                             "--screenshot-frame", "300"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    engine::SaveStore save = mktest::ReadSave(game);
    const std::string id = "1";
    EXPECT_TRUE(save.Load<bool>(std::string(PlayerData::key_player_upgrade_get) + id, false)) << r.output;
    EXPECT_TRUE(save.Load<bool>(std::string(PlayerData::key_player_upgrade_ad) + id, false)) << r.output;
    EXPECT_EQ(Texts(r, kPass + "Top/Level"), (std::vector<std::string>{"Stage 1"})) << r.output;
    Shot(shot, "hud-chest.png");
}

TEST(HudRunTest, AFreeReviveGoesTwentyCheckpointsBackAnAdvertReviveBuffsTheCastle) {
    GameRun game("hud-revive");
    mktest::MarkIntroSeen(game);
    const auto free = game.Script("free.txt",
                                  "at 0.5 cmd main SetHighestUnlockLevel 1\n"
                                  "at 0.6 cmd main Tbo 30\n"
                                  "at 8 cmd main SetBattlefieldHP 100000000\n"
                                  "at 16 tap " + kRevive + "ReviveBtn\n"
                                  "at 16.5 tap 300 1100\n");
    const auto deadShot = game.dataDir().parent_path() / "revive.png";
    GameResult r = game.Run({"--seconds", "18", "--script", free.string(), "--screenshot", deadShot.string(),
                             "--screenshot-frame", "450"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("Input script line")) << r.output;
    EXPECT_EQ(r.Count("复活面板打开"), 1) << r.output;
    EXPECT_LT(r.output.find("城堡被摧毁"), r.output.find("复活面板打开"));
    EXPECT_EQ(r.Count("城堡复活 (免费), 关卡 10"), 1) << r.output;
    EXPECT_EQ(mktest::ReadSave(game).Load<std::int32_t>(PlayerData::key_checkpoint, 0), 10);
    Shot(deadShot, "hud-revive.png");

    const auto ad = game.Script("ad.txt",
                                "at 0.5 cmd main SetBExp 3\n"
                                "at 0.6 cmd hero Place 0 1\n"
                                "at 8 cmd main SetBattlefieldHP 100000000\n"
                                "at 16 tap " + kRevive + "adPlus/noAdBtn\n"
                                "at 17 cmd battle State\n"
                                "at 17.5 cmd hero Place 0 1\n");
    const auto hudShot = game.dataDir().parent_path() / "hud.png";
    GameResult a = game.Run({"--seconds", "21", "--script", ad.string(), "--screenshot", hudShot.string()});
    ASSERT_EQ(a.exitCode, 0) << a.output;
    EXPECT_FALSE(a.Has("Input script line")) << a.output;
    EXPECT_EQ(a.Count("复活面板打开"), 1) << a.output;
    EXPECT_EQ(a.Count("城堡复活 (广告), 关卡 10"), 1) << a.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(a.output, m, std::regex("战斗状态: [^\n]*buff ([0-9]+) \\[([^\n]*)\\]"))) << a.output;
    EXPECT_NE(m[2].str().find("5#"), std::string::npos) << m[0];
    Shot(hudShot, "hud-battle.png");
}

TEST(HudRunTest, AtCastleLevelSixtyTheSecondSceneIsConfirmed) {
    GameRun game("hud-second");
    mktest::MarkIntroSeen(game);
    const auto script = game.Script("second.txt",
                                    "at 0.5 cmd main SetBExp 60\n"
                                    "at 7 tap " + kHome + "Group/SwapBtn\n"
                                    "at 8 tap Canvas/Layer_10/ConfirmPanel/UIConfirmPanel/Box/Unlock/StartBtn\n");
    GameResult r = game.Run({"--seconds", "12", "--script", script.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("Input script line")) << r.output;
    EXPECT_EQ(mktest::ReadSave(game).Load<std::int32_t>(PlayerData::key_second_scene_start, 0), 1) << r.output;
}

}  // namespace
