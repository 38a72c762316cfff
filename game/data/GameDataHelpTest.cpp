/*
 * Checks the configuration reader first on a small made-up data set, then on the real tables. The
 * fixture collects records, turns them into fake assets on first use and builds a manager and the
 * reader over them. The tests compare answers and often count the captured error lines too, so a
 * look-up that logs too much or too little also fails. The capture outlives a single test, which
 * is why it is cleared at the start.
 */
#include "data/GameDataHelp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>

#include "data/ConfigMgr.h"
#include "data/DataSetTestSupport.h"

using namespace DezureduzE;
using datatest::DataSet;
using datatest::ErrorCapture;
using datatest::FakeAssets;
using ::testing::HasSubstr;

namespace {

// Members are destroyed in reverse order, so help goes before mgr, which owns the records help
// points to. Keep that declaration order.
class GameDataHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorCapture::Get().Clear();
        // Castle levels 1..6 with the models A A B B B C.
        const char* models[] = {"A", "A", "B", "B", "B", "C"};
        for (int lv = 1; lv <= 6; ++lv) data.Add("BattlefieldCfg", {{"id", lv}, {"lv", lv}, {"res", std::string(models[lv - 1])}});
        // Slots open at castle levels 1, 5, 10: warrior, archer, warrior.
        data.Add("BattleFiledPosCfg", {{"id", 1}, {"unlockLV", 1}, {"type", 1}})
            .Add("BattleFiledPosCfg", {{"id", 2}, {"unlockLV", 5}, {"type", 2}})
            .Add("BattleFiledPosCfg", {{"id", 3}, {"unlockLV", 10}, {"type", 1}});
        // Castle skills of types 2, 1, 2, 1 in table order; towers of types 1, 1, 2.
        for (int id = 1; id <= 4; ++id) data.Add("BattlefieldSkillConfig", {{"id", id}, {"type", id % 2 == 1 ? 2 : 1}});
        data.Add("TurretSkillConfig", {{"id", 1}, {"type", 1}})
            .Add("TurretSkillConfig", {{"id", 2}, {"type", 1}})
            .Add("TurretSkillConfig", {{"id", 3}, {"type", 2}});
        for (int id = 1; id <= 3; ++id) data.Add("CheckpointConfig", {{"id", id}, {"monsterDropProbability", id * 10}});
        // Two levels of one line use different miners and outputs, so a mixed-up level or miner
        // shows in the result.
        data.Add("ProduceLineCfg", {{"id", 1}, {"summoner", 1}, {"res", std::string("line1")}})
            .Add("SummonerCfg", {{"id", 1}, {"lv", 1}, {"minerID", 1}, {"minerOutput", 3.0}})
            .Add("SummonerCfg", {{"id", 2}, {"lv", 2}, {"minerID", 2}, {"minerOutput", 12.5}})
            .Add("MinerCfg", {{"id", 1}, {"res", std::string("Miner/a")}})
            .Add("MinerCfg", {{"id", 2}, {"res", std::string("Miner/b")}, {"icon", std::string("ic_b")}, {"speed", 1.25f}, {"life", 7}, {"workSpeed", 0.5f}});
        data.Add("LevelConfig", {{"id", 1}, {"exp", 10}}).Add("LevelConfig", {{"id", 2}, {"exp", 20}});
        data.Add("RebornConfig", {{"id", 1}});
        // Hero 1: warrior, stars with skills {1,2} and {1,3}, two levels. Hero 2: archer.
        data.Add("HeroConfig", {{"id", 1}, {"type", 1}, {"baseHp", 100}, {"baseAttack", 50}, {"baseSpeed", 1.5f}, {"starConfig", 1}, {"growthConfig", 1}})
            .Add("HeroConfig", {{"id", 2}, {"type", 2}, {"baseSpeed", 2.0f}, {"starConfig", 2}, {"growthConfig", 2}})
            .Add("StarConfig", {{"id", 1}, {"skillIDs", std::vector<int>{1, 2}}})
            .Add("StarConfig", {{"id", 2}, {"skillIDs", std::vector<int>{1, 3}}})
            .Add("StarConfig", {{"id", 3}, {"sub_id", 2}, {"skillIDs", std::vector<int>{4}}})
            .Add("GrowthConfig", {{"id", 1}, {"factorHp", 1.0f}, {"factorAttack", 1.0f}})
            .Add("GrowthConfig", {{"id", 2}, {"factorHp", 1.5f}, {"factorAttack", 1.1f}})
            .Add("GrowthConfig", {{"id", 3}, {"sub_id", 2}, {"factorHp", 1.0f}, {"factorAttack", 1.0f}});
        // Skill 4, the single skill of hero 2, has no record here.
        for (int id = 1; id <= 3; ++id) data.Add("SkillConfig", {{"id", id}, {"atk", id * 100}});
        // Reward levels run 2, 5, 3, out of order on purpose of the look-up: a scan that stopped
        // at the first level too high would miss reward 3.
        data.Add("LevelRewardConfig", {{"id", 1}, {"lv", 2}})
            .Add("LevelRewardConfig", {{"id", 2}, {"lv", 5}})
            .Add("LevelRewardConfig", {{"id", 3}, {"lv", 3}});
    }

    // Builds the reader on the first call and returns the same one afterwards. Records added to
    // data after that call are not seen, so a test must add its own before calling it.
    GameDataHelp& Help() {
        if (!help) {
            data.Fill(assets);
            mgr = std::make_unique<ConfigMgr>(assets.Source());
            help = std::make_unique<GameDataHelp>(*mgr);
        }
        return *help;
    }
    std::vector<std::string> Errors() { return ErrorCapture::Get().Lines(); }

    DataSet data;
    FakeAssets assets;
    std::unique_ptr<ConfigMgr> mgr;
    std::unique_ptr<GameDataHelp> help;
};

