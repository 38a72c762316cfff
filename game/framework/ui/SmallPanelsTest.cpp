/*
 * Runs the small panels and widgets against a real UIManager on a test canvas, with simulated
 * frames, taps and drags. The fixture registers the framework's templates before each test,
 * because panels are opened by template name. The toast and panel tests check the manager's
 * bookkeeping of layers, mask and hidden panels, while the widget tests build their objects
 * directly under the canvas.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/io/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"
#include "framework/ui/ButtonEx.h"
#include "framework/ui/EventListen.h"
#include "framework/ui/FrameworkPanels.h"
#include "framework/ui/LoginPanel.h"
#include "framework/ui/QuitPanel.h"
#include "framework/ui/Toast.h"
#include "framework/ui/ToastTip.h"
#include "framework/ui/TogglePro.h"
#include "framework/ui/UIManager.h"
#include "framework/core/Util.h"

namespace {

using engine::GameObject;
using engine::UiFactory;

class SmallPanelsTest : public mktest::UiTest {
protected:
    // Templates are cleared before Register so that each test starts from the framework's own set.
    // The manager is added to an object that already has a Canvas, so its Awake does not build a
    // root canvas of its own.
    void SetUp() override {
        UiTest::SetUp();
        engine::Templates::Clear();
        FrameworkPanels::Register();
        canvas = UiFactory::CreateCanvas("Canvas");
        canvas->gameObject().AddComponent<UIManager>();
    }
    void TearDown() override {
        engine::Templates::Clear();
        UiTest::TearDown();
    }
    engine::Canvas* canvas = nullptr;
};

TEST_F(SmallPanelsTest, ToastTipsTakeFreeItemsAndFloatOverEverything) {
    UIManager& m = UIManager::Instance();
    BaseUI* home = m.Show("QuitPanel", 4);  // an exclusive, masked panel below
    Toast::Show("not enough gold");
    Toast::Show("no advert now");
    Toast* toast = Toast::Shown();
    ASSERT_NE(toast, nullptr);
    // Toast sits on layer 20 and the panel below on layer 4. Only the latter is exclusive, so the
    // topmost exclusive layer is 4 and both stay at scale one.
    EXPECT_EQ(m.FindUILayerInfo(toast), Toast::kLayer);
    EXPECT_EQ(m.LayerCanvas(Toast::kLayer)->transform().localScale().x, 1.0f);
    EXPECT_TRUE(m.IsVisibleUI("QuitPanel"));  // not hidden, not exclusive
    // The mask's parent is a shell, and a shell carries the class name of its panel. Toast asks
    // for no mask, so the mask stays with the panel below although Toast was shown later.
    EXPECT_EQ(m.MaskLayer()->parent()->gameObject().name(), "QuitPanel");
    // The first item was still active when the second tip came, so a second one had to be cloned.
    ASSERT_EQ(toast->Items().size(), 2u);
    GameObject* first = toast->Items()[0].Get();
    GameObject* second = toast->Items()[1].Get();
    EXPECT_TRUE(first->activeSelf() && second->activeSelf());
    EXPECT_EQ(first->GetComponentInChildren<engine::Text>()->text(), "not enough gold");
    EXPECT_EQ(second->GetComponentInChildren<engine::Text>()->text(), "no advert now");
    EXPECT_FALSE(toast->tip->activeSelf());

    // A finished tip frees its item; the next tip reuses the first free one.
    engine::Application::RunSeconds(first->GetComponent<ToastTip>()->duration + 0.2);
    // No time passed between the two tips, so running 1.6 + 0.2 seconds outlasts both.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    Toast::Show("third");
    EXPECT_EQ(toast->Items().size(), 2u);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->GetComponentInChildren<engine::Text>()->text(), "third");
    EXPECT_EQ(m.FindUI("QuitPanel"), home);
}

TEST_F(SmallPanelsTest, QuitAndLoginPanels) {
    UIManager& m = UIManager::Instance();
    // The three flags are mask, instance reuse and exclusive, in that order.
    auto* quit = m.Show<QuitPanel>(Toast::kLayer, true, true, true);
    ASSERT_NE(quit, nullptr);
    quit->OnQuit();
    EXPECT_TRUE(engine::Application::isQuitRequested());

    // Shown, and at once hidden again.
    auto* login = m.Show<LoginPanel>();
    ASSERT_NE(login, nullptr);
    // FindUI searches the showing panels only; a hidden one is kept in the manager's pool, which
    // IsHidden looks at.
    EXPECT_EQ(m.FindUI("LoginPanel"), nullptr);
    EXPECT_TRUE(m.IsHidden(login));
    EXPECT_FALSE(login->gameObject().activeSelf());
    EXPECT_EQ(login->pw->contentType(), engine::InputField::ContentType::Password);
    login->OnHideName();
    // Each handler touches its own field, so the password's placeholder must still be there.
    EXPECT_FALSE(login->name->placeholder()->gameObject().activeSelf());
    EXPECT_TRUE(login->pw->placeholder()->gameObject().activeSelf());
}

TEST_F(SmallPanelsTest, ButtonExGreysItsLabelOnlyWithATransition) {
    engine::Image* img = UiFactory::CreateImage("Btn", &canvas->transform());
    auto* b = img->gameObject().AddComponent<ButtonEx>();
    b->text = UiFactory::CreateText("Label", &img->transform(), "Go");
    b->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(b->Text()->color(), b->disableTextColor);
    b->SetInteractable(true);
    Frames(1);
    EXPECT_EQ(b->Text()->color(), b->normalTextColor);

    engine::Image* img2 = UiFactory::CreateImage("Plain", &canvas->transform());
    auto* plain = img2->gameObject().AddComponent<ButtonEx>();
    plain->text = UiFactory::CreateText("Label", &img2->transform(), "Go", 32, engine::Color::red);
    // Without a transition the label must keep the red it was created with, even though the button
    // is disabled.
    plain->SetTransition(engine::Selectable::Transition::None);
    plain->SetInteractable(false);
    Frames(2);
    EXPECT_EQ(plain->Text()->color(), engine::Color::red);
}

TEST_F(SmallPanelsTest, ToggleProShowsOneOfItsTwoChildren) {
    GameObject* go = UiFactory::CreateObject("Switch", &canvas->transform());
    // Kept inactive so that the value can be set before Awake runs; Awake then picks the visible
    // child from that value, with no change event needed.
    go->SetActive(false);
    auto* t = go->AddComponent<TogglePro>();
    t->SetIsOnWithoutNotify(true);
    go->SetActive(true);  // wakes: makes "True" and "False"
    GameObject* on = t->True();
    GameObject* off = t->False();
    ASSERT_TRUE(on && off);
    EXPECT_EQ(on->transform().parent(), &go->transform());
    EXPECT_EQ(on->name(), "True");
    EXPECT_EQ(off->name(), "False");
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    t->SetIsOn(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    t->SetIsOn(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Switching must reuse the same child rather than make another.
    EXPECT_EQ(t->True(), on);

    // A copy follows its own value with its own children.
    TogglePro* copy = engine::Object::Instantiate(*t, &canvas->transform());
    ASSERT_NE(copy, nullptr);
    // Cloning maps the copy's references to its own cloned children.
    EXPECT_NE(copy->True(), on);
    copy->SetIsOn(false);
    // The original must not react to the copy, whose inherited listener was removed by the copy
    // constructor.
    EXPECT_TRUE(on->activeSelf());
    EXPECT_TRUE(copy->False()->activeSelf());
    EXPECT_FALSE(copy->True()->activeSelf());
}

TEST_F(SmallPanelsTest, EventListenForwardsTapsAndDragMoves) {
    engine::Image* img = UiFactory::CreateImage("Pad", &canvas->transform());
    // The pad is 400 wide around x 540, so it ends at 740; a drag of 300 ends at 840, outside it.
    img->rectTransform().SetSizeDelta({400.0f, 400.0f});
    EventListen* l = Util::AddMissingComponent<EventListen>(img->gameObject());
    // A second call must return the component already there instead of adding another.
    EXPECT_EQ(Util::AddMissingComponent<EventListen>(img->gameObject()), l);
    const engine::Vector2 centre{540.0f, 960.0f};
    Tap(centre);  // nothing set: ignored
    Drag(centre, centre + engine::Vector2{300.0f, 0.0f});

    int clicks = 0, drags = 0;
    l->SetButtonClick([&] { ++clicks; });
    l->SetDrag([&] { ++drags; });
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drags, 0);
    // Released off the pad, so the drag is no tap.
    Drag(centre, centre + engine::Vector2{300.0f, 0.0f}, 6);
    // Up to two of the six steps may pass without a drag call.
    EXPECT_GE(drags, 4);
    EXPECT_LE(drags, 6);
    EXPECT_EQ(clicks, 1);
    l->RemoveButtonClick();
    l->RemoveDrag();
    // The exact drag count varies, so it is saved here and compared after the handlers are
    // removed.
    const int before = drags;
    Tap(centre);
    Drag(centre, centre + engine::Vector2{300.0f, 0.0f});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drags, before);
}

}  // namespace
