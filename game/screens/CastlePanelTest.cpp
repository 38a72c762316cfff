// The castle screen: level-up by each cost kind, refusal of stale presses, the stage bar and
// the locked castle skill.
#include "screens/CastlePanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/text/TextFormat.h"
#include "meta/ADButton.h"
#include "screens/ScreenKit.h"
#include "screens/ScreensTestWorld.h"

namespace {

// Fixture shared by the castle panel tests. Open fills the config tables, starts the player data
// with empty balances and shows the panel, so a test adds extra rows of its own before calling
// Open and adds currency after it.
class CastlePanelTest : public stest::PanelWorld {
protected:
    // Four levels in two stages (A A A | B): level 1 costs gold, 2 diamonds, 3 an advert, 4 is the last.
    CastlePanel* Open(int skillUnlockLv = 3, bool secondScene = false) {
        // The run of equal names forms the stage: levels 1 to 3 share A, and the bar for that
        // stage runs from level 1 up to level 4, where B begins.
        const char* res[] = {"A", "A", "A", "B"};
        // Each level below the last has exactly one non-zero cost, so a successful level-up can
        // only have come from the kind under test. A zero cost means that kind is not offered, not
        // that it is free.
        for (int lv = 1; lv <= 4; ++lv)
            tables.Add("BattlefieldCfg", {lv, 1, {{"lv", lv}, {"hp", 100 * lv}, {"res", std::string(res[lv - 1])},
                                                  {"upgradeGold", lv == 1 ? 100.0 : 0.0},
                                                  {"upgradeDiamod", lv == 2 ? 5 : 0},
                                                  {"upgradeAd", lv == 3 ? 1 : 0}}});
        // Slot i opens at castle level i, so at level 1 only the first of the six is open.
        for (int i = 1; i <= 6; ++i) tables.Add("BattleFiledPosCfg", {i, 1, {{"unlockLV", i}, {"type", 1}}});
        tables.Add("SkillConfig", {1, 1, {{"icon", std::string("UI/skill_1")}}});
        // Two rows make level 2 the skill's maximum. Both carry the 30 gold cost, so a refusal at
        // level 2 cannot be put down to a missing cost.
        for (int lv = 1; lv <= 2; ++lv)
            tables.Add("BattlefieldSkillConfig", {lv, 1, {{"type", 1}, {"unlockLV", skillUnlockLv}, {"skillID", 1},
                                                          {"info", std::string("7")}, {"upgradeGold", 30.0}}});
        PlayerData& pd = Begin();
        // Adding the negated balance brings it to exactly zero, which lets the tests compare
        // balances after a charge as exact numbers.
        pd.AddGold(-pd.GetGold2());  // a fresh save starts with some of both
        pd.AddDiamond(-pd.GetDiamond());
        // The flag has to be set before Show, because the first show picks the opening tab and
        // decides whether tower entries are made.
        if (secondScene) pd.SetSecondSceneStart(true);
        auto* p = UIManager::Instance().Show<CastlePanel>(4, true, true, true);
        Frames(1);
        return p;
    }
    // Reads the saved level rather than a label, so a refused press is checked against the player
    // data itself.
    static int Level() { return PlayerData::Instance().GetBattlefieldLevel(); }
    // The advert block (the advert button with its no-advert companion).
    static bool AdShown(CastlePanel* p) { return p->buttons.adBtn->transform().parent()->gameObject().activeSelf(); }
};

TEST_F(CastlePanelTest, EachCostKindRaisesTheCastleOnlyWhenItCanBePaid) {
    CastlePanel* p = Open();
    PlayerData& pd = PlayerData::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_lvMin->text(), "LV:1");
    // The upper label is the first level of the next stage, 4, not the last level of this one, 3.
    EXPECT_EQ(p->m_lvMax->text(), "LV:4");
    EXPECT_FLOAT_EQ(p->m_lvSlider->value(), 0.0f);
    EXPECT_EQ(p->m_hpNext->text(), "200");
    EXPECT_FALSE(AdShown(p)) << "level 1 has no advert cost";

