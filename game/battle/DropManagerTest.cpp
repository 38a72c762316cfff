// Drops: a pickup per droppable type, granted only when it lands, chests beside the box waiting
// for a tap, and the drops that show nothing (no item, unknown id, a type without a pickup).
#include "battle/DropManager.h"

#include <gtest/gtest.h>

#include "battle/HeroParts.h"
#include "battle/ItemItem.h"
#include "player/PlayerTestWorld.h"

namespace {

class DropManagerTest : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        tables.Add("ItemConfig", {1, 1, {{"type", 5}, {"maxMum", 1000}}});   // hero debris
        tables.Add("ItemConfig", {2, 1, {{"type", 6}, {"value", 1}}});       // chest
        tables.Add("ItemConfig", {3, 1, {{"type", 1}, {"maxMum", 1000}}});   // a prop: never dropped
        tables.Add("ItemConfig", {4, 1, {{"type", 5}, {"maxMum", 1000}}});
        Start();
        drops = HeroParts::Drops();
        box = engine::GameObject::Create("Box");
        box->transform().SetPosition({3, 4, 0});
        drops->boxPos = &box->transform();
    }
    void Dead(int id, int num, bool boss = false) {
        MsgCenter::Instance().SendMsg(MsgType::MonsterDead,
                                      MsgArgs{engine::Vector3{100, 200, 0}, 0, 0, id, num, false, boss});
    }
    DropManager* drops = nullptr;
    engine::GameObject* box = nullptr;
};

TEST_F(DropManagerTest, OrdinaryItemsFlyThenGrantChestsWaitForATap) {
    for (ItemType t : HeroParts::kDropTypes) EXPECT_TRUE(drops->HasPool(t)) << static_cast<int>(t);
    ItemHelp& items = ItemHelp::Instance();
    Dead(1, 3);
    ASSERT_EQ(drops->Items().size(), 1u);
    EXPECT_EQ(items.GetItemNum(1), 0);  // not before it lands
    Frames(80);                          // 2.67 s
    EXPECT_EQ(items.GetItemNum(1), 3);
    EXPECT_TRUE(drops->Items().empty());

    // Two chests: beside the box, each at its own offset within 0.3.
    Dead(2, 1, true);
    Dead(2, 1, true);
    ASSERT_EQ(drops->Items().size(), 2u);
    float x0 = drops->Items()[0]->transform().position().x, x1 = drops->Items()[1]->transform().position().x;
    EXPECT_NEAR(x0, 3.0f, 0.3f);
    EXPECT_NEAR(x1, 3.0f, 0.3f);
    EXPECT_NE(x0, x1);
    EXPECT_TRUE(drops->Items()[0]->IsBoss());
    Frames(100);
    EXPECT_EQ(drops->Items().size(), 2u);  // chests wait
    std::vector<int> opened;
    ItemItem::openChest = [&](int id, int kind, int num, bool) { opened.insert(opened.end(), {id, kind, num}); };
    drops->Items()[0]->OnClick();
    ItemItem::openChest = nullptr;
    EXPECT_EQ(opened, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(drops->Items().size(), 1u);

    // A pickup comes back from its pool for the next drop.
    Dead(4, 1);
    Frames(80);
    EXPECT_EQ(items.GetItemNum(4), 1);
}

TEST_F(DropManagerTest, DropsThatShowNothing) {
    Dead(-1, 0);     // the roll failed
    Dead(0, 5);      // no item
    Dead(3, 1);      // a type without a pickup: logged, not granted
    Dead(99, 1);     // no such item: logged
    EXPECT_TRUE(drops->Items().empty());
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(3), 0);
    MsgCenter::Instance().SendMsg(MsgType::MonsterDead, MsgArgs{1, 2});  // short arguments: logged
    EXPECT_TRUE(drops->Items().empty());
}

}  // namespace
