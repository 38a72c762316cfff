/*
 * Drives the home screen by sending it messages and stepping frames, then checks its widgets, the
 * player's save, the messages heard and the log. Each fixture test calls Start() for the player
 * data before Show(), which creates the canvas and panel manager and opens the panel. The level
 * table, the static pass counter and the tutorial hook are shared state, so they are set up or
 * reset around every test. The countdown text is a static function and is tested without a world.
 */
#include "screens/HomePanel.h"

#include <gtest/gtest.h>

#include "engine/Modules.h"
#include "engine/base/Vector3.h"
#include "engine/io/Templates.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiFactory.h"
#include "framework/log/LogCapture.h"
#include "framework/ui/FrameworkPanels.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "player/PlayerTestWorld.h"
#include "player/TaskType.h"
#include "screens/HomePanels.h"

namespace {

class HomePanelTest : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        ptest::PlayerWorld::SetUp();
        engine::InstallModules();
        engine::Screen::SetSize(540, 960);
        FrameworkPanels::Register();
        HomePanels::Register();
        // Levels 1 to 4 need 100, 200, 300 and 400 experience. Level 5 has no record, which makes
        // it the top level.
        for (int lv = 1; lv <= 4; ++lv) tables.Add("LevelConfig", {lv, 1, {{"exp", 100 * lv}, {"awardGold", 0.0}}});
        // The counter is static and outlives the panel, so passes counted by one test would
        // otherwise bring the chest too early in the next.
        HomePanel::passTimes = 0;
    }
    void TearDown() override {
        // The chest test installs a lambda that refers to a local variable; it must be gone before
        // anything asks again.
        UIManager::guideRunning = {};
        ptest::PlayerWorld::TearDown();
    }
    // UIManager::Instance() needs the component on the canvas, so that is added first. The extra
    // frame lets the panel update once before a test looks at it.
    HomePanel& Show() {
        engine::UiFactory::CreateCanvas("Canvas")->gameObject().AddComponent<UIManager>();
        HomePanel* p = UIManager::Instance().Show<HomePanel>(3, false, true, false);
        EXPECT_NE(p, nullptr);
        Frames(1);
        return *p;
    }
};

TEST_F(HomePanelTest, ExperienceForThreeLevelsRaisesOneLevelAFrame) {
    PlayerData& pd = Start();
    HomePanel& home = Show();
    ASSERT_EQ(pd.GetPlayerLevel(), 1);
    // 100 + 200 + 300 to reach level 4, and 50 over.
    pd.AddPlayerExp(650, false);
    MsgCenter::Instance().SendMsg(MsgType::ExpChange);
    // Cleared after the send, so the counts below hold only what the level-ups themselves cause.
    heard.clear();
    for (int frame = 1; frame <= 3; ++frame) {
        Frames(1);
        EXPECT_EQ(pd.GetPlayerLevel(), 1 + frame) << frame;
        EXPECT_EQ(Count(MsgType::PlayerUpgrade), frame);
    }
    // Further frames change nothing: the 50 left over is below the 400 that level 4 asks for.
    Frames(3);
    EXPECT_EQ(pd.GetPlayerLevel(), 4);
    EXPECT_EQ(pd.GetPlayerExp(), 50);
    EXPECT_EQ(Count(MsgType::TaskEvent), 6);  // two task events a level
    EXPECT_EQ(home.exp_text.Get()->text(), "50 / 400");

    // At the top level (no record for level 5) the bar hides and the panel stops following.
    pd.AddPlayerExp(400, false);
    // 50 + 400 pays exactly the 400 of level 4, so 50 is left again at level 5.
    MsgCenter::Instance().SendMsg(MsgType::ExpChange);
    Frames(2);
    EXPECT_EQ(pd.GetPlayerLevel(), 5);
    Frames(1);
    EXPECT_FALSE(home.exp.Get()->gameObject().activeSelf());
    pd.AddPlayerExp(10, false);
    MsgCenter::Instance().SendMsg(MsgType::ExpChange);
    Frames(1);
    EXPECT_EQ(pd.GetPlayerExp(), 60);  // kept in the save
    // The text keeps the 50 from before the bar was hidden, although the save has moved on to 60;
    // -1 stands where the needed amount would be.
    EXPECT_EQ(home.exp_text.Get()->text(), "50 / -1");
}

TEST_F(HomePanelTest, AnExperienceBallCreditsItsExperienceOnArrivalAlsoWhenThePanelIsHidden) {
    PlayerData& pd = Start();
    HomePanel& home = Show();
    const int before = pd.GetPlayerExp();
    // The 40 is the experience the ball carries. Hiding the panel straight afterwards shows that
    // the credit does not depend on it being visible.
    MsgCenter::Instance().SendMsg(MsgType::MonsterDead, {engine::Vector3{100.0f, 200.0f, 0.0f}, 40, 0, -1, 0, false, false});
    UIManager::Instance().Hide(&home);
    Frames(42);  // 1.4 s: still on its way
    EXPECT_EQ(pd.GetPlayerExp(), before);
    // At 30 frames a second this makes 48 frames, 1.6 s, so the arrival lies between 1.4 s and 1.6
    // s.
    Frames(6);
    EXPECT_EQ(pd.GetPlayerExp(), before + 40);
}

