// The hero roster, hero details and slot picker on heroes built in code: pages and paging,
// unlocking from fragments, early revival, the red dot, level-up with its long press and cap,
// star-up, the heal, and putting heroes on a slot.
#include "screens/HeroPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/FrameworkPanels.h"
#include "framework/ui/Toast.h"
#include "screens/HeroChoosePanel.h"
#include "screens/HeroInfoPanel.h"
#include "screens/ScreenKit.h"
#include "screens/ScreensTestWorld.h"

namespace {

// All test heroes share these items, so fragments given for one hero count on every locked card.
constexpr int kDebris = 61, kMain = 62, kSub = 63;

// A test first calls World for the tables and an empty purse, changes the roster through
// HeroDataManager, then opens a panel with Roster(true), Details or Picker.
class HeroScreensTest : public stest::PanelWorld {
protected:
    void SetUp() override {
        stest::PanelWorld::SetUp();
        FrameworkPanels::Register();
    }
    // Tips now showing the text of key.
    static int Toasted(int key) {
        int n = 0;
        if (Toast* t = Toast::Shown())
            for (engine::Text* label : t->GetComponentsInChildren<engine::Text>(false)) n += label->text() == ScreenKit::Text(key);
        return n;
    }
    // n heroes alternating warrior / archer, all at base star 1 of two stars; hero 2 is limited.
    // Levels: 1 -> 2 costs 50 gold, 2 -> 3 costs 50 gold, 3 -> 4 costs 3 diamonds; the cap of
    // star 1 is 100, so the growth table (5 levels) ends first unless the test shortens it.
    PlayerData& World(int n = 4, int levels = 5, int firstLevelLine = 0) {
        // Odd ids become type 1 and even ids type 2, which the picker tests rely on: with six
        // heroes 1, 3 and 5 are the warriors.
        for (int id = 1; id <= n; ++id)
            tables.Add("HeroConfig", {id, 1, {{"type", id % 2 == 1 ? 1 : 2}, {"limited", id == 2 ? 1 : 0}, {"baseStar", 1},
                                              {"name", std::string("Hero") + std::to_string(id)},
                                              {"icon", std::vector<std::string>{"UI/h1", "UI/h2"}},
                                              {"uiRes", std::vector<std::string>{"none", "none"}},
                                              {"baseHp", 1000}, {"baseAttack", 10}}});
        tables.Add("StarConfig", {1, 1, {{"debris", kDebris}, {"debrisNum", 20}, {"mainItem", kMain}, {"mainItemNum", 10},
                                         {"subItem", kSub}, {"subItemNum", 5}, {"diamod", 4},
                                         {"skillIDs", std::vector<std::int32_t>{1, 1}}}});
        // Star 2 names no main or sub item, which marks it as the last star.
        tables.Add("StarConfig", {2, 1, {{"debris", kDebris}, {"debrisNum", 20}, {"skillIDs", std::vector<std::int32_t>{1, 1}}}});
        // From level 4 on both prices are 0, so no level-up can be bought there. Only level 1 can
        // carry a line gate.
        for (int lv = 1; lv <= levels; ++lv)
            tables.Add("GrowthConfig", {lv, 1, {{"upgradeGold", lv < 3 ? 50.0 : 0.0}, {"upgradeDiamod", lv == 3 ? 3 : 0},
                                                {"unlockLine", lv == 1 ? firstLevelLine : 0},
                                                {"factorHp", 1.0 + 0.1 * lv}, {"factorAttack", 1.0}}});
        tables.Add("SkillConfig", {1, 1, {{"cd", 2.0}}});
        for (int i = 1; i <= 6; ++i) tables.Add("BattleFiledPosCfg", {i, 1, {{"unlockLV", 1}, {"type", i % 2 == 1 ? 1 : 2}}});
        Item(kDebris, ItemType::HeroDebris);
        Item(kMain, ItemType::HeroDebris);
        Item(kSub, ItemType::HeroDebris);
        PlayerData& pd = Begin();
        // Takes away whatever the new player starts with, so the balances in the tests are exactly
        // what they add themselves.
        pd.AddGold(-pd.GetGold2());
        pd.AddDiamond(-pd.GetDiamond());
        return pd;
    }
    static HeroDataManager& Roster() { return HeroDataManager::Instance(); }
    static void Give(int item, int n) { ItemHelp::Instance().AddItemNum(item, n, true); }
    // Overloads the manager accessor above: Roster() gives the hero data, Roster(true) opens the
    // panel. The extra frame lets Update and LateUpdate fill in countdowns and dots, which OnShow
    // leaves to them.
    HeroPanel* Roster(bool show) {
        auto* p = UIManager::Instance().Show<HeroPanel>(4, true, true, true);
        if (show) Frames(1);
        return p;
    }
    // Looks the card up by id, since sorting makes its index in item_list depend on who is owned.
    static HeroItem* Card(HeroPanel* p, int id) {
        for (auto& r : p->item_list)
            if (r.Get() && r->m_heroID == id) return r.Get();
        return nullptr;
    }
    // The id is passed as std::int32_t on purpose: a std::any holding another integer type would
    // not match a cast to it.
    HeroInfoPanel* Details(int id) {
        auto* p = UIManager::Instance().Show<HeroInfoPanel>(5, true, true, true, Args({std::int32_t{id}}));
        Frames(1);
        return p;
    }
    HeroChoosePanel* Picker(int slot, HeroType type) {
        auto* p = UIManager::Instance().Show<HeroChoosePanel>(4, true, true, false, Args({std::int32_t{slot}, type}));
        Frames(1);
        return p;
    }
    static HeroChooseItem* Entry(const std::vector<engine::Ref<HeroChooseItem>>& list, int id) {
        for (auto& r : list)
            if (r.Get() && r->hero_id == id) return r.Get();
        return nullptr;
    }
    // Asks for the whole parent chain, so a node that is on under a hidden parent counts as not
    // shown. An unset reference counts as not shown too.
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g.Get() && g->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        return c.Get() && c->gameObject().activeInHierarchy();
    }
};

