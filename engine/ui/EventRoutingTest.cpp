// Pointer routing: which object a touch reaches, and when it does not.
#include <gtest/gtest.h>

#include "engine/render/RenderQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

class EventRoutingTest : public mktest::UiTest {
protected:
    // A canvas with a 400x400 button at the screen centre, counting its clicks.
    Button* CenterButton(Canvas*& canvas, int order, int& clicks) {
        canvas = UiFactory::CreateCanvas("Canvas" + std::to_string(order), order);
        Button* b = UiFactory::CreateButton("Btn", &canvas->transform(), "", {400, 400});
        b->onClick.Add([&clicks] { ++clicks; });
        return b;
    }
    static constexpr Vector2 kCenter{540, 960};
};

TEST_F(EventRoutingTest, TheCanvasWithTheHigherSortOrderWins) {
    Canvas *low, *high;
    int lowClicks = 0, highClicks = 0;
    CenterButton(high, 10, highClicks);  // created first, still on top
    CenterButton(low, 2, lowClicks);
    Frames(1);
    Tap(kCenter);
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);

    high->SetSortingOrder(1);
    Tap(kCenter);
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(highClicks, 1);

    // Outside both: nothing.
    Tap({20, 20});
    EXPECT_EQ(lowClicks + highClicks, 2);
}

TEST_F(EventRoutingTest, RaycastTargetsGroupsAndRaycastersDecideWhatIsHit) {
    Canvas *back, *front;
    int backClicks = 0, frontClicks = 0;
    CenterButton(back, 0, backClicks);
    Button* frontBtn = CenterButton(front, 5, frontClicks);
    Frames(1);

    struct Case {
        const char* what;
        std::function<void()> set, undo;
        int expectBack, expectFront;
    } cases[] = {
        {"front on top", [] {}, [] {}, 0, 1},
        {"front image not a raycast target",
         [&] { frontBtn->GetComponent<Image>()->SetRaycastTarget(false); },
         [&] { frontBtn->GetComponent<Image>()->SetRaycastTarget(true); }, 1, 0},
        {"front group does not block",
         [&] { front->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         [&] { Object::DestroyImmediate(front->GetComponent<CanvasGroup>()); }, 1, 0},
        {"front group not interactable: blocks but no click",
         [&] { front->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); },
         [&] { Object::DestroyImmediate(front->GetComponent<CanvasGroup>()); }, 0, 0},
        {"front canvas without raycaster",
         [&] { front->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         [&] { front->GetComponent<GraphicRaycaster>()->SetEnabled(true); }, 1, 0},
        {"front collapsed to scale 0",
         [&] { frontBtn->transform().SetLocalScale(Vector3::zero); },
         [&] { frontBtn->transform().SetLocalScale(Vector3::one); }, 1, 0},
        {"front inactive",
         [&] { frontBtn->gameObject().SetActive(false); },
         [&] { frontBtn->gameObject().SetActive(true); }, 1, 0},
        {"front button not interactable: swallows the touch",
         [&] { frontBtn->SetInteractable(false); },
         [&] { frontBtn->SetInteractable(true); }, 0, 0},
    };
    for (const Case& c : cases) {
        backClicks = frontClicks = 0;
        c.set();
        Tap(kCenter);
        EXPECT_EQ(backClicks, c.expectBack) << c.what;
        EXPECT_EQ(frontClicks, c.expectFront) << c.what;
        c.undo();
    }
}

TEST_F(EventRoutingTest, LayerCanvasesUnderOneRootSortByTheirOwnOrder) {
    // The panel manager's shape: layer canvases (override sorting) under the main canvas, shells
    // (nested canvases without override) under them, a panel with a full-screen button in each.
    Canvas* main = UiFactory::CreateCanvas("Canvas");
    auto layer = [&](int n) {
        GameObject* go = UiFactory::CreateObject("Layer_" + std::to_string(n), &main->transform());
        Rt(go).Stretch();
        auto* c = go->AddComponent<Canvas>();
        c->SetOverrideSorting(true);
        c->SetSortingOrder(n);
        go->AddComponent<GraphicRaycaster>();
        return go;
    };
    auto shell = [&](GameObject* layerGo, int& clicks) {
        GameObject* go = UiFactory::CreateObject("Shell", &Rt(layerGo));
        Rt(go).Stretch();
        go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
        Button* b = UiFactory::CreateButton("Panel", &Rt(go), "", {0, 0});
        Rt(&b->gameObject()).Stretch();
        b->onClick.Add([&clicks] { ++clicks; });
        return go;
    };
    int clicks10 = 0, clicks4 = 0;
    GameObject* shell10 = shell(layer(10), clicks10);  // made first, drawn on top
    GameObject* shell4 = shell(layer(4), clicks4);
    Frames(1);
    Tap(kCenter);
    EXPECT_EQ(clicks10, 1);
    EXPECT_EQ(clicks4, 0);
    // An exclusive panel above hides the one below by scale 0; here the top one is hidden.
    shell10->transform().SetLocalScale(Vector3::zero);
    Tap(kCenter);
    EXPECT_EQ(clicks4, 1);
    shell10->transform().SetLocalScale(Vector3::one);
    // A shell whose raycaster is off takes no touches; the layer below gets them.
    shell10->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Tap(kCenter);
    EXPECT_EQ(clicks4, 2);
    EXPECT_EQ(clicks10, 1);
    (void)shell4;
}

TEST_F(EventRoutingTest, MasksClipHitsAndReleasingElsewhereIsNoClick) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Image* viewport = Box("Viewport", &canvas->transform(), {0, 0}, {200, 200});
    viewport->gameObject().AddComponent<Mask>();
    int clicks = 0;
    Button* b = UiFactory::CreateButton("Btn", &viewport->transform(), "", {400, 100});
    b->onClick.Add([&] { ++clicks; });
    Frames(1);
    Tap({540 + 150, 960});  // on the button but outside the mask
    EXPECT_EQ(clicks, 0);
    Tap({540 + 50, 960});
    EXPECT_EQ(clicks, 1);

    // Press on the button, release off it (moving less than the drag threshold): no click.
    Input::QueueMouseMove({540, 960});
    Input::QueueMouseButton(0, true);
    Frames(1);
    EXPECT_TRUE(b->isPressed());
    Input::QueueMouseMove({540, 1060});
    Input::QueueMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->isPressed());
}

