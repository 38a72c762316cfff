// Children standing between the camera and the agent fade out and come back.
#include "framework/scene/OcclusionManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Lays the scene out along the z axis: camera at -10, agent at 10, walls between them. The parent
// of the walls stays inactive until a test has placed its children, because they are registered
// only when the manager is enabled.
class OcclusionManagerTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        // The manager is given no camera of its own here, so it falls back on Camera::main().
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        agent = engine::GameObject::Create("Agent");
        agent->transform().SetPosition({0, 0, 10});
        walls = engine::GameObject::Create("Walls");
        // Comes before AddComponent, so that OnEnable waits for the test to activate the object.
        walls->SetActive(false);
        manager = walls->AddComponent<OcclusionManager>();
        manager->SetAgent(&agent->transform());
    }
    // A registered child: layer 9, a sprite and a box.
    engine::GameObject* Wall(engine::Vector3 pos, std::shared_ptr<engine::Material> mat = nullptr, int layer = 9,
                             bool renderer = true) {
        engine::GameObject* w = engine::GameObject::Create("Wall");
        w->transform().SetParent(&walls->transform(), false);
        w->transform().SetPosition(pos);
        w->SetLayer(layer);
        if (renderer) w->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(std::move(mat));
        // Two units wide, so a wall at x = 5 spans 4 to 6 and stays clear of the ray at x = 0.
        w->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.5f});
        return w;
    }
    // An object without a record counts as fully shown, since Show drops the record at the end of
    // a fade.
    float Alpha(engine::GameObject* w) {
        auto it = manager->record.find(engine::Ref<engine::Transform>(&w->transform()));
        return it == manager->record.end() ? 1.0f : it->second.alpha;
    }
    static std::shared_ptr<engine::Material> Mat(float queue) {
        auto m = std::make_shared<engine::Material>("Custom/Lit", true);
        // With this value set, RenderQueue returns it and does not look at whether the material
        // blends.
        m->SetFloat("_RenderQueue", queue);
        m->SetFloat("_Cutout", 0.35f);
        return m;
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* agent = nullptr;
    engine::GameObject* walls = nullptr;
    OcclusionManager* manager = nullptr;
};

TEST_F(OcclusionManagerTest, AnObjectOnTheLineFadesToTheLowestAlphaAndComesBackWithItsMaterial) {
    auto own = Mat(2000);
    engine::GameObject* wall = Wall({0, 0, 0}, own);
    engine::GameObject* aside = Wall({5, 0, 0}, own);
    walls->SetActive(true);
    EXPECT_EQ(OcclusionManager::Current(), manager);
    auto* sprite = wall->GetComponent<engine::SpriteRenderer>();

    Frames(4);
    // Four frames at 0.1 each take 1.0 down to 0.6.
    EXPECT_NEAR(Alpha(wall), 0.6f, 1e-4f);
    EXPECT_EQ(sprite->sharedMaterial(), manager->material);
    EXPECT_NEAR(sprite->propertyBlock().GetFloat("_OcclusionAlpha"), 0.6f, 1e-4f);
    EXPECT_NEAR(sprite->drawColor().a, 0.6f, 1e-4f);
    Frames(5);  // (1 - 0.2) / 3 s: 8 frames and a bit
    // Nine frames would reach 0.1, but the fade stops at minAplha.
    EXPECT_FLOAT_EQ(Alpha(wall), 0.2f);
    Frames(5);
    EXPECT_FLOAT_EQ(Alpha(wall), 0.2f);
    // Sharing the material with a faded wall does not make this one fade.
    EXPECT_FALSE(manager->record.contains(engine::Ref<engine::Transform>(&aside->transform())));

    wall->transform().SetPosition({5, 5, 0});  // the line is clear
    Frames(4);
    // Coming back runs at the same pace: 0.2 plus four times 0.1.
    EXPECT_NEAR(Alpha(wall), 0.6f, 1e-4f);
    // Four more frames would bring 0.6 to 1; the other two leave room for rounding and for the
    // cleanup.
    Frames(6);
    EXPECT_TRUE(manager->record.empty());
    EXPECT_TRUE(manager->showList.empty());
    // The same material object as before, not a copy.
    EXPECT_EQ(sprite->sharedMaterial(), own);
    EXPECT_FALSE(sprite->HasPropertyBlock());
    EXPECT_TRUE(errors.empty());
}

