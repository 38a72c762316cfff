// The scripted player on a truly new save: the intro story and the tutorial's pointers are
// followed, and seven and a half game minutes played through the screen by the greedy player
// (taps, drags, the back key; no debug commands) raise the castle, open mine lines and raise a
// castle skill, without a stall; the progress lines come out. The long run to castle level 60,
// the second scene and the heroes' levels is scripts/player.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "GameRun.h"
#include "GameSave.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

TEST(PlayerRunTest, ANewSaveFollowsTheTutorialAndRaisesTheCastleLinesAndSkillsWithoutAStall) {
    GameRun game("player-run");
    game.UseExecutable(MK_PLAYER_EXE);
    GameResult r = game.Run({"--stall", "300", "--report-every", "120", "--seconds", "450", "--start-time", "2026-01-05T10:00:00"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("player: stalled")) << r.output;
    EXPECT_FALSE(r.Has("调试命令")) << "the player used a debug command\n" << r.output;
    EXPECT_GE(r.Count("player: hour "), 3) << r.output;
    // The story's monster was swiped away and the first guides ran to their end.
    EXPECT_TRUE(r.Has("引导完成：UnlockLine")) << r.output;
    EXPECT_TRUE(r.Has("引导完成：CastleUpgrade")) << r.output;

    static const std::regex end("player: end at [0-9]+ s: castle ([0-9]+), player [0-9]+, checkpoint [0-9]+, highest line ([0-9]+)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.output, m, end)) << r.output;
    EXPECT_GE(std::stoi(m[1]), 10) << r.output;
    EXPECT_GE(std::stoi(m[2]), 3) << r.output;
    // The last progress line: a castle skill past level 1.
    static const std::regex growth("skills ([0-9]+)/([0-9]+)/");
    std::string last;
    for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), growth); it != std::sregex_iterator(); ++it)
        last = it->str();
    ASSERT_TRUE(std::regex_search(last, m, growth)) << r.output;
    EXPECT_GE(std::max(std::stoi(m[1]), std::stoi(m[2])), 2) << r.output;

    // The save holds what the screen showed.
    engine::SaveStore save = mktest::ReadSave(game);
    EXPECT_GE(save.Load<std::int32_t>(PlayerData::key_battlefield_lv, 0), 10);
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
