// The tasks panel: claimable tasks first, a claim pays its diamonds and completes the task only
// when they were credited, finished achievements leave their tab.
#include "meta/TaskPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "screens/ScreensTestWorld.h"

namespace {

using V = std::vector<std::int32_t>;

class TaskPanelTest : public stest::PanelWorld {
protected:
    void SetUp() override {
        PanelWorld::SetUp();
        auto task = [&](int id, int type, int kind, V num, V reward) {
            tables.Add("TaskConfig", {id, 1, {{"type", type}, {"tasktype", kind}, {"num", num}, {"reward_num", reward}, {"tips", std::string("{0}")}}});
        };
        task(1, 1, static_cast<int>(TaskType::WatchAD), V{10}, V{30});
        task(2, 1, static_cast<int>(TaskType::DiamodAD), V{1}, V{20});
        task(3, 2, static_cast<int>(TaskType::WatchAD), V{1}, V{5});
        task(4, 2, static_cast<int>(TaskType::WatchAD), V{1, 2}, V{5, 6});
        task(5, 1, static_cast<int>(TaskType::WatchAD), V{1}, V{PlayerData::kMaxGain + 1});
    }
    static TaskData Saved(int id, int count, int claimed) {
        TaskData d(id);
        d.task_count = count;
        d.completeNum = claimed;
        return d;
    }
    TaskPanel* Open(PlayerData& pd) {
        pd.SaveTasks(PlayerData::DailyTask, std::vector<TaskData>{Saved(2, 0, 0), Saved(1, 13, 0), Saved(5, 1, 0)});
        pd.SaveTasks(PlayerData::AchievementTask, std::vector<TaskData>{Saved(3, 5, 1), Saved(4, 1, 0)});
        auto* p = UIManager::Instance().Show<TaskPanel>(4, true, true, true);
        Frames(1);
        return p;
    }
    static std::vector<int> Ids(const TaskPanel& p) {
        std::vector<int> ids;
        for (const auto& c : p.items) ids.push_back(c->data->ID());
        return ids;
    }
};

TEST_F(TaskPanelTest, AClaimPaysOnceAndMovesTheTaskToTheEnd) {
    PlayerData& pd = Begin();
    TaskPanel* p = Open(pd);
    ASSERT_EQ(Ids(*p).size(), 3u);
    EXPECT_NE(Ids(*p)[2], 1) << "claimable tasks come first";
    TaskDailyItem* cell = nullptr;
    for (const auto& c : p->items)
        if (c->data->ID() == 1) cell = c.Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->all->text(), "10 / 10");
    cell->OnTaskComplete();
    cell->OnTaskComplete();  // the cell is rebuilt; a stale press changes nothing
    EXPECT_EQ(pd.GetDiamond(), 30);
    EXPECT_EQ(Ids(*p).back(), 1);
    EXPECT_TRUE(p->items.back()->complete_img->activeSelf());
    EXPECT_EQ(Count(MsgType::TaskComplete), 1);

    // A reward the balance cannot take in one change leaves the task to claim.
    for (const auto& c : p->items)
        if (c->data->ID() == 5) c->OnTaskComplete();
    EXPECT_EQ(pd.GetDiamond(), 30);
    EXPECT_TRUE(TaskManager::Instance().Tasks().at(5)->CanComplate());

    // The advert task offers its advert while it cannot be claimed.
    for (const auto& c : p->items)
        if (c->data->ID() == 2) {
            EXPECT_TRUE(c->showAD);
            EXPECT_EQ(c->btnText->text(), "#1877");
        }
}

TEST_F(TaskPanelTest, FinishedAchievementsLeaveTheirTab) {
    PlayerData& pd = Begin();
    TaskPanel* p = Open(pd);
    p->OnAchievenment();
    EXPECT_EQ(Ids(*p), (std::vector<int>{4}));
    EXPECT_TRUE(p->achievement_red_point->activeSelf());
    p->items[0]->OnTaskComplete();
    EXPECT_EQ(pd.GetDiamond(), 5);
    EXPECT_EQ(Ids(*p), (std::vector<int>{4})) << "its second stage is still open";
    EXPECT_FALSE(p->achievement_red_point->activeSelf());
    p->OnAchievenment();  // the tab already shown
    EXPECT_EQ(Ids(*p), (std::vector<int>{4}));
}

}  // namespace
