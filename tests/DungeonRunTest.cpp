// Dungeons played through the real executable: a plot dungeon entered from the hub by taps with
// two heroes on the line-up, won with a manual skill cast by energy, its drops granted once at
// their kills and only listed by the settlement, whose closing leaves once for the running main
// scene; a limited dungeon's waves on their interval. Screenshots of the hub, the line-up, a
// dungeon and the settlement.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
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

constexpr const char* kStart = "2027-03-01T10:00:00";
const std::string kHome = "Canvas/Layer_3/HomePanel/UIHomePanel/Group/";
std::string Panel(const std::string& name) { return "Canvas/Layer_4/" + name + "/UI" + name; }
const std::string kHub = Panel("DungeonMenuPanel") + "/Box/";
const std::string kReady = Panel("DungeonHeroReadyPanel") + "/Box/";

// Player level 30, mine line 3, castle level 3 (two slots), heroes 1 and 2 at level; the player
// level is raised once the home screen is up, so the sign-in does not open over it.
std::string Prepare(int heroLevel) {
    const std::string l = std::to_string(heroLevel + 1000);
    const std::string l2 = std::to_string(heroLevel + 2000);
    return "at 0.6 cmd main SetHighestUnlockLevel 3\n"
           "at 0.7 cmd main SetBExp 3\n"
           "at 0.8 cmd main SetHeroID 1\n"
           "at 0.85 cmd main SetHeroID 2\n"
           "at 0.9 cmd main GetHeroStar " + l + "\n"
           "at 1.0 cmd main GetHeroStar " + l2 + "\n"
           "at 8 cmd main SetPExp 30\n";
}

// From the home screen through the hub and the line-up into a dungeon (tab, cell name, a locked
// cell tapped on the way).
std::string Enter(const std::string& tab, const std::string& cell, const std::string& locked) {
    return "at 9 tap " + kHome + "DungeonBtn\n"
           "at 10 tap " + kHub + tab + "\n" +
           // A locked cell's cover takes the tap: no line-up for it.
           (locked.empty() ? std::string() : "at 10.5 tap " + kHub + locked + "\n") +
           "at 11 tap " + kHub + cell + "\n"
           "at 12 tap " + kReady + "Heroes/Hero1\n"
           "at 12.5 tap " + kReady + "Heroes/Hero2\n"
           "at 13 tap " + kReady + "BattleBtn\n";
}

std::string PlotScript() {
    std::string s = Prepare(60) + Enter("HeaderPlot", "PlotView/Plot1", "PlotView/Plot2");
    // Presses before the energy is there are refused (text 137) and cost nothing.
    for (int t = 15; t < 58; t += 3) s += "at " + std::to_string(t) + " tap " + Panel("CopySkillPanel") + "/Bottom/Skills/Skill1\n";
    return s;
}

// Item id -> total of the "副本掉落" lines (each logged where the kill grants it).
std::map<int, int> Drops(const std::string& out) {
    static const std::regex re("副本掉落: ([0-9]+) x ([0-9]+)");
    std::map<int, int> drops;
    for (std::sregex_iterator it(out.begin(), out.end(), re), end; it != end; ++it)
        drops[std::stoi((*it)[1])] += std::stoi((*it)[2]);
    return drops;
}

void KeepShot(const std::filesystem::path& shot) {
    std::error_code ec;
    const std::filesystem::path dir = mktest::BinaryDir() / "tests" / "dungeon-shots";
    std::filesystem::create_directories(dir, ec);
    std::filesystem::copy_file(shot, dir / shot.filename(), std::filesystem::copy_options::overwrite_existing, ec);
}

