// The castle panel and the hero screens played by taps in the real executable on a new save:
// the castle from level 1 to 11 (gold, the advert levels, the line-2 gate), a locked castle
// skill, a hero unlocked from its fragments, put on slot 1 and replaced, levelled by a long press
// to its cap, starred up with items, and a fallen hero revived early for diamonds from the
// roster. Each step is its own run on the same save, ending on a screenshot of its panel.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GameRun.h"
#include "GameSave.h"
#include "engine/io/SaveStore.h"
#include "player/HeroData.h"
#include "player/PlayerData.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

const std::string kHome = "Canvas/Layer_3/HomePanel/UIHomePanel/Group/";
const std::string kCastle = "Canvas/Layer_4/CastlePanel/UICastlePanel/Box/";
const std::string kRoster = "Canvas/Layer_4/HeroPanel/UIHeroPanel/Box/";
const std::string kCards = kRoster + "Scroll/Content/Page_1/";
const std::string kPicker = "Canvas/Layer_4/HeroChoosePanel/UIHeroChoosePanel/Box/AddScroll/Content/";
const std::string kDetails = "Canvas/Layer_5/HeroInfoPanel/UIHeroInfoPanel/Box/";

// Script lines from (time, action) pairs.
struct Script {
    std::string text;
    double t = 0;
    Script& At(double at, const std::string& action) {
        t = at;
        text += "at " + std::to_string(at) + " " + action + "\n";
        return *this;
    }
    Script& Then(const std::string& action, double gap = 0.4) { return At(t + gap, action); }
};

