// Heroes, the swipe, drops and towers played through the real executable: two slot heroes fight
// beside the castle skills through checkpoints 1-10, a scripted drag crosses three monsters and
// hits each once, drops are picked up and granted, a hero falls and frees its slot (and the hero
// gift pops up), the castle's buff icon drains, the automatic swipe draws its trail; a save at castle level 60 brings the
// second scene up at start-up and its tower fires. Screenshots of both scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "GameRun.h"
#include "GameSave.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

// Swipe hits per monster between two log markers.
std::map<std::string, int> SwipeHits(const std::string& out, std::size_t from, std::size_t to) {
    static const std::regex re("滑动命中 (\\S+) 伤害 ([0-9]+)");
    std::map<std::string, int> hits;
    std::string part = out.substr(from, to - from);
    for (std::sregex_iterator it(part.begin(), part.end(), re), end; it != end; ++it) ++hits[(*it)[1]];
    return hits;
}

// The "hero Icons" lines: shown buff icons as "[id fill]" and the trail's point count.
std::vector<std::string> IconLines(const std::string& out) {
    std::vector<std::string> lines;
    for (std::size_t at = out.find("buff图标:"); at != std::string::npos; at = out.find("buff图标:", at + 1))
        lines.push_back(out.substr(at, out.find('\n', at) - at));
    return lines;
}

// The fill of buff id's icon on a line; -1 when it is not shown.
float Fill(const std::string& line, int id) {
    const std::string key = "[" + std::to_string(id) + " ";
    const std::size_t at = line.find(key);
    return at == std::string::npos ? -1.0f : std::stof(line.substr(at + key.size()));
}

int TrailPoints(const std::string& line) {
    const std::size_t at = line.find("拖尾点 ");
    return at == std::string::npos ? 0 : std::stoi(line.substr(at + std::string("拖尾点 ").size()));
}

