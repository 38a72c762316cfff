// What the bag's panels cost and give: fusion counts and pieces, key exchange for cream, and a
// sale that one cream change can pay for.
#include "meta/FusionPanel.h"

#include <gtest/gtest.h>

#include "meta/BagPanel.h"
#include "meta/ExchangePanel.h"
#include "meta/UseAndSalePanel.h"
#include "player/ItemHelp.h"
#include "screens/GetPanel.h"
#include "screens/ScreensTestWorld.h"

namespace {

// Fixture with a small item table: item 2 is made from item 1, item 3 has no piece count, item 4
// can be sold and item 5 is the key. The expected numbers in the tests below follow from these
// rows, so changing one shifts them.
class FusionPanelTest : public stest::PanelWorld {
protected:
    void SetUp() override {
        PanelWorld::SetUp();
        Item(1, ItemType::FusionDebris, 1);                    // the piece
        Item(2, ItemType::FusionDebris, 2, {}, 1, 10);         // ten pieces make one
        Item(3, ItemType::FusionDebris, 2, {}, 1, 0);          // a row without a piece count
        Item(4, ItemType::HeroDebris, 3, {}, 0, 0, 486);       // sells for 486 cream
        Item(5, ItemType::HeroDebrisKey, 2);
    }
    template <class T>
    T* Open(int layer = 4) {
        auto* p = UIManager::Instance().Show<T>(layer, true, true, true);
        Frames(1);
        return p;
    }
    ItemHelp& Bag() { return ItemHelp::Instance(); }
};

TEST_F(FusionPanelTest, FusionUsesThePiecesOfTheChosenCountAndShowsOnlyWhatWasMade) {
    Begin();
    Bag().AddItemNum(1, 25, false);
    auto* p = Open<FusionPanel>();
    ASSERT_EQ(p->m_selectedItem, 2);
    // 25 pieces at 10 each give 25 / 10 = 2 whole items, with 5 pieces left over.
    EXPECT_EQ(p->m_maxNum, 2);
    EXPECT_EQ(p->m_preShow->m_num->text(), "<color=#91F60E>25</color>/10");
    p->OnSetMax();
    EXPECT_EQ(p->m_num, 2);
    EXPECT_TRUE(p->m_fusionBtn->interactable());
    p->OnFusion();
    p->OnFusion();  // during the effect
    // The pieces go and the items arrive as soon as OnFusion is called: 25 - 2 x 10 = 5. The
    // second call changes nothing while the effect runs.
    EXPECT_EQ(Bag().GetItemNum(1), 5);
    EXPECT_EQ(Bag().GetItemNum(2), 2);
    EXPECT_EQ(UIManager::Instance().FindUI<GetPanel>(), nullptr) << "the result follows the effect";
    // Must outlast kFusionTime, since the result panel opens only after the effect.
    Frames(65);
    auto* pop = UIManager::Instance().FindUI<GetPanel>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->Shown(), (std::vector<std::pair<int, int>>{{2, 2}}));
    // After the result the chosen count returns to 1, and the 5 pieces left are short of 10, so
    // the count changes colour and the button goes off.
    EXPECT_EQ(p->m_num, 1);
    EXPECT_EQ(p->m_preShow->m_num->text(), "<color=#FF343C>5</color>/10");
    EXPECT_FALSE(p->m_fusionBtn->interactable());
    UIManager::Instance().Hide(pop);

    // No piece count: nothing fuses, nothing is shown, nothing divides by zero.
    p->ItemSelected(3);
    // The maximum stays at 1 even when nothing can be made, so the button state, not this number,
    // tells whether fusing is possible.
    EXPECT_EQ(p->m_maxNum, 1);
    EXPECT_FALSE(p->m_fusionBtn->interactable());
    p->OnFusion();
    Frames(65);
    EXPECT_EQ(Bag().GetItemNum(3), 0);
    EXPECT_EQ(Bag().GetItemNum(1), 5);
    EXPECT_EQ(UIManager::Instance().FindUI<GetPanel>(), nullptr);
}

