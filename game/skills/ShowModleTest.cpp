// Model preview: one spawned model per path, placed for the preview camera, given back on disable.
#include "skills/ShowModle.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "framework/pool/ResourcesBuilder.h"

namespace {

// The template builder adds to builds each time it runs, so a test can tell a reused model from
// one built anew.
class ShowModleTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Templates::Clear();
        engine::Templates::Register("Model/Hero_01", [this](engine::GameObject& root) {
            ++builds;
            root.SetName("Hero_01");
        });
    }
    // The registered builder captures this fixture, so the templates are cleared here, before the
    // fixture goes away.
    void TearDown() override {
        EngineTest::TearDown();
        engine::Templates::Clear();
    }
    int builds = 0;
};

TEST_F(ShowModleTest, ShowingAPathTwiceReusesItsModelAndDisablingGivesEverythingBack) {
    engine::GameObject* go = engine::GameObject::Create("Preview");
    auto* show = go->AddComponent<ShowModle>();
    // A baseline, so the last check compares a difference and temporaries held elsewhere do not
    // count.
    const int texturesBefore = engine::RenderTexture::temporaryInUse();
    show->Show("Model/Hero_01", {0, 0, 5}, {0, 0, -1}, true);
    ASSERT_TRUE(show->camera);
    ASSERT_NE(show->Texture(), nullptr);
    EXPECT_EQ(show->Texture()->width(), 800);
    EXPECT_EQ(show->camera->targetTexture(), show->Texture());
    engine::GameObject* model = show->GetObject("Model/Hero_01");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->activeSelf());
    // Moves the preview before the second Show, so a position kept from the first one would fail:
    // the camera-space point (0, 0, 5) must now land at x = 10 + 0 and z = 0 + 5.
    go->transform().SetPosition({10, 0, 0});
    show->Show("Model/Hero_01", {0, 0, 5}, {0, 0, -1}, true);
    EXPECT_EQ(show->GetObject("Model/Hero_01"), model);
    EXPECT_EQ(builds, 1);
    EXPECT_NEAR(model->transform().position().x, 10.0f, 1e-4f);  // camera space to world
    EXPECT_NEAR(model->transform().position().z, 5.0f, 1e-4f);

    show->Hide("Model/Hero_01");
    EXPECT_FALSE(model->activeSelf());
    // A path with no template leaves no entry behind. The hidden hero keeps its own, which makes
    // the size 1.
    show->Show("Model/Missing", {}, {0, 0, 1}, false);
    EXPECT_EQ(show->GetObject("Model/Missing"), nullptr);
    EXPECT_EQ(show->objs.size(), 1u);

    show->SetEnabled(false);
    EXPECT_TRUE(show->objs.empty());
    EXPECT_EQ(show->Texture(), nullptr);
    EXPECT_EQ(show->camera->targetTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), texturesBefore);
    // The same pointer coming out shows that the model was pooled rather than destroyed.
    EXPECT_EQ(ResourcesBuilder::Instance().GetGameObject("Model/Hero_01"), model);  // back in its pool
}

}  // namespace
