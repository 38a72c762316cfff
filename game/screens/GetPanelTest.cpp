// The reward pop-up and the chest contents it shows: what it grants (battle chests only, once
// on take, twice by advert), how chests unfold, and that a chest holding itself stops.
#include "screens/GetPanel.h"

#include <gtest/gtest.h>

#include <climits>

#include "player/ItemHelp.h"
#include "screens/ChestContents.h"
#include "screens/ScreensTestWorld.h"

namespace {

using V = std::vector<std::int32_t>;

// The table covers the shapes a chest can take: nested (4), flat (5), holding itself (6) and
// without a full pair (7). The expected numbers below come from it, so one chest 4 is worth 50
// diamonds and 2 * 3 = 6 pieces.
class GetPanelTest : public stest::PanelWorld {
protected:
    void SetUp() override {
        PanelWorld::SetUp();
        Item(1, ItemType::Gold);
        Item(2, ItemType::Diamond, 3);
        Item(3, ItemType::HeroDebris, 2);
        Item(4, ItemType::Chest, 2, V{2, 50, 5, 2});  // 50 diamonds and two chests 5
        Item(5, ItemType::Chest, 2, V{3, 3});         // three pieces
        Item(6, ItemType::Chest, 2, V{6, 1, 3, 1});   // holds itself
        Item(7, ItemType::Chest, 2, V{3});            // too short to hold anything
    }
    // The 8 places the panel under Layer_8, where the object paths below begin.
    GetPanel* Show(std::vector<std::any> args) {
        auto* p = UIManager::Instance().Show<GetPanel>(8, true, true, true, Args(std::move(args)));
        Frames(1);
        return p;
    }
    static int Fight() { return static_cast<int>(ChestType::Fight); }
};

TEST_F(GetPanelTest, ChestsUnfoldLeafByLeafAndTotalsMultiplyDown) {
    Begin();
    std::vector<std::pair<int, int>> leaves;
    auto collect = [&](const DezureduzE::ItemConfig& c, std::int32_t n) { leaves.emplace_back(c.id(), n); };
    ChestContents::ForEachLeaf(4, 3, collect);
    // The outer count is not applied; the inner chest shows its own count.
    EXPECT_EQ(leaves, (std::vector<std::pair<int, int>>{{2, 50}, {3, 3}}));
    ChestContents::Totals totals;
    // Chest 4 brings 2 * 3 = 6 pieces and chest 5 three more, merged into one entry of 9.
    ChestContents::AddTotals(4, 1, totals);
    ChestContents::AddTotals(5, 1, totals);
    EXPECT_EQ(totals, (ChestContents::Totals{{2, 50}, {3, 9}}));
    ChestContents::Totals huge;
    // INT_MAX / 2 is 1073741823. Doubled for the inner chests it still fits, but three pieces in
    // each exceed the limit. The pieces are entry 1 because the diamonds come first.
    ChestContents::AddTotals(4, INT_MAX / 2, huge);
    EXPECT_EQ(huge[1].second, INT_MAX) << "counts saturate instead of wrapping";

    leaves.clear();
    ChestContents::ForEachLeaf(7, 1, collect);
    EXPECT_TRUE(leaves.empty());
    // Each opened level adds one piece and one more chest 6. Levels 0 to kMaxChestDepth open, and
    // the next one is refused with a logged error, which the last check looks for.
    ChestContents::ForEachLeaf(6, 1, collect);
    EXPECT_EQ(static_cast<int>(leaves.size()), ItemHelp::kMaxChestDepth + 1) << "one piece per level, then it stops";
    EXPECT_FALSE(Errors().empty());
}

TEST_F(GetPanelTest, ABattleChestIsGrantedOnceByTakeAndTwiceByAdvert) {
    Begin();
    ItemHelp& bag = ItemHelp::Instance();
    GetPanel* p = Show({std::any(5), std::any(Fight()), std::any(1), std::any(true)});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Shown(), (std::vector<std::pair<int, int>>{{3, 3}}));
    EXPECT_TRUE(ActiveAt("Layer_8/GetPanel/UIGetPanel/Box/adPlus"));
    EXPECT_FALSE(ActiveAt("Layer_8/GetPanel/UIGetPanel/Box/close_btn")) << "hidden while the icon pops in";
    // The close button returns only after the single icon has had its kPopTime, so frames have to
    // pass before the press.
    Frames(10);
    ASSERT_TRUE(Press("Layer_8/GetPanel/UIGetPanel/Box/close_btn"));
    p->OnGet();  // a late second take
    EXPECT_EQ(bag.GetItemNum(3), 3);
    EXPECT_EQ(PlayerData::Instance().GetIsFirstGetBossReward(), 1);

    // A new showing clears granted_, so the same chest can be granted again.
    p = Show({std::any(5), std::any(Fight()), std::any(1), std::any(true)});
    p->OnAD(false);
    EXPECT_EQ(bag.GetItemNum(3), 3) << "an advert not watched grants nothing";
    p->OnAD(true);
    // Three pieces were held from the first showing, and the advert adds 2 * 3.
    EXPECT_EQ(bag.GetItemNum(3), 9);
    p->OnAD(true);  // a repeated result after the pop-up closed
    EXPECT_EQ(bag.GetItemNum(3), 9);

    p = Show({std::any(5), std::any(Fight()), std::any(1)});
    EXPECT_FALSE(ActiveAt("Layer_8/GetPanel/UIGetPanel/Box/adPlus")) << "no advert unless the drop allows it";
}

TEST_F(GetPanelTest, OtherCallersOnlyShowAndDiamondsFlyOnClose) {
    Begin();
    GetPanel* p = Show({std::any(4), std::any(static_cast<int>(ChestType::SignIn)), std::any(3)});
    EXPECT_EQ(p->Shown(), (std::vector<std::pair<int, int>>{{2, 50}, {3, 3}}));
    // Emptied after the showing, so only messages sent by closing are counted.
    heard.clear();
    p->OnGet();
    // OnGet hands out Fight chests only, so the bag stays empty although chest 4 was shown.
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(3), 0);
    EXPECT_EQ(PlayerData::Instance().GetDiamond(), 0);
    ASSERT_EQ(Count(MsgType::FlyGold), 1);

    ChestContents::Totals shop{{3, 2}};
    // The same panel type showed diamonds just before; the missing effect below also proves that
    // OnShow resets playEffect.
    p = Show({std::any(shop), std::any(static_cast<int>(ChestType::Shop))});
    EXPECT_EQ(p->Shown(), (std::vector<std::pair<int, int>>{{3, 2}}));
    heard.clear();
    p->OnGet();
    EXPECT_EQ(Count(MsgType::FlyGold), 0) << "no diamonds among the items";
}

}  // namespace