TEST_F(HomePanelTest, GatedButtonsToastBelowTheirLevelAndMissingPanelsOpenNothingButSaySo) {
    PlayerData& pd = Start();
    HomePanel& home = Show();
    struct Case {
        void (HomePanel::*op)();
        int highest;
        const char* toast;  // text key shown, or null
        const char* panel;
    } cases[] = {
        // The highest level only rises: in that order.
        {&HomePanel::OnTurntable, 14, "#146", "TurntablePanel"}, {&HomePanel::OnTurntable, 15, nullptr, "TurntablePanel"},
        {&HomePanel::OnReborn, 19, "#147", "RebornPanel"},       {&HomePanel::OnDungeon, 19, "#148", "DungeonMenuPanel"},
        {&HomePanel::OnReborn, 20, nullptr, "RebornPanel"},      {&HomePanel::OnDungeon, 20, nullptr, "DungeonMenuPanel"},
    };
    // The toast's tips showing that text.
    auto toasts = [](const char* text) {
        // Counts matching labels instead of testing for one, since a tip from an earlier case may
        // still be showing; callers compare with the count taken before.
        int n = 0;
        if (Toast* t = Toast::Shown())
            for (engine::Text* label : t->GetComponentsInChildren<engine::Text>(false)) n += label->text() == text;
        return n;
    };
    for (const Case& c : cases) {
        pd.SetPlayerLevel(c.highest);
        // A new capture for each case keeps the log lines of one case out of the next.
        LogCapture log;
        const int before = c.toast ? toasts(c.toast) : 0;
        (home.*c.op)();
        if (c.toast) {
            EXPECT_EQ(toasts(c.toast), before + 1) << c.panel << " " << c.highest;
        }
        bool said = false;
        for (const auto& l : log.lines) said |= l.find(std::string("面板尚未开放：") + c.panel) != std::string::npos;
        // Checks both directions: below the gate there is a toast and no log line, at the gate
        // there is the log line that the panel is not open yet.
        EXPECT_EQ(said, c.toast == nullptr) << c.panel << " " << c.highest;
        EXPECT_EQ(UIManager::Instance().FindUI(c.panel), nullptr);
    }
    // The double-output panel exists and opens.
    home.OnDoublePanel();
    EXPECT_TRUE(UIManager::Instance().IsVisibleUI("DoublePanel"));
}

TEST_F(HomePanelTest, ThePassChestComesOnTheFifthPassOnceADayAndNotDuringTheTutorial) {
    PlayerData& pd = Start();
    HomePanel& home = Show();
    bool guide = true;
    // Captures by reference, so setting guide to false below ends the tutorial without installing
    // another function.
    UIManager::guideRunning = [&] { return guide; };
    // Six passes would be enough for a chest; during the tutorial they are not even counted.
    for (int i = 0; i < 6; ++i) MsgCenter::Instance().SendMsg(MsgType::PassLevel);
    EXPECT_EQ(HomePanel::passTimes, 0);
    guide = false;
    for (int i = 0; i < 4; ++i) MsgCenter::Instance().SendMsg(MsgType::PassLevel);
    EXPECT_EQ(pd.GetPassChestTime(), 0);
    EXPECT_FALSE(home.chestBtn.Get()->gameObject().activeSelf());
    MsgCenter::Instance().SendMsg(MsgType::PassLevel);
    EXPECT_GT(pd.GetPassChestTime(), 0);
    // The save holds the moment the chest was earned and the panel adds its wait of 60, giving the
    // time the countdown runs to.
    EXPECT_EQ(home.passChestGetTime, pd.GetPassChestTime() + home.waitForTime);
    EXPECT_TRUE(home.chestBtn.Get()->gameObject().activeSelf());
    // Claimed (-1): no second chest the same day.
    pd.SetPassChestTime(-1);
    MsgCenter::Instance().SendMsg(MsgType::PassLevel);
    EXPECT_EQ(pd.GetPassChestTime(), -1);
}

// Covers both sides of each limit: 3600 still reads as 60 minutes and only 3601 shows hours, 60 is
// plain seconds while 61 shows minutes, and zero or less gives the ready text.
TEST(HomePanelText, TheChestCountdownDropsUnitsAsItRunsDown) {
    struct Case {
        int remain;
        const char* text;
    } cases[] = {{3601, "01:00:01"}, {3600, "60:00#1899"}, {61, "01:01#1899"}, {60, "60#1899"}, {1, "01#1899"}, {0, "#193"}, {-5, "#193"}};
    for (const Case& c : cases) EXPECT_EQ(HomePanel::ChestTimeText(c.remain), c.text) << c.remain;
}

TEST_F(HomePanelTest, TheCastleBarFlashesStrictlyBelowAFifth) {
    Start();
    HomePanel& home = Show();
    engine::Image* fill = home.hp_color_img.Get();
    ASSERT_NE(fill, nullptr);
    const engine::Color origin = home.hp_color_origin;
    // 20 of 100 is exactly a fifth and must not flash; 19 is the first value that does.
    MsgCenter::Instance().SendMsg(MsgType::HpChange, {20, 100});
    EXPECT_FALSE(home.IsFlashing());
    EXPECT_EQ(home.hpInfo.Get()->text(), "20/100");
    MsgCenter::Instance().SendMsg(MsgType::HpChange, {19, 100});
    EXPECT_TRUE(home.IsFlashing());
    Frames(7);  // just over 0.2 s
    EXPECT_TRUE(fill->color() == home.hp_color_change);
    Frames(7);
    EXPECT_TRUE(fill->color() == origin);
    // Brings the bar to the warning colour again, so the next check proves that recovering to 80
    // restores the normal colour and does not merely find it there.
    Frames(7);
    MsgCenter::Instance().SendMsg(MsgType::HpChange, {80, 100});
    EXPECT_FALSE(home.IsFlashing());
    EXPECT_TRUE(fill->color() == origin);
    MsgCenter::Instance().SendMsg(MsgType::HpChange, {0, 100});
    EXPECT_TRUE(home.reviveMask.Get()->activeSelf());
}

}  // namespace