TEST_F(FusionPanelTest, AKeyCostsItsCreamOnceThePaymentIsApplied) {
    PlayerData& pd = Begin();
    pd.ChangeCream(299);
    auto* p = Open<ExchangePanel>();
    p->silveryBox_keyId = 5;
    // 299 is one short of the key's price of 300, so both the button and the direct call must
    // refuse.
    EXPECT_FALSE(p->silveryRedeemBtn->interactable());
    p->OnRedeemKey(1);
    EXPECT_EQ(Bag().GetItemNum(5), 0);
    EXPECT_EQ(pd.GetCream(), 299);
    // 299 + 301 = 600 would pay for two keys, which shows that the two OnAdd calls do not raise
    // the count: one key is bought and 300 stays.
    pd.ChangeCream(301);
    p->OnAdd(1);
    p->OnAdd(1);  // the counts stay at one key
    p->OnRedeemKey(1);
    EXPECT_EQ(Bag().GetItemNum(5), 1);
    EXPECT_EQ(pd.GetCream(), 300);
    EXPECT_EQ(p->MyIntegralText->text(), "300");
}

TEST_F(FusionPanelTest, ASaleIsCappedAtWhatOneCreamChangePaysAndPaidBeforeTheItemsGo) {
    PlayerData& pd = Begin();
    Bag().AddItemNum(4, 83, false);
    Open<BagPanel>();
    ASSERT_TRUE(Press("Layer_4/BagPanel/UIBagPanel/Box/Grid/Items/Cell(Clone)"));
    Frames(1);
    auto* sale = UIManager::Instance().FindUI<UseAndSalePanel>();
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(ActiveAt("Layer_4/UseAndSalePanel/UIUseAndSalePanel/Box/Sale"));
    sale->OnSetMax();
    // The price shown covers the full choice, 83 x 486 = 40338, although one credit cannot carry
    // it.
    EXPECT_EQ(sale->m_priceInfo->text(), "40338");
    sale->OnSale();
    // 82 x 486 = 39852 is the most one credit of at most 40000 takes.
    EXPECT_EQ(pd.GetCream(), 39852);
    EXPECT_EQ(Bag().GetItemNum(4), 1);
    sale->OnSale();  // the chosen 83 are no longer held
    EXPECT_EQ(Bag().GetItemNum(4), 1);
    // Choosing again brings the count down to the one item left, and its 486 raises 39852 to
    // 40338.
    sale->OnSetMax();
    sale->OnSale();
    EXPECT_EQ(pd.GetCream(), 40338);
    EXPECT_EQ(Bag().GetItemNum(4), 0);
    EXPECT_EQ(UIManager::Instance().FindUI<UseAndSalePanel>(), nullptr) << "the last one sold closes the panel";
}

TEST_F(FusionPanelTest, BagPagesShowTheirKindsWithTheGridAtLeastElevenRows) {
    Begin();
    auto* bag = Open<BagPanel>();
    EXPECT_EQ(bag->m_items.size(), 0u);
    // An empty bag still draws its background cells: 11 rows of 5 make 55.
    EXPECT_EQ(bag->m_bgs.size(), 55u);
    EXPECT_EQ(bag->m_selected, 0);
    Bag().AddItemNum(1, 3, true);
    Bag().AddItemNum(4, 2, true);
    // The grid is checked after the panel has been hidden and shown again, with the new items in
    // the bag.
    UIManager::Instance().Hide(bag);
    bag = Open<BagPanel>();
    ASSERT_EQ(bag->m_items.size(), 2u);
    EXPECT_EQ(bag->m_items[0]->itemId(), 4) << "highest quality first";
    // Display order and selection differ here: cell 0 holds item 4 while item 1 is selected.
    EXPECT_EQ(bag->m_selected, 1) << "the first shown in table order is selected";
    bag->SelectPage(static_cast<int>(BagPanel::ShowType::Fusion));
    ASSERT_EQ(bag->m_items.size(), 1u);
    EXPECT_EQ(bag->m_items[0]->itemId(), 1);
    bag->SelectPage(static_cast<int>(BagPanel::ShowType::HeroDebris));
    ASSERT_EQ(bag->m_items.size(), 1u);
    EXPECT_EQ(bag->m_items[0]->itemId(), 4);
}

}  // namespace