TEST_F(HeroScreensTest, NineteenHeroesMakeThreePagesAndADragTurnsAtMostOnePage) {
    World(19);
    HeroPanel* p = Roster(true);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->page_list.size(), 3u);
    EXPECT_EQ(p->page_list[0]->childCount(), 9);
    EXPECT_EQ(p->page_list[1]->childCount(), 9);
    EXPECT_EQ(p->page_list[2]->childCount(), 1);
    EXPECT_EQ(p->page_point_list.size(), 3u);
    EXPECT_EQ(p->unlock_hero_text2->text(), "/19");
    EXPECT_EQ(p->PageIndex(), 0);

    // {page at the drag start, position at its end, page it snaps to}: the threshold is
    // sensitivity / max_page = 0.0667 of the range.
    struct Case {
        float start, end;
        int page;
    } cases[] = {{0.0f, 0.05f, 0}, {0.0f, 0.1f, 1}, {0.0f, 1.0f, 1}, {1.0f, 0.9f, 1}, {0.5f, 0.45f, 1},
                 {0.5f, 0.0f, 0},  {1.0f, 1.0f, 2}, {0.0f, 0.0f, 0}};
    // Both callbacks read the live scroll position, so it is set before each of them. From 1.0 to
    // 0.9 the distance 0.1 passes the threshold and page 2 turns to page 1; from 0.5 to 0.45 it
    // does not and page 1 stays. A drag across the full range from 0 still ends on page 1.
    for (const Case& c : cases) {
        p->scroll->SetHorizontalNormalizedPosition(c.start);
        p->OnBeginDrag();
        p->scroll->SetHorizontalNormalizedPosition(c.end);
        p->OnEndDrag();
        EXPECT_EQ(p->PageIndex(), c.page) << c.start << " -> " << c.end;
        // The longest slide in the table covers half the range, which takes 0.5 / (4 / 3) = 0.375
        // s.
        Frames(30);  // the snap moves 4/3 of the range per second at most
        EXPECT_NEAR(p->scroll->horizontalNormalizedPosition(), c.page / 2.0f, 0.002f) << c.start << " -> " << c.end;
    }
}