    // Too little gold: the button stays off and a stale press is refused without charge.
    pd.AddGold(60.0);
    // The buttons follow the balance once per frame, so a frame must pass after a change before
    // IsInteractable is read. OnUp checks the balance itself and needs no frame.
    Frames(1);
    EXPECT_FALSE(p->buttons.goldBtn->IsInteractable());
    EXPECT_FALSE(p->OnUp(UpgradeButtonSet::Kind::Gold));
    EXPECT_EQ(Level(), 1);
    EXPECT_DOUBLE_EQ(pd.GetGold2(), 60.0);
    EXPECT_FALSE(p->OnUp(UpgradeButtonSet::Kind::AD)) << "level 1 has no advert cost";
    pd.AddGold(60.0);
    Frames(1);
    ASSERT_TRUE(p->buttons.goldBtn->IsInteractable());
    // The balance is 60 + 60 = 120 here, and the cost of 100 leaves 20.
    p->buttons.goldBtn->Press();
    EXPECT_EQ(Level(), 2);
    EXPECT_DOUBLE_EQ(pd.GetGold2(), 20.0);
    // One of the three steps from level 1 to level 4 is done: (2 - 1) / (4 - 1) = 1/3.
    EXPECT_NEAR(p->m_lvSlider->value(), 1.0f / 3.0f, 1e-5);

    // Diamonds: refused at 0, paid once there are enough.
    EXPECT_FALSE(p->OnUp(UpgradeButtonSet::Kind::Diamond));
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(pd.GetDiamond(), 0);
    pd.AddDiamond(7);
    Frames(1);
    ASSERT_TRUE(p->buttons.diamondBtn->IsInteractable());
    p->buttons.diamondBtn->Press();
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(pd.GetDiamond(), 2);

    // Advert: a failed video gives nothing, a watched one the level at no cost.
    ASSERT_TRUE(AdShown(p));
    // The callback is invoked by hand below in place of a real video, so it must be set first.
    ASSERT_TRUE(p->buttons.adBtn->onPlayed);
    p->buttons.adBtn->onPlayed(false);
    EXPECT_EQ(Level(), 3);
    p->buttons.adBtn->onPlayed(true);
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(pd.GetDiamond(), 2);

    // The last level: the maximum text, no buttons, no next hit points, a full bar.
    EXPECT_EQ(p->buttons.lineUnlockInfo->text(), ScreenKit::Text(143));
    EXPECT_FALSE(AdShown(p));
    EXPECT_FALSE(p->m_hpNextNode->activeSelf());
    EXPECT_FLOAT_EQ(p->m_lvSlider->value(), 1.0f);
    // A late advert result or a stale press past the last level saves nothing.
    p->OnAdUpgradeBtn(true);
    pd.AddGold(1000.0);
    p->OnGoldUpgradeBtn();
    EXPECT_EQ(Level(), 4);
    // The 20 gold left from the first level-up plus the 1000 just added, with nothing charged.
    EXPECT_DOUBLE_EQ(pd.GetGold2(), 1020.0);
}

TEST_F(CastlePanelTest, LockedSkillShowsItsKeyTextsAndSlotsTheirLevels) {
    CastlePanel* p = Open(3);
    ASSERT_EQ(p->skills.size(), 1u);
    CastlePanelSkillItem* s = p->skills[0].Get();
    EXPECT_TRUE(s->m_lockNode->activeSelf());
    EXPECT_FALSE(s->m_unlockNode->activeSelf());
    // The castle is at level 1 and the skill needs 3, so the lock text is filled with the required
    // level.
    EXPECT_EQ(s->m_lockInfo->text(), TextFormat::Format(ScreenKit::Text(136), 3));
    // The info column holds "7" as a text key, and the label shows the text looked up under it.
    EXPECT_EQ(s->m_skillInfo->text(), ScreenKit::Text(7));
    EXPECT_FALSE(s->OnUp(UpgradeButtonSet::Kind::Gold)) << "a locked skill offers nothing";
    EXPECT_EQ(p->m_heroNum->text(), "0/6");
    EXPECT_TRUE(p->heroItems[0]->m_unlockNode->activeSelf());
    EXPECT_TRUE(p->heroItems[1]->m_lockNode->activeSelf());
    EXPECT_EQ(p->heroItems[1]->m_unlockLv->text(), "LV.2");
}

