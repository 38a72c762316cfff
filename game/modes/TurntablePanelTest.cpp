// The prize wheel: the prize set's draw and its keeping over a restart, the spin's angle, the
// grant after the spin and what a spin may not lose or spend.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/serial/DataSave.h"
#include "framework/ui/UIManager.h"
#include "modes/ModesTestWorld.h"
#include "modes/TurntablePanel.h"
#include "screens/GetPanel.h"

namespace {

using Reward = TurntablePanel::RewardItem;

// Sets up the prize table for each test. Pool and NineRows have to run before Begin, which writes
// the registered items to their table and starts the process on the tables.
class TurntablePanelTest : public modestest::ModesWorld {
protected:
    // Replaces the whole prize table with (item id, weight) rows. Each row grants 3 of its item,
    // the number the grant checks expect.
    void Pool(const std::vector<std::pair<std::int32_t, std::int32_t>>& idWeight) {
        tables.Clear("TurntableConfig");
        int row = 1;
        for (auto [id, w] : idWeight) tables.Add("TurntableConfig", {row++, 1, {{"itemId", id}, {"num", 3}, {"Prob", w}}});
    }
    // Ids in slot order, so comparing two results checks the arrangement as well as the set.
    std::vector<std::int32_t> Ids(const TurntablePanel& p) {
        std::vector<std::int32_t> out;
        for (const auto& i : p.items) out.push_back(i.reward.ID);
        return out;
    }
    // A pool of 9 rows of distinct props, all weighted.
    void NineRows() {
        // Nine rows are more than 6, so the weighted draw is used, and more than the 8 slots, so
        // one row is left out and a new draw can give a different wheel.
        std::vector<std::pair<std::int32_t, std::int32_t>> rows;
        for (int id = 100; id < 109; ++id) {
            Item(id, ItemType::AdTicket);
            rows.emplace_back(id, 10);
        }
        Pool(rows);
    }
};

TEST_F(TurntablePanelTest, DrawsDistinctRowsAndEndsWhenFewRowsWeighAnything) {
    std::vector<Reward> small{{1, 5, 1}, {2, 5, 1}, {10, 5, 1}, {11, 5, 1}, {304, 5, 1}, {305, 5, 1}};
    auto first = TurntablePanel::RandomRewardItems(small, 4);
    ASSERT_EQ(first.size(), 4u);  // six rows or fewer: the first rows in table order
    EXPECT_EQ(first[3].ID, 11);
    // Seven from six rows can't be distinct, so nothing comes back rather than a short list.
    EXPECT_TRUE(TurntablePanel::RandomRewardItems(small, 7).empty());

    std::vector<Reward> big;
    for (int i = 0; i < 9; ++i) big.push_back({100 + i, i < 3 ? 10 : 0, 1});  // only 3 rows weigh anything
    // The draw is random, so it is repeated; the checks hold for any order of the three weighted
    // rows.
    for (int round = 0; round < 20; ++round) {
        auto drawn = TurntablePanel::RandomRewardItems(big, 8);
        ASSERT_EQ(drawn.size(), 8u);
        std::set<std::int32_t> ids;
        for (const auto& r : drawn) ids.insert(r.ID);
        EXPECT_EQ(ids.size(), 8u) << "distinct rows";
        // The three weighted rows come first, the weightless ones fill in table order.
        EXPECT_EQ(std::set<std::int32_t>(ids.begin(), std::next(ids.begin(), 3)), (std::set<std::int32_t>{100, 101, 102}));
        // Slots 3 to 7 take the weightless rows 103 to 107 in table order, and 108 is the one left
        // out.
        EXPECT_EQ(drawn[3].ID, 103);
        EXPECT_EQ(drawn[7].ID, 107);
    }
}

TEST_F(TurntablePanelTest, ThePrizeSetIsKeptOverASameDayRestartAndRedrawnTheNextDay) {
    NineRows();
    PlayerData& pd = Begin();
    auto* wheel = Open<TurntablePanel>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->items.size(), 8u);
    const auto firstSet = Ids(*wheel);
    auto saved = GF::DataSave::Load<std::vector<Reward>>(TurntablePanel::TurnRewardItemsKey);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 8u);
    // A new draw sets this time too, so it is compared along with the prizes after each restart.
    const std::string drawTime = pd.GetLastTurnRItemTimes();

    // Same day, a new process: the same prizes, no new draw.
    for (int restart = 0; restart < 3; ++restart) {
        Restart();
        // The restarted process needs its own canvas and panel manager; Begin makes them only for
        // the first start.
        engine::UiFactory::CreateCanvas("Canvas")->gameObject().AddComponent<UIManager>();
        wheel = Open<TurntablePanel>();
        EXPECT_EQ(Ids(*wheel), firstSet);
        EXPECT_EQ(PlayerData::Instance().GetLastTurnRItemTimes(), drawTime);
    }

    // A damaged prize file is reported and replaced by a fresh draw.
    GF::DataSave::Save(TurntablePanel::TurnRewardItemsKey, std::vector<Reward>{{100, 1, 1}});
    // The saved set now has one row against 8 slots. Hiding and opening again runs OnShow, which
    // reads the file once more.
    UIManager::Instance().Hide(wheel);
    wheel = Open<TurntablePanel>();
    EXPECT_EQ(wheel->items.size(), 8u);
    EXPECT_EQ(GF::DataSave::Load<std::vector<Reward>>(TurntablePanel::TurnRewardItemsKey)->size(), 8u);
    EXPECT_EQ(CountLog("items data lost"), 1);

    // A draw dated yesterday is replaced.
    PlayerData::Instance().Save<std::string>(PlayerData::key_last_turnRewardItem_time, std::string("2001-01-01T00:00:00"));
    // The draw time now lies on an earlier day, so this opening takes the new-draw branch before
    // the saved set is even read.
    UIManager::Instance().Hide(wheel);
    wheel = Open<TurntablePanel>();
    EXPECT_NE(PlayerData::Instance().GetLastTurnRItemTimes(), "2001-01-01T00:00:00");
}

