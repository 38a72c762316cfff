// The first battle played through the real executable on a new save: the first line is unlocked
// by a debug command (the mine's panels are not there yet), the castle's skills clear
// checkpoints 1 to 3, a debug hit fells the castle, the monsters walk home, a free revive
// applies its costs, and a buff item lands on the castle and outlives a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "GameRun.h"
#include "GameSave.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

std::size_t At(const GameResult& r, const std::string& text) { return r.output.find(text); }

// Remaining seconds of the first saved-form buff of the last "战斗状态" line, or -1.
float LastBuffRemain(const GameResult& r, int id) {
    static const std::regex re("战斗状态: .*\\[([0-9]+)#([0-9.]+)#([0-9.]+)");
    float remain = -1.0f;
    for (std::sregex_iterator it(r.output.begin(), r.output.end(), re), end; it != end; ++it)
        if (std::stoi((*it)[1]) == id) remain = std::stof((*it)[2]);
    return remain;
}

TEST(BattleRunTest, CheckpointsOneToThreeThenTheFallTheWalkHomeTheFreeReviveAndAKeptBuff) {
    GameRun game("battle-run");
    mktest::MarkIntroSeen(game);
    const auto script = game.Script("battle.txt",
                                    "at 0.5 cmd main SetHighestUnlockLevel 1\n"
                                    "at 1 cmd main AddGold 1001\n"
                                    "at 80 cmd battle State\n"
                                    "at 81 cmd main SetBattlefieldHP 100000000\n"
                                    "at 100 cmd battle Revive 0\n"
                                    "at 101 cmd battle State\n"
                                    "at 102 cmd battle UseItem 9\n"
                                    "at 104 cmd battle State\n");
    GameResult r = game.Run({"--seconds", "106", "--script", script.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    // Waves on their formations; the castle's skills clear them.
    EXPECT_TRUE(r.Has("出怪: 关卡 1 第 1 波, 组 1, 阵型 2")) << r.output;
    EXPECT_TRUE(r.Has("出怪: 关卡 3 第 3 波, 组 5, 阵型 2")) << r.output;
    const std::size_t fall = At(r, "城堡被摧毁");
    ASSERT_NE(fall, std::string::npos) << r.output;
    for (int cp = 1; cp <= 3; ++cp) {
        const std::size_t pass = At(r, "通过关卡 " + std::to_string(cp) + ", PassLevel 已发送");
        ASSERT_NE(pass, std::string::npos) << "checkpoint " << cp << "\n" << r.output;
        EXPECT_LT(pass, fall) << "checkpoint " << cp << " passed before the fall";
    }

    // The fall: once, then the monsters go home, then the resurrection offer.
    EXPECT_EQ(r.Count("城堡被摧毁"), 1) << "heals between the fall and the revive never fell it twice";
    const std::size_t home = At(r, "怪物获胜");
    const std::size_t clear = At(r, "怪物全部离场");
    ASSERT_NE(home, std::string::npos);
    ASSERT_NE(clear, std::string::npos);
    EXPECT_LT(fall, home);
    EXPECT_LT(home, clear);
    EXPECT_NE(r.output.find("打开复活面板", clear), std::string::npos);
    EXPECT_EQ(r.Count("怪物全部离场"), 1);

    // The free revive: half the gold, 20 checkpoints back (not below 1), the castle full.
    static const std::regex goldRe("免费复活: 金币 ([0-9]+) -> ([0-9]+)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.output, m, goldRe)) << r.output;
    const long long before = std::stoll(m[1]), after = std::stoll(m[2]);
    EXPECT_GE(before, 2001);
    EXPECT_EQ(after, before - before / 2);
    EXPECT_TRUE(r.Has("城堡复活 (免费), 关卡 1")) << r.output;
    {
        engine::SaveStore save = ReadSave(game);
        EXPECT_EQ(save.Load<std::int32_t>(PlayerData::key_player_state, 1), 0);
        EXPECT_EQ(save.Load<std::int32_t>(PlayerData::key_checkpoint, 0), 1);
        EXPECT_GE(save.Load<std::int32_t>(PlayerData::key_player_dead_times, 0), 1);
    }

    // The buff item landed on the castle; the window close wrote it into the save.
    const float used = LastBuffRemain(r, 4);
    EXPECT_GT(used, 290.0f) << r.output;
    EXPECT_LE(used, 300.0f);
    const std::string saved = ReadSave(game).Load<std::string>(PlayerData::key_player_buffs, std::string());
    EXPECT_EQ(saved.rfind("4#", 0), 0u) << saved;

    // After a restart it is back on the castle with what was left of it.
    const auto look = game.Script("look.txt", "at 7 cmd battle State\n");
    GameResult again = game.Run({"--seconds", "8", "--script", look.string()});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const float kept = LastBuffRemain(again, 4);
    EXPECT_GT(kept, 280.0f) << again.output;
    EXPECT_LT(kept, used);
}

TEST(BattleRunTest, ScreenshotShowsTheObliqueBattleWithCastleAndMonsters) {
    GameRun game("battle-shot");
    mktest::MarkIntroSeen(game);
    const auto script = game.Script("shot.txt", "at 0.5 cmd main SetHighestUnlockLevel 1\n");
    const std::filesystem::path shot = game.dataDir() / "battle.png";
    GameResult r = game.Run({"--seconds", "10", "--script", script.string(), "--screenshot", shot.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("出怪: 关卡 1 第 1 波")) << r.output;
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 2000u);
    // Keep a copy beside the test binary for a look.
    std::error_code ec;
    std::filesystem::copy_file(shot, std::filesystem::path(GameRun::BinaryPath()).parent_path() / "battle-shot.png",
                               std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace
