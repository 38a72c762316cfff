// The battle-pass chest pop-up: its contents leaf by leaf, the total still to claim, and a claim
// offered only for a reached chest not yet claimed.
#include "meta/BPRewardPanel.h"

#include <gtest/gtest.h>

#include "screens/ChestAwardPanel.h"
#include "screens/ScreensTestWorld.h"
#include "screens/UpgradePanel.h"

namespace {

using V = std::vector<std::int32_t>;

// Item and level-reward tables small enough to add up by hand. Chest 3 nests chest 4, which
// exercises the walk down to the leaves.
class BPRewardPanelTest : public stest::PanelWorld {
protected:
    void SetUp() override {
        PanelWorld::SetUp();
        Item(1, ItemType::Diamond, 3);
        Item(2, ItemType::HeroDebris, 2);
        Item(3, ItemType::Chest, 2, V{1, 50, 4, 2});  // 50 diamonds and two chests 4
        Item(4, ItemType::Chest, 2, V{2, 3});
        Item(5, ItemType::Chest, 2, V{2, 1});
        tables.Add("LevelRewardConfig", {1, 1, {{"lv", 1}, {"specialAward", 5}, {"battleAward", 3}}});
        tables.Add("LevelRewardConfig", {2, 1, {{"lv", 5}, {"specialAward", 5}, {"battleAward", 5}}});
        tables.Add("LevelRewardConfig", {3, 1, {{"lv", 9}, {"specialAward", 5}, {"battleAward", 5}}});
    }
    // Passes the arguments in the order OnShow reads them, then runs one frame before the checks.
    BPRewardPanel* Open(int chest, int id, bool reached) {
        std::vector<std::any> a{std::any(static_cast<int>(ChestAwardType::Upgrade)), std::any(chest), std::any(id),
                                std::any(reached), std::any(1)};
        auto* p = UIManager::Instance().Show<BPRewardPanel>(4, true, true, false, Args(std::move(a)));
        Frames(1);
        return p;
    }
    using Shown = std::vector<std::pair<std::int32_t, std::int32_t>>;
};

TEST_F(BPRewardPanelTest, ShowsTheChestLeafByLeafAndTheUnclaimedTotal) {
    Begin();
    BPRewardPanel* p = Open(3, 1, true);
    // Item 2 appears here with its count inside one chest 4, which is 3.
    EXPECT_EQ(p->nowShown, (Shown{{1, 50}, {2, 3}}));
    // The total does multiply by the two chests 4: 2 * 3 = 6, and with 1 + 1 from rows 2 and 3
    // that makes 8.
    EXPECT_EQ(p->nextShown, (Shown{{1, 50}, {2, 8}})) << "6 from level 1's chest, 1 each from two more";
    EXPECT_TRUE(p->playEffect);
    EXPECT_TRUE(ActiveAt("Layer_4/BPRewardPanel/UIBPRewardPanel/Box/GetBtn"));

    UIManager::Instance().Hide(p);
    PlayerData::Instance().SetPlayerUpgradeBuyFlag(2, true);
    p = Open(5, 3, false);
    // With row 2 claimed, rows 1 and 3 remain: 6 + 1 = 7.
    EXPECT_EQ(p->nextShown, (Shown{{1, 50}, {2, 7}}));
    EXPECT_FALSE(ActiveAt("Layer_4/BPRewardPanel/UIBPRewardPanel/Box/GetBtn")) << "level not reached";
    EXPECT_TRUE(ActiveAt("Layer_4/BPRewardPanel/UIBPRewardPanel/Box/CloseBtn"));
}

TEST_F(BPRewardPanelTest, AClaimedChestIsNotOfferedAgainAndTheLevelPanelGrantsOnce) {
    PlayerData& pd = Begin();
    // The level panel must be open before the claim, because the pop-up only sends the message
    // that this panel answers with the grant.
    UIManager::Instance().Show<UpgradePanel>(4, true, true, true);
    Frames(2);
    BPRewardPanel* p = Open(3, 1, true);
    // Drops the messages of the set-up, so the counts below cover the claim alone.
    heard.clear();
    p->OnGetBtn();
    EXPECT_EQ(Count(MsgType::FlyGold), 1);
    EXPECT_EQ(Count(MsgType::PlayerUpgradeAwardAD), 1);
    EXPECT_TRUE(pd.GetPlayerUpgradeBuyFlag(1));
    EXPECT_EQ(pd.GetDiamond(), 50);
    p = Open(3, 1, true);
    EXPECT_FALSE(ActiveAt("Layer_4/BPRewardPanel/UIBPRewardPanel/Box/GetBtn"));
    // Calls the handler directly although its button is hidden, to reach the check inside it; the
    // balance must stay at 50.
    p->OnGetBtn();
    EXPECT_EQ(pd.GetDiamond(), 50);
    // Row 1 is now claimed, leaving one of item 2 from each of rows 2 and 3.
    EXPECT_EQ(p->nextShown, (Shown{{2, 2}}));
}

}  // namespace
