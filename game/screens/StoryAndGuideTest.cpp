// Feature unlocks, the new-feature pop-up, the guide panel and its tasks, and the intro story's
// close, on the panel world (tables in code, a fresh save, the panel manager).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "framework/bt/BehaviorTree.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/LogCapture.h"
#include "player/ButtonUnlockManager.h"
#include "player/GuideManager.h"
#include "screens/GuidePanel.h"
#include "screens/GuideTasks.h"
#include "screens/Newpanel.h"
#include "screens/ScreensTestWorld.h"
#include "screens/StoryPanel.h"
#include "screens/StoryPanels.h"

namespace {

using bt::TaskStatus;

// Extends the panel world with the story, guide and new-feature templates, and resets the
// process-wide state these tests touch: the unlock cache, the tree globals and
// UIManager::guideRunning. Without that reset one test's unlocks or running guide would leak into
// the next.
class StoryAndGuideTest : public stest::PanelWorld {
protected:
    void SetUp() override {
        PanelWorld::SetUp();
        // Has to follow the base SetUp, which clears all templates; registered earlier, these
        // would be wiped again.
        StoryPanels::Register();
        ButtonUnlockCondition::cache.clear();
        bt::Globals().Clear();
        // The guide panel's builder only defines globals that are not there yet, so the values
        // seeded here win over the ones in its data.
        bt::SetGlobal(GuideManager::kRunning, false);
        bt::SetGlobal(GuideManager::kCurrent, std::int32_t{0});
    }
    void TearDown() override {
        // An empty path means ShippedAssets was not called, so there is no root to restore.
        if (!previousRoot.empty()) engine::Resources::SetRoot(previousRoot);
        ButtonUnlockCondition::cache.clear();
        // StoryPanels::Register pointed this at GuideManager::Running; emptying it keeps the hook
        // out of tests that do not register the story panels.
        UIManager::guideRunning = {};
        PanelWorld::TearDown();
    }
    // A feature button with its unlock settings, under a holder object.
    ButtonUnlockCondition* Button(int id, std::int32_t condition, int player, int castle, bool animated) {
        // The holder is dereferenced here, so a test must create it before its first button.
        engine::Button* b = engine::UiFactory::CreateButton("Btn" + std::to_string(id), &holder->transform(), "", {100.0f, 100.0f});
        auto* c = b->gameObject().AddComponent<ButtonUnlockCondition>();
        c->Load({condition, id, player, castle, 0, animated, b->GetComponent<engine::Image>(), ""});
        return c;
    }
    void Messages(MsgType t) { MsgCenter::Instance().SendMsg(t); }
    // The shipped clips and guide trees, once the tables of the test are loaded.
    void ShippedAssets() {
        // The old root is kept for TearDown. Call this after Begin, so that only later loads read
        // from the default root.
        previousRoot = engine::Resources::root();
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    }
    engine::GameObject* holder = nullptr;
    std::filesystem::path previousRoot;
};

}  // namespace