// Hero 3 is owned and sorts with 3 - 1000 = -997, ahead of the locked heroes at 1001 and up. The
// same card is then followed through a refused unlock, a successful one and a repeated call.
TEST_F(HeroScreensTest, OwnedHeroesComeFirstAndAHeroUnlocksFromItsFragments) {
    World(4);
    Roster().UnlockHero(3);
    Give(kDebris, 19);
    HeroPanel* p = Roster(true);
    EXPECT_EQ(p->item_list[0]->m_heroID, 3) << "owned first";
    EXPECT_EQ(p->unlock_hero_text->text(), "1");
    HeroItem* card = Card(p, 1);
    EXPECT_EQ(card->collect_num->text(), "19 / 20");
    EXPECT_FALSE(Shown(card->unlock_mask));
    EXPECT_TRUE(Shown(card->info_btn));
    card->OnUnlock();
    EXPECT_FALSE(Roster().IsHeroUnlock(1)) << "one fragment short";
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(kDebris), 19);

    // 19 + 3 = 22 fragments pass the need of 20, so the unlock replaces the details button, and 2
    // must be left after paying.
    Give(kDebris, 3);
    Frames(1);
    EXPECT_TRUE(Shown(card->unlock_mask));
    EXPECT_TRUE(Shown(card->unlock_eff));
    EXPECT_FALSE(Shown(card->info_btn));
    card->OnUnlock();
    EXPECT_TRUE(Roster().IsHeroUnlock(1));
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(kDebris), 2);
    Frames(1);
    EXPECT_EQ(p->unlock_hero_text->text(), "2");
    EXPECT_FALSE(Shown(card->unlock_mask));
    EXPECT_TRUE(Shown(card->info_btn));
    // The 2 fragments left would not pay for a hero anyway; what counts is that the call changes
    // nothing.
    card->OnUnlock();
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(kDebris), 2) << "an owned hero is not unlocked again";
}

// Two heroes die together so that one can be bought back while the other waits out its timer. At
// 120 s left the price is 12 diamonds, at 25 s it is 3.
TEST_F(HeroScreensTest, ADeadHeroCountsDownRevivesItselfOrEarlyForDiamonds) {
    PlayerData& pd = World(4);
    Roster().UnlockHero(1);
    Roster().UnlockHero(3);
    Roster().SetHeroHP(1, 0);  // 120 s to wait at star 1
    Roster().SetHeroHP(3, 0);
    HeroPanel* p = Roster(true);
    HeroItem* one = Card(p, 1);
    EXPECT_TRUE(Shown(one->revivalNode));
    EXPECT_FALSE(Shown(one->info_btn));
    EXPECT_EQ(one->revivalDiamond->text(), "12");
    EXPECT_EQ(one->revivalTime->text(), TextFormat::Format(ScreenKit::Text(155), 120));
    EXPECT_FALSE(one->revivalBtn->IsInteractable());
    EXPECT_FALSE(one->OnRevival()) << "no diamonds";
    EXPECT_TRUE(HeroDataManager::IsDead(*Roster().GetHero(1)));

    now += 95;  // 25 s left: 3 diamonds
    // The price is recalculated in the card's Update when the clock second has changed, so moving
    // the clock needs a frame to show.
    Frames(1);
    EXPECT_EQ(one->revivalDiamond->text(), "3");
    pd.AddDiamond(5);
    // The message sets the panel's bit for the revive buttons, and the frame after it runs the
    // check.
    MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    Frames(1);
    EXPECT_TRUE(one->revivalBtn->IsInteractable());
    // Counted before the press, so that the message sent by the test itself is not taken for the
    // one the purchase must cause.
    const int before = Count(MsgType::DiamondChange);
    one->revivalBtn->Press();
    EXPECT_EQ(pd.GetDiamond(), 2);
    EXPECT_EQ(Count(MsgType::DiamondChange), before + 1);
    EXPECT_FALSE(HeroDataManager::IsDead(*Roster().GetHero(1)));
    EXPECT_FALSE(Shown(one->revivalNode));
    EXPECT_TRUE(Shown(one->info_btn));

    // 95 + 26 = 121 s have passed, one more than the wait. The time left is clamped to 0 and the
    // balance of 2 diamonds must stay as it is.
    now += 26;  // hero 3's timer has run out: its card revives it for free
    Frames(1);
    EXPECT_FALSE(HeroDataManager::IsDead(*Roster().GetHero(3)));
    EXPECT_EQ(pd.GetDiamond(), 2);
}

