/*
 * Runs UIManager against real panels built from registered templates and checks both the state it
 * reports and the hooks it fires. SetUp registers a template for each panel name under the "UI"
 * prefix and puts the manager on a canvas. The panels append their hooks to one global log, so a
 * test clears that log right before the step it wants to observe. Shells, scales and the mask are
 * read back through the manager's accessors for tests. A second fixture leaves out the canvas and
 * the manager and lets the singleton make itself.
 */
#include "framework/ui/UIManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/io/Templates.h"
#include "engine/ui/UiTestFixture.h"

namespace {

using engine::Canvas;
using engine::GameObject;

// Shared by the panels of a test, so one comparison checks both which hooks ran and their order
// across panels. SetUp clears it, which also drops what the teardown of an earlier test may have
// logged.
std::vector<std::string> g_log;

// Logs through ClassName(), so the empty subclasses below need no code of their own: a PanelD
// writes "PanelD.show", not the name of its base.
class Recorder : public BaseUI {
protected:
    void OnEnable() override { g_log.push_back(ClassName() + ".enable"); }
    // Logged apart from show because a panel taken from the hidden pool is shown again without
    // this hook.
    void OnCreate(const std::any& arg) override {
        BaseUI::OnCreate(arg);
        g_log.push_back(ClassName() + ".create " + Text(arg));
    }
    void OnShow(const std::any& arg) override {
        BaseUI::OnShow(arg);
        g_log.push_back(ClassName() + ".show " + Text(arg));
    }
    void OnHide() override { g_log.push_back(ClassName() + ".hide"); }
    void OnDestroySelf() override { g_log.push_back(ClassName() + ".destroy"); }

private:
    // The pointer form of any_cast gives null on another type or an empty any instead of throwing.
    // A param of 7 becomes "7", the default {} becomes "-".
    static std::string Text(const std::any& a) {
        if (const int* i = std::any_cast<int>(&a)) return std::to_string(*i);
        return "-";
    }
};
class PanelA : public Recorder {};
class PanelB : public Recorder {};
class PanelC : public Recorder {};
// Derives from PanelA so that exact-class lookups can be told apart from lookups that would accept
// a subclass.
class PanelD : public PanelA {};
// No object of this class is made: its template below adds a PanelC, which makes the cast in
// Show<PanelE> fail.
class PanelE : public Recorder {};

class UIManagerTest : public mktest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Templates::Clear();
        g_log.clear();
        // A static member outlives the manager of a test, so it is reset here and in TearDown. The
        // back key test stores a lambda that refers to its own local, which must not be called
        // after that test ends.
        UIManager::guideRunning = {};
        Register<PanelA>("PanelA");
        Register<PanelB>("PanelB");
        Register<PanelC>("PanelC");
        Register<PanelD>("PanelD");
        Register<PanelC>("PanelE");  // a template whose panel is of another class
        engine::UiFactory::CreateCanvas("Canvas")->gameObject().AddComponent<UIManager>();
    }
    void TearDown() override {
        UIManager::guideRunning = {};
        engine::Templates::Clear();
        UiTest::TearDown();
    }
    template <class T>
    static void Register(const std::string& name) {
        // The manager joins its path prefix and the class name with no separator, so "PanelA" has
        // to be registered as "UIPanelA". T is independent of the name, which is what allows the
        // mismatched PanelE.
        engine::Templates::Register("UI" + name, [](GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<T>();
        });
    }
    static UIManager& M() { return UIManager::Instance(); }
    // Gives null for a panel that is not showing. Scale uses the result unchecked, so call that
    // one for showing panels.
    static Canvas* ShellOf(BaseUI* ui) {
        for (const auto& e : M().Showing())
            if (e.ui.Get() == ui) return e.shell.Get();
        return nullptr;
    }
    // Exclusive hiding scales the shell and not the panel, so the shell is where 0 (hidden) or 1
    // (visible) can be read.
    static float Scale(BaseUI* ui) { return ShellOf(ui)->transform().localScale().x; }
    // Press and release get a frame each, so that the next Back() counts as a new press and not as
    // a key still held.
    static void Back() {
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        Frames(1);
    }
};

