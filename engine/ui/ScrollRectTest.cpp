// Scroll view motion after a drag: elastic edges spring back, inertia carries on and slows.
#include <gtest/gtest.h>

#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

// Builds a view 400 high with content 2000 high, so 1600 units can be scrolled.
class ScrollRectTest : public mktest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = UiFactory::CreateCanvas("Canvas");
        Image* view = Box("Scroll", &canvas->transform(), {0, 0}, {400, 400});
        view->gameObject().AddComponent<Mask>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        content = &Rt(UiFactory::CreateObject("Content", &view->transform()));
        // Anchored and pivoted at the top edge, so y is 0 at the top and grows to 1600 at the
        // bottom.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        Box("Back", &content->transform(), {0, 0}, {0, 0})->rectTransform().Stretch();
        scroll->SetContent(content);
    }
    float y() const { return content->anchoredPosition().y; }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ElasticEdgesSpringBackAndClampedOnesNeverOvershoot) {
    // Leaves the spring as the only thing that moves the content after release.
    scroll->inertia = false;
    Frames(1);
    Drag({540, 960}, {540, 960 - 300});  // pulls the top of the content down, past its edge
    float pulled = y();
    EXPECT_LT(pulled, 0.0f);
    // The damping turns an overshoot of 300 units into about 117 in a view of this height.
    EXPECT_GT(pulled, -250.0f);  // stretched less than the pointer moved
    Frames(30);
    EXPECT_NEAR(y(), 0.0f, 1.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({540, 960}, {540, 960 - 300});
    // Clamped movement corrects the position within the drag itself, so no frames are needed to
    // settle.
    EXPECT_NEAR(y(), 0.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.0f);  // the bottom
    EXPECT_NEAR(y(), 2000 - 400, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollRectTest, InertiaCarriesAFlickOnAndSlowsDown) {
    std::vector<Vector2> values;
    scroll->onValueChanged.Add([&](Vector2 v) { values.push_back(v); });
    Frames(1);
    Drag({540, 900}, {540, 900 + 240}, 4);  // 60 px a frame
    // The flick goes toward larger y, away from the top edge, so the next frames show inertia and
    // not the spring.
    float released = y();
    Frames(1);
    float after1 = y() - released;
    Frames(1);
    float after2 = y() - released - after1;
    EXPECT_GT(after1, 0.0f);
    EXPECT_GT(after2, 0.0f);
    // The speed shrinks each frame, so the second step has to be shorter than the first.
    EXPECT_LT(after2, after1);
    Frames(120);
    // Exact equality works because LateUpdate sets speeds below 1 to zero.
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
    EXPECT_FALSE(values.empty());
    float rest = y();
    Frames(5);
    EXPECT_FLOAT_EQ(y(), rest);
}

}  // namespace