TEST_F(StoryAndGuideTest, UnlocksRegisterHideAndPresentTheFirstAnimatedButton) {
    PlayerData& pd = Begin();
    ShippedAssets();
    holder = engine::UiFactory::CreateObject("Holder", &engine::GameObject::Find("Canvas")->transform());
    auto* manager = engine::GameObject::Create("Unlocks")->AddComponent<ButtonUnlockManager>();
    // Set before any button exists, because the conditions are checked as they register. Button 1
    // asks for castle level 3 and player level 50: the castle level is met, so it unlocks although
    // the player is far below 50.
    pd.SetBattlefieldLevel(3);
    // Castle level decides before player level; a met condition unlocks quietly at registration.
    ButtonUnlockCondition* both = Button(1, ButtonUnlockCondition::PlayerLevel | ButtonUnlockCondition::BattlefieldLevel, 50, 3, true);
    ButtonUnlockCondition* a = Button(2, ButtonUnlockCondition::PlayerLevel, 2, 0, true);
    ButtonUnlockCondition* b = Button(3, ButtonUnlockCondition::PlayerLevel, 2, 0, true);
    // With no condition flag set nothing can meet it, so it must still be hidden after the level
    // message below.
    ButtonUnlockCondition* never = Button(4, ButtonUnlockCondition::None, 0, 0, true);
    ButtonUnlockCondition* gone = Button(5, ButtonUnlockCondition::PlayerLevel, 2, 0, false);
    // One frame lets all five conditions reach the manager; the checks on its list and on the
    // hidden buttons depend on it.
    Frames(1);
    ASSERT_EQ(manager->conditions().size(), 5u);
    EXPECT_TRUE(both->gameObject().activeSelf());
    EXPECT_TRUE(pd.GetButtonUnlock(1));
    EXPECT_FALSE(UIManager::Instance().IsVisibleUI("Newpanel"));
    for (auto* c : {a, b, never, gone}) EXPECT_FALSE(c->gameObject().activeSelf());

    // One level message: the first animated button gets the pop-up, the second shows at once, the
    // destroyed one is passed over.
    engine::Object::DestroyImmediate(&gone->gameObject());
    // Level 2 is exactly what buttons 2 and 3 ask for, so reaching the level is enough. The level
    // is stored before the message goes out, since the message carries no arguments.
    pd.SetPlayerLevel(2);
    Messages(MsgType::PlayerUpgrade);
    Frames(1);
    auto* popup = UIManager::Instance().FindUI<Newpanel>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_condition.Get(), a);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(b->gameObject().activeSelf());
    // Both unlocks are already in the save while button 2 is still hidden behind its pop-up: the
    // record does not wait for the presentation.
    EXPECT_TRUE(pd.GetButtonUnlock(2) && pd.GetButtonUnlock(3));
    EXPECT_FALSE(never->gameObject().activeSelf());

    // The pop-up's button works only once its entry clip has played; the icon flies, then the
    // button shows.
    EXPECT_FALSE(Press("Layer_12/Newpanel/UINewpanel/Box/OkBtn"));
    Frames(30);
    EXPECT_TRUE(Press("Layer_12/Newpanel/UINewpanel/Box/OkBtn"));
    // Enough frames for the icon's flight and the closing of the pop-up together.
    Frames(300);
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_FALSE(UIManager::Instance().IsVisibleUI("Newpanel"));
}

TEST_F(StoryAndGuideTest, APopUpWithNoSpeedPutsTheIconOnTheButtonAtOnce) {
    Begin();
    holder = engine::UiFactory::CreateObject("Holder", &engine::GameObject::Find("Canvas")->transform());
    ButtonUnlockCondition* c = Button(7, ButtonUnlockCondition::PlayerLevel, 9, 0, true);
    // Hidden by hand, so that the last check proves the pop-up itself switched the button on.
    c->gameObject().SetActive(false);
    // std::any remembers the exact type it was given, so the argument is wrapped as a Ref; a raw
    // pointer would be a different type to whoever unpacks it.
    auto* popup = dynamic_cast<Newpanel*>(UIManager::Instance().Show("Newpanel", 12, false, true, false,
                                                                     std::any(engine::Ref<ButtonUnlockCondition>(c))));
    ASSERT_NE(popup, nullptr);
    // Changed before the click, which starts the flight. At speed zero one frame must finish what
    // the test above allows 300 frames for.
    popup->m_speed = 0.0f;
    Frames(30);
    popup->OnClick();
    Frames(1);
    EXPECT_FALSE(UIManager::Instance().IsVisibleUI("Newpanel"));
    EXPECT_TRUE(c->gameObject().activeSelf());
}

TEST_F(StoryAndGuideTest, GuideTasksReadProgressAndRecordBits) {
    PlayerData& pd = Begin();
    GameGuide::RegisterTypes();
    auto run = [](bt::Task& t) { return t.Tick(); };
    GameGuide::LevelCondition lv;
    lv.playerMinLevel = 3;
    lv.playerMaxLevel = 5;
    // The range includes its minimum and excludes its maximum: with 3 and 5, levels 3 and 4
    // succeed while 2 and 5 fail.
    for (auto [level, expect] : {std::pair{2, TaskStatus::Failure}, {3, TaskStatus::Success}, {4, TaskStatus::Success}, {5, TaskStatus::Failure}}) {
        pd.SetPlayerLevel(level);
        EXPECT_EQ(run(lv), expect) << level;
    }
    // Bit 1 is already saved, and CastleUpgrade adds bit 4, so the result is 1 | 4 = 5. A task
    // that overwrote the mask instead of adding to it would leave 4.
    pd.SetGuides(1);
    GameGuide::RecordGuide rec;
    rec.type = GuideType::CastleUpgrade;
    EXPECT_EQ(run(rec), TaskStatus::Success);
    EXPECT_EQ(pd.GetGuides(), 5);

    UIManager::Instance().Show("GetPanel", 4, true, true, true);
    GameGuide::PanelOpenCondition open;
    open.showList = {"GetPanel"};
    EXPECT_EQ(run(open), TaskStatus::Success);
    // The panel is now in both lists, and the exclusion wins over the match in showList.
    open.exclude = {"GetPanel"};
    EXPECT_EQ(run(open), TaskStatus::Failure);
}

