// The home screen and the mine played through the real executable on a new save, by taps on
// objects by path: line 1 is unlocked from its panel in the mine, its gold upgrade button is
// held until the level that wants an advert, the mine camera is dragged to the bottom and back,
// the free production boost doubles the output per second shown on the home screen, and the
// back key closes the boost panel. Screenshots of the home screen with the line panel, and of
// the boost panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "GameRun.h"
#include "GameSave.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

struct HomeState {
    std::string gold;
    double output = -1;  // gold per second shown, -1 while the block is hidden
    int lineLevel = 0;
    float cameraY = 0, top = 0, bottom = 0;
    bool up = false, down = false;
    std::string topPanel;
};

// Every "cmd home State" line of a run, in order.
std::vector<HomeState> States(const GameResult& r) {
    static const std::regex re(
        "主页状态: 金币 ([^,]+), 钻石 [0-9]+, 每秒产出 ([^,]+), 生产线1 等级 ([0-9]+), 矿洞镜头 y=([-0-9.]+) \\(顶 ([-0-9.]+), 底 "
        "([-0-9.]+)\\), 上 ([01]), 下 ([01]) 顶层面板 ([A-Za-z-]+)");
    std::vector<HomeState> out;
    for (std::sregex_iterator it(r.output.begin(), r.output.end(), re), end; it != end; ++it) {
        HomeState s;
        s.gold = (*it)[1];
        const std::string perSecond = (*it)[2];
        s.output = perSecond == "(hidden)" ? -1.0 : std::stod(perSecond);
        s.lineLevel = std::stoi((*it)[3]);
        s.cameraY = std::stof((*it)[4]);
        s.top = std::stof((*it)[5]);
        s.bottom = std::stof((*it)[6]);
        s.up = (*it)[7] == "1";
        s.down = (*it)[8] == "1";
        s.topPanel = (*it)[9];
        out.push_back(s);
    }
    return out;
}

const char* kLine = "MainScene/Mine/lineNodes/ProduceLine_1/LineUI/";
const char* kHome = "Canvas/Layer_3/HomePanel/UIHomePanel/Group/";

std::string Swipes(double from, int count, int y1, int y2) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += "at " + std::to_string(from + 0.4 * i) + " drag 300 " + std::to_string(y1) + " 300 " + std::to_string(y2) + " 0.1\n";
    return s;
}

TEST(HomeRunTest, UnlockHoldToTheAdvertLevelDragTheMineAndTheFreeBoostDoublesTheOutput) {
    GameRun game("home-run");
    mktest::MarkIntroSeen(game);
    std::string text = "at 9 cmd home State\n";
    text += std::string("at 9.5 tap ") + kLine + "unlockNode/unlockGoldBtn\n";
    text += "at 10.5 cmd home State\n";
    text += std::string("at 11 hold ") + kLine + "infoNode/upgradeNode/upgradeGoldBtn 3\n";
    text += "at 14.5 cmd home State\n";
    text += Swipes(15, 10, 1750, 1100);  // the finger goes up: the camera goes down the mine
    text += "at 20 cmd home State\n";
    text += Swipes(20.5, 10, 1100, 1750);
    text += "at 25.5 cmd home State\n";
    text += std::string("at 26 tap ") + kHome + "DoubleBtn\n";
    text += "at 26.5 cmd home State\n";
    text += "at 27 tap Canvas/Layer_4/DoublePanel/UIDoublePanel/Box/FreeBtn\n";
    text += "at 28 cmd home State\n";
    text += "at 28.5 back\n";
    text += "at 29 cmd home State\n";
    const auto script = game.Script("home.txt", text);
    GameResult r = game.Run({"--seconds", "30", "--script", script.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("Input script line")) << "every tapped object was there\n" << r.output;
    const std::vector<HomeState> s = States(r);
    ASSERT_EQ(s.size(), 8u) << r.output;

    // A new save: 1000 gold, no line, no output block.
    EXPECT_EQ(s[0].gold, "1000");
    EXPECT_EQ(s[0].output, -1.0);
    // The unlock takes the line's 300 gold and the output block appears.
    EXPECT_EQ(s[1].gold, "700");
    EXPECT_EQ(s[1].lineLevel, 1);
    EXPECT_GT(s[1].output, 0.0);
    // Held: one upgrade after a second, then one every 0.15 s, up to level 10, whose cost
    // includes an advert: the gold button stops being pressable there and the repeat ends.
    EXPECT_EQ(s[2].lineLevel, 10);
    EXPECT_GT(s[2].output, s[1].output);
    // Down to the end of the range and back to the top.
    EXPECT_FLOAT_EQ(s[3].cameraY, s[3].bottom);
    EXPECT_TRUE(s[3].up);
    EXPECT_FLOAT_EQ(s[4].cameraY, s[4].top);
    EXPECT_FALSE(s[4].up);
    EXPECT_FALSE(s[4].down);  // a single open line offers no way down
    EXPECT_EQ(s[4].lineLevel, 10);
    // The boost panel opens over the home screen; its free use adds the mine turbo (buff 4,
    // atk 1): miners walk twice as fast and dig in half the time, so with no other modifier
    // the line's round takes half as long and the output per second doubles.
    EXPECT_EQ(s[5].topPanel, "DoublePanel");
    EXPECT_NEAR(s[6].output / s[5].output, 2.0, 0.01) << s[5].output << " -> " << s[6].output;
    // The back key closes the top panel; the home screen, the battle HUD and the touch overlay stay.
    EXPECT_TRUE(s[7].topPanel == "HomePanel" || s[7].topPanel == "PassPanel" || s[7].topPanel == "TopPanel")
        << s[7].topPanel;
    EXPECT_NEAR(s[7].output, s[6].output, 1e-9);
}

TEST(HomeRunTest, ScreenshotsOfTheHomeScreenWithTheLinePanelAndOfTheBoostPanel) {
    GameRun game("home-shots");
    mktest::MarkIntroSeen(game);
    const std::string unlock = std::string("at 9.5 tap ") + kLine + "unlockNode/unlockGoldBtn\n" + "at 10.5 hold " + kLine +
                               "infoNode/upgradeNode/upgradeGoldBtn 1.6\n";
    const auto homeScript = game.Script("shot-home.txt", unlock);
    const auto homePng = game.dataDir().parent_path() / "home.png";
    GameResult home = game.Run({"--seconds", "13", "--script", homeScript.string(), "--screenshot", homePng.string()});
    ASSERT_EQ(home.exitCode, 0) << home.output;
    ASSERT_TRUE(std::filesystem::exists(homePng));
    EXPECT_GT(std::filesystem::file_size(homePng), 10000u);

    GameRun boostRun("home-shots-boost");

    mktest::MarkIntroSeen(boostRun);
    const auto boostScript = boostRun.Script(
        "shot-boost.txt", unlock + std::string("at 13 tap ") + kHome + "DoubleBtn\nat 13.5 tap Canvas/Layer_4/DoublePanel/UIDoublePanel/Box/FreeBtn\n");
    const auto boostPng = boostRun.dataDir().parent_path() / "boost.png";
    GameResult boost = boostRun.Run({"--seconds", "15", "--script", boostScript.string(), "--screenshot", boostPng.string()});
    ASSERT_EQ(boost.exitCode, 0) << boost.output;
    ASSERT_TRUE(std::filesystem::exists(boostPng));
    EXPECT_GT(std::filesystem::file_size(boostPng), 10000u);
}

}  // namespace
