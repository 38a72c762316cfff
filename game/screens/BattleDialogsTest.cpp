/*
 * Shows each dialog through the UI manager and presses it by calling its handlers. A bus observer
 * records the flag of every Revive message, and a replaced castle source counts lookups, which
 * stand for the advert buff since no main scene runs here. The cases cover one revive per death,
 * the advert button wired by the panel, the boss preview up to its end state, and the level gate
 * of the confirmation.
 */
#include "screens/BattleDialogs.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/bus/MsgCenter.h"
#include "meta/ADButton.h"
#include "screens/ScreensTestWorld.h"

namespace {

class BattleDialogsTest : public stest::PanelWorld {
protected:
    void SetUp() override {
        PanelWorld::SetUp();
        // Returning null makes the panel skip AddBuff, while the counter still proves that the
        // advert path got that far.
        ResurrectionPanel::castleSource = [this]() -> BaseObject* {
            ++castleLookups;
            return nullptr;
        };
    }
    // The save and the bus are fresh from Begin on.
    PlayerData& Open() {
        // Begin must come first: an observer registered before it would sit on the old bus.
        PlayerData& pd = Begin();
        MsgCenter::Instance().RegisterObserver(MsgType::Revive, listener);
        return pd;
    }
    void TearDown() override {
        MsgCenter::Instance().RemoveObserver(MsgType::Revive, listener);
        // The source is static and captures this, so it must not outlive the fixture.
        ResurrectionPanel::castleSource = {};
        PanelWorld::TearDown();
    }

    std::vector<bool> revives;
    int castleLookups = 0;
    int tag = 0;
    // The flag tells the two ways apart: false is the free revive, true the advert.
    EventListenerDelegate listener = EventListenerDelegate::Callable(&tag, &tag, [this](MsgType, const MsgArgs& args) {
        revives.push_back(MsgArg<bool>(args, 0));
    });
};

TEST_F(BattleDialogsTest, ReviveIsSentOnceAndOnlyWhileTheCastleIsDead) {
    struct Case {
        const char* name;
        void (*press)(ResurrectionPanel&);
        std::vector<bool> sent;
        int buffLookups;
    };
    // Expected for each press: the flags sent and the number of castle lookups. A failed advert
    // sends nothing and looks up nothing.
    const Case cases[] = {
        {"free", [](ResurrectionPanel& p) { p.OnReviveBtn(); }, {false}, 0},
        {"advert", [](ResurrectionPanel& p) { p.OnADComplate(true); }, {true}, 1},
        {"advert failed", [](ResurrectionPanel& p) { p.OnADComplate(false); }, {}, 0},
    };
    PlayerData& pd = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        revives.clear();
        castleLookups = 0;
        pd.SetPlayerDead(true);
        auto* p = UIManager::Instance().Show<ResurrectionPanel>(4, true, true, true);
        ASSERT_NE(p, nullptr);
        Frames(1);
        c.press(*p);
        EXPECT_EQ(revives, c.sent);
        EXPECT_EQ(castleLookups, c.buffLookups);
        EXPECT_EQ(p->gameObject().activeSelf(), c.sent.empty()) << "a failed advert keeps the panel";
        // After a failed advert the panel is still open, with no revive to repeat.
        if (c.sent.empty()) continue;
        // The main scene is not running here, so mark the revive as done the way it would.
        pd.SetPlayerDead(false);
        // A second press, or an advert reporting late, must neither revive nor charge again.
        p->OnReviveBtn();
        p->OnADComplate(true);
        EXPECT_EQ(revives, c.sent);
        EXPECT_EQ(castleLookups, c.buffLookups);
    }
}

TEST_F(BattleDialogsTest, TheAdvertButtonOfTheTemplateRevives) {
    PlayerData& pd = Open();
    pd.SetPlayerDead(true);
    auto* p = UIManager::Instance().Show<ResurrectionPanel>(4, true, true, true);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->AdButton.Get(), nullptr);
    // Goes through the onPlayed hook that OnShow set, instead of calling OnADComplate directly.
    p->AdButton.Get()->Callback(true);
    EXPECT_EQ(revives, std::vector<bool>{true});
    EXPECT_FALSE(p->gameObject().activeSelf());
}

TEST_F(BattleDialogsTest, BossPreviewScalesTheBossShowsTheChestAndRefusesPastTheLastRecord) {
    tables.Add("MonsterCfg", {1, 1, {{"baseHP", 3}, {"baseAtk", 2}}});
    tables.Add("ChallengeBossCfg", {1, 1, {{"name", std::string("901")}, {"bossID", 1}, {"bossDropID", 3}, {"level", 1}}});
    tables.Add("ChallengeBossCfg", {2, 1, {{"name", std::string("902")}, {"bossID", 1}, {"bossDropID", 2}, {"level", 5}}});
    Item(1, ItemType::Diamond);
    Item(2, ItemType::Gold);  // not a chest: no drop icons
    // Two pairs: three of item 1 and one of item 4, itself a chest.
    Item(3, ItemType::Chest, 1, {1, 3, 4, 1});
    Item(4, ItemType::Chest, 1, {1, 1});
    PlayerData& pd = Begin();

    pd.SetChallengeBossLevel(1);
    auto* p = UIManager::Instance().Show<BossInfoPanel>(4, true, true, true);
    ASSERT_NE(p, nullptr);
    Frames(1);
    ASSERT_NE(p->cfg, nullptr);
    EXPECT_EQ(p->hp.Get()->text(), "30");   // ceil(10 x 3 x 1 x 1)
    EXPECT_EQ(p->atk.Get()->text(), "5");   // ceil(2 x 2 x 1 + 1)
    EXPECT_EQ(p->IconCount(), 2) << "the inner chest counts as one icon";
    EXPECT_TRUE(p->challengeBtn.Get()->gameObject().activeSelf());
    p->Hide();
    EXPECT_EQ(p->IconCount(), 0);

    pd.SetChallengeBossLevel(2);
    p = UIManager::Instance().Show<BossInfoPanel>(4, true, true, true);
    // The monster is the one from before, so the rise from 30 to 120 comes from the higher
    // challenge level.
    EXPECT_EQ(p->hp.Get()->text(), "120");
    EXPECT_EQ(p->IconCount(), 0);

    // Every boss beaten: a finished state and no challenge.
    pd.SetChallengeBossLevel(3);
    // The record is read in OnShow, so the new level counts only after a hide and another show.
    p->Hide();
    p = UIManager::Instance().Show<BossInfoPanel>(4, true, true, true);
    EXPECT_EQ(p->cfg, nullptr);
    EXPECT_EQ(p->hp.Get()->text(), "");
    EXPECT_FALSE(p->challengeBtn.Get()->gameObject().activeSelf());
    p->OnChallengeBoss();
    EXPECT_TRUE(p->gameObject().activeSelf()) << "nothing to start";
}

TEST_F(BattleDialogsTest, ConfirmShowsTheLockedViewBelowTheThreshold) {
    PlayerData& pd = Begin();
    // One level on either side of the threshold; the comparison is strict, so 60 itself is open.
    for (auto [level, locked] : {std::pair{59, true}, std::pair{60, false}}) {
        pd.SetBattlefieldLevel(level);
        auto* p = UIManager::Instance().Show<ConfirmPanel>(10, false, true, true);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Locked(), locked) << level;
        EXPECT_EQ(p->lockTrans.Get()->activeSelf(), locked);
        EXPECT_EQ(p->unlockTrans.Get()->activeSelf(), !locked);
        p->Hide();
    }
}

}  // namespace