TEST_F(UIManagerTest, NewPanelsAreCreatedOnceAndShownEveryTime) {
    BaseUI* a = M().Show("PanelA", 4, true, true, true, 7);
    ASSERT_NE(a, nullptr);
    // Enable comes before create, so a panel's OnEnable cannot rely on anything its OnCreate sets
    // up.
    EXPECT_EQ(g_log, (std::vector<std::string>{"PanelA.enable", "PanelA.create 7", "PanelA.show 7"}));
    Canvas* shell = ShellOf(a);
    EXPECT_EQ(shell->gameObject().name(), "PanelA");
    EXPECT_EQ(shell->transform().parent(), &M().LayerCanvas(4)->transform());
    EXPECT_TRUE(a->gameObject().activeInHierarchy());

    // Already showing: the same panel, no hook, layer and flags as they were.
    g_log.clear();
    // Layer, mask, exclusive and param all differ from the first call, so any of them taking
    // effect would be caught below.
    EXPECT_EQ(M().Show("PanelA", 9, false, true, false, 8), a);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(M().FindUILayerInfo(a), 4);
    EXPECT_TRUE(M().Showing().back().exclusive);

    M().Hide(a);
    EXPECT_EQ(g_log, (std::vector<std::string>{"PanelA.hide"}));
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(M().IsHidden(a));
    EXPECT_EQ(M().FindUI("PanelA"), nullptr);
    EXPECT_EQ(M().FindUILayerInfo(a), UIManager::kNotShowing);

    // Reused: shown again without a second create.
    g_log.clear();
    // Layer 5 is accepted this time because the panel had left the showing list.
    EXPECT_EQ(M().Show<PanelA>(5, true, true, true, 9), a);
    EXPECT_EQ(g_log, (std::vector<std::string>{"PanelA.enable", "PanelA.show 9"}));
    EXPECT_FALSE(M().IsHidden(a));
    EXPECT_EQ(M().FindUI<PanelA>(), a);
    // Show<T> of a panel that is not a T gives null, but the panel shows.
    EXPECT_EQ(M().Show<PanelE>(4, true, true, true), nullptr);
    // The lookup goes by the class of the panel itself, so the panel asked for as "PanelE" is
    // found as "PanelC".
    EXPECT_NE(M().FindUI("PanelC"), nullptr);
}

TEST_F(UIManagerTest, ExclusivePanelsHideLowerExclusiveOnesByScale) {
    BaseUI* low = M().Show("PanelC", 2, false, true, false);
    BaseUI* a = M().Show("PanelA", 4);
    BaseUI* b = M().Show("PanelB", 10);
    // The top exclusive layer is 10. PanelA is exclusive on 4 and drops to scale 0; PanelC on 2 is
    // lower still but not exclusive, so it keeps 1.
    EXPECT_EQ(Scale(a), 0.0f);
    EXPECT_EQ(Scale(b), 1.0f);
    EXPECT_EQ(Scale(low), 1.0f);
    EXPECT_TRUE(a->isActiveAndEnabled());  // hidden by scale, still showing
    EXPECT_FALSE(M().IsVisibleUI("PanelA"));
    EXPECT_TRUE(M().IsVisibleUI("PanelB"));
    EXPECT_TRUE(M().IsVisibleUI("PanelC"));
    EXPECT_FALSE(M().IsVisibleUI("Nothing"));
    // With PanelB gone the top exclusive layer falls back to 4, and PanelA must get its scale back
    // without being shown again.
    M().Hide("PanelB");
    EXPECT_EQ(Scale(a), 1.0f);
    std::vector<std::string> names;
    M().GetCurrentShowPanel(names);
    // Names come bottom to top, by layer: 2 before 4.
    EXPECT_EQ(names, (std::vector<std::string>{"PanelC", "PanelA"}));
    EXPECT_EQ(M().ShowCount(), 2);
}