TEST_F(EventRoutingTest, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Image* view = Box("Scroll", &canvas->transform(), {0, 0}, {400, 400});
    view->gameObject().AddComponent<Mask>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    GameObject* content = UiFactory::CreateObject("Content", &view->transform());
    auto& crt = Rt(content);
    crt.SetAnchors({0, 1}, {1, 1});
    crt.SetPivot({0.5f, 1});
    crt.SetSizeDelta({0, 1200});
    scroll->SetContent(&crt);
    scroll->inertia = false;
    int clicks = 0, begins = 0, ends = 0;
    scroll->onBeginDrag.Add([&](PointerEventData&) { ++begins; });
    scroll->onEndDrag.Add([&](PointerEventData&) { ++ends; });
    Button* b = UiFactory::CreateButton("Btn", &crt, "", {300, 100});
    b->onClick.Add([&] { ++clicks; });
    Rt(&b->gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
    Rt(&b->gameObject()).SetAnchoredPosition({0, -100});
    Frames(1);
    Vector2 onButton{540, 960 + 200 - 100};
    Drag(onButton, onButton + Vector2{0, 60});  // six steps of 10 px
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // The content follows the pointer from where the drag began (one step past the press).
    EXPECT_NEAR(crt.anchoredPosition().y, 50, 0.5f);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
    // A tap on the (now moved) button still clicks it.
    auto center = UiSystem::ScreenCenter(Rt(&b->gameObject()));
    ASSERT_TRUE(center);
    Tap(*center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, DestroyedPressTargetsAreForgotten) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    int clicks = 0;
    Button* b = UiFactory::CreateButton("Btn", &canvas->transform(), "", {400, 400});
    b->onClick.Add([&] { ++clicks; });
    Frames(1);
    Input::QueueMouseMove({540, 960});
    Input::QueueMouseButton(0, true);
    Frames(1);
    Object::Destroy(&b->gameObject());
    Frames(1);
    Input::QueueMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());

    // Handlers that tear down what they are called on, or the event system's state.
    Button* selfDestroying = UiFactory::CreateButton("Boom", &canvas->transform(), "", {400, 400});
    Ref<GameObject> boom(&selfDestroying->gameObject());
    selfDestroying->onPointerDown.Add([boom](PointerEventData&) { Object::DestroyImmediate(boom.Get()); });
    Frames(1);
    Tap({540, 960});
    EXPECT_FALSE(boom);
    Button* resetter = UiFactory::CreateButton("Reset", &canvas->transform(), "", {400, 400});
    resetter->onClick.Add([&] {
        ++clicks;
        EventSystem::Reset();
    });
    Frames(1);
    Tap({540, 960});
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventRoutingTest, WorldSpaceCanvasesAreHitThroughTheirCamera) {
    // A stand-in camera: 100 pixels per world unit, the world origin at the screen centre.
    GameObject* camGo = GameObject::Create("Camera");
    auto* cam = camGo->AddComponent<GraphicRaycaster>();  // any component names the view
    Matrix4x4 m = Matrix4x4::Translate({540, 960, 0}) * Matrix4x4::Scale({100, 100, 1});
    ObjectId camId = cam->id();
    int hook = Application::AddHook(FramePhase::Render, [camId, m] {
        RenderQueue::SetView({camId, 0, m, false, Color::black, {0, 0, 1, 1}});
    }, 0);
    GameObject* world = UiFactory::CreateObject("WorldPanel", nullptr);
    auto* canvas = world->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(Ref<Component>(cam));
    auto* raycaster = world->AddComponent<GraphicRaycaster>();
    Rt(world).SetSizeDelta({2, 2});
    Rt(world).SetPosition({1, 0, 0});
    int clicks = 0;
    Button* b = UiFactory::CreateButton("Btn", &world->transform(), "", {0, 0});
    Rt(&b->gameObject()).Stretch();
    b->onClick.Add([&] { ++clicks; });
    Frames(1);

    Tap({640, 960});
    EXPECT_EQ(clicks, 1);
    Tap({640 + 150, 960});  // beyond the panel's right edge
    EXPECT_EQ(clicks, 1);
    Vector2 local;
    ASSERT_TRUE(UiSystem::ScreenPointToLocalPointInRectangle(Rt(world), {690, 1010}, local));
    EXPECT_NEAR(local.x, 0.5f, 1e-4);
    EXPECT_NEAR(local.y, 0.5f, 1e-4);
    raycaster->SetEnabled(false);  // how a hidden scene's panels stop taking touches
    Tap({640, 960});
    EXPECT_EQ(clicks, 1);
    Application::RemoveHook(hook);
}

}  // namespace
