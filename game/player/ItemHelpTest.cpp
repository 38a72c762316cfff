/*
 * Checks the bag on a small item table: weighted rolls, caps, spending, chests, grants, fusion and
 * the move of the cream item into cream. FixRoll replaces the random source, so each roll has a
 * known result. Tests read counts through Bag() and through PlayerData, because the cache and the
 * store have to agree, and count messages in heard.
 */
#include "player/ItemHelp.h"

#include <gtest/gtest.h>

#include "PlayerTestWorld.h"

namespace {

using V = std::vector<std::int32_t>;

class BagTest : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        auto item = [&](int id, ItemType type, std::map<std::string, ptest::Value, std::less<>> f) {
            f["type"] = static_cast<int>(type);
            // Items are uncapped unless the row names a cap; in this table only item 6 has one, at
            // 10.
            if (!f.contains("maxMum")) f["maxMum"] = -1;
            tables.Add("ItemConfig", {id, 1, std::move(f)});
        };
        item(1, ItemType::Gold, {});
        item(2, ItemType::Diamond, {});
        // Holds 100 of the gold item and one chest 4, which in turn holds 7 of the diamond item.
        item(3, ItemType::Chest, {{"values", V{1, 100, 4, 1}}});
        item(4, ItemType::Chest, {{"values", V{2, 7}}});
        item(5, ItemType::Chest, {{"values", V{5, 1, 1, 10}}}); // holds itself
        item(6, ItemType::HeroDebris, {{"maxMum", 10}});
        item(7, ItemType::FusionDebris, {{"preId", 6}, {"nextNeed", 3}});
        item(8, ItemType::Hero, {{"value", 1}});
        item(9, ItemType::AdTicket, {});
        tables.Add("HeroConfig", {1, 1, {{"baseStar", 1}}});
    }
    ItemHelp& Bag() { return ItemHelp::Instance(); }
    void FixRoll(int r) {
        // A result too high for the range is pulled back to n - 1, so the hook keeps to the [0, n)
        // that the roll expects.
        Bag().SetRandom([r](int n) { return r < n ? r : n - 1; });
    }
};

TEST_F(BagTest, RollPicksByWeightAmongUncappedItems) {
    Start();
    struct Case {
        int r;
        V weights, ids, counts;
        int multiple, id, count;
    };
    // Draws 29 and 30 sit on both sides of the border between weights 30 and 70. The first two
    // rows multiply their counts by 2: 5 becomes 10 and 8 becomes 16.
    const Case cases[] = {
        {29, {30, 70}, {9, 2}, {5, 8}, 2, 9, 10},
        {30, {30, 70}, {9, 2}, {5, 8}, 2, 2, 16},
        {99, {30, 70}, {9, 2}, {5}, 2, 2, 5}, // one drop count: the multiple is not applied
        {0, {0}, {9}, {1}, 1, -1, 0},         // only weight 0
    };
    for (const Case& c : cases) {
        FixRoll(c.r);
        int id = 0, count = 0;
        Bag().RollItem(c.weights, c.ids, c.counts, c.multiple, id, count);
        EXPECT_EQ(id, c.id) << "r " << c.r;
        EXPECT_EQ(count, c.count) << "r " << c.r;
    }
    // Reservations add up over rolls: item 2 came up with 16 and then 5, item 9 once with 10.
    EXPECT_EQ(Bag().Reserved(2), 21);
    EXPECT_EQ(Bag().Reserved(9), 10);
}

TEST_F(BagTest, CapCountsHeldSpentAndReserved) {
    PlayerData& pd = Start();
    Bag().AddItemNum(6, 9, false);
    Bag().AddItemNum(6, -3, false);
    EXPECT_EQ(Bag().GetItemNum(6), 6);
    EXPECT_EQ(pd.GetUsedItemNum(6), 3);
    // Six held and three spent make 9, one below the cap of 10; the reserved one added next
    // reaches it.
    EXPECT_FALSE(Bag().IsItemLimit(6));
    Bag().Add2TmpDropPool(6, 1);
    EXPECT_TRUE(Bag().IsItemLimit(6));

    // A capped item is out of the roll; with nothing left the roll gives nothing.
    FixRoll(0);
    int id = 0, count = 0;
    // Item 6 is out, so only the weight of item 9 counts and a draw of 0 lands on it, not on the
    // first entry.
    Bag().RollItem(V{50, 50}, V{6, 9}, V{1, 1}, 1, id, count);
    EXPECT_EQ(id, 9);
    Bag().RollItem(V{50}, V{6}, V{1}, 1, id, count);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(count, 0);
    // This roll reserves one more of item 6, which makes 2 with the one added by hand. The gain of
    // 2 below therefore clears the reservation exactly.
    Bag().RollItemAutoExchange(V{50}, V{6}, V{1}, 1, 0, id, count);
    EXPECT_EQ(id, 6); // no cap test here

    // Granting a drop releases its reservation.
    Bag().AddItemNum(6, 2, false);
    EXPECT_EQ(Bag().Reserved(6), 0);
    Bag().RemoveFromTmpDropPool(6, 5);
    EXPECT_EQ(Bag().Reserved(6), 0);
}