// The runs follow each other on one simulated clock from a fixed start, so that neither the
// machine's clock nor the wall time between runs can bring offline earnings or a new day.
GameResult Play(const GameRun& game, int& clock, const char* name, const Script& s, double seconds) {
    char start[32];
    std::snprintf(start, sizeof start, "2026-06-01T%02d:%02d:%02d", 10 + clock / 3600, clock / 60 % 60, clock % 60);
    clock += static_cast<int>(seconds) + 1;
    const auto script = game.Script(std::string(name) + ".txt", s.text);
    const auto shot = game.dataDir().parent_path() / (std::string(name) + ".png");
    GameResult r = game.Run({"--seconds", std::to_string(seconds), "--start-time", start, "--script", script.string(),
                             "--screenshot", shot.string()});
    EXPECT_TRUE(std::filesystem::exists(shot)) << name;
    if (std::filesystem::exists(shot)) {
        EXPECT_GT(std::filesystem::file_size(shot), 10000u) << name;
        std::error_code ec;
        std::filesystem::copy_file(shot, std::filesystem::path(GameRun::BinaryPath()).parent_path() / ("heropanels-" + std::string(name) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    return r;
}

HeroData Hero(const GameRun& game, int id) {
    const auto list = mktest::ReadSave(game).Load<std::vector<HeroData>>(PlayerData::key_hero_list, {}).value_or(std::vector<HeroData>{});
    for (const HeroData& h : list)
        if (h.id == id) return h;
    return HeroData{};
}

TEST(HeroPanelsRunTest, CastleToElevenAHeroFromFragmentsToItsCapAndAnEarlyRevival) {
    GameRun game("hero-panels");
    mktest::MarkIntroSeen(game);
    int clock = 0;  // seconds after 10:00:00 of the first run's day

    // 1. The castle: a gold tap without gold changes nothing; levels 1-4 for gold, 5 by the
    //    advert, 6-7 for gold, 8 waits for line 2, 8-9 for gold, 10 by the advert.
    Script castle;
    castle.At(8.8, "cmd main AddGold -1000").Then("tap " + kHome + "CastleBtn").Then("tap " + kCastle + "Upgrade/GoldBtn");
    castle.Then("cmd main AddGold 1000000");
    for (int lv = 1; lv <= 4; ++lv) castle.Then("tap " + kCastle + "Upgrade/GoldBtn");
    castle.Then("tap " + kCastle + "Upgrade/adPlus/noAdBtn");
    for (int lv = 6; lv <= 7; ++lv) castle.Then("tap " + kCastle + "Upgrade/GoldBtn");
    // Line 2 opens while the panel is closed (the mine is under it); it shows the gate until then.
    castle.Then("cmd text " + kCastle + "Upgrade/Gate/Info").Then("tap " + kCastle + "CloseBtn");
    castle.Then("cmd main SetHighestUnlockLevel 2").Then("tap " + kHome + "CastleBtn");
    for (int lv = 8; lv <= 9; ++lv) castle.Then("tap " + kCastle + "Upgrade/GoldBtn");
    castle.Then("tap " + kCastle + "Upgrade/adPlus/noAdBtn");
    castle.Then("cmd text " + kCastle + "Skills/Skill3/Lock/LockInfo");
    GameResult r = Play(game, clock, "castle", castle, castle.t + 1.0);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.Count("城堡升级: 等级 "), 10) << r.output;
    EXPECT_TRUE(r.Has("城堡升级: 等级 11")) << r.output;
    EXPECT_TRUE(r.Has("Upgrade/Gate/Info: Unlock mine line 2 first")) << r.output;
    EXPECT_TRUE(r.Has("Skill3/Lock/LockInfo: Unlocks at castle level 12")) << r.output;
    // The tap without gold came first and gave nothing: exactly 10 level-ups before the gate too.
    EXPECT_LT(r.output.find("调试命令：AddGold 1000000"), r.output.find("城堡升级: 等级 2")) << r.output;
    EXPECT_EQ(mktest::ReadSave(game).Load<std::int32_t>(PlayerData::key_battlefield_lv, 0), 11);

    // 2. A hero from its fragments on the roster, put on slot 1 from the castle, then replaced.
    Script slot;
    slot.At(8.8, "cmd main GetItem 61020").Then("tap " + kHome + "HeroBtn").Then("tap " + kCards + "1/UnlockMask");
    slot.Then("tap " + kRoster + "CloseBtn").Then("tap " + kHome + "CastleBtn").Then("tap " + kCastle + "Hero0");
    slot.Then("tap " + kPicker + "1/AliveNode/ChooseBtn").Then("cmd main SetHeroID 3").Then("tap " + kCastle + "Hero0");
    slot.Then("tap " + kPicker + "3/AliveNode/ChooseBtn").Then("tap " + kCastle + "Hero0");
    r = Play(game, clock, "picker", slot, slot.t + 1.0);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Hero(game, 1).isUnlock);
    const std::size_t on = r.output.find("英雄上阵: 1 位置 0");
    const std::size_t off = r.output.find("英雄下阵: 1 位置 0");
    const std::size_t replaced = r.output.find("英雄上阵: 3 位置 0");
    ASSERT_NE(on, std::string::npos) << r.output;
    ASSERT_NE(off, std::string::npos) << r.output;
    ASSERT_NE(replaced, std::string::npos) << r.output;
    EXPECT_LT(on, off);
    EXPECT_LT(off, replaced);
    auto useList = mktest::ReadSave(game).Load<std::vector<std::int32_t>>(PlayerData::key_hero_use_list, {}).value_or(std::vector<std::int32_t>{});
    ASSERT_FALSE(useList.empty());
    EXPECT_EQ(useList[0], 3);

    // 3. Hero 1 set to level 97 and held on the gold button to its cap; then a star for items.
    Script details;
    details.At(8.8, "cmd main GetHeroStar 1097").Then("cmd main SetHighestUnlockLevel 10", 0.05);
    for (int i = 0; i < 21; ++i) details.Then("cmd main AddGold 2147483647", 0.02);
    details.Then("tap " + kHome + "HeroBtn").Then("tap " + kCards + "1/InfoBtn");
    details.Then("hold " + kDetails + "Upgrade/GoldBtn 1.2").Then("cmd text " + kDetails + "Upgrade/GoldBtn", 1.6);
    details.Then("cmd text " + kDetails + "StarTip");
    details.Then("cmd main GetItem 61010").Then("cmd main GetItem 91005").Then("tap " + kDetails + "StarUnlock/UpStarBtn");
    r = Play(game, clock, "details", details, details.t + 1.0);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("英雄升级: 1 等级 100")) << r.output;
    EXPECT_FALSE(r.Has("英雄升级: 1 等级 101")) << r.output;
    EXPECT_TRUE(r.Has("Upgrade/GoldBtn: (none)")) << "the buttons hide at the cap\n" << r.output;
    EXPECT_TRUE(r.Has("StarTip: Raise the star to level further")) << r.output;
    EXPECT_TRUE(r.Has("英雄升星: 1 星级 2")) << r.output;
    HeroData one = Hero(game, 1);
    EXPECT_EQ(one.level, 100);
    EXPECT_EQ(one.star, 2);

    // 4. Hero 3 falls on the field; its roster card revives it early for diamonds.
    Script revive;
    revive.At(8.8, "cmd main AddDiamond 50").Then("cmd hero Hurt 3 100000000").Then("tap " + kHome + "HeroBtn");
    revive.Then("tap " + kCards + "3/RevivalNode/RevivalBtn", 1.0);
    r = Play(game, clock, "roster", revive, revive.t + 1.0);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("英雄阵亡: 3")) << r.output;
    EXPECT_TRUE(r.Has("英雄提前复活: 3 花费钻石 12")) << r.output;
    EXPECT_EQ(Hero(game, 3).reviveTime, 0);
    EXPECT_EQ(mktest::ReadSave(game).Load<std::int32_t>(PlayerData::key_player_diamond, 0), 38);
}

}  // namespace
