/*
 * Tests two battle panels against a real battle world. The PassPanel tests change the saved player
 * data, run frames or send messages, and read the boss button and hero slots. The HUDPanel tests
 * reuse that fixture and follow the health bars from spawn through injury and death to a change of
 * scene. Frames matter throughout: polled state shows only after an Update, message handlers act
 * at once.
 */
#include "screens/PassPanel.h"

#include <gtest/gtest.h>

#include "battle/BattleWorldTestSupport.h"
#include "engine/io/Templates.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/UIManager.h"
#include "screens/HUDPanel.h"
#include "screens/HeroSkillItem.h"
#include "screens/ScreenPanels.h"

namespace {

class PassPanelTest : public battleworld::BattleWorld {
protected:
    // Templates are registered and the canvas gets its UIManager before the panel is asked for.
    // The two frames let Update run, so the tests start from a judged boss button.
    PassPanel& Show() {
        engine::Screen::SetSize(1080, 1920);
        engine::Templates::Clear();
        ScreenPanels::Register();
        engine::UiFactory::CreateCanvas("Canvas")->gameObject().AddComponent<UIManager>();
        auto* p = UIManager::Instance().Show<PassPanel>(2, false, true, false);
        EXPECT_NE(p, nullptr);
        Frames(2);
        return *p;
    }
};

TEST_F(PassPanelTest, TheBossButtonWaitsForTheStoryTheCheckpointAndNoLiveBoss) {
    Open();
    PlayerData& pd = PlayerData::Instance();
    // Set before the panel shows, so that its first Refresh returns early and the button keeps the
    // unpressable state from OnEnable.
    pd.SetStory(0);
    PassPanel& p = Show();
    EXPECT_FALSE(p.isRunning) << "idle before the intro story";
    EXPECT_FALSE(p.bossBtn.Get()->IsInteractable());

    pd.SetStory(1);
    p.Refresh();
    Frames(1);
    EXPECT_TRUE(p.isRunning);
    EXPECT_EQ(p.level, 1);
    EXPECT_TRUE(p.bossBtn.Get()->IsInteractable());

    // Past the last challenge record there is nothing to start.
    pd.SetChallengeBossLevel(99);
    // A new challenge level alone is not noticed, since Update watches only checkpoint and boss
    // count; -1 forces the judgement.
    p.change = -1;
    Frames(1);
    EXPECT_FALSE(p.bossBtn.Get()->IsInteractable());
    pd.SetChallengeBossLevel(1);
    p.change = -1;
    Frames(1);
    EXPECT_TRUE(p.bossBtn.Get()->IsInteractable());

    ASSERT_NE(fc->CreateBoss(), nullptr);
    // No reset of change here: the new boss alters the boss count, and that must be enough.
    Frames(1);
    EXPECT_FALSE(p.bossBtn.Get()->IsInteractable()) << "a boss is alive";
}

TEST_F(PassPanelTest, HeroSlotsFollowTheCastleLevelAndRefreshOnARevivalWhileHidden) {
    // Slots 1-2 open at once, 3-4 at castle level 2, 5-6 at 3.
    tables.Clear("BattleFiledPosCfg");
    // Integer division pairs the slots: 1 and 2 give level 1, 3 and 4 give 2, 5 and 6 give 3. The
    // panel counts from 0, so locked(2) asks about record 3.
    for (int i = 1; i <= 6; ++i)
        tables.Add("BattleFiledPosCfg", {i, 1, {{"type", i <= 3 ? 1 : 2}, {"unlockLV", (i + 1) / 2}}});
    Open();
    PlayerData& pd = PlayerData::Instance();
    pd.SetStory(1);
    PassPanel& p = Show();
    ASSERT_EQ(p.skillItems.size(), 6u);
    auto locked = [&](int i) { return p.skillItems[static_cast<std::size_t>(i)].Get()->m_lockNode.Get()->activeSelf(); };
    auto pressable = [&](int i) { return p.skillItems[static_cast<std::size_t>(i)].Get()->m_btn.Get()->IsInteractable(); };
    EXPECT_FALSE(locked(0));
    EXPECT_TRUE(pressable(0));
    EXPECT_TRUE(p.skillItems[0].Get()->m_add.Get()->activeSelf()) << "an open slot without a hero shows the add sign";
    EXPECT_TRUE(locked(2));
    EXPECT_FALSE(pressable(2)) << "a locked slot cannot be clicked";
    EXPECT_FALSE(p.skillItems[2].Get()->m_unlockLv.Get()->text().empty());
    // Index 5 is record 6, set up above with type 2.
    EXPECT_EQ(p.skillItems[5].Get()->m_heroType, HeroType::Archer);

    // Hidden, the panel still hears the revive (after the scene's own) and re-reads the slots.
    UIManager::Instance().Hide("PassPanel");
    pd.SetBattlefieldLevel(3);
    // Delivered synchronously: no frame runs before the checks, so the slots show the handler's
    // work and change still holds its -1.
    MsgCenter::Instance().SendMsg(MsgType::Revive, {std::any(false)});
    EXPECT_FALSE(locked(2));
    EXPECT_FALSE(locked(5));
    EXPECT_EQ(p.change, -1);

    // The scene's revive showed the panel again; hidden, the other messages are not heard.
    UIManager::Instance().Hide("PassPanel");
    // At castle level 1 a redraw would lock index 2, which needs level 2; finding it still open
    // proves that the message was not heard.
    pd.SetBattlefieldLevel(1);
    MsgCenter::Instance().SendMsg(MsgType::BattlefieldUpgrade);
    EXPECT_FALSE(locked(2));
}

class HUDPanelTest : public PassPanelTest {
protected:
    void TearDown() override {
        // The source is static and captures a local of the test by reference, so it must be
        // dropped before anything later could call it.
        HUDPanel::visibleSource = nullptr;
        PassPanelTest::TearDown();
    }
    HUDPanel& ShowHud() {
        engine::Screen::SetSize(1080, 1920);
        engine::Templates::Clear();
        ScreenPanels::Register();
        engine::UiFactory::CreateCanvas("Canvas")->gameObject().AddComponent<UIManager>();
        auto* p = UIManager::Instance().Show<HUDPanel>(2, false, true, false);
        EXPECT_NE(p, nullptr);
        return *p;
    }
};

TEST_F(HUDPanelTest, MonsterBarsWaitForTheFirstHitTheBossHasTheOneBarAndTheFallenLoseTheirs) {
    Open();
    const GameScene* visible = scene;
    // Captured by reference, so assigning visible further down changes the scene the HUD sees
    // without a new source.
    HUDPanel::visibleSource = [&] { return visible; };
    HUDPanel& hud = ShowHud();
    fc->Play();
    ASSERT_TRUE(WaitFor([&] { return CountAlive() >= 3; }));
    Frames(1);
    std::vector<Monster*> monsters;
    for (const auto& ref : fc->Creatures())
        if (auto* m = dynamic_cast<Monster*>(ref.Get()); m && m->state == Creature::State::Alive) monsters.push_back(m);
    ASSERT_GE(monsters.size(), 3u);
    // Each living monster is already tracked although no bar is out; Find and BarCount answer
    // different questions.
    for (Monster* m : monsters) ASSERT_NE(hud.Find(m), nullptr);
    EXPECT_EQ(hud.BarCount(), 0) << "unhurt monsters show no bar";

    monsters[0]->OnInjured(5, 0);
    Frames(1);
    EXPECT_EQ(hud.BarCount(), 1);
    const HUDPanel::Info* hurt = hud.Find(monsters[0]);
    ASSERT_NE(hurt, nullptr);
    // The cast makes this a float division; with integers a hurt monster's share would come out as
    // 0.
    EXPECT_NEAR(hurt->slider.Get()->value(), static_cast<float>(monsters[0]->HP()) / monsters[0]->MaxHP(), 1e-6f);

    // Far more damage than a monster is expected to have health, so one hit brings it to 0.
    monsters[0]->OnInjured(1000000, 0);
    Frames(1);
    EXPECT_EQ(hud.Find(monsters[0]), nullptr) << "a creature at 0 loses its bar in the same frame";
    EXPECT_EQ(hud.BarCount(), 0);

    Monster* boss = fc->CreateBoss();
    ASSERT_NE(boss, nullptr);
    Frames(2);
    const HUDPanel::Info* b = hud.Find(boss);
    ASSERT_NE(b, nullptr);
    // The boss's entry points to the panel's own bossHp slider rather than to a separate bar.
    EXPECT_EQ(b->slider.Get(), hud.bossHp.Get());
    EXPECT_TRUE(hud.bossHp.Get()->gameObject().activeSelf()) << "the boss bar shows at once";

    // Another scene in view: every bar goes, the boss bar hides.
    visible = nullptr;
    // One frame has to drop the boss's entry although the boss itself was not killed.
    Frames(1);
    EXPECT_EQ(hud.Find(boss), nullptr);
    EXPECT_EQ(hud.BarCount(), 0);
    EXPECT_FALSE(hud.bossHp.Get()->gameObject().activeSelf());
}

}  // namespace
