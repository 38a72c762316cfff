// The shop: goods only for a payment that went through, one chest opening at a time paid when
// it ends, an opening cancelled by closing, the first-double, and reborn levels bought here.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "meta/ShopPanel.h"
#include "meta/ShopPanelItem.h"
#include "modes/ModesTestWorld.h"

namespace {

using modestest::V;

// Runs each test against a small store table and one reborn row. Item numbers are read back
// through Num, so a purchase is judged by what the player ends up holding.
class ShopPanelTest : public modestest::ModesWorld {
protected:
    void SetUp() override {
        ModesWorld::SetUp();
        // Items, prob and num are lists because one row can hold several goods. The money column
        // is a diamond price for a box, but the number of adverts for the type 1 row.
        auto row = [&](int id, int type, V items, V prob, V num, double money, std::string product, int firstDouble = 0) {
            tables.Add("StoreConfig", {id, 1, {{"type", type}, {"itemID", items}, {"Prob", prob}, {"num", num}, {"money", money},
                                               {"productID", product}, {"firstDouble", firstDouble}}});
        };
        row(1, 2, {10}, {1}, {4}, 80.0, "box_1", 1);   // a diamond box, doubled the first time
        // Equal weights leave open which of the two items a draw gives, so the chest tests check
        // the sum of items 10 and 11, never one of them alone. The product "304" is also the item
        // id of the key that opens this chest.
        row(2, 12, {10, 11}, {1, 1}, {3}, 0.0, "304");  // the silver chest: 3 draws an opening
        row(3, 12, {10, 11}, {1, 1}, {1}, 0.0, "305");  // the gold chest
        row(4, 1, {11}, {1}, {5}, 3.0, "");             // the diamond page: 5 of item 11 for 3 adverts
        // Two prices mean two levels: 50 diamonds for the first, 70 for the second, and then the
        // row is at its maximum.
        tables.Add("RebornConfig", {1, 1, {{"type_id", 1}, {"diamond", V{50, 70}}, {"attribute", V{1000, 2000}}}});
    }
    // The tab number travels as the panel's argument: 2 is the chests, 3 the boxes and reborn
    // levels, 4 the diamond page.
    ShopPanel* Shop(int tab) { return Open<ShopPanel>(4, std::any(tab)); }
    int Total(const ShopPanel& s) {
        int n = 0;
        for (auto [id, c] : s.LastGrant()) n += c;
        return n;
    }
};

TEST_F(ShopPanelTest, ABoxIsGrantedOnlyWhenItsPriceWasPaid) {
    PlayerData& pd = Begin();
    ShopPanel* shop = Shop(3);
    ASSERT_EQ(shop->mCells_BOX.size(), 1u);
    ShopPanelBoxItem& box = *shop->mCells_BOX[0];
    pd.ChangeDiamond(50);
    box.OnBuy();  // short of the price
    EXPECT_EQ(pd.GetDiamond(), 50);
    EXPECT_EQ(Num(10), 0);
    pd.ChangeDiamond(150);
    MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    // The balance is 50 + 150 = 200 here, so paying 80 leaves 120, and the box gives 4 x 2 = 8.
    box.buyBtn->Press();  // the cell's own button (a copy of the template's)
    EXPECT_EQ(pd.GetDiamond(), 120);
    EXPECT_EQ(Num(10), 8) << "the first purchase is doubled";
    // Only the first purchase doubles: this one adds 4, making 12, and leaves 120 - 80 = 40.
    box.OnBuy();
    EXPECT_EQ(pd.GetDiamond(), 40);
    EXPECT_EQ(Num(10), 12);
}

TEST_F(ShopPanelTest, ADiamondOpeningIsPaidWhenItEndsAndASecondPressMeanwhileDoesNothing) {
    PlayerData& pd = Begin();
    ShopPanel* shop = Shop(2);
    const int cost = shop->silveryBox.dmdCost;
    ASSERT_GT(cost, 0) << "chests are not free";
    pd.ChangeDiamond(cost * 2);
    // The arguments are the chest (1 is silver), whether diamonds pay instead of keys, and whether
    // it is ten openings at once.
    shop->OnBuyBox(1, true, false);
    EXPECT_TRUE(shop->Opening());
    // Money for two openings is at hand, so only the running animation can stop these two calls.
    shop->OnBuyBox(1, true, false);
    shop->OnBuyBox(1, true, true);
    EXPECT_EQ(pd.GetDiamond(), cost * 2) << "paid at the end of the animation";
    Seconds(shop->showDuration + 0.1);
    EXPECT_FALSE(shop->Opening());
    EXPECT_EQ(pd.GetDiamond(), cost);
    EXPECT_EQ(Total(*shop), 3);
    EXPECT_EQ(pd.GetOpenBoxCount(1), 1);
    EXPECT_EQ(Num(10) + Num(11), 3);

    // The balance spent during the next opening: nothing is paid, nothing granted.
    shop->OnBuyBox(1, true, false);
    // The first opening left exactly one cost, so this brings the balance to 0 while the animation
    // runs, and the payment at its end fails.
    pd.ChangeDiamond(-cost);
    Seconds(shop->showDuration + 0.1);
    EXPECT_EQ(pd.GetDiamond(), 0);
    EXPECT_EQ(Num(10) + Num(11), 3);
    EXPECT_EQ(pd.GetOpenBoxCount(1), 1);
}

TEST_F(ShopPanelTest, TenKeyOpeningsTakeTheKeysAndClosingMidwayCancels) {
    PlayerData& pd = Begin();
    ItemHelp::Instance().AddItemNum(304, 12, false);
    ShopPanel* shop = Shop(2);
    shop->OnBuyBox(1, false, true);
    Seconds(shop->showDuration + 0.1);
    // Ten openings take ten of the twelve keys.
    EXPECT_EQ(Num(304), 2);
    EXPECT_EQ(Total(*shop), 30) << "ten openings of 3 draws";
    EXPECT_EQ(pd.GetOpenBoxCount(1), 10);

    // A key opening is begun and the panel hidden before it ends. Waiting past the full duration
    // shows that no late payment or grant follows: the 2 keys and the 30 items stay as they were.
    shop->OnBuyBox(1, false, false);
    shop->Hide();
    Seconds(shop->showDuration + 0.5);
    EXPECT_EQ(Num(304), 2);
    EXPECT_EQ(pd.GetOpenBoxCount(1), 10);
    EXPECT_EQ(Num(10) + Num(11), 30);
}

TEST_F(ShopPanelTest, ARebornLevelIsBoughtOnlyWhenPaidAndNotPastItsMaximum) {
    PlayerData& pd = Begin();
    ShopPanel* shop = Shop(3);
    // With no diamonds yet, the level must stay at 0.
    shop->OnBuyBuff(1);
    EXPECT_EQ(pd.GetRebornLevel(1), 0);
    pd.ChangeDiamond(200);
    shop->OnBuyBuff(1);
    shop->OnBuyBuff(1);
    // The third call finds the maximum level and takes nothing: 200 - 50 - 70 = 80.
    shop->OnBuyBuff(1);
    EXPECT_EQ(pd.GetRebornLevel(1), 2);
    EXPECT_EQ(pd.GetDiamond(), 80);
    EXPECT_EQ(pd.GetRebornBuffList({}), (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(shop->mCells_BUFF[0]->buyBtn->gameObject().activeSelf());
}

TEST_F(ShopPanelTest, TheDiamondPageSellsAnOfferForItsAdvertsAFewTimesADay) {
    PlayerData& pd = Begin();
    ShopPanel* shop = Shop(4);
    ASSERT_EQ(shop->mCells_ITEM.size(), 1u);
    ShopPanelItem& row = *shop->mCells_ITEM[0];
    ShopButton& counter = *row.adBuyBtn;
    EXPECT_TRUE(counter.gameObject().activeSelf());
    EXPECT_FALSE(row.buyBtn->gameObject().activeSelf());
    EXPECT_EQ(counter.timesInfo->text(), "0/3");
    counter.OnAdResult(true);
    counter.OnAdResult(false);  // an advert not watched counts nothing
    EXPECT_EQ(counter.timesInfo->text(), "1/3");
    counter.OnAdResult(true);
    EXPECT_EQ(Num(11), 0);
    counter.OnAdResult(true);
    EXPECT_EQ(Num(11), 5) << "the third advert buys the row";
    EXPECT_EQ(counter.timesInfo->text(), "0/3");
    for (int i = 0; i < 4; ++i) counter.OnAdResult(true);
    // Seven watched adverts make two purchases and one advert towards the third. Both counts are
    // kept in one number, purchases times 1000 plus adverts, hence 2001.
    EXPECT_EQ(pd.GetShopAdInfo(4), 2001);
    EXPECT_EQ(Num(11), 10);
    for (int i = 0; i < 2; ++i) counter.OnAdResult(true);
    EXPECT_TRUE(counter.no->activeSelf()) << "sold out after three purchases";
    EXPECT_FALSE(counter.adBtn->enabled());
    // A result that arrives after the last purchase of the day must not grant a fourth: item 11
    // stays at 3 x 5 = 15.
    counter.OnAdResult(true);
    EXPECT_EQ(Num(11), 15);
    // The daily reset renews the count; the shop reads it on its next refresh.
    pd.SetShopAdInfo(4, 0);
    shop->Refresh();
    EXPECT_FALSE(counter.no->activeSelf());
    EXPECT_EQ(counter.timesInfo->text(), "0/3");
}

}  // namespace
