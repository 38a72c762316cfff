// Audio through the real executable: the first scene's sound manager with the shipped mixer on
// the null back-end, and a volume kept by one run taking effect in the next one's first frame.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "GameSave.h"
#include "engine/io/Preferences.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

TEST(AudioRunTest, AVolumeKeptByOneRunIsAppliedInTheNextRunsFirstFrame) {
    GameRun game("audio-volume");
    mktest::MarkIntroSeen(game);
    // Run 1: the defaults come into force; then the player turns the music down.
    const auto first = game.Script("set.txt", "at 0.5 cmd sound Volumes\nat 1 cmd sound SetVolume Background 0.25\n");
    GameResult r1 = game.Run({"--seconds", "2", "--script", first.string()});
    ASSERT_EQ(r1.exitCode, 0) << r1.output;
    EXPECT_TRUE(r1.Has("音量：背景 0.80 (-10.0 dB)，界面 0.80 (-10.0 dB)，音效 0.80 (-10.0 dB)")) << r1.output;
    EXPECT_FLOAT_EQ(engine::Preferences(game.dataDir()).GetFloat("BackgroundVolume", -1.0f), 0.25f);

    // Run 2: the kept volume is on the mixer from the first frame on.
    const auto second = game.Script("show.txt", "at 0.1 cmd sound Volumes\n");
    GameResult r2 = game.Run({"--seconds", "1", "--script", second.string()});
    ASSERT_EQ(r2.exitCode, 0) << r2.output;
    EXPECT_TRUE(r2.Has("音量：背景 0.25 (-37.5 dB)，界面 0.80 (-10.0 dB)，音效 0.80 (-10.0 dB)")) << r2.output;
    for (const GameResult* r : {&r1, &r2}) {
        EXPECT_FALSE(r->Has("调试命令参数错误")) << r->output;
        EXPECT_FALSE(r->Has("Audio")) << r->output;  // nothing about sound logged (back-end, clips)
        EXPECT_FALSE(r->Has("没有找到音效")) << r->output;
        EXPECT_FALSE(r->Has("R_T_AudioMixer")) << r->output;  // the mixer was found
    }
}

}  // namespace
