// Daily sign-in: which cell a claim grants after n claims, which cells show as taken, and one
// claim a day.
#include "meta/SignPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "player/ItemHelp.h"
#include "screens/GetPanel.h"
#include "screens/ScreensTestWorld.h"

namespace {

// Item 1 is the plain reward and item 2 a bundle of 4 and 6 of item 1, so both kinds of grant can
// be counted in item 1.
class SignPanelTest : public stest::PanelWorld {
protected:
    void SetUp() override {
        PanelWorld::SetUp();
        Item(1, ItemType::HeroDebris, 2);
        Item(2, ItemType::Chest, 2, {1, 4, 1, 6});  // a two-reward bundle
        // Reward r grants r pieces, so the count tells which reward was given.
        for (int r = 1; r <= 14; ++r) tables.Add("DayRewardConfig", {r, 1, {{"itemId", 1}, {"num", r}}});
    }
    SignPanel* Open() {
        auto* p = UIManager::Instance().Show<SignPanel>(8, true, true, true);
        Frames(1);
        return p;
    }
    // Counts the ticked cells, each active flag adding 0 or 1.
    static int Marked(const std::vector<engine::Ref<SignItem>>& cells) {
        int n = 0;
        for (const auto& c : cells) n += c->check->activeSelf();
        return n;
    }
};

TEST_F(SignPanelTest, TheClaimFollowsTheCountOfClaimsThroughBothWeeks) {
    struct Case {
        int claims;
        int reward;
        int marked;
        bool firstWeek;
    };
    // With 7 claims, 7 % 7 + 1 is day 1 of the repeating week: reward 8 and no ticks. With 20, the
    // day is 7, so reward 14 and six ticks.
    for (const Case c : {Case{0, 1, 0, true}, Case{6, 7, 6, true}, Case{7, 8, 0, false}, Case{9, 10, 2, false},
                         Case{20, 14, 6, false}}) {
        PlayerData& pd = Begin();
        for (int i = 0; i < c.claims; ++i) pd.AddSignNum();
        // Leaves the day unclaimed, whatever the count, so that the press below is accepted.
        pd.SetSignFlag(0);
        // The claim is judged by the difference, not by the total held.
        const int before = ItemHelp::Instance().GetItemNum(1);
        SignPanel* p = Open();
        EXPECT_EQ(p->itemsRoot->gameObject().activeSelf(), c.firstWeek) << c.claims;
        EXPECT_EQ(Marked(p->curItems), c.marked) << c.claims;
        ASSERT_TRUE(Press("Layer_8/SignPanel/UISignPanel/Box/GetBtn")) << c.claims;
        EXPECT_EQ(ItemHelp::Instance().GetItemNum(1) - before, c.reward) << c.claims;
        EXPECT_EQ(pd.GetSignNum(), c.claims + 1);
        EXPECT_FALSE(pd.IsSign());
        auto* pop = UIManager::Instance().FindUI<GetPanel>();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->Shown(), (std::vector<std::pair<int, int>>{{1, c.reward}}));
        // Removes the whole UI, so the next case opens a new panel and finds its own pop-up.
        engine::Object::DestroyImmediate(&UIManager::Instance().gameObject());
    }
}

TEST_F(SignPanelTest, OneClaimADayAndABundleShowsBothRewards) {
    // Turns reward 1 into one bundle; its num of 1 is left as it is.
    tables.Of("DayRewardConfig")[0].f["itemId"] = 2;
    PlayerData& pd = Begin();
    SignPanel* p = Open();
    SignItem* first = p->curItems[0].Get();
    EXPECT_TRUE(first->icon2->gameObject().activeSelf());
    EXPECT_EQ(first->num->text(), "4");
    EXPECT_EQ(first->num2->text(), "6");
    p->OnGetReward();
    // The day is already used, so neither the count nor the items may move.
    p->OnGetReward();
    EXPECT_EQ(pd.GetSignNum(), 1);
    // One bundle gives 4 + 6 = 10 of item 1.
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(1), 10) << "the bundle itself is granted, once";
    UIManager::Instance().Hide("GetPanel");
    UIManager::Instance().Hide("SignPanel");
    // Showing the panel again chooses the buttons afresh: with the day claimed, only the close
    // button is left.
    Open();
    EXPECT_FALSE(ActiveAt("Layer_8/SignPanel/UISignPanel/Box/GetBtn"));
    EXPECT_TRUE(ActiveAt("Layer_8/SignPanel/UISignPanel/Box/ClsBtn"));
}

}  // namespace