TEST(DungeonRunTest, APlotDungeonFromTheHubWonWithAManualSkillAndLeftOnce) {
    GameRun game("dungeon-plot");
    mktest::MarkIntroSeen(game);
    const std::string script = PlotScript() +
                               "at 62 tap " + Panel("RaidSettlementPanel") + "/Box/OkBtn\n"
                               // The home screen is back (it offers the day's sign-in again) and answers.
                               "at 63.5 tap Canvas/Layer_8/SignPanel/UISignPanel/Box/CloseBtn\n"
                               "at 64 tap " + kHome + "DungeonBtn\n"
                               "at 65 tap " + kHub + "HeaderPlot\n";
    const auto file = game.Script("plot.txt", script);
    const std::filesystem::path shot = game.dataDir() / "settlement.png";
    GameResult r = game.Run({"--seconds", "68", "--start-time", kStart, "--script", file.string(), "--screenshot",
                             shot.string(), "--screenshot-frame", "1830"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Every tap found its button: the hub, the line-up, the HUD, the settlement, the home screen again.
    EXPECT_FALSE(r.Has("Input script line")) << r.output;
    KeepShot(shot);

    EXPECT_EQ(r.Count("副本出战: 类型 2 副本 1"), 1) << r.output;
    EXPECT_EQ(r.Count("进入副本: StoryScene 1"), 1) << r.output;
    EXPECT_GE(r.Count("副本英雄手动技能: 1 能量 3"), 1) << r.output;
    EXPECT_EQ(r.Count("剧情副本胜利: 1"), 1) << r.output;
    EXPECT_EQ(r.Count("离开副本: StoryScene"), 1) << r.output;

    // The main scene waits while the dungeon runs and goes on after it.
    const std::size_t in = r.output.find("进入副本");
    const std::size_t out = r.output.find("离开副本");
    ASSERT_NE(out, std::string::npos);
    const std::string during = r.output.substr(in, out - in);
    EXPECT_EQ(during.find("出怪: 关卡"), std::string::npos) << during;
    EXPECT_EQ(during.find("通过关卡"), std::string::npos) << during;
    EXPECT_NE(r.output.find("出怪: 关卡", out), std::string::npos) << r.output.substr(out);

    // Drops: granted at each kill, listed (not granted again) by the settlement.
    const std::map<int, int> drops = Drops(during);
    ASSERT_FALSE(drops.empty()) << during;
    EXPECT_TRUE(r.Has("副本结算: 模式 2")) << r.output;
    engine::SaveStore save = ReadSave(game);
    EXPECT_EQ(save.Load<std::int32_t>(PlayerData::DungeonKey(2, 1), 0), 1);
    EXPECT_EQ(save.Load<std::int32_t>(PlayerData::DungeonKey(2, 2), 0), 0);
    if (auto it = drops.find(71); it != drops.end()) {
        EXPECT_EQ(save.Load<std::int32_t>(std::string(PlayerData::key_player_item) + "71", 0), it->second);
    }
}

TEST(DungeonRunTest, ALimitedDungeonsWavesComeOnTheirInterval) {
    GameRun game("dungeon-limited");
    mktest::MarkIntroSeen(game);
    // Level-20 heroes neither fall nor clear a wave before the next one is due.
    const auto file = game.Script("limited.txt", Prepare(20) + Enter("HeaderDaily", "DailyView/Daily1", ""));
    GameResult r = game.Run({"--seconds", "48", "--start-time", kStart, "--script", file.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("Input script line")) << r.output;
    EXPECT_EQ(r.Count("进入副本: LimitTimeScene 1"), 1) << r.output;
    static const std::regex re("限时副本第 ([0-9]+) 波: ([0-9.]+)");
    std::vector<float> at;
    for (std::sregex_iterator it(r.output.begin(), r.output.end(), re), end; it != end; ++it) {
        EXPECT_EQ(std::stoi((*it)[1]), static_cast<int>(at.size()) + 1);
        at.push_back(std::stof((*it)[2]));
    }
    ASSERT_GE(at.size(), 3u) << r.output;
    // The first 1.2 s after the start, then one every 10 s at most (sooner once a wave is cleared).
    EXPECT_NEAR(at[0], 1.2f, 0.1f);
    for (std::size_t i = 1; i < at.size(); ++i) {
        EXPECT_LE(at[i] - at[i - 1], 10.0f + 0.1f) << i;
        EXPECT_GT(at[i], at[i - 1]) << i;
    }
    EXPECT_EQ(r.Count("副本出战: 类型 1 副本 1"), 1);
}

// The hub, the line-up and a running dungeon, each the last frame of a short run of the plot script.
TEST(DungeonRunTest, TheHubTheLineUpAndADungeonDraw) {
    const std::string script = PlotScript();
    for (const auto& [name, seconds] : std::vector<std::pair<std::string, std::string>>{
             {"hub", "10.6"}, {"lineup", "12.9"}, {"dungeon", "30"}}) {
        GameRun game("dungeon-shot-" + name);
        mktest::MarkIntroSeen(game);
        const auto file = game.Script("plot.txt", script);
        const std::filesystem::path shot = game.dataDir() / (name + ".png");
        GameResult r = game.Run({"--seconds", seconds, "--start-time", kStart, "--script", file.string(), "--screenshot",
                                 shot.string()});
        ASSERT_EQ(r.exitCode, 0) << name << "\n" << r.output;
        EXPECT_TRUE(std::filesystem::exists(shot)) << name;
        KeepShot(shot);
    }
}

}  // namespace