TEST_F(HeroScreensTest, TheRedDotAtTheStarCapOnlyFollowsTheStarUpItems) {
    tables.Add("GameConfig", {1, 0, {}});
    // 120 growth levels reach past the cap of 100, so it is the star and not the end of the table
    // that stops the hero.
    World(2, 120);
    Roster().UnlockHero(1);
    Roster().GetHero(1)->level = 100;  // the cap of star 1
    HeroPanel* p = Roster(true);
    HeroItem* card = Card(p, 1);
    PlayerData::Instance().AddDiamond(1000);
    PlayerData::Instance().AddGold(1e9);
    // Red dots are checked only when bit 2 of checkFlag is set, and a gold message does that. The
    // item changes below refresh the star-up flag but do not run this check, so the message is
    // repeated each time.
    MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    Frames(1);
    EXPECT_FALSE(Shown(card->redDot)) << "rich, but at the cap and short of items";
    Give(kMain, 10);
    Give(kSub, 4);
    MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    Frames(1);
    EXPECT_FALSE(Shown(card->redDot)) << "one sub item short";
    Give(kSub, 1);
    MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    Frames(1);
    EXPECT_TRUE(Shown(card->redDot));
    Roster().UpStar(1);  // star 2 is the maximum
    // No growth row covers level 300, so the large balances cannot light the dot through a price,
    // and there is no star after 2.
    Roster().GetHero(1)->level = 300;
    Frames(1);
    EXPECT_FALSE(Shown(card->redDot));
}

// Walks one hero through the kinds of level-up in order: no gold, a long press, a single press,
// the switch to diamonds and the cap. The balances are chosen to run out exactly, so a wrong
// charge shows at once.
TEST_F(HeroScreensTest, LevelUpForGoldAndDiamondsHoldsToTheCapAndStopsThere) {
    PlayerData& pd = World(2, 120);
    Roster().UnlockHero(1);
    HeroInfoPanel* p = Details(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_lvMin->text(), "LV.1");
    EXPECT_EQ(p->m_lvMax->text(), "LV.100");
    EXPECT_EQ(p->m_upgradeLevelType(), HeroInfoPanel::UpgradeLevelType::Gold);
    EXPECT_FALSE(p->OnUp(HeroInfoPanel::UpgradeLevelType::Gold)) << "no gold";
    EXPECT_EQ(Roster().GetHero(1)->level, 1);

    // A hold: the click's level plus one every 0.05 s after 0.5 s, while the gold lasts.
    pd.AddGold(80.0);
    Frames(1);
    ASSERT_TRUE(p->buttons.goldBtn->IsInteractable());
    p->OnPointerDown();
    Frames(30);
    EXPECT_EQ(Roster().GetHero(1)->level, 2) << "the repeat started after 0.5 s";
    EXPECT_FALSE(p->LongPressRunning()) << "30 gold left: it stopped by itself";
    EXPECT_DOUBLE_EQ(pd.GetGold2(), 30.0);
    p->OnPointerUp();

    // 30 + 20 = 50, exactly one price: a balance equal to the cost must be enough.
    pd.AddGold(20.0);
    Frames(1);
    p->buttons.goldBtn->Press();
    EXPECT_EQ(Roster().GetHero(1)->level, 3);
    EXPECT_EQ(p->m_upgradeLevelType(), HeroInfoPanel::UpgradeLevelType::Diamond);
    EXPECT_FALSE(p->OnUp(HeroInfoPanel::UpgradeLevelType::Gold)) << "level 3 does not cost gold";
    EXPECT_FALSE(p->OnUp(HeroInfoPanel::UpgradeLevelType::Diamond)) << "no diamonds";
    pd.AddDiamond(3);
    EXPECT_TRUE(p->OnUp(HeroInfoPanel::UpgradeLevelType::Diamond));
    EXPECT_EQ(pd.GetDiamond(), 0);

    // At the cap: no buttons, the star tip, a request refused with key 145.
    Roster().GetHero(1)->level = 100;
    // The level was written straight into the record, which sends no message, so the panel has to
    // be redrawn by hand.
    p->Refresh3();
    EXPECT_EQ(p->m_upgradeLevelType(), HeroInfoPanel::UpgradeLevelType::None);
    EXPECT_FALSE(Shown(p->buttons.goldBtn));
    EXPECT_FALSE(Shown(p->buttons.diamondBtn));
    // A second star still exists, so the panel points to the star-up and does not call the hero
    // finished.
    EXPECT_TRUE(Shown(p->m_upgradeStarTip));
    EXPECT_FALSE(Shown(p->m_maxLevelTip));
    pd.AddGold(1000.0);
    EXPECT_FALSE(p->OnUp(HeroInfoPanel::UpgradeLevelType::Gold));
    EXPECT_EQ(Roster().GetHero(1)->level, 100);
    // The earlier gold was used up to 0, so an untouched 1000 proves that the refusal charged
    // nothing.
    EXPECT_DOUBLE_EQ(pd.GetGold2(), 1000.0);
    EXPECT_EQ(Toasted(145), 1);
}

