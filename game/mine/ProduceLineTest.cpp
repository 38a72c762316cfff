/*
 * Checks the output formulas on bare miner data first, then the upgrade and unlock rules on lines
 * inside a built mine. The fixture tests fill the config tables, set up the player, and only then
 * build and begin the mine, because the lines take their level and state from both. The Level
 * initialisers start with gold cost, advert cost, diamond cost and the line that gates the
 * upgrade.
 */
#include "mine/ProduceLine.h"

#include <cmath>

#include <gtest/gtest.h>

#include "mine/MineTestSupport.h"
#include "player/TaskType.h"

namespace {

using minetest::Level;
using HT = ProduceLine::HandleType;

MinerData Miner(float speed, int life, float work, double output) {
    MinerData d;
    d.speed = speed;
    d.life = life;
    d.workSpeed = work;
    d.output = output;
    return d;
}

TEST(ProduceLineMath, DeliveryIsTheCeilingOfTheOutputTimesTheSummedFactor) {
    const MineTurbo none{};
    // 2.2 is rounded up to 3, while the whole 30 below stays as it is.
    EXPECT_EQ(ProduceLine::MinerOutput(Miner(1, 2, 1, 2.2), 0.0f, none), 3.0);
    EXPECT_EQ(ProduceLine::MinerOutput(Miner(1, 2, 1, 30), 0.0f, none), 30.0);
    MineTurbo t;
    t.rebornGoldTurbo = 0.1f;
    t.buffDoudleGold = 1.0f;
    // The factor is summed in single precision (1 + 0.1f + 1 + 0.05f) and only then widened.
    const float factor = 1.0f + 0.1f + 1.0f + 0.05f;
    // The ceiling can turn a tiny rounding difference into a whole unit, so the expected value
    // repeats the same float sum.
    EXPECT_EQ(ProduceLine::MinerOutput(Miner(1, 2, 1, 1000), 0.05f, t), std::ceil(1000.0 * static_cast<double>(factor)));
}

// At speed 4 with 2 s of digging, life 1 takes 2 s, life 2 takes 4 s and life 3 takes 5.5 s. Life
// 0 shows that other values fall back to the long walk.
TEST(ProduceLineMath, CycleFollowsTheMinersWalkAndSpeedsFollowTheBoosts) {
    const MineTurbo none{};
    struct Case {
        int life;
        float expected;
    } cases[] = {{1, 2.0f}, {2, 8.0f / 4.0f + 2.0f}, {3, 14.0f / 4.0f + 2.0f}, {0, 14.0f / 4.0f + 2.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ProduceLine::Cycle(Miner(4, c.life, 2, 1), none), c.expected) << c.life;

    // The two boosts add up to a factor of 2, which doubles the walking speed and halves the
    // digging time.
    MineTurbo t;
    t.buffTurbo = 0.5f;
    t.minerTurbo = 0.5f;
    EXPECT_FLOAT_EQ(ProduceLine::MinerMoveSpeed(Miner(4, 2, 2, 1), t), 8.0f);
    EXPECT_FLOAT_EQ(ProduceLine::MinerWorkSpeed(Miner(4, 2, 2, 1), t), 1.0f);
}

class ProduceLineTest : public minetest::MineWorld {};

TEST_F(ProduceLineTest, GoldPerSecondIsDeliveryOverCycleTimesMinersAndNeverInfinite) {
    // Miner 1: speed 2, walk 8, dig 1: a 5 s round. Miner 2 digs in no time at all.
    tables.Add("MinerCfg", {2, 1, {{"res", std::string("Prefabs/Miner/Miner_02")}, {"speed", 1.0}, {"life", 1}, {"workSpeed", 0.0}}});
    AddLine(1, 1, [](int) { return Level{10, 0, 0, 0, 2.2, 3}; });
    AddLine(2, 1, [](int) { return Level{10, 0, 0, 0, 5, 1, 2.0f, 2}; });
    AddFetter(1, 1, 2, {99});
    Start().SetHighestUnlockLevel(2, false);
    LineManager& m = Build();
    m.Begin();
    // Three gold per 5 s round for each of three miners makes 1.8 a second.
    EXPECT_DOUBLE_EQ(m.GetLine(1)->GetLineOutput(), 3.0 / 5.0 * 3);
    EXPECT_EQ(m.GetLine(2)->GetLineOutput(), 0.0);
    EXPECT_DOUBLE_EQ(m.GetLinesGoldOutput(), 3.0 / 5.0 * 3);
}

TEST_F(ProduceLineTest, UpgradeButtonsOnePerCostTheLastPresentFollowsAGateOrTheTopReplacesThem) {
    struct Case {
        Level level;
        bool gold, diamond, ad, gated;
        int follow;
    } cases[] = {
        {{10, 0, 0, 0}, true, false, false, false, int(HT::Gold)},
        {{0, 0, 5, 0}, false, true, false, false, int(HT::Diamond)},
        {{10, 1, 0, 0}, true, false, true, false, int(HT::AD)},
        {{10, 0, 5, 0}, true, true, false, false, int(HT::Diamond)},
        {{10, 0, 0, 9}, false, false, false, true, -1},
    };
    int id = 1;
    for (const Case& c : cases) AddLine(id++, 2, [&](int) { return c.level; });
    AddLine(id, 1);  // one level only: at the top from the start
    AddFetter(1, 1, id, {99});
    Start().SetHighestUnlockLevel(id, false);
    LineManager& m = Build();
    m.Begin();
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const auto b = m.GetLine(i + 1)->GetUpgradeButtons();
        EXPECT_EQ(b.gold, cases[i].gold) << i;
        EXPECT_EQ(b.diamond, cases[i].diamond) << i;
        EXPECT_EQ(b.ad, cases[i].ad) << i;
        EXPECT_EQ(b.gated, cases[i].gated) << i;
        EXPECT_EQ(b.follow, cases[i].follow) << i;
    }
    ProduceLine& top = *m.GetLine(id);
    EXPECT_TRUE(top.GetUpgradeButtons().maxLevel);
    // At the top level even an advert buys nothing.
    for (HT t : {HT::Gold, HT::Diamond, HT::AD}) EXPECT_FALSE(top.CanUpgradeLine(t));
}

TEST_F(ProduceLineTest, GateOnAHigherLineHoldsWhateverTheGoldUntilThatLineIsUnlocked) {
    for (int id = 1; id <= 7; ++id) AddLine(id, 3, [](int) { return Level{10, 0, 0, 7}; });
    AddFetter(1, 1, 7, {99});
    PlayerData& pd = Start();
    // Plenty of gold, so a refusal can only come from the gate.
    pd.AddGold(1e9);
    pd.SetHighestUnlockLevel(6, false);
    LineManager& m = Build();
    m.Begin();
    ProduceLine& line = *m.GetLine(1);
    EXPECT_FALSE(line.CanUpgradeLine(HT::Gold));
    EXPECT_FALSE(line.CanUpgradeLine(HT::AD));
    pd.SetHighestUnlockLevel(7, false);
    EXPECT_TRUE(line.CanUpgradeLine(HT::Gold));
}

TEST_F(ProduceLineTest, UpgradeChargesEveryCostOfTheLevelLeftWhicheverButtonPaid) {
    AddLine(1, 3, [](int) { return Level{100, 1, 20, 0}; });
    AddLine(6, 3);
    for (int id = 2; id <= 5; ++id) AddLine(id, 3);
    AddFetter(1, 1, 6, {99});
    PlayerData& pd = Start();
    // Adds the difference, so the balance is exactly 150 whatever the player starts with.
    pd.AddGold(150 - pd.GetGold2());
    pd.ChangeDiamond(30);
    pd.SetHighestUnlockLevel(6, false);
    LineManager& m = Build();
    m.Begin();
    ProduceLine& line = *m.GetLine(1);
    ASSERT_TRUE(line.CanUpgradeLine(HT::AD));
    // Forget the messages of the start-up, so the counts below belong to the upgrade alone.
    heard.clear();
    line.UpgradeLine(HT::AD);
    EXPECT_EQ(line.Summonerlevel(), 2);
    EXPECT_EQ(pd.GetSummonerLevel(1), 2);
    // 150 - 100 gold and 30 - 20 diamonds: both costs were taken although the advert button was
    // used.
    EXPECT_EQ(pd.GetGold2(), 50.0);
    EXPECT_EQ(pd.GetDiamond(), 10);
    // Line 1: UpMine, UpNum0Mine, UpTop5Mine2Lv20. Line 6: UpMine only.
    EXPECT_EQ(Count(MsgType::TaskEvent), 3);
    EXPECT_EQ(Count(MsgType::SummonerUpgrade), 1);
    heard.clear();
    m.GetLine(6)->UpgradeLine(HT::Gold);
    EXPECT_EQ(Count(MsgType::TaskEvent), 1);
}

TEST_F(ProduceLineTest, UnlockWithGoldPaysOpensTheLineAndTellsTheTasks) {
    AddLine(1, 2, {}, 300);
    AddLine(2, 2, {}, 300);
    AddFetter(1, 1, 2, {99});
    PlayerData& pd = Start();
    // One gold short of the price of 300; the single coin added later must be enough.
    pd.AddGold(299 - pd.GetGold2());
    pd.AddLineUnlockAdTimes(1);
    LineManager& m = Build();
    m.Begin();
    ProduceLine& line = *m.GetLine(1);
    EXPECT_EQ(line.currentState(), ProduceLine::State::Unlock);
    EXPECT_FALSE(line.CanUnlockLine(HT::Gold));
    EXPECT_FALSE(line.CanUnlockLine(HT::AD));  // 1 of 2 adverts
    pd.AddGold(1);
    ASSERT_TRUE(line.CanUnlockLine(HT::Gold));
    heard.clear();
    line.UnlockLine(HT::Gold);
    EXPECT_EQ(pd.GetGold2(), 0.0);
    EXPECT_EQ(pd.GetHighestUnlockLevel(), 1);
    // The one advert watched earlier is dropped too, although gold paid for the line.
    EXPECT_EQ(pd.GetLineUnlockAdTimes(), 0);
    EXPECT_EQ(line.currentState(), ProduceLine::State::Run);
    // The next line up for sale changes from waiting to unlockable within the same call.
    EXPECT_EQ(m.GetLine(2)->currentState(), ProduceLine::State::Unlock);
    std::vector<TaskType> tasks;
    for (const auto& h : heard)
        if (h.type == MsgType::TaskEvent) tasks.push_back(std::any_cast<TaskType>(h.args.at(0)));
    EXPECT_EQ(tasks, (std::vector<TaskType>{TaskType::UpMine, TaskType::UnlockMine, TaskType::UpNum0Mine, TaskType::UnlockMineById}));
    EXPECT_EQ(unlocks, std::vector<int>{1});
}

TEST_F(ProduceLineTest, UnlockWithDiamondsOrAdvertsPaysThatKind) {
    AddLine(1, 2);
    AddLine(2, 2);
    AddFetter(1, 1, 2, {99});
    PlayerData& pd = Start();
    pd.ChangeDiamond(60);
    pd.AddLineUnlockAdTimes(2);
    LineManager& m = Build();
    m.Begin();
    ASSERT_TRUE(m.GetLine(1)->CanUnlockLine(HT::Diamond));
    m.GetLine(1)->UnlockLine(HT::Diamond);
    EXPECT_EQ(pd.GetDiamond(), 10);
    EXPECT_EQ(pd.GetLineUnlockAdTimes(), 0);
    pd.AddLineUnlockAdTimes(2);
    ASSERT_TRUE(m.GetLine(2)->CanUnlockLine(HT::AD));
    m.GetLine(2)->UnlockLine(HT::AD);
    EXPECT_EQ(pd.GetLineUnlockAdTimes(), 0);
    EXPECT_EQ(pd.GetHighestUnlockLevel(), 2);
    EXPECT_EQ(m.CurUnlockLevel(), 2);
}

}  // namespace