// One row of the formula table. The member pointer lets formulas with the same two-int signature
// share one loop; a and b are passed in that order.
struct FormulaCase {
    const char* name;
    int (GameDataHelp::*fn)(int, int) const;
    int a, b;
    int expected;
};

// Single precision in the stated order, saturating ceilings, 64-bit products.
TEST_F(GameDataHelpTest, FormulasGiveTheSinglePrecisionResults) {
    // The hp rows fit base * arg * arg / 15 + base below 4000 and a divisor of 7 from there: 10 *
    // 10 * 10 / 15 + 10 = 76.67, so 77. At 4000, base 134 gives a product of 2,144,000,000, which
    // fits int32, and 135 gives 2,160,000,000, which does not. Floats near 22,857,152 are two
    // apart, so the odd 22857153 cannot come out. The boss hp rows fit base * level * level * 10
    // with level capped at 500: 2 * 3 * 3 * 10 = 180.
    const FormulaCase cases[] = {
        {"atk below 4000", &GameDataHelp::GetAtk, 10, 3999, 808},
        {"atk at 4000", &GameDataHelp::GetAtk, 10, 4000, 810},
        {"atk level 0", &GameDataHelp::GetAtk, 10, 0, 10},
        {"hp at 10", &GameDataHelp::GetHp, 10, 10, 77},
        {"hp at 3999 (divisor 15)", &GameDataHelp::GetHp, 1, 3999, 1066135},
        {"hp at 4000, float32", &GameDataHelp::GetHp, 10, 4000, 22857152},  // double would give 22857153
        {"hp largest base the data allows", &GameDataHelp::GetHp, 134, 4000, 306285856},
        {"hp product past int32", &GameDataHelp::GetHp, 135, 4000, 308571552},  // int32 would wrap negative
        {"hp saturates", &GameDataHelp::GetHp, 100000, 100000, INT_MAX},
        {"exp", &GameDataHelp::GetExp, 7, 0, 35},
        {"exp saturates", &GameDataHelp::GetExp, INT_MAX, 0, INT_MAX},
        {"boss atk at 500", &GameDataHelp::GetBossAtk, 10, 500, 260000},
        {"boss atk capped at 500", &GameDataHelp::GetBossAtk, 10, 600, 260000},
        {"boss hp", &GameDataHelp::GetBossHp, 2, 3, 180},
        {"boss hp at the cap", &GameDataHelp::GetBossHp, 1, 600, 2500000},
        {"boss hp saturates", &GameDataHelp::GetBossHp, 8589, 500, INT_MAX},
        {"boss hp product past int32", &GameDataHelp::GetBossHp, 10000, 500, INT_MAX},
        {"boss exp", &GameDataHelp::GetBossExp, 3, 1, 1200},
        {"boss exp saturates", &GameDataHelp::GetBossExp, INT_MAX, 5, INT_MAX},
        {"atk saturates", &GameDataHelp::GetAtk, INT_MAX, 4000, INT_MAX},
    };
    GameDataHelp& h = Help();
    for (const auto& c : cases) EXPECT_EQ((h.*c.fn)(c.a, c.b), c.expected) << c.name;
}