// The growth table ends at level 5, long before the star's cap of 100. There is no next level to
// compare with, so the panel shows single values and the maximum tip, not the hint to star up.
TEST_F(HeroScreensTest, TheLastLevelShowsTheMaximumAndTheSingleValues) {
    World(2, 5);
    Roster().UnlockHero(1);
    Roster().GetHero(1)->level = 5;
    HeroInfoPanel* p = Details(1);
    EXPECT_TRUE(Shown(p->m_maxLevelTip));
    EXPECT_FALSE(Shown(p->m_upgradeStarTip));
    EXPECT_TRUE(Shown(p->m_attMaxNode));
    EXPECT_FALSE(Shown(p->m_attNode));
    EXPECT_FALSE(Shown(p->buttons.goldBtn));
}

TEST_F(HeroScreensTest, ALineGateShowsItsTextInPlaceOfTheButtons) {
    World(2, 5, 2);
    Roster().UnlockHero(1);
    PlayerData::Instance().AddGold(1000.0);
    HeroInfoPanel* p = Details(1);
    EXPECT_EQ(p->m_upgradeLevelType(), HeroInfoPanel::UpgradeLevelType::None);
    EXPECT_FALSE(Shown(p->buttons.goldBtn));
    EXPECT_TRUE(Shown(p->buttons.lineUnlockInfo));
    EXPECT_EQ(p->buttons.lineUnlockInfo->text(), TextFormat::Format(ScreenKit::Text(135), 2));
    EXPECT_FALSE(p->OnUp(HeroInfoPanel::UpgradeLevelType::Gold));
    EXPECT_EQ(Roster().GetHero(1)->level, 1);
}

// Adds the requirements one after another: first nothing is there, then the items without
// diamonds, then everything. Each refusal must leave what is already there untouched.
TEST_F(HeroScreensTest, StarUpSpendsItemsAndDiamondsOnlyWhenAllAreThere) {
    PlayerData& pd = World(2);
    Roster().UnlockHero(1);
    HeroInfoPanel* p = Details(1);
    // While the count falls short it has a colour of its own, apart from the need; once it is
    // reached, one colour covers both numbers.
    EXPECT_EQ(p->m_debrisNum->text(), "<color=#ff6914>0</color><color=#65e510>/10</color>");
    EXPECT_FALSE(p->OnUpStar());
    EXPECT_EQ(Toasted(144), 1);
    Give(kMain, 10);
    Give(kSub, 5);
    Frames(1);
    EXPECT_EQ(p->m_debrisNum->text(), "<color=#65e510>10/10</color>");
    EXPECT_EQ(p->m_itemNum->text(), "5/5");
    EXPECT_FALSE(p->m_upgradeBtn->IsInteractable()) << "4 diamonds needed";
    EXPECT_FALSE(p->OnUpStar());
    EXPECT_EQ(Roster().GetHero(1)->star, 1);
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(kMain), 10);
    // Exactly the 4 diamonds of the star record, so items and balance all end at 0.
    pd.AddDiamond(4);
    Frames(1);
    ASSERT_TRUE(p->m_upgradeBtn->IsInteractable());
    p->m_upgradeBtn->Press();
    EXPECT_EQ(Roster().GetHero(1)->star, 2);
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(kMain), 0);
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(kSub), 0);
    EXPECT_EQ(pd.GetDiamond(), 0);
    EXPECT_TRUE(Shown(p->m_starMaxTip));
    EXPECT_FALSE(p->OnUpStar()) << "star 2 is the maximum";
    EXPECT_EQ(Toasted(143), 1);
}