TEST_F(TurntablePanelTest, AFreeSpinTurnsToItsSlotAndGrantsThePrizeOnceAfterTheDelay) {
    // Only item 10 has weight, so the spin's result is certain. It is also the first row drawn,
    // with the other seven filling the wheel behind it.
    Pool({{10, 1}, {11, 0}, {304, 0}, {305, 0}, {306, 0}, {1, 0}, {2, 0}, {20, 0}});
    PlayerData& pd = Begin();
    auto* wheel = Open<TurntablePanel>();
    ASSERT_EQ(wheel->items.size(), 8u);
    // 3 * 360 + 5 * (360 / 8) = 1305.
    EXPECT_FLOAT_EQ(wheel->EndAngle(5), 1305.0f);
    int slot = -1;
    for (std::size_t i = 0; i < wheel->items.size(); ++i)
        if (wheel->items[i].reward.ID == 10) slot = static_cast<int>(i);
    ASSERT_GE(slot, 0);

    ASSERT_TRUE(pd.CanTurntable());
    wheel->OnClickedRotate();
    EXPECT_TRUE(wheel->Turning());
    EXPECT_FALSE(pd.CanTurntable()) << "the next free spin is 15 minutes away";
    EXPECT_EQ(pd.GetTurnCountOneDay(), 1);
    EXPECT_FALSE(wheel->isSupportEscape) << "the back key waits for the prize";
    wheel->OnClickedRotate();  // a press while it turns does nothing
    EXPECT_EQ(pd.GetTurnCountOneDay(), 1);

    // 4.2 seconds: past the 4 second turn but still inside the 2 second delay.
    Seconds(wheel->duration + 0.2);
    EXPECT_EQ(Num(10), 0) << "granted after the delay, not when the wheel stops";
    // The end angle includes the full turns, while the angle read back lies within one turn, hence
    // the fmod.
    EXPECT_NEAR(wheel->wheelNode->localEulerAngles().z, std::fmod(wheel->EndAngle(slot), 360.0f), 0.5f);
    // 6.4 seconds in total, past the 6 that turn and delay take together.
    Seconds(wheel->delay + 0.2);
    EXPECT_FALSE(wheel->Turning());
    EXPECT_EQ(Num(10), 3);
    EXPECT_NE(UIManager::Instance().FindUI<GetPanel>(), nullptr);
    // Many more frames run here, to show that Complete is not reached a second time.
    Seconds(10);
    EXPECT_EQ(Num(10), 3);
}

TEST_F(TurntablePanelTest, AnAdvertSpinTurnsTheWheelAndAFailedOneStillCountsTheTask) {
    Pool({{10, 1}, {11, 1}, {304, 1}, {305, 1}, {306, 1}, {1, 1}, {2, 1}, {20, 1}});
    PlayerData& pd = Begin();
    auto* wheel = Open<TurntablePanel>();
    // No spin starts, yet the task event is sent: the count goes to 1 here and to 2 after the
    // advert that succeeds.
    wheel->OnADComplate(false);
    EXPECT_FALSE(wheel->Turning());
    EXPECT_EQ(Count(MsgType::TaskEvent), 1);
    wheel->OnADComplate(true);
    EXPECT_TRUE(wheel->Turning());
    EXPECT_TRUE(pd.CanTurntable()) << "the free spin is not spent by an advert";
    EXPECT_EQ(Count(MsgType::TaskEvent), 2);
    const auto before = Ids(*wheel);
    const std::string drawn = pd.GetLastTurnRItemTimes();
    // The advert itself counts as played, so it is the turning wheel alone that refuses the
    // redraw; prizes and draw time both stay.
    wheel->OnRedraw(true);  // no redraw while it turns
    EXPECT_EQ(Ids(*wheel), before);
    EXPECT_EQ(pd.GetLastTurnRItemTimes(), drawn);
}

TEST_F(TurntablePanelTest, WeightlessSlotsNeverSpinAndSpendNothing) {
    // With no weights at all the wheel is still filled, in table order, but no slot can be picked.
    // Rotate returns false before the press sets the next spin time or raises the daily count.
    Pool({{10, 0}, {11, 0}, {304, 0}, {305, 0}, {306, 0}, {1, 0}, {2, 0}, {20, 0}});
    PlayerData& pd = Begin();
    auto* wheel = Open<TurntablePanel>();
    wheel->OnClickedRotate();
    EXPECT_FALSE(wheel->Turning());
    EXPECT_TRUE(pd.CanTurntable()) << "the free spin is kept";
    EXPECT_EQ(pd.GetTurnCountOneDay(), 0);
}

}  // namespace
