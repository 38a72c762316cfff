/*
 * Drives the task manager through a scripted world: the start of a day, task events, claims, and
 * restarts that load it again from the save. The world cases assert on the runtime tasks, on the
 * two claimable flags and on the saved lists, so progress held in memory alone would show up after
 * a restart. The message parser is checked apart, without that world, since it is static.
 */
#include "player/TaskManager.h"

#include <set>

#include <gtest/gtest.h>

#include "PlayerTestWorld.h"

namespace {

using V = std::vector<std::int32_t>;

class TaskTest : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // Daily targets grow with the id, from 10 for task 1 to 100 for task 10, so a run of kills
        // finishes a chosen few.
        for (int id = 1; id <= 10; ++id) {
            tables.Add("TaskConfig", {id, 1, {{"type", 1}, {"tasktype", static_cast<int>(TaskType::KillEnime)}, {"num", V{id * 10}}, {"reward_num", V{5}}}});
        }
        tables.Add("TaskConfig", {11, 1, {{"type", 2}, {"tasktype", static_cast<int>(TaskType::KillBoss)}, {"num", V{10, 50, 100}}, {"reward_num", V{1, 2, 3}}}});
        // No case sends WatchAD, which leaves this achievement without progress data.
        tables.Add("TaskConfig", {12, 1, {{"type", 2}, {"tasktype", static_cast<int>(TaskType::WatchAD)}, {"num", V{1}}}});
    }
    TaskManager& Tasks() { return TaskManager::Instance(); }
    std::set<int> DailyIds() {
        std::set<int> ids;
        for (const auto& [id, task] : Tasks().Tasks()) {
            if (task->State() == TaskState::Daily) ids.insert(id);
        }
        return ids;
    }
    TaskManager::RuntimeTaskData& Task(int id) { return *Tasks().Tasks().at(id); }
};

TEST_F(TaskTest, DailyPickTakesTheFirstCandidatesAndTopsUpOnTheSameDay) {
    PlayerData& pd = Start(true);
    EXPECT_EQ(DailyIds(), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(pd.GetTasks(PlayerData::DailyTask)->size(), 4u);

    // Record 2 leaves the table; a later start the same day keeps the rest and adds one.
    auto& rows = tables.Of("TaskConfig");
    // Rows stand in id order, so index 1 is record 2.
    rows.erase(rows.begin() + 1);
    Restart(false);
    EXPECT_EQ(DailyIds(), (std::set<int>{1, 3, 4, 5}));

    // A new day starts over.
    Tasks().AddTaskData(TaskType::KillEnime, 10);
    // Ten kills meet task 1's target of 10, so the claim goes through and leaves a state the new
    // day must wipe.
    Tasks().ComplateTask(1);
    EXPECT_TRUE(Task(1).Complate());
    Restart(true);
    EXPECT_EQ(DailyIds(), (std::set<int>{1, 3, 4, 5}));
    EXPECT_FALSE(Task(1).Complate());
    EXPECT_EQ(Task(1).TaskCount(), 0);
}

TEST_F(TaskTest, AchievementStagesFromAScriptOfEvents) {
    Start(true);
    EXPECT_FALSE(Tasks().HasAchievementComplate());
    EXPECT_FALSE(Tasks().HasDailyComplate());
    // Sixty single events pass the first two targets, yet the stage moves only with a claim, one
    // step at a time.
    for (int i = 0; i < 60; ++i) Tasks().AddTaskData(TaskType::KillBoss, 1);
    EXPECT_EQ(Task(11).TaskCount(), 60);
    EXPECT_TRUE(Task(11).CanComplate());
    EXPECT_TRUE(Tasks().HasAchievementComplate());

    Tasks().ComplateTask(11);
    EXPECT_EQ(Task(11).Index(), 1);
    EXPECT_TRUE(Task(11).CanComplate()); // 60 already covers the second target
    Tasks().ComplateTask(11);
    // Now the target is 100 and the total is still 60: a claim advances the stage but takes
    // nothing off the count.
    EXPECT_EQ(Task(11).Index(), 2);
    EXPECT_FALSE(Task(11).CanComplate());
    EXPECT_FALSE(Tasks().HasAchievementComplate());
    Tasks().ComplateTask(11); // not claimable: nothing
    EXPECT_EQ(Task(11).Data()->completeNum, 2);

    // Progress after a restart still reaches the save.
    Restart();
    Tasks().AddTaskData(TaskType::KillBoss, 40);
    Restart();
    EXPECT_EQ(Task(11).TaskCount(), 100);
    EXPECT_TRUE(Tasks().HasAchievementComplate());
    Tasks().ComplateTask(11);
    Restart();
    EXPECT_TRUE(Task(11).Complate());
    EXPECT_FALSE(Task(11).CanComplate());
    // The index stops at the last stage, and the full claim shows in Complate instead.
    EXPECT_EQ(Task(11).Index(), 2);
    EXPECT_FALSE(Tasks().HasAchievementComplate());
}

TEST_F(TaskTest, DailyTaskClaimAndFlags) {
    PlayerData& pd = Start(true);
    Tasks().AddTaskData(TaskType::KillEnime, 3);
    EXPECT_EQ(Task(1).TaskCount(), 3);
    EXPECT_FALSE(Tasks().HasDailyComplate());
    Tasks().AddTaskData(TaskType::KillEnime, 7);
    EXPECT_TRUE(Tasks().HasDailyComplate());
    Tasks().ComplateTask(1);
    EXPECT_TRUE(Task(1).Complate());
    // The other picks, 2 to 4, saw the same 10 kills but need 20, 30 and 40, so nothing claimable
    // is left.
    EXPECT_FALSE(Tasks().HasDailyComplate());
    Tasks().ComplateTask(1);
    // The second claim must count for nothing, so this stays at 1.
    EXPECT_EQ(Task(1).Data()->completeNum, 1);
    Tasks().ComplateTask(999); // no such task

    // An event no task uses still saves and re-checks; achievements stay without data.
    Tasks().AddTaskData(TaskType::OpenBox, 1);
    EXPECT_EQ(Task(12).Data(), nullptr);
    EXPECT_FALSE(pd.GetTasks(PlayerData::AchievementTask).has_value());
    Restart();
    EXPECT_TRUE(Task(1).Complate());
    EXPECT_EQ(Task(1).TaskCount(), 10);
}

TEST(TaskEventTest, KindAndAmountOfTheMessage) {
    TaskType type{};
    std::int32_t amount = 0;
    ASSERT_TRUE(TaskManager::ReadTaskEvent({std::any(TaskType::KillEnime), std::any(3)}, type, amount));
    EXPECT_EQ(type, TaskType::KillEnime);
    EXPECT_EQ(amount, 3);
    ASSERT_TRUE(TaskManager::ReadTaskEvent({std::any(TaskType::PassLevel)}, type, amount));
    EXPECT_EQ(type, TaskType::PassLevel);
    EXPECT_EQ(amount, 1);
    EXPECT_FALSE(TaskManager::ReadTaskEvent({}, type, amount));
    // A plain 3 inside std::any is an int, not a TaskType, although it matches an enumerator's
    // number.
    EXPECT_FALSE(TaskManager::ReadTaskEvent({std::any(3)}, type, amount));
}

} // namespace