// A third of full health lies below the half at which the heal is offered. One diamond is refused
// without being taken, two are spent and fill the health completely.
TEST_F(HeroScreensTest, HealBelowHalfCostsTwoDiamondsAndADeadHeroHasNoHealthRow) {
    PlayerData& pd = World(4);
    Roster().UnlockHero(1);
    Roster().UnlockHero(3);
    const int full = GameDataHelp::Instance().GetHeroHp(1, 1, 1);
    Roster().SetHeroHP(1, full / 3);
    HeroInfoPanel* p = Details(1);
    EXPECT_TRUE(Shown(p->m_hpNode));
    EXPECT_TRUE(Shown(p->m_hpButton));
    EXPECT_EQ(p->m_hpCost->text(), "2");
    EXPECT_EQ(p->m_hpInfo->text(), TextFormat::Format("{0}/{1}", full / 3, full));
    pd.AddDiamond(1);
    Frames(1);
    EXPECT_FALSE(p->m_hpButton->IsInteractable());
    EXPECT_FALSE(p->OnGetWellBtn()) << "one diamond short";
    EXPECT_EQ(pd.GetDiamond(), 1);
    pd.AddDiamond(1);
    Frames(1);
    ASSERT_TRUE(p->m_hpButton->IsInteractable());
    p->m_hpButton->Press();
    EXPECT_EQ(pd.GetDiamond(), 0);
    EXPECT_EQ(Roster().GetHero(1)->hp, full);
    Frames(1);
    EXPECT_FALSE(Shown(p->m_hpButton));
    EXPECT_FALSE(p->OnGetWellBtn()) << "full health: nothing to heal";

    Roster().SetHeroHP(3, 0);
    // The arrows follow the owned-first order 1, 3, 2, 4, so a single step reaches the other owned
    // hero.
    p->OnNext();  // hero 1 -> hero 3 in the owned-first order
    ASSERT_EQ(p->m_heroID, 3);
    Frames(1);
    EXPECT_FALSE(Shown(p->m_hpNode));
}

// An unowned hero has no level or health row. After the unlock in the same open panel, 25 - 20 = 5
// fragments are left and the level row appears.
TEST_F(HeroScreensTest, AHeroNotOwnedShowsOnlyItsUnlockAndTheArrowsWrap) {
    World(3);
    Roster().UnlockHero(3);
    HeroInfoPanel* p = Details(2);
    EXPECT_FALSE(Shown(p->m_lvNode));
    EXPECT_FALSE(Shown(p->m_hpNode));
    EXPECT_FALSE(Shown(p->buttons.goldBtn));
    EXPECT_TRUE(Shown(p->m_unlockTip));
    EXPECT_FALSE(Shown(p->m_unlockBtn));
    EXPECT_EQ(p->m_lockDebrisInfo->text(), "0/20");
    EXPECT_FALSE(p->OnUnlock());
    Give(kDebris, 25);
    p->Refresh();
    EXPECT_TRUE(Shown(p->m_unlockBtn));
    p->m_unlockBtn->Press();
    EXPECT_TRUE(Roster().IsHeroUnlock(2));
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(kDebris), 5);
    EXPECT_TRUE(Shown(p->m_lvNode));

    // The order was taken at the first show: 3 (owned), then 1 and 2.
    p->m_heroID = 3;
    // Hero 3 is first in the order, so stepping back wraps to the last entry, 2, and stepping on
    // from there returns to 3. Hero 2 keeps its place although it is owned by now.
    p->OnPre();
    EXPECT_EQ(p->m_heroID, 2);
    p->OnNext();
    EXPECT_EQ(p->m_heroID, 3);
}

