// The scripted player on a new save: ten game minutes played through the screen by the greedy
// player (taps, drags, the back key; no debug commands) raise the castle to level 3 and open a
// mine line without a stall, and the progress lines come out. The long run to castle level 60
// and the second scene is scripts/player.sh.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "GameRun.h"
#include "GameSave.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

TEST(PlayerRunTest, TenMinutesFromANewSaveRaiseTheCastleAndOpenALineWithoutAStall) {
    GameRun game("player-run");
    game.UseExecutable(MK_PLAYER_EXE);
    mktest::MarkIntroSeen(game);
    GameResult r = game.Run({"--stall", "300", "--report-every", "200", "--seconds", "600"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("player: stalled")) << r.output;
    EXPECT_FALSE(r.Has("调试命令")) << "the player used a debug command\n" << r.output;
    EXPECT_GE(r.Count("player: hour "), 3) << r.output;

    static const std::regex end("player: end at [0-9]+ s: castle ([0-9]+), player [0-9]+, checkpoint [0-9]+, highest line ([0-9]+)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.output, m, end)) << r.output;
    EXPECT_GE(std::stoi(m[1]), 3) << r.output;
    EXPECT_GE(std::stoi(m[2]), 1) << r.output;

    // The save holds what the screen showed.
    engine::SaveStore save = mktest::ReadSave(game);
    EXPECT_GE(save.Load<std::int32_t>(PlayerData::key_battlefield_lv, 0), 3);
}

// The opening seconds, before the first purchase, earn nothing: with a stall limit shorter than
// them the player reports the stall and the run ends with its own exit code.
TEST(PlayerRunTest, AStallIsLoggedAndEndsTheRunWithAnError) {
    GameRun game("player-stall");
    game.UseExecutable(MK_PLAYER_EXE);
    mktest::MarkIntroSeen(game);
    GameResult r = game.Run({"--stall", "3", "--seconds", "60"});
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_TRUE(r.Has("player: stalled at ")) << r.output;
    EXPECT_TRUE(r.Has("player: end at ")) << r.output;
    EXPECT_FALSE(r.Has("headless, 1800 frames")) << "the run went on after the stall\n" << r.output;
}

}  // namespace
