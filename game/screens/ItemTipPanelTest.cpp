// Item tips: the jumps an item's obtainType offers, the boss jump's check (also past the last
// boss record), and which panels a jump closes.
#include "screens/ItemTipPanel.h"

#include <gtest/gtest.h>

#include "screens/GetPanel.h"
#include "screens/ScreensTestWorld.h"

namespace {

class ItemTipPanelTest : public stest::PanelWorld {
protected:
    void SetUp() override {
        PanelWorld::SetUp();
        Item(1, ItemType::HeroDebris, 2);
        tables.Of("ItemConfig")[0].f["obtainType"] = 5;  // boss and story
        tables.Add("ChallengeBossCfg", {1, 1, {{"level", 5}}});
    }
    ItemTipPanel* Open(std::vector<std::any> args) {
        UIManager::Instance().Hide("ItemTipPanel");  // a showing panel would not show again
        auto* p = UIManager::Instance().Show<ItemTipPanel>(10, false, true, false, Args(std::move(args)));
        Frames(1);
        return p;
    }
    bool Shown(ItemTipPanel& p, SkipType s) { return p.m_skipList[static_cast<std::size_t>(s)]->gameObject().activeSelf(); }
    bool Open(ItemTipPanel& p, SkipType s) { return p.m_skipList[static_cast<std::size_t>(s)]->interactable(); }
};

TEST_F(ItemTipPanelTest, JumpsFollowTheObtainBitsAndTheBossJumpItsCheckpoint) {
    PlayerData& pd = Begin();
    pd.SetChallengeBossLevel(1);
    pd.SetCheckpoint(3);
    ItemTipPanel* p = Open({std::any(1), std::any(std::string("GetPanel"))});
    EXPECT_TRUE(Shown(*p, SkipType::Boss));
    EXPECT_TRUE(Shown(*p, SkipType::Story));
    EXPECT_FALSE(Shown(*p, SkipType::ShopBox));
    EXPECT_FALSE(Open(*p, SkipType::Boss)) << "checkpoint 3 is below the boss's 5";
    pd.SetCheckpoint(5);
    p = Open({std::any(1)});
    EXPECT_TRUE(Open(*p, SkipType::Boss));
    // Past the last boss record there is nothing to challenge.
    pd.SetChallengeBossLevel(2);
    p = Open({std::any(1)});
    EXPECT_FALSE(Open(*p, SkipType::Boss));
    p->OnSkipBoss();
    EXPECT_NE(UIManager::Instance().FindUI<ItemTipPanel>(), nullptr) << "a greyed jump goes nowhere";
}

TEST_F(ItemTipPanelTest, AJumpClosesTheTipAndItsCallersButTheOneItOpens) {
    Begin();
    UIManager::Instance().Show<GetPanel>(8, true, true, true,
                                         Args({std::any(1), std::any(static_cast<int>(ChestType::SignIn)), std::any(1)}));
    ItemTipPanel* p = Open({std::any(1), std::any(std::string("GetPanel")), std::any(3)});
    p->OnSkipStory();
    EXPECT_EQ(UIManager::Instance().FindUI<ItemTipPanel>(), nullptr);
    EXPECT_EQ(UIManager::Instance().FindUI<GetPanel>(), nullptr);
}

}  // namespace
