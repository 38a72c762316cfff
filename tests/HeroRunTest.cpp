// Heroes, the swipe, drops and towers played through the real executable: two slot heroes fight
// beside the castle skills, a scripted drag crosses three monsters and hits each once, drops are
// picked up and granted, a hero falls and frees its slot; a save at castle level 60 brings the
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

TEST(HeroRunTest, TwoHeroesASwipeAcrossThreeMonstersDropsAndAFall) {
    GameRun game("hero-run");
    mktest::MarkIntroSeen(game);
    const auto script = game.Script("heroes.txt",
                                    "at 0.4 cmd hero Trace 1\n"
                                    "at 0.5 cmd main SetHighestUnlockLevel 1\n"
                                    "at 0.6 cmd main SetBExp 3\n"
                                    "at 5 cmd hero Place 0 1\n"
                                    "at 5.1 cmd hero Place 1 2\n"
                                    "at 8.9 cmd hero State\n"
                                    "at 9 drag 1060 420 500 820 0.5\n"
                                    "at 9.7 cmd hero State\n"
                                    "at 80 cmd hero State\n"
                                    "at 81 cmd hero Hurt 1 100000000\n"
                                    "at 82 cmd hero State\n");
    const std::filesystem::path shot = game.dataDir() / "heroes.png";
    GameResult r = game.Run({"--seconds", "85", "--script", script.string(), "--screenshot", shot.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    // Both heroes stand on the castle and fight beside the castle skills.
    EXPECT_TRUE(r.Has("英雄状态: [1 战 ")) << r.output;
    EXPECT_TRUE(r.Has("[2 弓 ")) << r.output;
    EXPECT_GE(r.Count("通过关卡 "), 3) << r.output;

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
