/*
 * Runs the novice chain over small tables built by the tests and reads the outcome from three
 * sides: the chain's own state, the saved player values and the messages in heard. A test fills
 * the task table with Chain, brings the player up with Start, then drives the chain with events,
 * claims or direct calls. Restart is used where the point is what the saved position text alone
 * can restore. One test walks a table of measured kinds; the others follow counted tasks, rewards
 * and the end of the chain.
 */
#include "player/NoobTaskManager.h"

#include <gtest/gtest.h>

#include "PlayerTestWorld.h"

namespace {

using V = std::vector<std::int32_t>;

class NoobTaskTest : public ptest::PlayerWorld {
protected:
    // Ids run from 1 in argument order, and type 3 puts a record in the chain. Two tasks get ids 1
    // and 2, and the daily record after them gets 3.
    void Chain(std::vector<std::tuple<TaskType, int, int, int>> tasks) { // kind, target, reward kind, reward
        int id = 1;
        for (auto [type, target, rewardType, reward] : tasks) {
            tables.Add("TaskConfig", {id++, 1, {{"type", 3}, {"tasktype", static_cast<int>(type)}, {"num", V{target}},
                                                {"reward_type", rewardType}, {"reward_num", V{reward}}}});
        }
        // A daily task of the same kind shares the table, not the chain.
        tables.Add("TaskConfig", {id, 1, {{"type", 1}, {"tasktype", static_cast<int>(TaskType::KillEnime)}, {"num", V{1}}}});
    }
    // Test bodies fetch the manager at every use, so they hold no reference to it across a
    // Restart.
    NoobTaskManager& Noob() { return NoobTaskManager::Instance(); }
};

TEST_F(NoobTaskTest, CountedTaskCountsOnlyItsKindAndOnlyAfterLevelOne) {
    Chain({{TaskType::KillEnime, 5, 2, 500}, {TaskType::UpCastle2Lv16, 16, 1, 20}});
    PlayerData& pd = Start();
    EXPECT_EQ(pd.GetCurrNoobTask(), "0-0");
    ASSERT_NE(Noob().CurrentTask(), nullptr);
    EXPECT_FALSE(Noob().CanDoTask());
    Noob().OnTaskEvent(TaskType::KillEnime, 1);
    EXPECT_EQ(Noob().CurrentNum(), 0); // lost, not deferred

    pd.SetPlayerLevel(2);
    // Drops what the setup and the level change sent, so the check below sees only the KillBoss
    // event.
    heard.clear();
    Noob().OnTaskEvent(TaskType::KillBoss, 1);
    EXPECT_TRUE(heard.empty());
    for (int i = 0; i < 3; ++i) Noob().OnTaskEvent(TaskType::KillEnime, 1);
    EXPECT_EQ(Count(MsgType::NoobTaskEvent), 3);
    EXPECT_EQ(pd.GetCurrNoobTask(), "0-3");

    // A restart in the middle goes on from the saved count.
    Restart();
    EXPECT_EQ(Noob().CurrentNum(), 3);
    // The count is 3 of 5 here, so the claim must fail and leave the task in place; the next event
    // brings 3 + 2 = 5.
    EXPECT_FALSE(Noob().ClaimReward());
    Noob().OnTaskEvent(TaskType::KillEnime, 2);
    EXPECT_TRUE(Noob().IsCompleted());

    const double gold = PlayerData::Instance().GetGold2();
    heard.clear();
    EXPECT_TRUE(Noob().ClaimReward());
    EXPECT_EQ(PlayerData::Instance().GetGold2(), gold + 500);
    // Guards the indexing below: the gold change is expected first, the flying gold second.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, MsgType::GoldChange);
    EXPECT_EQ(heard[1].type, MsgType::FlyGold);
    EXPECT_EQ(heard[1].Int(), 1);
    EXPECT_EQ(PlayerData::Instance().GetCurrNoobTask(), "1-0");
}

TEST_F(NoobTaskTest, MeasuredKinds) {
    PlayerData& pd0 = Start();
    (void)pd0;
    // Progress is not always measured against target. For UpTop5Mine2Lv20 the target is a level:
    // of 20, 25, 19, 30 and 20, four lines reach 20, so progress is 4 and the task is still open.
    struct Case {
        TaskType type;
        int target;
        int progress;
        bool done;
    };
    // Castle 20; lines 1..5 at 20, 25, 19, 30, 20; highest line 5; player level 3; hero 1 at level 12.
    const Case cases[] = {
        {TaskType::UpCastle2Lv16, 16, 20, true},
        {TaskType::UpTop5Mine2Lv20, 20, 4, false},
        {TaskType::UpNum0Mine, 21, 20, false},
        {TaskType::UnlockMineById, 5, 5, true},
        {TaskType::UpPlayer2Lv40, 40, 3, false},
        {TaskType::UpHero2LvX, 10, 1, true},
        {TaskType::UpHero2LvX, 13, 0, false},
    };
    for (const Case& c : cases) {
        // Chain numbers its records from 1 again on each pass, so the previous pass's records have
        // to go first.
        tables.Clear("TaskConfig");
        Chain({{c.type, c.target, 2, 1}});
        tables.Add("HeroConfig", {1, 1, {{"baseStar", 1}}});
        PlayerData& pd = Start();
        pd.SetBattlefieldLevel(20);
        const int lines[] = {20, 25, 19, 30, 20};
        for (int i = 0; i < 5; ++i) pd.SetSummonerLevel(i + 1, lines[i]);
        pd.SetHighestUnlockLevel(5, true);
        pd.SetPlayerLevel(3);
        HeroDataManager::Instance().UnlockHero(1);
        // Eleven upgrades, i from 1 to 11, bring the hero to level 12.
        for (int i = 1; i < 12; ++i) HeroDataManager::Instance().UpHero(1);
        // Started after the state is written, so the count is measured from these levels.
        Noob().StartTask(0);
        EXPECT_EQ(Noob().CurrentNum(), c.progress) << static_cast<int>(c.type) << " " << c.target;
        EXPECT_EQ(Noob().IsCompleted(), c.done) << static_cast<int>(c.type) << " " << c.target;
        tables.Clear("HeroConfig");
    }
}

TEST_F(NoobTaskTest, DiamondRewardOddRewardAndTheEndOfTheChain) {
    Chain({{TaskType::UpCastle2Lv16, 1, 1, 30}, {TaskType::KillEnime, 1, 7, 30}});
    PlayerData& pd = Start();
    pd.SetPlayerLevel(2);
    // The castle level is 1 when nothing is stored, so the first task's target of 1 is already met
    // without an event.
    Noob().CheckCompleted();
    heard.clear();
    EXPECT_TRUE(Noob().ClaimReward());
    EXPECT_EQ(pd.GetDiamond(), 30);
    EXPECT_EQ(Count(MsgType::DiamondChange), 1);
    Noob().OnTaskEvent(TaskType::KillEnime, 1);
    EXPECT_TRUE(Noob().IsCompleted());
    EXPECT_FALSE(Noob().ClaimReward()); // reward kind 7 can never be claimed
    EXPECT_EQ(Noob().CurrentIndex(), 1);

    Noob().NextTask();
    EXPECT_EQ(Noob().CurrentTask(), nullptr);
    pd.SetCurrNoobTask(9, 4); // past the end: finished
    Restart();
    EXPECT_EQ(Noob().CurrentTask(), nullptr);
}

TEST_F(NoobTaskTest, DamagedPositionStartsOver) {
    Chain({{TaskType::KillEnime, 5, 2, 500}});
    PlayerData& pd = Start();
    // Written straight to the key, because SetCurrNoobTask can only produce two numbers with a
    // dash between them.
    pd.Save(PlayerData::key_current_noob_task, "x-y");
    Restart();
    EXPECT_EQ(Noob().CurrentIndex(), 0);
    EXPECT_EQ(Noob().CurrentNum(), 0);
    ASSERT_NE(Noob().CurrentTask(), nullptr);
}

} // namespace