TEST_F(UIManagerTest, OneMaskUnderTheNewestMaskedPanelAtOrAboveTheTopExclusiveLayer) {
    // None of the three is exclusive, so no layer limits the mask. PanelC is newest but asks for
    // none, which leaves PanelB as the newest that does.
    BaseUI* a = M().Show("PanelA", 4, true, true, false);
    BaseUI* b = M().Show("PanelB", 6, true, true, false);
    BaseUI* c = M().Show("PanelC", 8, false, true, false);
    for (BaseUI* p : {a, b, c}) EXPECT_EQ(Scale(p), 1.0f);
    engine::RectTransform* mask = M().MaskLayer();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->gameObject().activeInHierarchy());
    EXPECT_EQ(mask->parent(), &ShellOf(b)->transform());
    EXPECT_EQ(mask->GetSiblingIndex(), 0);  // under the panel
    EXPECT_EQ(mask->name(), "MaskLayer");

    M().Hide(b);
    EXPECT_EQ(mask->parent(), &ShellOf(a)->transform());
    // An exclusive panel on layer 6 puts a below the top: no mask at all, and a (not exclusive)
    // stays visible.
    BaseUI* d = M().Show("PanelD", 6, false, true, true);
    // PanelA still asks for a mask, but its layer 4 is under 6, and the panels on 6 and 8 asked
    // for none.
    EXPECT_FALSE(mask->gameObject().activeSelf());
    EXPECT_EQ(Scale(a), 1.0f);
    EXPECT_EQ(Scale(d), 1.0f);
    M().HideAllExcept({"PanelC"});
    EXPECT_FALSE(mask->gameObject().activeSelf());
    EXPECT_EQ(M().ShowCount(), 1);
    EXPECT_EQ(M().FindUI("PanelC"), c);
}

TEST_F(UIManagerTest, ALayerCanvasGoesBackWithItsLastShell) {
    BaseUI* a = M().Show("PanelA", 7);
    Canvas* layer = M().LayerCanvas(7);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->gameObject().name(), "Layer_7");
    EXPECT_EQ(layer->sortingOrder(), 7);
    EXPECT_TRUE(layer->overrideSorting());
    // A shell must not sort by itself, or the layer canvas above it would no longer decide the
    // drawing order.
    EXPECT_FALSE(ShellOf(a)->overrideSorting());
    M().Hide(a);
    EXPECT_EQ(M().LayerCanvas(7), nullptr);
    BaseUI* b = M().Show("PanelB", 7);
    Canvas* again = M().LayerCanvas(7);
    // Name, order and active state are checked again, because a reused canvas could carry over
    // values from its previous use.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject().name(), "Layer_7");
    EXPECT_EQ(again->sortingOrder(), 7);
    EXPECT_TRUE(again->gameObject().activeInHierarchy());
    EXPECT_FALSE(ShellOf(b)->overrideSorting());

    // Moving layers: the old canvas stays even when left empty.
    M().ChangeLayer(b, 12);
    EXPECT_EQ(M().FindUILayerInfo(b), 12);
    // The shell moves with its panel, so the panel keeps its parent and only the shell gets a new
    // one.
    EXPECT_EQ(ShellOf(b)->transform().parent(), &M().LayerCanvas(12)->transform());
    EXPECT_NE(M().LayerCanvas(7), nullptr);
}

TEST_F(UIManagerTest, BackKeyClosesTheTopmostVisiblePanelThatAllowsIt) {
    BaseUI* a = M().Show("PanelA", 4);
    // Not exclusive on purpose: otherwise PanelA would be scaled to zero and the back key would
    // pass it over.
    BaseUI* b = M().Show("PanelB", 10, false, true, false);
    b->isSupportEscape = false;
    // A Ref turns false once its object is destroyed, while the raw pointer a could not be tested
    // after that.
    engine::Ref<BaseUI> refA(a);

    bool guide = true;
    // Captures by reference, so setting guide to false below changes the answer without a new
    // function.
    UIManager::guideRunning = [&] { return guide; };
    Back();
    EXPECT_EQ(M().ShowCount(), 2);

    guide = false;
    g_log.clear();
    Back();  // b does not allow it: a goes, destroyed
    // The back key destroys the panel instead of keeping it for reuse as Hide does, hence both
    // hooks.
    EXPECT_EQ(g_log, (std::vector<std::string>{"PanelA.hide", "PanelA.destroy"}));
    EXPECT_FALSE(refA);
    EXPECT_EQ(M().ShowCount(), 1);

    // A configured escape action runs instead of closing.
    BaseUI* c = M().Show("PanelC", 12);
    int escapes = 0;
    c->customEscapeAction.Add([&] { ++escapes; });
    Back();
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(M().FindUI("PanelC"), c);

    // A panel hidden by scale is passed over.
    c->customEscapeAction.Clear();
    BaseUI* top = M().Show("PanelA", 14);
    top->isSupportEscape = false;
    EXPECT_EQ(Scale(c), 0.0f);
    // Nothing may close: the panel on 14 and PanelB on 10 refuse the key, and PanelC on 12 would
    // allow it but has scale 0. All three remain.
    Back();
    EXPECT_EQ(M().FindUI("PanelC"), c);
    EXPECT_EQ(M().ShowCount(), 3);
}

