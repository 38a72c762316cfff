// The castle screen in the real executable on a new save: opened by its name, a tap on the
// gold button with the save's gold taken away changes nothing, and after gold is added a tap raises the
// castle one level. A screenshot of the panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameRun.h"
#include "GameSave.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

const char* kGoldBtn = "Canvas/Layer_4/CastlePanel/UICastlePanel/Box/Upgrade/GoldBtn";

TEST(CastleRunTest, AGoldTapRaisesTheCastleOnlyOnceTheGoldIsThere) {
    GameRun game("castle-run");
    mktest::MarkIntroSeen(game);
    std::string text = "at 8.8 cmd main AddGold -1000\nat 9 cmd ui show CastlePanel\n";
    text += std::string("at 9.5 tap ") + kGoldBtn + "\n";
    text += "at 10 cmd main AddGold 1000000000\n";
    text += std::string("at 10.5 tap ") + kGoldBtn + "\n";
    const auto script = game.Script("castle.txt", text);
    const auto png = game.dataDir().parent_path() / "castle.png";
    GameResult r = game.Run({"--seconds", "11.5", "--script", script.string(), "--screenshot", png.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("ui: 无法打开面板")) << r.output;
    EXPECT_TRUE(r.Has("城堡升级: 等级 2")) << r.output;
    EXPECT_FALSE(r.Has("城堡升级: 等级 3")) << r.output;
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 10000u);
}

}  // namespace