TEST_F(StoryAndGuideTest, ATreeThatEndsUnrecordedGivesTheBackKeyBack) {
    PlayerData& pd = Begin();
    ShippedAssets();
    // Created before the panel is shown, so it is already capturing when OnTreeFinished writes its
    // message.
    LogCapture log;
    auto* guide = UIManager::Instance().Show("GuidePanel", 10, false, true, false);
    auto* panel = dynamic_cast<GuidePanel*>(guide);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->guides.empty()) << "the shipped trees load";
    // A guide that took the flag and then failed (its button never came).
    bt::SetGlobal(GuideManager::kRunning, true);
    bt::SetGlobal(GuideManager::kCurrent, static_cast<std::int32_t>(GuideType::LineUpgrade));
    auto* tree = panel->guides.front().guide.Get()->GetComponent<bt::BehaviorTree>();
    // The handler is called directly with a failure, so the outcome does not depend on how the
    // shipped tree runs.
    panel->OnTreeFinished(GuideType::LineUpgrade, *tree, TaskStatus::Failure);
    EXPECT_FALSE(GuideManager::Running());
    bool logged = false;
    for (const auto& l : log.lines) logged = logged || l.find("引导未记录即结束") != std::string::npos;
    EXPECT_TRUE(logged);

    // Castle death abandons the guide in progress: its bit is saved and the flag cleared.
    bt::SetGlobal(GuideManager::kRunning, true);
    bt::SetGlobal(GuideManager::kCurrent, static_cast<std::int32_t>(GuideType::UnlockLine));
    MsgCenter::Instance().SendMsg(MsgType::BattlefieldDead);
    // The bit of UnlockLine is 8; the abandoned guide counts as done and is not offered again.
    EXPECT_NE(pd.GetGuides() & 8, 0);
    EXPECT_FALSE(GuideManager::Running());

    // With every bit saved the panel removes itself about a second after it shows.
    pd.SetGuides(-1);
    UIManager::Instance().DestroyUI(panel);
    Frames(1);
    GuideManager::Instance().CheckGuide();
    Frames(40);
    EXPECT_EQ(UIManager::Instance().FindUI("GuidePanel"), nullptr);
}

TEST_F(StoryAndGuideTest, TheStoryClosesOnceEvenWhenSkippedTwice) {
    PlayerData& pd = Begin();
    int stops = 0, tasks = 0;
    auto& bus = MsgCenter::Instance();
    // Each counter is bound to one message type and counts its deliveries; the arguments are
    // ignored.
    struct Counter {
        int* n;
        void On(MsgType, const MsgArgs&) { ++*n; }
    } s{&stops}, t{&tasks};
    bus.RegisterObserver(MsgType::StoryStop, EventListenerDelegate::Bind<&Counter::On>(&s));
    bus.RegisterObserver(MsgType::TaskEvent, EventListenerDelegate::Bind<&Counter::On>(&t));
    auto* story = dynamic_cast<StoryPanel*>(UIManager::Instance().Show("StoryPanel", 10, false, true, true));
    ASSERT_NE(story, nullptr);
    // This skip comes before the start delay has run out, so no timeline, director or story object
    // exists yet and Close must cope without them.
    story->OnSkip();
    Frames(3);
    // Three frames later the panel is still alive, waiting out its 0.5 s exit. This second skip
    // must send nothing more.
    story->OnSkip();
    Frames(30);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(pd.GetStory(), 1);
    // The skip also records bit 1 in the guide mask, beside the story flag.
    EXPECT_EQ(pd.GetGuides() & 1, 1);
    EXPECT_EQ(UIManager::Instance().FindUI("StoryPanel"), nullptr);
    // Both counters live on this stack frame while the bus is a singleton, so delegates left
    // registered would point at dead objects.
    bus.RemoveObserver(MsgType::StoryStop, EventListenerDelegate::Bind<&Counter::On>(&s));
    bus.RemoveObserver(MsgType::TaskEvent, EventListenerDelegate::Bind<&Counter::On>(&t));
}