TEST_F(UIManagerTest, FindingSeveralPanelsOfOneClass) {
    // The third flag, useInstance, is false, which makes a second PanelA instead of returning the
    // one already showing.
    BaseUI* first = M().Show("PanelA", 4, false, false, false);
    BaseUI* second = M().Show("PanelA", 4, false, false, false);
    BaseUI* derived = M().Show("PanelD", 4, false, true, false);
    EXPECT_NE(first, second);
    EXPECT_EQ(M().FindUIs("PanelA"), (std::vector<BaseUI*>{second, first}));
    EXPECT_EQ(M().FindUI("PanelA"), second);
    // Compares typeid, so the PanelD is left out although it is a PanelA; a dynamic_cast would
    // have let it in and given three.
    std::vector<PanelA*> exact = M().FindUIs<PanelA>();
    ASSERT_EQ(exact.size(), 2u);
    EXPECT_EQ(exact[0], second);
    EXPECT_EQ(M().FindUIs<PanelD>().front(), derived);
}

TEST_F(UIManagerTest, AMissingTemplateLogsAndLeaksNoShell) {
    EXPECT_EQ(M().Show("NoSuchPanel", 6), nullptr);
    EXPECT_EQ(M().ShowCount(), 0);
    // The layer canvas must go too, since no shell is left on it after the failure.
    EXPECT_EQ(M().LayerCanvas(6), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("UINoSuchPanel"), std::string::npos);
    // The same shell serves the next panel.
    BaseUI* a = M().Show("PanelA", 6);
    ASSERT_NE(a, nullptr);
    int shells = 0;
    // A shell left over from the failed Show would make this two.
    for (engine::Transform* t : M().LayerCanvas(6)->transform().children()) shells += t ? 1 : 0;
    EXPECT_EQ(shells, 1);
}

TEST_F(UIManagerTest, DestroyAndHideOfPanelsThatAreNotShowing) {
    BaseUI* a = M().Show("PanelA", 4);
    M().Hide(a);
    g_log.clear();
    engine::Ref<BaseUI> ref(a);
    M().DestroyUI(a);  // hidden: no hook, destroyed, never reused
    EXPECT_TRUE(g_log.empty());
    Frames(1);
    EXPECT_FALSE(ref);
    BaseUI* fresh = M().Show("PanelA", 4);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(g_log.back(), "PanelA.show -");
    // The create hook proves that this is a new panel and not the hidden one taken back.
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "PanelA.create -"), g_log.end());

    // A panel destroyed behind the manager's back drops out of the showing list.
    engine::Object::DestroyImmediate(&fresh->gameObject());
    EXPECT_EQ(M().FindUI("PanelA"), nullptr);
    // ShowCount is the plain size of the list, so the dead entry has to be purged during this Show
    // for the count to be 1 and not 2.
    M().Show("PanelB", 4);
    EXPECT_EQ(M().ShowCount(), 1);

    // Kept panels survive DestoryAllUI.
    BaseUI* keep = M().Show("PanelC", 5);
    M().SetDontDestoryUI(keep, true);
    M().DestoryAllUI();
    EXPECT_EQ(M().ShowCount(), 1);
    EXPECT_EQ(M().FindUI("PanelC"), keep);
}

}  // namespace

namespace {

// Has no SetUp of its own, so no manager exists until the test asks for the instance.
class UIManagerOnDemandTest : public mktest::UiTest {
protected:
    void TearDown() override {
        engine::Templates::Clear();
        UiTest::TearDown();
    }
};

TEST_F(UIManagerOnDemandTest, AManagerMadeOnDemandIsItsOwnRootCanvas) {
    engine::Templates::Register("UIPanelA", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<PanelA>();
    });
    UIManager& m = UIManager::Instance();
    EXPECT_EQ(m.gameObject().name(), "UIManager");
    ASSERT_NE(m.MainCanvas(), nullptr);
    EXPECT_NE(engine::RectTransform::From(&m.transform()), nullptr);
    BaseUI* a = m.Show("PanelA");
    ASSERT_NE(a, nullptr);
    Frames(1);
    EXPECT_TRUE(a->isActiveAndEnabled());
    // The chain is panel, shell, layer canvas, so two steps up from the panel is the canvas of the
    // default layer 4.
    EXPECT_EQ(a->transform().parent()->parent(), &m.LayerCanvas(4)->transform());
}

}  // namespace
