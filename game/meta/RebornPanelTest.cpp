// Reborn: the reward formula, the gate, one credit per sequence with the count rising, a credit
// beyond the single-change limit refused visibly, and the bonus levels of the tips panel.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "framework/ui/Toast.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"
#include "meta/RebornPanel.h"
#include "modes/ModesTestWorld.h"

namespace {

using modestest::V;

class RebornPanelTest : public modestest::ModesWorld {
protected:
    // Bonus 1 has three prices but two attribute values, and the tips test below finds its maximum
    // at level 2, so the price of 90 is never charged.
    void SetUp() override {
        ModesWorld::SetUp();
        tables.Add("RebornConfig", {1, 1, {{"type_id", 1}, {"diamond", V{50, 70, 90}}, {"attribute", V{1000, 2000}}}});
        tables.Add("RebornConfig", {2, 1, {{"type_id", 2}, {"diamond", V{10}}, {"attribute", V{500}}}});
    }
    RebornPanel* Screen() { return Open<RebornPanel>(); }
    int Heard(MsgType t) const { return Count(t); }
};

TEST_F(RebornPanelTest, TheRewardFollowsProgressWithOneCeiling) {
    struct Case {
        int c, p, h, s, n, reward;
    } cases[] = {{1, 1, 0, 0, 0, 6},  {20, 30, 5, 30, 0, 151}, {20, 30, 5, 31, 0, 152},
                 {10, 12, 3, 7, 0, 73}, {2, 5, 1, 1, 1, 9},     {1, 1, 0, 0, 3, 0}, {1, 1, 0, 0, 7, 0}};
    // The expected numbers fit 5 x castle + player + 3 x highest line + line levels / 5, rounded
    // up once at the end. 100 + 30 + 15 + 6 is 151, and one more line level makes 151.2, hence
    // 152. A reborn count of 1 takes off 10, and the result stops at 0.
    for (const Case& k : cases) EXPECT_EQ(RebornRules::Reward(k.c, k.p, k.h, k.s, k.n), k.reward) << k.c << " " << k.s;
    EXPECT_EQ(RebornRules::GateLevel(0), 10);
    EXPECT_EQ(RebornRules::GateLevel(9), 200);
    // Count 9 is the last with a gate; from 10 on, 0 means no level is asked for.
    EXPECT_EQ(RebornRules::GateLevel(10), 0);
    EXPECT_EQ(RebornRules::GateMessage(1), "30级后可重生");
}

TEST_F(RebornPanelTest, ARebornCreditsOnceRaisesTheCountAndTheNextGateApplies) {
    PlayerData& pd = Begin();
    RebornPanel* panel = Screen();
    EXPECT_EQ(panel->reborn, 6);
    panel->OnReborn();  // level 1: below the gate of 10
    EXPECT_EQ(pd.GetDiamond(), 0);
    EXPECT_EQ(Toast::Shown()->Items().size(), 1u);

    pd.SetPlayerLevel(10);
    panel->Hide();
    panel = Screen();
    // Reopened so that the reward is read at the new level: 5 for the castle plus 10 for the
    // player.
    EXPECT_EQ(panel->reborn, 15);
    panel->OnReborn();
    // Three more attempts while the first sequence runs, one through the advert, must neither pay
    // nor count again.
    panel->OnReborn();
    panel->OnADComplate(true);
    Seconds(1.0);
    panel->OnReborn();
    EXPECT_EQ(pd.GetDiamond(), 15) << "one credit for the whole sequence";
    EXPECT_EQ(pd.GetRebornTimes(), 1);
    EXPECT_EQ(pd.GetRebornBuffTime(), 1);
    // Diamonds and count have already changed after one second, but the message waits for the end
    // of the sequence.
    EXPECT_EQ(Heard(MsgType::Reborn), 0);
    Seconds(RebornPanel::kSequenceSeconds);
    EXPECT_EQ(Heard(MsgType::Reborn), 1);
    EXPECT_FALSE(UIManager::Instance().IsVisibleUI("RebornPanel"));

    // Count 1: the gate is 30 and the penalty 10.
    panel = Screen();
    EXPECT_EQ(panel->reborn, 5);
    panel->OnReborn();
    EXPECT_EQ(pd.GetDiamond(), 15);
    pd.SetPlayerLevel(30);
    panel->Hide();
    panel = Screen();
    panel->OnADComplate(true);  // the advert doubles
    // At level 30 the reward is 5 + 30 - 10 = 25, paid twice on top of the earlier 15.
    EXPECT_EQ(pd.GetDiamond(), 15 + 2 * 25);
    EXPECT_EQ(pd.GetRebornTimes(), 2);
}

TEST_F(RebornPanelTest, ACreditBeyondTheLimitIsRefusedAndNothingIsCounted) {
    PlayerData& pd = Begin();
    pd.SetPlayerLevel(10);
    pd.SetBattlefieldLevel(9000);
    RebornPanel* panel = Screen();
    EXPECT_GT(panel->reborn, PlayerData::kMaxGain);
    panel->OnReborn();
    EXPECT_EQ(pd.GetDiamond(), 0);
    EXPECT_EQ(pd.GetRebornTimes(), 0);
    // A refused credit must not leave the panel marked as running, and the count stays at 0 so the
    // gate does not move.
    EXPECT_FALSE(panel->Running());
    ASSERT_NE(Toast::Shown(), nullptr);
}

TEST_F(RebornPanelTest, TheTipsPanelBuysLevelsUntilTheMaximum) {
    PlayerData& pd = Begin();
    pd.ChangeDiamond(1000);
    std::vector<std::any> args{std::any(1), std::any(0)};
    auto* tips = Open<RebornTipsPanel>(4, std::any(args));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->price, 50);
    tips->OnClick();
    tips->OnClick();
    EXPECT_EQ(pd.GetRebornLevel(1), 2);
    EXPECT_EQ(pd.GetDiamond(), 1000 - 50 - 70);
    // Two levels bought still list the bonus once.
    EXPECT_EQ(pd.GetRebornBuffList({}), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(tips->price, -1);
    EXPECT_FALSE(tips->btn->gameObject().activeSelf());
    // A click at the maximum costs nothing and sends no third RebornChange.
    tips->OnClick();
    EXPECT_EQ(pd.GetRebornLevel(1), 2);
    EXPECT_EQ(Count(MsgType::RebornChange), 2);
}

}  // namespace
