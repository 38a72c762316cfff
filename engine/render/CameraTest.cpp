// Camera conversions and the sheared battle view.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/CaptureBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Every test starts from a 540 x 960 screen, an empty render queue and a fresh capture back-end,
// so the pixel figures below can be worked out by hand.
class CameraTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        RenderQueue::Clear();
        capture = mktest::InstallCapture();
    }
    void TearDown() override {
        // The renderer owns the back-end, so capture must not be used past this point.
        Renderer::SetBackend(nullptr);
        RenderQueue::Clear();
        EngineTest::TearDown();
    }
    Camera* MakeCamera(const char* name, Vector3 pos, bool ortho) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographic(ortho);
        return cam;
    }
    mktest::CaptureBackend* capture = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, OrthographicConversionsRoundTrip) {
    Camera* cam = MakeCamera("Main Camera", {0, 0, -10}, true);
    // Width fixed at 2 x 5 world units whatever the screen shape.
    cam->SetOrthographicSize(5.0f / cam->aspect());
    // The aspect is 540 / 960 = 0.5625, so the half height is 5 / 0.5625 = 8.8889 and the half
    // width comes out at 5.
    EXPECT_NEAR(cam->orthographicSize(), 8.8889f, 1e-3f);

    // Screen z is the distance in front of the camera: 0 - (-10) = 10. In the next line x = 5 lies
    // on the right edge, pixel 540, at depth 3 + 10 = 13.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {270, 480, 10});
    ExpectNear(cam->WorldToScreenPoint({5, 0, 3}), {540, 480, 13});
    ExpectNear(cam->WorldToViewportPoint({-5, 0, 0}), {0, 0.5f, 10});
    for (Vector3 p : {Vector3(1.5f, -2, 0), Vector3(-4, 7, 20), Vector3(0.25f, 0.5f, -9)}) {
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
        ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p);
    }
    // A viewport on the right half of the screen.
    cam->SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(cam->pixelWidth(), 270);
    // The viewport spans pixels 270 to 540, so its centre is 270 + 270 / 2 = 405. Going back, (405
    // - 270) / 270 gives 0.5 across and 240 / 960 gives 0.25 up.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {405, 480, 10});
    ExpectNear(cam->ScreenToViewportPoint({405, 240, 1}), {0.5f, 0.25f, 1});
    EXPECT_EQ(cam->forward(), Vector3::forward);
    EXPECT_EQ(cam->right(), Vector3::right);
}

TEST_F(CameraTest, ShearedViewLiftsDepthUpTheScreenUntilReset) {
    Camera* cam = MakeCamera("Main Camera", {0, 0, -10}, true);
    cam->SetOrthographicSize(5.0f);
    float z0 = cam->transform().position().z, t = std::tan(45.0f * 0.017453292f);
    Matrix4x4 shear = Matrix4x4::identity;
    // Together the two entries make y' = y + (z - z0) * t. A point level with the camera stays
    // put, and with t = 1 a point 10 units further rises by 10 units.
    shear(1, 2) = t;
    shear(1, 3) = -z0 * t;
    cam->ResetWorldToCameraMatrix();
    // The shear stands on the right, so it acts on world points before the view does. The reset
    // before it makes the product start from the transform's own view instead of a matrix set
    // earlier.
    cam->SetWorldToCameraMatrix(cam->worldToCameraMatrix() * shear);
    EXPECT_TRUE(cam->hasCustomWorldToCamera());

    float pixelsPerUnit = 960.0f / 10.0f;
    Vector3 front = cam->WorldToScreenPoint({0, 0, -10}), back = cam->WorldToScreenPoint({0, 0, 0});
    // Ten units of depth become ten units of height, at 96 pixels per unit: 960 pixels.
    EXPECT_NEAR(back.y - front.y, 10.0f * pixelsPerUnit, 1e-2f);
    EXPECT_NEAR(back.x, front.x, 1e-3f);
    // The view stays where it was set when the camera moves, until reset.
    cam->transform().SetPosition({3, 0, -10});
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, -10}).x, 270.0f, 1e-3f);
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint({1, 2, 3})), {1, 2, 3});
    cam->ResetWorldToCameraMatrix();
    // After the reset the view follows the camera at x = 3 again, so world x = 0 falls at 270 -
    // 288 = -18, off the left edge.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, -10}).x, 270.0f - 3 * pixelsPerUnit, 1e-2f);
}

TEST_F(CameraTest, PerspectiveRaysHitWhatTheScreenShows) {
    Camera* cam = MakeCamera("Main Camera", {0, 2, -10}, false);
    cam->SetFieldOfView(60.0f);
    GameObject* box = GameObject::Create("box");
    box->transform().SetPosition({1, 1, 5});
    box->AddComponent<BoxCollider>();
    Vector3 screen = cam->WorldToScreenPoint({1, 1, 5});
    EXPECT_NEAR(screen.z, 15.0f, 1e-3f);
    ExpectNear(cam->ScreenToWorldPoint(screen), {1, 1, 5});
    RaycastHit hit;
    // The ray goes back through the pixel of the box's centre, so projection and ray building must
    // agree for it to hit.
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(screen), hit, 100.0f));
    EXPECT_EQ(hit.collider->name(), "box");
    // At the box's depth this corner ray passes near x = -4.7, y = -6.5, far from the box at (1,
    // 1).
    EXPECT_FALSE(Physics::Raycast(cam->ScreenPointToRay({10, 10, 0}), hit, 100.0f));
}

TEST_F(CameraTest, SeveralCamerasMainByTagAndViewsPerFrame) {
    Camera* ui = MakeCamera("UICamera", {0, 0, -100}, true);
    ui->SetDepth(10);
    Camera* main = MakeCamera("Main Camera", {0, 0, -10}, true);
    main->gameObject().SetTag("MainCamera");
    Camera* mine = MakeCamera("MineCamera", {0, -50, -10}, true);
    mine->SetRect({0, 0, 1, 0.5f});
    Camera* preview = MakeCamera("Preview", {100, 0, -10}, true);
    auto rt = RenderTexture::GetTemporary(800, 600);
    preview->SetTargetTexture(rt);
    // A camera with a target texture measures its pixels on the texture, not on the 540-wide
    // screen.
    EXPECT_EQ(preview->pixelWidth(), 800);
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::allCamerasCount(), 4);

    int preCulls = 0;
    // The callback holds a reference to a local counter, so it has to be removed before the test
    // returns.
    int id = Camera::onPreCull().Add([&](Camera&) { ++preCulls; });
    Frames(1);
    Camera::onPreCull().Remove(id);
    // The texture camera is culled too, which is why this count is one more than the captured
    // screen views.
    EXPECT_EQ(preCulls, 4);
    ASSERT_EQ(capture->views.size(), 3u);  // the texture camera draws on no screen
    auto has = [&](Camera* c) {
        for (const auto& v : capture->views)
            if (v.camera == c->id()) return true;
        return false;
    };
    EXPECT_TRUE(has(mine));
    EXPECT_FALSE(has(preview));

    main->gameObject().SetActive(false);
    // With the tagged camera inactive there is no main camera: none of the other three takes its
    // place.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 3);
    RenderTexture::ReleaseTemporary(rt);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
}

}  // namespace