TEST_F(BagTest, SpendingMoreThanHeldStopsAtZero) {
    PlayerData& pd = Start();
    Bag().AddItemNum(9, 3, false);
    heard.clear();
    EXPECT_EQ(Bag().AddItemNum(9, -5, true), 0);
    EXPECT_EQ(pd.GetItem(9), 0);
    // The spent total takes the full 5 that were asked for, although only 3 were held.
    EXPECT_EQ(pd.GetUsedItemNum(9), 5);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, MsgType::ItemChange);
    EXPECT_EQ(heard[0].Int(), 9);
}

TEST_F(BagTest, ChestsOpenOnceAndNestedChestsOpenToo) {
    PlayerData& pd = Start();
    const double gold = pd.GetGold2();
    heard.clear();
    // A count of 3 still opens the chest once, so gold rises by 100 and not 300.
    EXPECT_TRUE(Bag().UseItem(3, 3, OutPutChannel::ShopBuy, true));
    EXPECT_EQ(pd.GetGold2(), gold + 100);
    EXPECT_EQ(pd.GetDiamond(), 7);
    EXPECT_EQ(Count(MsgType::GoldChange), 1);
    EXPECT_EQ(Count(MsgType::DiamondChange), 1);
}

TEST_F(BagTest, ChestThatHoldsItselfStopsAtTheDepthLimit) {
    PlayerData& pd = Start();
    const double gold = pd.GetGold2();
    Bag().UseItem(5, 1, OutPutChannel::None, false);
    // The chest lists itself before the gold, so the calls first go down to the limit and the gold
    // is paid on the way back. Eight opened levels pay 10 each, 80 in all; the ninth call only
    // logs an error.
    EXPECT_EQ(pd.GetGold2(), gold + 10 * ItemHelp::kMaxChestDepth);
    EXPECT_FALSE(Errors().empty());
}

TEST_F(BagTest, GrantsByKind) {
    PlayerData& pd = Start();
    std::vector<int> buffs;
    Bag().SetBuffSink([&](int id) { buffs.push_back(id); });
    Bag().UseItem(8, 1, OutPutChannel::None, false);
    EXPECT_TRUE(HeroDataManager::Instance().IsHeroUnlock(1));
    Bag().UseItem(9, 4, OutPutChannel::None, false);
    EXPECT_EQ(Bag().GetItemNum(9), 4);
    Bag().UseItem(99, 4, OutPutChannel::None, false); // unknown item: logged, nothing granted
    EXPECT_FALSE(Errors().empty());
    EXPECT_EQ(pd.GetItem(99), 0);
}

TEST_F(BagTest, Fusion) {
    PlayerData& pd = Start();
    Bag().AddItemNum(6, 5, false);
    // Two items need 2 * 3 = 6 pieces; with 5 held nothing may change, not even for the one item
    // that 5 would cover.
    Bag().Fusion(7, 2);
    EXPECT_EQ(Bag().GetItemNum(6), 5);
    EXPECT_EQ(Bag().GetItemNum(7), 0);
    Bag().AddItemNum(6, 1, false);
    heard.clear();
    Bag().Fusion(7, 2);
    EXPECT_EQ(Bag().GetItemNum(6), 0);
    EXPECT_EQ(Bag().GetItemNum(7), 2);
    // One message for the pieces taken and one for the item made.
    EXPECT_EQ(Count(MsgType::ItemChange), 2);
    Bag().Fusion(7, -1); // a negative count makes nothing out of nothing
    EXPECT_EQ(Bag().GetItemNum(7), 2);

    Restart();
    EXPECT_EQ(Bag().GetItemNum(7), 2);
    // Pieces used up in a fusion count as spent, so they still weigh against the cap of item 6.
    EXPECT_EQ(pd.GetUsedItemNum(6), 6);
}

TEST_F(BagTest, OldCreamItemBecomesCream) {
    PlayerData& pd = Start();
    pd.SetItem(ItemHelp::kCreamItemId, 50);
    // The conversion runs only when ItemHelp is constructed, so the stock written above needs a
    // newly built bag to be noticed.
    Restart();
    (void)Bag();
    EXPECT_EQ(PlayerData::Instance().GetCream(), 50);
    EXPECT_EQ(PlayerData::Instance().GetItem(ItemHelp::kCreamItemId), 0);
}

TEST_F(BagTest, LargeCreamStockIsNeverLost) {
    PlayerData& pd = Start();
    pd.SetItem(ItemHelp::kCreamItemId, 50000); // more than one gain may carry
    Restart();
    (void)Bag();
    // The whole stock arrives although it takes several gains, which shows that the loop goes on
    // after a full step.
    EXPECT_EQ(PlayerData::Instance().GetCream(), 50000);
    EXPECT_EQ(PlayerData::Instance().GetItem(ItemHelp::kCreamItemId), 0);

    // A balance at its top takes what fits; the rest stays in the bag.
    PlayerData::Instance().Save<std::int32_t>(PlayerData::key_player_cream, 2147483600);
    PlayerData::Instance().SetItem(ItemHelp::kCreamItemId, 100);
    Restart();
    (void)Bag();
    EXPECT_EQ(PlayerData::Instance().GetCream(), 2147483647);
    // From 2147483600 there is room for 47 more, so 53 of the 100 items remain.
    EXPECT_EQ(PlayerData::Instance().GetItem(ItemHelp::kCreamItemId), 53);
    (void)pd;
}

} // namespace