TEST_F(OcclusionManagerTest, TheRenderQueuePicksTheReplacementMaterial) {
    engine::GameObject* transparent = Wall({0, 0, -2}, Mat(3000));
    engine::GameObject* cutout = Wall({0, 0, 0}, Mat(2450));
    engine::GameObject* opaque = Wall({0, 0, 2}, Mat(2449));
    engine::GameObject* plain = Wall({0, 0, 4});  // no material: faded by its block alone
    walls->SetActive(true);
    // Taken before the first frame, while the renderer still has the material it was given.
    auto own = transparent->GetComponent<engine::SpriteRenderer>()->sharedMaterial();
    Frames(2);
    EXPECT_EQ(transparent->GetComponent<engine::SpriteRenderer>()->sharedMaterial(), own);
    EXPECT_EQ(cutout->GetComponent<engine::SpriteRenderer>()->sharedMaterial(), manager->cutoutMaterial);
    // The cutoff was carried over from the wall's own material.
    EXPECT_FLOAT_EQ(manager->cutoutMaterial->GetFloat("_Cutout"), 0.35f);
    EXPECT_EQ(opaque->GetComponent<engine::SpriteRenderer>()->sharedMaterial(), manager->material);
    EXPECT_EQ(manager->material->shader(), OcclusionManager::kShader);
    // All four fade alike, two frames at 0.1, whichever material they ended up with.
    for (auto* w : {transparent, cutout, opaque, plain}) EXPECT_NEAR(Alpha(w), 0.8f, 1e-4f);
    EXPECT_EQ(plain->GetComponent<engine::SpriteRenderer>()->sharedMaterial(), nullptr);
}

TEST_F(OcclusionManagerTest, TheCameraInsideAnObjectFadesItOnceAFrame) {
    engine::GameObject* around = Wall({0, 0, -10});
    // The box reaches from z = -12 to -8, with the camera in its middle.
    around->GetComponent<engine::BoxCollider>()->SetSize({4, 4, 4});
    walls->SetActive(true);
    Frames(3);
    // Three single steps of 0.1; being counted for both the box and the ray would give 0.4.
    EXPECT_NEAR(Alpha(around), 0.7f, 1e-4f);
}

TEST_F(OcclusionManagerTest, OnlyRegisteredChildrenFadeAndAtMostTenHitsAFrame) {
    // Left at the origin, so it lies on the ray and on a faded layer but is missing from the map.
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");  // not a child
    stranger->SetLayer(9);
    stranger->AddComponent<engine::SpriteRenderer>();
    stranger->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.5f});
    Wall({0, 0, -7}, nullptr, 9, false);  // a child without a renderer
    Wall({0, 0, -6}, nullptr, 3);         // a child on another layer
    // Centres from z = -5 to 6, all nearer than the agent at 10.
    for (int i = 0; i < 12; ++i) Wall({0, 0, -5.0f + static_cast<float>(i)});
    walls->SetActive(true);
    // Just the twelve walls: the child without a renderer and the one on layer 3 were not
    // registered.
    EXPECT_EQ(manager->map.size(), 12u);
    Frames(1);
    // The two unregistered hits take two of the ten places; the rest fade.
    EXPECT_EQ(manager->record.size(), 8u);
    EXPECT_FALSE(manager->record.contains(engine::Ref<engine::Transform>(&stranger->transform())));
    EXPECT_TRUE(errors.empty());
}

TEST_F(OcclusionManagerTest, ADestroyedChildLeavesNoRecordAndNoAgentOrCameraDoesNothing) {
    engine::GameObject* wall = Wall({0, 0, 0});
    walls->SetActive(true);
    Frames(2);
    ASSERT_EQ(manager->record.size(), 1u);
    // The handles in the lists and the record turn null here; the next Update removes them.
    engine::Object::DestroyImmediate(wall);
    Frames(1);
    EXPECT_TRUE(manager->record.empty());
    EXPECT_TRUE(manager->showList.empty());
    EXPECT_TRUE(manager->hideList.empty());

    engine::GameObject* other = Wall({0, 0, 1});
    walls->SetActive(false);
    // The new wall was added while the manager was enabled, so it is unknown until the next
    // OnEnable.
    walls->SetActive(true);  // re-registers the children
    manager->SetAgent(nullptr);
    Frames(2);
    EXPECT_TRUE(manager->record.empty());
    manager->SetAgent(&agent->transform());
    // With the only camera disabled, Camera::main() has nothing to offer and Update returns early.
    camera->SetEnabled(false);
    Frames(2);
    EXPECT_TRUE(manager->record.empty());
    camera->SetEnabled(true);
    manager->SetAgentCamera(camera);
    Frames(1);
    // A single step from 1, so the idle frames before it faded nothing.
    EXPECT_NEAR(Alpha(other), 0.9f, 1e-4f);
}

}  // namespace