TEST_F(CastlePanelTest, UnlockedSkillLevelsForGoldAndStopsAtItsMaximum) {
    CastlePanel* p = Open(1);
    PlayerData& pd = PlayerData::Instance();
    CastlePanelSkillItem* s = p->skills[0].Get();
    EXPECT_TRUE(s->m_unlockNode->activeSelf());
    // Showing the panel with the requirement met is enough for the unlock to be in the player
    // data; no press is needed.
    EXPECT_EQ(pd.GetBattlefieldSkillUnlock(1), 1);
    EXPECT_FALSE(s->OnUp(UpgradeButtonSet::Kind::Gold)) << "no gold";
    pd.AddGold(100.0);
    Frames(1);
    ASSERT_TRUE(s->buttons.goldBtn->IsInteractable());
    s->buttons.goldBtn->Press();
    EXPECT_EQ(pd.GetBattlefieldSkillLevel(1), 2);
    EXPECT_DOUBLE_EQ(pd.GetGold2(), 70.0);
    // The remaining 70 gold would cover another 30, so only the maximum can cause this refusal.
    EXPECT_FALSE(s->OnUp(UpgradeButtonSet::Kind::Gold)) << "level 2 is the maximum";
    EXPECT_EQ(pd.GetBattlefieldSkillLevel(1), 2);
    EXPECT_DOUBLE_EQ(pd.GetGold2(), 70.0);
}

TEST_F(CastlePanelTest, TowersAppearWithTheSecondSceneOnTheirTabAndLevelOnlyWhenPaid) {
    for (int lv = 1; lv <= 2; ++lv)
        tables.Add("TurretSkillConfig", {lv, 1, {{"type", 1}, {"unlockLV", 1}, {"skillID", 1}, {"upgradeGold", 40.0}}});
    CastlePanel* p = Open();
    PlayerData& pd = PlayerData::Instance();
    EXPECT_TRUE(p->towers.empty()) << "no towers before the second scene";
    // The panel is hidden and shown again because the tower entries are made on a show that finds
    // the second scene started.
    p->Hide();
    pd.SetSecondSceneStart(true);
    p = UIManager::Instance().Show<CastlePanel>(4, true, true, true);
    Frames(1);
    ASSERT_EQ(p->towers.size(), 1u);
    EXPECT_EQ(p->m_page, 1) << "the tab chosen at the first show stays";
    p->OnSwapTowerBtn();
    EXPECT_EQ(p->m_page, 2);
    CastlePanelTowerItem* t = p->towers[0].Get();
    EXPECT_TRUE(t->gameObject().activeSelf());
    EXPECT_FALSE(p->skills[0]->gameObject().activeSelf());
    EXPECT_EQ(pd.GetBattlefieldTowerUnlock(1), 1);
    EXPECT_FALSE(t->OnUp(UpgradeButtonSet::Kind::Gold)) << "no gold";
    EXPECT_EQ(pd.GetBattlefieldTowerLevel(1), 1);
    pd.AddGold(50.0);
    Frames(1);
    ASSERT_TRUE(t->buttons.goldBtn->IsInteractable());
    t->buttons.goldBtn->Press();
    EXPECT_EQ(pd.GetBattlefieldTowerLevel(1), 2);
    // 50 gold less the tower's cost of 40.
    EXPECT_DOUBLE_EQ(pd.GetGold2(), 10.0);
    pd.AddGold(100.0);
    // 10 + 100 = 110 gold covers the cost of 40, which leaves the maximum as the only reason to
    // refuse.
    EXPECT_FALSE(t->OnUp(UpgradeButtonSet::Kind::Gold)) << "level 2 is the maximum";
    EXPECT_EQ(pd.GetBattlefieldTowerLevel(1), 2);
    EXPECT_DOUBLE_EQ(pd.GetGold2(), 110.0);
}

TEST_F(CastlePanelTest, AFirstShowAfterTheSecondSceneOpensOnTheTowers) {
    tables.Add("TurretSkillConfig", {1, 1, {{"type", 1}, {"unlockLV", 1}, {"skillID", 1}}});
    CastlePanel* p = Open(3, true);
    EXPECT_EQ(p->m_page, 2);
    ASSERT_EQ(p->towers.size(), 1u);
    EXPECT_TRUE(p->towers[0]->gameObject().activeSelf());
    // Choosing the skill tab by hand must outlast the hide and show below, although the second
    // scene has started and a first show would open on the towers.
    p->OnSwapSkillBtn();
    p->Hide();
    p = UIManager::Instance().Show<CastlePanel>(4, true, true, true);
    EXPECT_EQ(p->m_page, 1) << "a tab chosen earlier stays";
    EXPECT_EQ(p->towers.size(), 1u) << "built once";
}

TEST_F(CastlePanelTest, TheTowerTabIsATipBeforeTheSecondScene) {
    CastlePanel* p = Open();
    // Without the second scene the press leaves the page at 1 and the skill entries visible.
    p->OnSwapTowerBtn();
    EXPECT_EQ(p->m_page, 1);
    EXPECT_TRUE(p->skills[0]->gameObject().activeSelf());
}

}  // namespace