// Covers an empty picker, a limited hero not owned, then three choices on slot 0: filling it,
// replacing its hero and taking that hero off again. The button text tells the entries apart: key
// 1873 for a free hero, 1874 for the one on this slot, 1875 for one standing elsewhere.
TEST_F(HeroScreensTest, ThePickerPutsOnReplacesAndTakesOffAHero) {
    World(6);
    HeroChoosePanel* p = Picker(0, HeroType::Warrior);
    EXPECT_TRUE(Shown(p->no));
    EXPECT_TRUE(p->add_item_list.empty());
    EXPECT_TRUE(p->limited_item_list.empty()) << "the limited hero is an archer";
    p->Hide();
    p = Picker(1, HeroType::Archer);
    ASSERT_EQ(p->limited_item_list.size(), 1u);
    EXPECT_TRUE(Shown(p->limited_item_list[0]->notOwnedNode));
    p->Hide();

    for (int id : {1, 3, 5}) Roster().UnlockHero(id);
    // Hero 5 stands on slot 2, so in the picker for slot 0 it is listed but cannot be chosen.
    Roster().SetHeroUseList(2, 5);
    p = Picker(0, HeroType::Warrior);
    EXPECT_FALSE(Shown(p->no));
    EXPECT_EQ(p->add_item_list.size(), 3u) << "the warriors only";
    EXPECT_EQ(p->unlock_hero_text->text(), "3/6");
    HeroChooseItem* five = Entry(p->add_item_list, 5);
    EXPECT_EQ(five->btn_text->text(), ScreenKit::Text(1875));
    EXPECT_FALSE(five->btn->IsInteractable());
    EXPECT_FALSE(five->OnChoose()) << "a hero stands on one slot only";

    // Drops the messages recorded so far, so the counts cover this choice alone. Slot 0 is empty,
    // hence no unload message.
    heard.clear();
    Entry(p->add_item_list, 1)->btn->Press();
    ASSERT_EQ(heard.size() >= 1, true);
    EXPECT_EQ(Count(MsgType::UnLoadHero), 0);
    EXPECT_EQ(Count(MsgType::ChooseHero), 1);
    EXPECT_EQ(Roster().GetHeroUseList(0), 1);
    EXPECT_FALSE(UIManager::Instance().IsVisibleUI("HeroChoosePanel")) << "a choice closes the picker";

    heard.clear();
    p = Picker(0, HeroType::Warrior);
    Entry(p->add_item_list, 3)->OnChoose();
    std::vector<MsgType> order;
    for (const auto& h : heard)
        if (h.type == MsgType::UnLoadHero || h.type == MsgType::ChooseHero) order.push_back(h.type);
    // The old hero must be announced as leaving before the new one arrives, so a listener never
    // sees two on the slot.
    EXPECT_EQ(order, (std::vector<MsgType>{MsgType::UnLoadHero, MsgType::ChooseHero}));
    EXPECT_EQ(heard.front().type == MsgType::UnLoadHero ? heard.front().Int(0) : 1, 1);
    EXPECT_EQ(Roster().GetHeroUseList(0), 3);

    heard.clear();
    p = Picker(0, HeroType::Warrior);
    HeroChooseItem* three = Entry(p->add_item_list, 3);
    EXPECT_EQ(three->btn_text->text(), ScreenKit::Text(1874));
    // Choosing the hero already on the slot takes it off: only an unload is sent and the slot
    // reads 0, the value for empty.
    three->OnChoose();
    EXPECT_EQ(Count(MsgType::UnLoadHero), 1);
    EXPECT_EQ(Count(MsgType::ChooseHero), 0);
    EXPECT_EQ(Roster().GetHeroUseList(0), 0);
    EXPECT_TRUE(UIManager::Instance().IsVisibleUI("HeroChoosePanel")) << "taking off keeps the picker open";
    EXPECT_EQ(three->btn_text->text(), ScreenKit::Text(1873));
}

TEST_F(HeroScreensTest, APickerEntryOfAFallenHeroCountsDownAndFollowsTheDiamonds) {
    PlayerData& pd = World(2);
    Roster().UnlockHero(1);
    Roster().SetHeroHP(1, 0);
    HeroChoosePanel* p = Picker(0, HeroType::Warrior);
    HeroChooseItem* one = Entry(p->add_item_list, 1);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(Shown(one->deadNode));
    EXPECT_EQ(one->revivalTime->text(), "120" + ScreenKit::Text(1899));
    EXPECT_FALSE(one->revivalBtn->IsInteractable());
    EXPECT_FALSE(one->OnChoose()) << "a fallen hero cannot be put on";
    pd.AddDiamond(12);
    // No frame runs between this message and the check, so the entry has to react to the message
    // itself, unlike the roster cards, which wait for LateUpdate.
    MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    EXPECT_TRUE(one->revivalBtn->IsInteractable());
    // 12 diamonds are the price at 120 s left, so the balance ends at 0 and the entry offers the
    // hero as free again.
    one->revivalBtn->Press();
    EXPECT_EQ(pd.GetDiamond(), 0);
    EXPECT_TRUE(Shown(one->aliveNode));
    EXPECT_EQ(one->btn_text->text(), ScreenKit::Text(1873));
}

}  // namespace
