// The hook mining game: the grid's fill, what a catch pays, the early end when nothing worth
// catching is left, and the result shown on leaving (also by the back key).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "modes/MiningGame.h"
#include "modes/ModesTestWorld.h"
#include "modes/StatisticsPanel.h"

namespace {

class MiningGameTest : public modestest::ModesWorld {
protected:
    // Row r gets items from ranges[r] with numRange [lo, hi).
    void Rows(const std::vector<modestest::V>& ranges, int lo, int hi) {
        tables.Clear("MiningGameConfig");
        for (std::size_t r = 0; r < ranges.size(); ++r)
            tables.Add("MiningGameConfig", {static_cast<int>(r) + 1, 1, {{"gridsItemRange", ranges[r]}, {"numRange", modestest::V{lo, hi}}}});
        tables.Clear("GridsItemConfig");
        // 1: diamonds, 2: nothing (the single id 0), 3: item 10.
        tables.Add("GridsItemConfig", {1, 1, {{"itemID", modestest::V{2}}, {"speed", 50.0}, {"showType", 1}, {"probability", 1}}});
        tables.Add("GridsItemConfig", {2, 1, {{"itemID", modestest::V{0}}, {"speed", 50.0}, {"showType", 2}, {"probability", 1}}});
        tables.Add("GridsItemConfig", {3, 1, {{"itemID", modestest::V{10}}, {"speed", 50.0}, {"showType", 3}, {"probability", 1}}});
    }
    MiningGameItem* Find(MiningGame& g, std::int32_t gridId) {
        for (auto& r : g.m_items)
            if (MiningGameItem* i = r.Get(); i && i->m_itemID == gridId) return i;
        return nullptr;
    }
    // Drops the hook, hooks item and reels it in.
    void Catch(MiningGame& g, MiningGameItem* item) {
        g.OnCapture();
        ASSERT_EQ(g.m_state, MiningGame::State::Elongate);
        g.m_curLength = 400.0f;
        g.OnDrag(item);
        ASSERT_EQ(g.m_state, MiningGame::State::Drag);
        Seconds(8.0);
        ASSERT_EQ(g.m_state, MiningGame::State::Ani);
    }
};

TEST_F(MiningGameTest, RowsHoldTheirDrawnCountNeverTheUpperValue) {
    Rows({{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}}, 2, 4);
    Begin();
    auto* panel = Open<MiningGamePanel>();
    ASSERT_NE(panel, nullptr);
    MiningGame& g = *panel->m_miningGame;
    std::set<int> counts;
    for (int round = 0; round < 30; ++round) {
        g.Create();
        std::map<int, int> perRow;
        for (auto& r : g.m_items) perRow[static_cast<int>(std::lround((r->pos.y - g.rectY) / g.m_size.y - 0.5f))]++;
        ASSERT_EQ(perRow.size(), 5u);
        for (auto [row, n] : perRow) counts.insert(n);
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3}));
    EXPECT_EQ(panel->m_time->text(), "02:00");
}

TEST_F(MiningGameTest, ADiamondCatchPaysWithTheDayBonusAndTheResultListsIt) {
    Rows({{1}, {1}, {1}, {1}, {1}}, 2, 3);
    PlayerData& pd = Begin();
    pd.SetSusbDungeonAward(0.5f);
    auto* panel = Open<MiningGamePanel>();
    MiningGame& g = *panel->m_miningGame;
    ASSERT_EQ(g.m_items.size(), 10u);
    Catch(g, Find(g, 1));
    EXPECT_EQ(pd.GetDiamond(), 8) << "ceil(1.5 x 5), paid at the catch";
    EXPECT_EQ(g.m_items.size(), 9u);
    EXPECT_EQ(panel->m_items.at(2), 8);
    EXPECT_EQ(UIManager::Instance().FindUI<StatisticsPanel>(), nullptr) << "more is left to catch";

    // Leaving by the back key shows what was caught; nothing is paid again.
    Back();
    auto* result = UIManager::Instance().FindUI<StatisticsPanel>();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->Cells().size(), 1u);
    EXPECT_EQ(result->Cells()[0].id, 2);
    EXPECT_EQ(result->Cells()[0].text, "8");
    EXPECT_EQ(pd.GetDiamond(), 8);
    // Closing the result removes the game.
    engine::Ref<MiningGamePanel> game(panel);
    result->Hide();
    Frames(2);
    EXPECT_FALSE(game);
}

TEST_F(MiningGameTest, TheLastRewardingCatchEndsTheGameAndTheTimeOutChangesNothing) {
    // One item-10 row; the other rows hold only worthless items.
    Rows({{3}, {2}, {2}, {2}, {2}}, 1, 2);
    Begin();
    auto* panel = Open<MiningGamePanel>();
    MiningGame& g = *panel->m_miningGame;
    Catch(g, Find(g, 3));
    EXPECT_EQ(Num(10), 1);
    auto* result = UIManager::Instance().FindUI<StatisticsPanel>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(g.m_items.size(), 4u) << "the worthless items stay";
    ASSERT_EQ(result->Cells().size(), 1u);
    Seconds(130.0);
    EXPECT_EQ(g.m_state, MiningGame::State::None);
    EXPECT_EQ(result->Cells().size(), 1u);
    EXPECT_EQ(Num(10), 1);
    EXPECT_EQ(panel->m_time->text(), "00:00");
}

TEST_F(MiningGameTest, AMissReelsBackAtTheEmptySpeed) {
    Rows({{2}, {2}, {2}, {2}, {2}}, 1, 2);
    Begin();
    auto* panel = Open<MiningGamePanel>();
    MiningGame& g = *panel->m_miningGame;
    g.m_items.clear();  // nothing to touch
    g.m_curAngle = g.m_lastAngle = 60.0f;  // swung out past the grid's side
    g.m_state = MiningGame::State::Ani;
    g.OnCapture();
    for (int i = 0; i < 300 && g.m_state == MiningGame::State::Elongate; ++i) g.Tick(1.0f / 30.0f);
    ASSERT_EQ(g.m_state, MiningGame::State::Drag);
    EXPECT_FLOAT_EQ(g.m_dragSpeed, g.m_speed.y);
    const engine::Vector2 p = g.HookPos();
    EXPECT_LT(p.y, g.rectY + g.rectH);
}

}  // namespace
