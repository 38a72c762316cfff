/*
 * Checks the camera's shear, width, projection and following, and how shakes and the CameraConvert
 * twin work with that view. The fixture builds a main camera at (0, 0, -10) and runs one frame, so
 * each test starts with the sheared view in place. Frames moves time on, and most checks compare
 * view matrices or screen positions rather than internal state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTest.h"
#include "engine/Modules.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "skills/CameraControl.h"
#include "skills/CameraConvert.h"
#include "skills/CameraShake.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Matrix4x4;
using engine::Vector3;

// Compares element by element with an absolute tolerance, so one entry off by more than eps is
// enough to fail.
bool Near(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-4f) {
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > eps) return false;
    return true;
}

bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) { return Vector3::Distance(a, b) < eps; }

// Owns the battle camera and its control, and checks after each test that no shake is still
// counted.
class CameraControlTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::InstallModules();  // cameras cull (and shakes apply) in the render phase
        // Portrait, aspect 0.5625; the size checks below count on it.
        engine::Screen::SetSize(540, 960);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition(Vector3(0, 0, -10));
        camera = go->AddComponent<Camera>();
        control = go->AddComponent<CameraControl>();
        // The first Update builds the view; before it the camera would still have its plain one.
        Frames(1);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Screen::SetSize(540, 960);
        EXPECT_EQ(CameraShake::refCount, 0);
        // The count is static, so a leftover would spoil the tests that follow as well.
        CameraShake::refCount = 0;
    }
    // World units between two points on the screen, vertically.
    float ScreenRise(Vector3 from, Vector3 to) const {
        // The viewport runs from 0 to 1 over the full height, which is twice the orthographic
        // size.
        return (camera->WorldToViewportPoint(to).y - camera->WorldToViewportPoint(from).y) * 2.0f *
               camera->orthographicSize();
    }
    CameraShake* AddShake(float duration) {
        GameObject* go = GameObject::Create("Shake");
        // Inactive while the fields are set, so the shake first becomes active with its camera and
        // duration in place.
        go->SetActive(false);
        CameraShake* s = go->AddComponent<CameraShake>();
        s->camera = camera;
        s->duration = duration;
        go->SetActive(true);
        return s;
    }

    Camera* camera = nullptr;
    CameraControl* control = nullptr;
};

TEST_F(CameraControlTest, DepthLiftsPointsUpTheScreenAtTheShearAngle) {
    EXPECT_TRUE(camera->orthographic());
    EXPECT_TRUE(camera->hasCustomWorldToCamera());
    // The 10 units of depth times tan 45 degrees give 10 units of rise; the next check shows that
    // height itself is not scaled.
    EXPECT_NEAR(ScreenRise(Vector3(1, 0, -10), Vector3(1, 0, 0)), 10.0f, 1e-3f);
    EXPECT_NEAR(ScreenRise(Vector3(0, 0, 0), Vector3(0, 1, 0)), 1.0f, 1e-3f);
    EXPECT_TRUE(Near(control->ViewDir(), Vector3(0, -std::sqrt(0.5f), std::sqrt(0.5f))));
}

TEST_F(CameraControlTest, VisibleWidthIsFixedWhateverTheScreenShape) {
    EXPECT_NEAR(camera->orthographicSize(), 5.0f / 0.5625f, 1e-3f);
    engine::Screen::SetSize(960, 540);
    // A new screen shape does not raise the change flag, so the size is recomputed by hand.
    control->Setting();
    EXPECT_NEAR(camera->orthographicSize(), 5.0f / (16.0f / 9.0f), 1e-3f);
    control->Setting(8.0f);
    EXPECT_NEAR(camera->orthographicSize(), 8.0f / (16.0f / 9.0f), 1e-3f);
}

TEST_F(CameraControlTest, ConvertsAlongTheViewOntoPlanesOfHeightAndDepth) {
    struct Case {
        Vector3 pos;
        bool byY;
        float dest;
        Vector3 expected;
    };
    // At 45 degrees height and depth trade one for one, so y + z stays the same: (-1, 2, 4) gives
    // up 3 of depth to reach z = 1 and gains 3 of height. The second point already lies on its
    // plane and does not move.
    const Case cases[] = {
        {{0, 5, 0}, true, 0.0f, {0, 0, 5}},
        {{2, 1, -3}, true, 1.0f, {2, 1, -3}},
        {{0, 0, 5}, false, 0.0f, {0, 5, 0}},
        {{-1, 2, 4}, false, 1.0f, {-1, 5, 1}},
    };
    for (const Case& c : cases) {
        const Vector3 got = c.byY ? control->ConvertByY(c.pos, c.dest) : control->ConvertByZ(c.pos, c.dest);
        EXPECT_TRUE(Near(got, c.expected)) << got.x << "," << got.y << "," << got.z;
        // The same spot on the screen.
        const Vector3 a = camera->WorldToViewportPoint(c.pos), b = camera->WorldToViewportPoint(got);
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
    }
}

TEST_F(CameraControlTest, FollowsItsTargetInXAndYAtItsSpeed) {
    // The 99 must be ignored: the camera stays at z = -10.
    control->SetTarget(Vector3(3, 4, 99));
    Frames(1);
    const float step = Vector3::Distance(control->transform().position(), Vector3(0, 0, -10));
    EXPECT_NEAR(step, control->speed * engine::Application::kHeadlessDeltaTime, 1e-4f);
    Frames(120);
    // The tolerance is just over 0.01, the distance at which following stops.
    EXPECT_TRUE(Near(control->transform().position(), Vector3(3, 4, -10), 0.011f));
    // The view follows one frame after the move.
    EXPECT_NEAR(ScreenRise(Vector3(3, 4, -10), Vector3(3, 4, 0)), 10.0f, 1e-3f);

    control->SetTarget(Vector3(-3, 0, 0));
    Frames(2);
    // Placed in the middle of a follow, the camera must drop the old target and not drift back
    // toward (-3, 0).
    control->SetPos(Vector3(1, 1, -10));
    Frames(3);
    EXPECT_TRUE(Near(control->transform().position(), Vector3(1, 1, -10)));
    EXPECT_TRUE(Near(control->target, Vector3(1, 1, -10)));

    // Following moves by speed times the frame's delta, so stopped time holds the camera still.
    engine::Time::SetTimeScale(0.0f);
    control->SetTarget(Vector3(5, 5, 0));
    Frames(3);
    EXPECT_TRUE(Near(control->transform().position(), Vector3(1, 1, -10)));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CameraControlTest, TheShearOutlivesAShakeAndOverlappingShakesRestoreOnlyWhenBothEnd) {
    // Taken after the fixture's first frame, so this is the sheared view that has to come back.
    const Matrix4x4 oblique = camera->worldToCameraMatrix();
    CameraShake* a = AddShake(0.5f);
    Frames(3);
    EXPECT_EQ(CameraShake::refCount, 1);
    EXPECT_FALSE(Near(camera->worldToCameraMatrix(), oblique));
    CameraShake* b = AddShake(1.0f);
    Frames(3);
    EXPECT_EQ(CameraShake::refCount, 2);
    Frames(15);  // a has ended, b shakes on
    EXPECT_FALSE(a->enabled());
    EXPECT_EQ(CameraShake::refCount, 1);
    // The first shake to end must not restore the view while the other is still running.
    EXPECT_FALSE(Near(camera->worldToCameraMatrix(), oblique));
    Frames(20);
    EXPECT_FALSE(b->enabled());
    EXPECT_EQ(CameraShake::refCount, 0);
    // The battle camera keeps its oblique view, not the plain one.
    EXPECT_TRUE(Near(camera->worldToCameraMatrix(), oblique));
    EXPECT_NEAR(ScreenRise(Vector3(0, 0, -10), Vector3(0, 0, 0)), 10.0f, 1e-3f);
}

TEST_F(CameraControlTest, AShakeFollowsACameraThatMovesAndAPlainCameraGetsItsPlainViewBack) {
    GameObject* go = GameObject::Create("Mine Camera");
    go->transform().SetPosition(Vector3(0, 0, -10));
    // This camera has no CameraControl, so nothing shears its view again when the shake ends.
    Camera* plain = go->AddComponent<Camera>();
    GameObject* sg = GameObject::Create("Shake");
    sg->SetActive(false);
    CameraShake* s = sg->AddComponent<CameraShake>();
    s->camera = plain;
    s->duration = 0.5f;
    s->positionForce = Vector3::zero;  // no offset: only the bookkeeping shows
    sg->SetActive(true);
    Frames(3);
    go->transform().SetPosition(Vector3(2, 0, -10));
    Frames(1);
    // A zero shake keeps the view where the camera stands now.
    const Matrix4x4 shaken = plain->worldToCameraMatrix();
    // Resetting is how the plain view at the new position is read; the shaken matrix is then put
    // back so the shake ends from the state it left.
    plain->ResetWorldToCameraMatrix();
    EXPECT_TRUE(Near(shaken, plain->worldToCameraMatrix()));
    plain->SetWorldToCameraMatrix(shaken);
    Frames(20);
    EXPECT_FALSE(plain->hasCustomWorldToCamera());
}

TEST_F(CameraControlTest, AShakeWithoutACameraDoesNothing) {
    GameObject* sg = GameObject::Create("Shake");
    // The camera is left unset on purpose; the shake must neither be counted nor join the list.
    CameraShake* s = sg->AddComponent<CameraShake>();
    s->duration = 0.2f;
    const Matrix4x4 before = camera->worldToCameraMatrix();
    Frames(10);
    EXPECT_EQ(CameraShake::refCount, 0);
    EXPECT_TRUE(CameraShake::shakes().empty());
    EXPECT_TRUE(Near(camera->worldToCameraMatrix(), before));
}

}  // namespace

namespace {

TEST_F(CameraControlTest, TheConvertTwinKeepsTheSameShearAndRebuildsWhenItsAngleChanges) {
    GameObject* go = GameObject::Create("Preview Camera");
    // Same position as the battle camera, since the shear and the view both depend on it.
    go->transform().SetPosition(Vector3(0, 0, -10));
    Camera* preview = go->AddComponent<Camera>();
    CameraConvert* convert = go->AddComponent<CameraConvert>();
    // No frame is run first: the twin builds its view in Awake.
    EXPECT_TRUE(Near(preview->worldToCameraMatrix(), camera->worldToCameraMatrix()));
    EXPECT_TRUE(Near(convert->ConvertByY(Vector3(0, 5, 0), 0.0f), control->ConvertByY(Vector3(0, 5, 0), 0.0f)));
    convert->SetMainAngle(30.0f);
    // The direction's y is minus the sine of the angle, so 30 degrees gives -0.5; one unit of
    // depth then trades for tan 30, about 0.577, of height.
    EXPECT_NEAR(convert->ViewDir().y, -0.5f, 1e-5f);
    EXPECT_TRUE(Near(convert->ConvertByZ(Vector3(0, 0, 1), 0.0f), Vector3(0, std::tan(30.0f * 0.017453292f), 0)));
}

}  // namespace
