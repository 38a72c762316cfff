/*
 * Puts a mine of six lines and one bond under two cameras and checks how the lower one is framed,
 * how far it scrolls and when its down button is offered. Both tests go through Setup, which
 * builds and starts the mine before the camera, because the scroll range is measured from the
 * finished stack.
 */
#include "mine/OreyardCameraControl.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "mine/MineTestSupport.h"

namespace {

class OreyardCameraControlTest : public minetest::MineWorld {
protected:
    // Lines 1-6 (3 high) and one bond (1.2) under a main camera whose lower half is the mine's.
    OreyardCameraControl& Setup(int highest) {
        for (int id = 1; id <= 6; ++id) AddLine(id, 2);
        AddFetter(1, 1, 6, {5});
        Start().SetHighestUnlockLevel(highest, false);
        engine::Screen::SetSize(540, 960);
        mine = &Build();
        mine->Begin();
        engine::GameObject* mainObj = engine::GameObject::Create("Main");
        main = mainObj->AddComponent<engine::Camera>();
        main->SetOrthographic(true);
        main->SetOrthographicSize(8.0f);
        // With a half height of 8 around y = 10 the main view spans 2 to 18, so the boundary at 10
        // leaves 0.5 of the height to the mine.
        mainObj->transform().SetPosition({0.0f, 10.0f, -10.0f});
        engine::GameObject* camObj = engine::GameObject::Create("Mine camera");
        cam = camObj->AddComponent<engine::Camera>();
        camObj->transform().SetPosition({0.0f, 0.0f, -10.0f});
        OreyardCameraControl* c = camObj->AddComponent<OreyardCameraControl>();
        c->lineManager = mine;
        c->Init(nullptr, cam, {0.0f, 10.0f, 0.0f}, main);
        const float top = mine->transform().position().y;
        c->SetRange(top, top - mine->GetLineLength());
        return *c;
    }
    LineManager* mine = nullptr;
    engine::Camera* main = nullptr;
    engine::Camera* cam = nullptr;
};

TEST_F(OreyardCameraControlTest, ViewportBelowTheBoundaryAsWideAsTheMainViewRangeOverTheStack) {
    OreyardCameraControl& c = Setup(3);
    EXPECT_FLOAT_EQ(cam->rect().height, 0.5f);
    EXPECT_TRUE(cam->orthographic());
    EXPECT_EQ(cam->clearFlags(), engine::CameraClearFlags::Nothing);
    EXPECT_NEAR(cam->orthographicSize() * cam->aspect(), main->orthographicSize() * main->aspect(), 1e-4f);
    EXPECT_NEAR(c.Length(), 2.0f * cam->orthographicSize(), 1e-3f);
    // From the view's top edge at the stack's top down to its end plus the room below.
    const float top = mine->transform().position().y;
    // A camera's position is the centre of its view, so the start lies half a view below the
    // stack's top.
    EXPECT_FLOAT_EQ(c.Begin(), top - c.Length() * 0.5f);
    // Worked out, the view's lower edge at End, End - Length / 2, rests bottomOffset below the end
    // of the stack.
    EXPECT_FLOAT_EQ(c.End(), c.Begin() - (mine->GetLineLength() - c.Length() + c.bottomOffset));
    EXPECT_FLOAT_EQ(cam->transform().position().y, c.Begin());
    // At the top with three lines open: down is offered, up is not.
    EXPECT_FALSE(c.IsUp());
    EXPECT_TRUE(c.IsDown());
    // Far past the end, so the jump has to be clamped to End.
    c.ToLineNoWait(-1000.0f);
    EXPECT_FLOAT_EQ(cam->transform().position().y, c.End());
    EXPECT_TRUE(c.IsUp());
    c.Top();
    EXPECT_FLOAT_EQ(cam->transform().position().y, c.Begin());
}

TEST_F(OreyardCameraControlTest, OneOpenLineNeverOffersTheDownButton) {
    OreyardCameraControl& c = Setup(1);
    EXPECT_FALSE(c.IsDown());
    c.ToLineNoWait(c.End());
    EXPECT_FALSE(c.IsDown());
}

}  // namespace
