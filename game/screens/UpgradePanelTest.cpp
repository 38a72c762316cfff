// Player-level rewards: which entries are listed, the gold claim, and the chest claims that the
// chest previews send back, which must grant a reached chest exactly once.
#include "screens/UpgradePanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "player/ItemHelp.h"
#include "screens/ChestAwardPanel.h"
#include "screens/ScreensTestWorld.h"

namespace {

using V = std::vector<std::int32_t>;

// Sets up three reward entries, ids 1 to 3 for levels 5, 10 and 15, paying 100, 200 and 300 gold.
// Every entry uses the same two chests.
class UpgradePanelTest : public stest::PanelWorld {
protected:
    void SetUp() override {
        PanelWorld::SetUp();
        Item(1, ItemType::Gold);
        Item(2, ItemType::Diamond, 3);
        Item(3, ItemType::HeroDebris, 2);
        // The tests tell the chests apart by how much of item 3 they give: three from this one,
        // five from the next.
        Item(4, ItemType::Chest, 2, V{3, 3});  // the advert chest
        Item(5, ItemType::Chest, 2, V{3, 5});  // the battle-pass chest
        for (int i = 1; i <= 3; ++i)
            tables.Add("LevelRewardConfig",
                       {i, 1, {{"lv", 5 * i}, {"generalAward", 100.0 * i}, {"specialAward", 4}, {"battleAward", 5}}});
        // Level 12 therefore needs 1200 experience, the figure the experience text is checked
        // against.
        for (int lv = 1; lv <= 20; ++lv) tables.Add("LevelConfig", {lv, 1, {{"exp", 100 * lv}}});
    }
    UpgradePanel* Open() {
        auto* p = UIManager::Instance().Show<UpgradePanel>(4, true, true, true);
        // The frames give the list time to fill its cells, which FindItem depends on.
        Frames(2);
        return p;
    }
    // Sends the claim over the bus as a preview would, so the panel's registration and argument
    // parsing are tested along with the grant.
    void Claim(int id, int flag) { MsgCenter::Instance().SendMsg(MsgType::PlayerUpgradeAwardAD, {std::any(id), std::any(flag)}); }
};

TEST_F(UpgradePanelTest, FinishedEntriesLeaveTheListAndTheListOpensAtTheLastReached) {
    PlayerData& pd = Begin();
    pd.SetPlayerLevel(12);
    // Marks entry 1 as fully claimed through each of the three setters in turn.
    for (auto set : {&PlayerData::SetPlayerUpgradeGetFlag, &PlayerData::SetPlayerUpgradeADFlag,
                     &PlayerData::SetPlayerUpgradeBuyFlag})
        (pd.*set)(1, true);
    // Level 10 has everything but the advert chest, whose time ran out long ago.
    pd.SetPlayerUpgradeGetFlag(2, true);
    pd.SetPlayerUpgradeBuyFlag(2, true);
    // A start time of 0 plus pastTime lies far behind the current time, so the unclaimed advert
    // chest no longer keeps entry 2 listed.
    pd.SetPlayerUpgradeTime(2, 0);
    UpgradePanel* p = Open();
    std::vector<int> levels;
    for (const auto* r : p->scrollView->Data()) levels.push_back(r->lv());
    EXPECT_EQ(levels, (std::vector<int>{15})) << "level 5 finished; level 10's advert chest expired";
    EXPECT_EQ(TextAt("Layer_4/UpgradePanel/UIUpgradePanel/Box/CurLevel"), "Lv.12");
    EXPECT_EQ(TextAt("Layer_4/UpgradePanel/UIUpgradePanel/Box/ExpInfo"), "0/1200");
}

TEST_F(UpgradePanelTest, GoldAndChestsOfAReachedLevelAreGrantedOnce) {
    PlayerData& pd = Begin();
    pd.SetPlayerLevel(7);
    UpgradePanel* p = Open();
    ASSERT_EQ(p->scrollView->Data().size(), 3u);
    // The balance is compared as a difference, so the test doesn't depend on the starting gold.
    const BigInteger gold = pd.GetGold();
    UpgradeItem* five = p->FindItem(1);
    UpgradeItem* ten = p->FindItem(2);
    ASSERT_TRUE(five && ten);

    five->OnGetGoldBtn();
    five->OnGetGoldBtn();
    ten->OnGetGoldBtn();  // not reached
    // A double grant would make this 200, and paying the unreached level 10 entry would add
    // another 200.
    EXPECT_EQ(pd.GetGold() - gold, BigInteger(100));
    EXPECT_TRUE(pd.GetPlayerUpgradeGetFlag(1));
    EXPECT_EQ(Count(MsgType::FlyGold), 1);

    Claim(1, 0);
    Claim(1, 0);  // the advert result arrives twice
    // Three pieces mean one advert chest; a repeated grant would show six.
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(3), 3);
    Claim(1, 1);
    // The battle-pass chest has its own flag, so it still pays after the advert claim: 3 + 5 = 8.
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(3), 8);
    Claim(2, 0);
    Claim(2, 1);
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(3), 8) << "level 10 is not reached";
    EXPECT_TRUE(pd.GetPlayerUpgradeADFlag(1));
    EXPECT_TRUE(pd.GetPlayerUpgradeBuyFlag(1));
    // A refused claim must not save the flag either, or the chest would be lost once level 10 is
    // reached.
    EXPECT_FALSE(pd.GetPlayerUpgradeADFlag(2));

    // The preview of an unreached chest offers no claim.
    ten->OnAdBtn();
    Frames(1);
    auto* preview = UIManager::Instance().FindUI<ChestAwardPanel>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->IconCount(), 1);
    EXPECT_FALSE(ActiveAt("Layer_4/ChestAwardPanel/UIChestAwardPanel/Box/adPlus"));
    EXPECT_TRUE(ActiveAt("Layer_4/ChestAwardPanel/UIChestAwardPanel/Box/AdTips"));
}

}  // namespace