// Converting a float outside the int range is undefined in C++, so the limits must be tested
// before the cast. 2147483648.0f is the tightest case: it is INT_MAX + 1, and INT_MAX itself
// rounds to it as a float.
TEST_F(GameDataHelpTest, CeilingSaturatesAndNaNIsZero) {
    EXPECT_EQ(GameDataHelp::CeilToInt(2.1f), 3);
    EXPECT_EQ(GameDataHelp::CeilToInt(-2.9f), -2);
    EXPECT_EQ(GameDataHelp::CeilToInt(3e9f), INT_MAX);
    EXPECT_EQ(GameDataHelp::CeilToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(GameDataHelp::CeilToInt(-3e9f), INT_MIN);
    EXPECT_EQ(GameDataHelp::CeilToInt(std::numeric_limits<float>::infinity()), INT_MAX);
    EXPECT_EQ(GameDataHelp::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(GameDataHelpTest, HeroFormulas) {
    GameDataHelp& h = Help();
    // Level 1 has growth factors of 1.0 and star 1 adds nothing, so the base values come back
    // unchanged.
    EXPECT_EQ(h.GetHeroAtk(1, 1, 1), 50);
    EXPECT_EQ(h.GetHeroHp(1, 1, 1), 100);
    // 1.1f * 50 rounds to exactly 55 in single precision; widened to double it would be
    // 55.0000012 and the ceiling 256.
    EXPECT_EQ(h.GetHeroAtk(1, 2, 3), 255);
    EXPECT_EQ(h.GetHeroHp(1, 2, 3), 1150);
    // Each star above the first adds 0.1 speed, whatever the level.
    EXPECT_FLOAT_EQ(h.GetHeroSpeed(1, 1, 3), 1.7f);
    // Level 999 has no growth record, yet speed neither changes nor logs; the error count at the
    // end would show it.
    EXPECT_EQ(h.GetHeroSpeed(1, 2, 3), h.GetHeroSpeed(1, 999, 3));
    // Exact equality on purpose: the right side repeats the float operations in the expected
    // order, which the tolerant comparison above would not pin down.
    EXPECT_EQ(h.GetHeroSpeed(1, 1, 3), (3.0f - 1.0f) * 0.1f + 1.5f);
    // A level past the growth table is logged and gives 0.
    EXPECT_EQ(h.GetHeroAtk(1, 3, 1), 0);
    EXPECT_EQ(h.GetHeroHp(9, 1, 1), 0);
    // One line for the missing level and one for the missing hero 9; the speed calls add none.
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(GameDataHelpTest, PositionalLookUpsAreBoundsChecked) {
    GameDataHelp& h = Help();
    EXPECT_EQ(h.GetHeroConfig(2)->id(), 2);
    EXPECT_EQ(h.GetHeroStarConfig(1, 2)->id(), 2);
    EXPECT_EQ(h.GetBattlefieldModelConfig(6)->res(), "C");
    EXPECT_EQ(h.GetSkillConfig(3)->atk(), 300);
    // Level 77 does not exist for this hero, but the level plays no part in finding the skills.
    EXPECT_THAT(h.GetHeroSkills(1, 77, 2), ::testing::ElementsAre(1, 3));
    EXPECT_EQ(h.GetHeroSkillConfig(1, 1, 1)->id(), 2);  // the second entry
    EXPECT_EQ(h.GetPosType(2), HeroType::Archer);
    // Starts the count below from zero: the valid look-ups must have logged nothing.
    EXPECT_TRUE(Errors().empty());

    // Outside the group: logged, null (or the documented default), never a read past the end.
    EXPECT_EQ(h.GetHeroConfig(0), nullptr);
    EXPECT_EQ(h.GetHeroConfig(3), nullptr);
    EXPECT_EQ(h.GetHeroConfig(-5), nullptr);
    // The star table does have a third row, but it belongs to hero 2; the bound is the hero's own
    // star group.
    EXPECT_EQ(h.GetHeroStarConfig(1, 3), nullptr);
    EXPECT_EQ(h.GetBattlefieldModelConfig(7), nullptr);
    EXPECT_TRUE(h.GetHeroSkills(1, 1, 9).empty());
    EXPECT_EQ(h.GetHeroSkillConfig(2, 1, 1), nullptr);  // only one skill entry
    EXPECT_EQ(h.GetPosType(4), HeroType::Warrior);
    // No item records were added, so even position 1 is outside the group.
    EXPECT_EQ(h.GetItemConfig(1), nullptr);
    EXPECT_EQ(h.GetHeroStarMax(5), 0);
    // Ten failed calls, one line for each, including those that answer with a default instead of
    // null. ASSERT stops the test before the index below could run on an empty list.
    ASSERT_EQ(Errors().size(), 10u);
    EXPECT_THAT(Errors()[0], HasSubstr("配置位置越界:heroConfig 位置0 (共2条)"));
}

TEST_F(GameDataHelpTest, LookUpsWithRulesOfTheirOwn) {
    GameDataHelp& h = Help();
    // Checkpoints past the last use the last.
    EXPECT_EQ(h.GetCheckpointConfig(2)->id(), 2);
    EXPECT_EQ(h.GetCheckpointConfig(3)->id(), 3);
    EXPECT_EQ(h.GetCheckpointConfig(500)->id(), 3);
    // One past the last line level / player level / reborn: null without an error.
    EXPECT_EQ(h.GetSummonerConfig(1, 2)->minerID(), 2);
    EXPECT_EQ(h.GetSummonerConfig(1, 3), nullptr);
    EXPECT_EQ(h.GetNeedExp(2), 20);
    EXPECT_EQ(h.GetNeedExp(3), -1);
    EXPECT_EQ(h.GetRebornConfig(2), nullptr);
    EXPECT_TRUE(Errors().empty());
    // The clamp works at the upper end only; position 0 is not raised to 1.
    EXPECT_EQ(h.GetCheckpointConfig(0), nullptr);  // logged
    EXPECT_EQ(h.GetSummonerConfig(2, 1), nullptr);  // no such line: logged
    EXPECT_EQ(Errors().size(), 2u);

    // A warrior on an archer slot is refused; everything else loads.
    EXPECT_TRUE(h.IsLoadHero(1, 1));
    EXPECT_FALSE(h.IsLoadHero(1, 2));
    EXPECT_TRUE(h.IsLoadHero(2, 2));
    // The rule is one-way: an archer may stand on a warrior slot.
    EXPECT_TRUE(h.IsLoadHero(2, 1));

    const MinerData m = h.GetSummonerMinerData(1, 2);
    EXPECT_EQ(m.id, 2);
    EXPECT_EQ(m.res, "Miner/b");
    EXPECT_EQ(m.icon, "ic_b");
    EXPECT_EQ(m.speed, 1.25f);
    EXPECT_EQ(m.life, 7);
    EXPECT_EQ(m.workSpeed, 0.5f);
    EXPECT_EQ(m.output, 12.5);
    // Asked for directly, the same miner has no summoner behind it, so its output stays 0.
    EXPECT_EQ(h.GetMinerData(2).output, 0.0);

    EXPECT_EQ(h.LineCount(), 1);
    EXPECT_EQ(h.GetLineMaxLevel(1), 2);
    EXPECT_EQ(h.GetHeroMaxLevel(1), 2);
    EXPECT_EQ(h.GetHeroStarMax(1), 2);
    EXPECT_EQ(h.GetMaxCheckpoint(), 3);
    EXPECT_EQ(h.GetBattlefieldMaxLevel(), 6);
    EXPECT_EQ(h.GetBattlefieldMaxPosNum(), 3);
}

TEST_F(GameDataHelpTest, CastleSkillsAndTowersGroupByType) {
    GameDataHelp& h = Help();
    EXPECT_EQ(h.GetBattlefieldSkillNum(), 2);
    // Within a type, the level is the position in table order: type 1 holds ids 2 and 4, type 2
    // holds ids 1 and 3.
    EXPECT_EQ(h.GetBattlefieldSkillConfig(1, 1)->id(), 2);
    EXPECT_EQ(h.GetBattlefieldSkillConfig(1, 2)->id(), 4);
    EXPECT_EQ(h.GetBattlefieldSkillConfig(2, 1)->id(), 1);
    EXPECT_EQ(h.GetBattlefieldSkillConfig(2, 2)->id(), 3);
    EXPECT_EQ(h.GetBattlefieldSkillMaxLevel(2), 2);
    EXPECT_EQ(h.GetBattlefieldTowerNum(), 2);
    EXPECT_EQ(h.GetBattlefieldTowerConfig(1, 2)->id(), 2);
    EXPECT_EQ(h.GetBattlefieldTowerMaxLevel(2), 1);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(h.GetBattlefieldSkillConfig(3, 1), nullptr);
    EXPECT_EQ(h.GetBattlefieldSkillConfig(1, 3), nullptr);
    EXPECT_EQ(h.GetBattlefieldTowerConfig(0, 1), nullptr);
    EXPECT_EQ(h.GetBattlefieldTowerMaxLevel(3), 0);
    // Unknown type, level past the group, position 0 and the maximum of an unknown type log one
    // line each.
    EXPECT_EQ(Errors().size(), 4u);
}

TEST_F(GameDataHelpTest, SlotsAndNextCastleModel) {
    GameDataHelp& h = Help();
    // Levels just below, at and past the unlock levels. Level 99 has no castle record, but slots
    // are counted by unlock level, so it still gives 3 and logs nothing.
    const std::pair<int, int> slots[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {99, 3}};
    for (auto [lv, n] : slots) EXPECT_EQ(h.GetBattlefieldPosNum(lv), n) << lv;

    struct Case {
        int lv, next, begin;
    };
    // Level 4 has model B, shared by levels 3 to 5, so begin is 3 and the next model starts at 6.
    // Level 6 is the last run: no next level, but begin is still set.
    const Case cases[] = {{1, 3, 1}, {2, 3, 1}, {3, 6, 3}, {4, 6, 3}, {5, 6, 3}, {6, -1, 6}};
    for (const auto& c : cases) {
        // A value no case expects, so a call that left begin unwritten would fail.
        int begin = -99;
        EXPECT_EQ(h.GetBattlefieldNextLevel(c.lv, begin), c.next) << c.lv;
        EXPECT_EQ(begin, c.begin) << c.lv;
    }
    int begin = -99;
    EXPECT_EQ(h.GetBattlefieldNextLevel(7, begin), -1);  // no such level: logged
    // For an unknown level, begin is the level that was asked for.
    EXPECT_EQ(begin, 7);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(GameDataHelpTest, LevelRewardTimesKeepTheFirstRecord) {
    GameDataHelp& h = Help();
    // Keyed by reward id, not by level. The store below holds references to times and now while
    // the reader lives in the fixture, so it must not be called once this test body has ended.
    std::map<int, int> times;
    int now = 1000;
    h.RecordUpgradeLevelTime(3);  // not wired yet: logged, nothing recorded
    EXPECT_EQ(Errors().size(), 1u);
    // The getter checks contains first because times[id] alone would insert a zero entry and spoil
    // the map comparisons.
    h.SetUpgradeTimeStore({[&] { return now; },
                           [&](int id) { return times.contains(id) ? times[id] : -1; },
                           [&](int id, int t) { times[id] = t; }});
    // Rewards 1 (level 2) and 3 (level 3) are due at level 3; reward 2 needs level 5.
    h.RecordUpgradeLevelTime(3);
    EXPECT_EQ(times, (std::map<int, int>{{1, 1000}, {3, 1000}}));
    now = 2000;
    h.RecordUpgradeLevelTime(3);
    // Reward 2 becomes due now and gets 2000, while the other two keep 1000 although the clock has
    // moved on.
    h.RecordUpgradeLevelTime(5);
    EXPECT_EQ(times, (std::map<int, int>{{1, 1000}, {2, 2000}, {3, 1000}}));
}

// A root record that cannot be read leaves every look-up empty instead of stopping the game.
TEST_F(GameDataHelpTest, BrokenRootRecordGivesEmptyAnswers) {
    // Fill comes first so that the truncated hero payload replaces the good one. This test builds
    // its own manager and reader instead of calling Help().
    data.Fill(assets);
    assets.Set("HeroConfig", datatest::Payload().Int(2).Int(1).bytes());  // cut short
    ConfigMgr broken(assets.Source());
    GameDataHelp h(broken);
    EXPECT_EQ(h.GameConfig(), nullptr);
    EXPECT_EQ(h.LineCount(), 0);
    EXPECT_EQ(h.GetHeroLength(), 0);
    EXPECT_TRUE(h.GetHeroConfigs().empty());
    EXPECT_EQ(h.GetCheckpointConfig(1), nullptr);
    EXPECT_EQ(h.GetBattlefieldSkillNum(), 0);
    // The same answer as past the last level, so callers cannot tell an empty table from a
    // finished one by this value.
    EXPECT_EQ(h.GetNeedExp(1), -1);
    EXPECT_EQ(h.GetBattlefieldPosNum(5), 0);
    EXPECT_EQ(h.GetHeroAtk(1, 1, 1), 0);
    EXPECT_EQ(h.GetAtk(10, 4000), 810);  // the formulas need no data
    const auto errors = Errors();
    ASSERT_GE(errors.size(), 2u);
    // The order shows the cause first: the hero record fails, and the root record that needs it
    // fails after it.
    EXPECT_THAT(errors[0], HasSubstr("配置数据损坏:DezureduzE.HeroConfig"));
    EXPECT_THAT(errors[1], HasSubstr("GameConfig读取失败"));

    // Here there are no assets at all, rather than a damaged one; construction must still succeed.
    FakeAssets none;
    ConfigMgr missing(none.Source());
    GameDataHelp empty(missing);
    EXPECT_EQ(empty.GetHeroConfig(1), nullptr);
}

}  // namespace

namespace {

// The shipped tables keep what the look-ups rely on.
TEST(GameDataHelpShipped, TablesFitTheLookUps) {
    // There is no fixture here, so lines left by earlier tests have to be cleared by hand for the
    // final check.
    ErrorCapture::Get().Clear();
    ConfigMgr mgr;
    GameDataHelp h(mgr);
    // Without a root record the counts are 0 and the loops below would pass without checking
    // anything.
    ASSERT_NE(h.GameConfig(), nullptr);
    // Types must run from 1 without gaps, since a type is looked up by its position among the
    // groups.
    for (int type = 1; type <= h.GetBattlefieldSkillNum(); ++type) {
        ASSERT_GE(h.GetBattlefieldSkillMaxLevel(type), 1) << type;
        for (int lv = 1; lv <= h.GetBattlefieldSkillMaxLevel(type); ++lv) EXPECT_EQ(h.GetBattlefieldSkillConfig(type, lv)->type(), type);
    }
    for (int id = 1; id <= h.GetBattlefieldTowerNum(); ++id) EXPECT_EQ(h.GetBattlefieldTowerConfig(id, 1)->type(), id);
    for (int g = 1; g <= h.GetCreateGourpNum(); ++g) {
        const auto group = h.GetCreateConfig(g);
        EXPECT_EQ(group->id(), g);
        EXPECT_GE(group->formationID(), 1);
        EXPECT_LE(group->formationID(), 4);  // the first scene defines four
        for (int monster : group->monsterIds()) {
            const auto m = h.GetMonsterConfig(monster);
            ASSERT_NE(m, nullptr) << monster;
            if (m->type() != 1) {
                // A result below INT_MAX proves that the ceiling did not saturate at 4000;
                // monsters of type 1 are exempt.
                EXPECT_LT(h.GetHp(m->baseHP(), 4000), INT_MAX) << monster;
            }
        }
    }
    // Covers both ends of a hero's range, level 1 at the base star and the highest level and star,
    // and needs a second skill entry that leads to a record.
    for (const auto& hero : h.GetHeroConfigs()) {
        EXPECT_GT(h.GetHeroAtk(hero->id(), 1, hero->baseStar()), 0) << hero->id();
        EXPECT_GT(h.GetHeroHp(hero->id(), h.GetHeroMaxLevel(hero->id()), h.GetHeroStarMax(hero->id())), 0) << hero->id();
        EXPECT_NE(h.GetHeroSkillConfig(hero->id(), 1, hero->baseStar()), nullptr) << hero->id();
    }
    // The highest castle level must open all slots, otherwise some could never be used.
    EXPECT_EQ(h.GetBattlefieldPosNum(h.GetBattlefieldMaxLevel()), h.GetBattlefieldMaxPosNum());
    EXPECT_EQ(h.GetCheckpointConfig(h.GetMaxCheckpoint() + 100)->id(), h.GetMaxCheckpoint());
    // The streamed front() is evaluated only when the check fails, so it never runs on an empty
    // list.
    EXPECT_TRUE(ErrorCapture::Get().Lines().empty()) << ErrorCapture::Get().Lines().front();
}

}  // namespace