TEST(HeroRunTest, TwoHeroesASwipeAcrossThreeMonstersDropsAndAFall) {
    GameRun game("hero-run");
    mktest::MarkIntroSeen(game);
    const std::string gift = "Canvas/Layer_3/LimitedGiftPanel/UILimitedGiftPanel/Box/CloseBtn";
    const std::string chest = "Canvas/Layer_4/LimitedBoxPanel/UILimitedBoxPanel/Box/CloseBtn";
    const auto script = game.Script("heroes.txt",
                                    "at 0.4 cmd hero Trace 1\n"
                                    "at 0.5 cmd main SetHighestUnlockLevel 1\n"
                                    "at 0.6 cmd main SetBExp 3\n"
                                    "at 5 cmd hero Place 0 1\n"
                                    "at 5.1 cmd hero Place 1 2\n"
                                    "at 8.9 cmd hero State\n"
                                    "at 9 drag 1060 420 500 820 0.5\n"
                                    "at 9.7 cmd hero State\n"
                                    "at 12 cmd main SetBExp 10\n"
                                    "at 80 cmd hero State\n"
                                    "at 81 cmd hero Hurt 1 100000000\n"
                                    "at 82 cmd hero State\n"
                                    "at 84 tap " + gift + "\n"
                                    "at 100 cmd battle UseItem 7\n"
                                    "at 101 cmd hero Icons\n"
                                    "at 111 cmd hero Icons\n"
                                    "at 121 cmd hero Icons\n"
                                    "at 135 cmd hero Icons\n"
                                    "at 140 cmd hero AutoSwipe 3600\n"
                                    "at 290 cmd battle UseItem 7\n"
                                    "at 296 tap " + chest + "\n"
                                    "at 298.9 cmd hero Icons\n"
                                    "at 299.3 cmd hero Icons\n"
                                    "at 299.5 drag 700 560 300 900 0.8\n"
                                    "at 299.7 cmd hero Icons\n");
    const std::filesystem::path shot = game.dataDir() / "heroes.png";
    GameResult r = game.Run({"--seconds", "300", "--script", script.string(), "--screenshot", shot.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    // Both heroes stand on the castle and fight beside the castle skills.
    EXPECT_TRUE(r.Has("英雄状态: [1 战 ")) << r.output;
    EXPECT_TRUE(r.Has("[2 弓 ")) << r.output;
    EXPECT_GE(r.Count("通过关卡 "), 10) << r.output;

    // The drag: three monsters or more, each hit once, at checkpoint x the swipe's attack.
    const std::size_t before = r.output.find("英雄状态", r.output.find("调试命令：SetBExp"));
    const std::size_t after = r.output.find("英雄状态", before + 1);
    ASSERT_NE(after, std::string::npos);
    auto hits = SwipeHits(r.output, before, after);
    EXPECT_GE(hits.size(), 3u) << r.output.substr(before, after - before);
    for (const auto& [monster, n] : hits) EXPECT_EQ(n, 1) << monster;

    // Drops landed and were granted through their pickups.
    EXPECT_GE(r.Count("拾取掉落: 物品 "), 1) << r.output;

    // The fall frees the slot: the hero leaves the field and the saved line-up.
    EXPECT_EQ(r.Count("英雄阵亡: 1, 位置已空出"), 1) << r.output;
    const std::size_t fallen = r.output.find("英雄阵亡: 1");
    const std::size_t last = r.output.find("英雄状态", fallen);
    ASSERT_NE(last, std::string::npos);
    const std::string lastLine = r.output.substr(last, r.output.find('\n', last) - last);
    EXPECT_EQ(lastLine.find("[1 战"), std::string::npos) << lastLine;
    EXPECT_NE(lastLine.find("[2 弓"), std::string::npos) << lastLine;
    engine::SaveStore save = ReadSave(game);
    auto useList = save.Load<std::vector<std::int32_t>>(PlayerData::key_hero_use_list, {}).value_or(std::vector<std::int32_t>{});
    ASSERT_GE(useList.size(), 2u);
    EXPECT_EQ(useList[0], 0);
    EXPECT_EQ(useList[1], 2);

    // The fall offered the hero gift once; the pop-up was closed by its button.
    EXPECT_EQ(save.Load<std::int32_t>(PlayerData::key_limited_gift_times, 0), 1);

    // The castle haste icon drains over its 30 s and leaves the bar with the buff; the automatic
    // swipe draws its trail.
    const std::vector<std::string> icons = IconLines(r.output);
    ASSERT_GE(icons.size(), 6u) << r.output;
    const std::vector<float> fills = {Fill(icons[0], 2), Fill(icons[1], 2), Fill(icons[2], 2)};
    EXPECT_GT(fills[0], 0.9f);
    EXPECT_LT(fills[1], fills[0] - 0.2f);
    EXPECT_LT(fills[2], fills[1] - 0.2f);
    EXPECT_GT(fills[2], 0.0f);
    EXPECT_LT(Fill(icons[3], 2), 0.0f) << icons[3];
    int trail = 0;
    for (std::size_t i = 4; i < icons.size(); ++i) trail += TrailPoints(icons[i]);
    EXPECT_GT(trail, 0) << r.output;

    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 2000u);
    GameRun::KeepShot(shot, "hero-run.png");
}

TEST(HeroRunTest, ASaveAtCastleLevelSixtyStartsTheSecondSceneAndItsTowerFires) {
    GameRun game("hero-second");
    mktest::MarkIntroSeen(game);
    const auto first = game.Script("level60.txt", "at 0.5 cmd main SetBExp 60\n");
    GameResult setup = game.Run({"--seconds", "3", "--script", first.string()});
    ASSERT_EQ(setup.exitCode, 0) << setup.output;
    EXPECT_EQ(ReadSave(game).Load<std::int32_t>(PlayerData::key_battlefield_lv, 0), 60);

    const auto script = game.Script("scene2.txt", "at 0.4 cmd hero Trace 1\nat 0.5 cmd main SetHighestUnlockLevel 16\n");
    const std::filesystem::path shot = game.dataDir() / "scene2.png";
    GameResult r = game.Run({"--seconds", "30", "--script", script.string(), "--screenshot", shot.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.Count("炮塔启用: 1 等级 1"), 1) << r.output;
    const std::size_t begun = r.output.find("炮塔启用: 1");
    EXPECT_NE(r.output.find("炮塔开火: 1", begun), std::string::npos) << r.output;
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 2000u);
    GameRun::KeepShot(shot, "hero-second.png");
}

}  // namespace
