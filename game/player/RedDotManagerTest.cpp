/*
 * Runs RedDotManager on small hand-written tables whose prices make one cause at a time decide a
 * dot. Most tests call Evaluate and compare the returned states; the last one runs frames and
 * watches a real object switch. Start must come before the first use of Dots(), because it
 * replaces the bus on which the component registers.
 */
#include "player/RedDotManager.h"

#include <gtest/gtest.h>

#include "PlayerTestWorld.h"

namespace {

using V = std::vector<std::int32_t>;

class RedDotTest : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // Castle level 1 costs 500 gold (and 10 diamonds, never used while a gold price exists).
        tables.Add("BattlefieldCfg", {1, 1, {{"lv", 1}, {"upgradeGold", 500.0}, {"upgradeDiamod", 10}}});
        tables.Add("BattlefieldCfg", {2, 1, {{"lv", 2}, {"upgradeGold", 900.0}}});
        // One castle skill and one turret, both far too dear.
        tables.Add("BattlefieldSkillConfig", {1, 1, {{"type", 1}, {"upgradeDiamod", 99999}}});
        tables.Add("BattlefieldSkillConfig", {2, 1, {{"type", 1}}});
        tables.Add("TurretSkillConfig", {1, 1, {{"type", 1}, {"upgradeGold", 1e9}}});
        tables.Add("TurretSkillConfig", {2, 1, {{"type", 1}}});
        // Hero 1: level records free of charge once line 3 is open. Hero 2: locked, 3 fragments of item 1 unlock it.
        tables.Add("HeroConfig", {1, 1, {{"baseStar", 1}, {"starConfig", 1}, {"growthConfig", 1}}});
        // Points at star group 2, so each hero has its own star record, though both ask for 3 of
        // item 1.
        tables.Add("HeroConfig", {2, 1, {{"baseStar", 1}, {"starConfig", 2}, {"growthConfig", 1}}});
        tables.Add("GrowthConfig", {1, 1, {{"unlockLine", 3}}});
        tables.Add("GrowthConfig", {2, 1, {{"unlockLine", 3}}});
        tables.Add("StarConfig", {1, 1, {{"debris", 1}, {"debrisNum", 3}}});
        tables.Add("StarConfig", {2, 2, {{"debris", 1}, {"debrisNum", 3}}});
        tables.Add("ItemConfig", {1, 1, {{"type", static_cast<int>(ItemType::HeroDebris)}, {"maxMum", -1}}});
        RedDotManager::SetMainSceneActive([] { return true; });
    }
    // The two callbacks are static and would otherwise carry over into the next test.
    void TearDown() override {
        RedDotManager::SetMainSceneActive({});
        RedDotManager::SetDungeonCheck({});
        PlayerWorld::TearDown();
    }
    // Creates the component on first use and returns the same one afterwards.
    RedDotManager& Dots() {
        if (!dots) dots = engine::GameObject::Create("home")->AddComponent<RedDotManager>();
        return *dots.Get();
    }
    engine::Ref<RedDotManager> dots;
};

// The save starts with 1000 gold. At 400 the price of 500 is not met and the 1000 diamonds don't
// help; at exactly 500 it is met.
TEST_F(RedDotTest, CastleDotWantsGoldWhenGoldIsThePrice) {
    PlayerData& pd = Start();
    pd.AddGold(-600); // 400 left
    pd.AddDiamond(1000);
    EXPECT_FALSE(Dots().Evaluate().battlefield.value());
    pd.AddGold(100);
    EXPECT_TRUE(Dots().Evaluate().battlefield.value());
    pd.SetBattlefieldLevel(2); // the top level
    EXPECT_FALSE(Dots().Evaluate().battlefield.value());

    RedDotManager::SetMainSceneActive({});
    EXPECT_FALSE(Dots().Evaluate().battlefield.has_value());
}

// Both heroes start locked, so 3 fragments light the dot. They are taken away again so that hero 2
// can't light it while hero 1 is tested.
TEST_F(RedDotTest, HeroDot) {
    PlayerData& pd = Start();
    EXPECT_FALSE(Dots().HeroCheck());
    ItemHelp::Instance().AddItemNum(1, 3, false); // enough fragments for the locked heroes
    EXPECT_TRUE(Dots().HeroCheck());
    ItemHelp::Instance().AddItemNum(1, -3, false);

    HeroDataManager::Instance().UnlockHero(1);
    // Uses Evaluate rather than HeroCheck because the unlocked branch reads the opened line from
    // the snapshot.
    EXPECT_FALSE(Dots().Evaluate().hero); // line 3 not open yet
    pd.SetHighestUnlockLevel(3, true);
    EXPECT_TRUE(Dots().Evaluate().hero);
}

TEST_F(RedDotTest, WheelShopSettingsAndTasks) {
    PlayerData& pd = Start();
    pd.SetPlayerLevel(14);
    auto d = Dots().Evaluate();
    EXPECT_FALSE(d.turntable.has_value());
    EXPECT_TRUE(d.shop);
    EXPECT_TRUE(d.setting);
    EXPECT_FALSE(d.task);
    EXPECT_FALSE(d.reborn);

    pd.SetPlayerLevel(15);
    pd.SetRedDot4Shop(0, 1);
    pd.SetBuyPreRegReward();
    RedDotManager::SetDungeonCheck([] { return true; });
    d = Dots().Evaluate();
    // An empty optional never equals a bool, so this also proves that level 15 fills the value.
    EXPECT_EQ(d.turntable, pd.CanTurntable());
    EXPECT_TRUE(d.shop); // tab 2 still unseen
    EXPECT_FALSE(d.setting);
    EXPECT_TRUE(d.reborn);
    pd.SetRedDot4Shop(2, 1);
    EXPECT_FALSE(Dots().Evaluate().shop);
}

// The first frame uses up the first second and lights the shop dot. Marking both tabs as seen
// sends none of the trigger messages, so the dot stays lit. The two gold messages set the flag,
// but it is handled only when the later frames pass the one-second mark, and then the dot goes
// out.
TEST_F(RedDotTest, ChecksAtMostOnceASecondAndOnlyAfterAChange) {
    PlayerData& pd = Start();
    engine::Ref<engine::GameObject> shop = engine::GameObject::Create("shopDot");
    Dots().shopRedDot = shop;
    Frames(1);
    EXPECT_FALSE(Dots().NeedCheck());
    EXPECT_TRUE(shop->activeSelf());

    pd.SetRedDot4Shop(0, 1);
    pd.SetRedDot4Shop(2, 1);
    Frames(3);
    EXPECT_TRUE(shop->activeSelf()); // nothing announced a change

    MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    EXPECT_TRUE(Dots().NeedCheck());
    Frames(20); // still inside the first second
    EXPECT_TRUE(Dots().NeedCheck());
    EXPECT_TRUE(shop->activeSelf());
    Frames(15);
    EXPECT_FALSE(Dots().NeedCheck());
    EXPECT_FALSE(shop->activeSelf());
}

} // namespace
