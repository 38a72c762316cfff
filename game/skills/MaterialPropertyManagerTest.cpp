// Named material overrides on a renderer, the renderer's sorting, and the mesh sorting helper.
#include "skills/MaterialPropertyManager.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "framework/log/LogCapture.h"
#include "skills/MeshRenderLayer.h"

namespace {

class MaterialPropertyManagerTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Sorting layers are global, so they are reset before and after each test to keep added
        // names from leaking into the next.
        engine::SortingLayer::Reset();
    }
    void TearDown() override {
        engine::SortingLayer::Reset();
        EngineTest::TearDown();
    }
    LogCapture log;
    // An alias for the captured lines. Members are initialised in the order of declaration, so log
    // has to stand above it.
    std::vector<std::string>& gameLog = log.lines;
};

TEST_F(MaterialPropertyManagerTest, OverridesAreKeptByNameAndWrittenBackWhenOneIsCleared) {
    engine::GameObject* go = engine::GameObject::Create("Hero");
    // The object stays inactive while it is put together, so Awake runs at SetActive(true) and
    // finds the sorting values already assigned.
    go->SetActive(false);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* m = go->AddComponent<MaterialPropertyManager>();
    m->sortingLayerID = engine::SortingLayer::Add("Role");
    m->sortingOrder = 12;
    go->SetActive(true);
    EXPECT_EQ(sprite->sortingLayerID(), m->sortingLayerID);
    EXPECT_EQ(sprite->sortingOrder(), 12);

    m->SetFloat("_Flash", 0.2f);
    // The same name again: the entry is replaced, not added, and both the block and the renderer
    // end at 0.7.
    m->SetFloat("_Flash", 0.7f);
    EXPECT_EQ(m->properties.size(), 1u);
    EXPECT_FLOAT_EQ(m->GetFloat("_Flash"), 0.7f);
    EXPECT_FLOAT_EQ(sprite->propertyBlock().GetFloat("_Flash"), 0.7f);

    auto tex = std::make_shared<engine::Texture>("t", 4, 4);
    m->SetColor("_Color", engine::Color(1, 0, 0, 1));
    m->SetTexture("_MainTex", tex);
    m->SetVector("_MainTex_ST", {2, 2, 0, 0});
    m->SetMatrix("_M", engine::Matrix4x4::identity);
    // The tag follows the setter that was used; the rebuild below relies on it to write each entry
    // back as its own type.
    EXPECT_EQ(m->properties.at("_MainTex").type, MaterialPropertyManager::ValueType::Texture);
    // Dropping the colour empties the block and refills it from the four entries left. The
    // texture, vector and float checked below show that the others survive that.
    m->ClearProperty("_Color");
    EXPECT_FALSE(sprite->propertyBlock().HasProperty("_Color"));
    EXPECT_EQ(sprite->propertyBlock().GetTexture("_MainTex"), tex);
    EXPECT_EQ(sprite->propertyBlock().GetVector("_MainTex_ST"), engine::Vector4(2, 2, 0, 0));
    EXPECT_FLOAT_EQ(sprite->propertyBlock().GetFloat("_Flash"), 0.7f);

    // With _Color gone these are the four remaining names, so the last pass leaves an empty block.
    for (const char* n : {"_Flash", "_MainTex", "_MainTex_ST", "_M"}) m->ClearProperty(n);
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_FALSE(sprite->HasPropertyBlock());  // the last one gone takes the block away

    m->SetFloat("_Flash", 1.0f);
    m->ClearAll();  // no refresh: the renderer keeps what it had
    EXPECT_TRUE(m->properties.empty());
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_FLOAT_EQ(sprite->propertyBlock().GetFloat("_Flash"), 1.0f);
    // The sprite renderer was found, so none of the refreshes above logged an error.
    EXPECT_TRUE(gameLog.empty());
}

TEST_F(MaterialPropertyManagerTest, WithoutARendererEveryRefreshLogsAndNothingIsApplied) {
    auto* m = engine::GameObject::Create("Empty")->AddComponent<MaterialPropertyManager>();
    // The setter refreshes once by itself and the explicit call below does so again, which makes
    // two log lines. The object's name is appended to the message.
    m->SetFloat("_Flash", 1.0f);
    m->RefreshProperty();
    ASSERT_EQ(gameLog.size(), 2u);
    EXPECT_NE(gameLog[0].find("MaterialPropertyManager Render is null!Empty"), std::string::npos) << gameLog[0];
}

TEST_F(MaterialPropertyManagerTest, MeshRenderLayerSetsOrderAndATrimmedLayerName) {
    // Only Effect is registered here; Default exists without being added.
    engine::SortingLayer::Add("Effect");
    // Blanks around a name are ignored, so "  Effect " finds its layer. A name of blanks alone
    // ends like an empty one, in Default.
    struct Case { const char* layer; const char* expected; };
    for (const Case c : {Case{"  Effect ", "Effect"}, Case{"   ", "Default"}, Case{"", "Default"}}) {
        engine::GameObject* go = engine::GameObject::Create("Text");
        // Inactive until both fields are filled in, because the activation is what applies them to
        // the renderer.
        go->SetActive(false);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        auto* l = go->AddComponent<MeshRenderLayer>();
        l->_orderInLayer = 30;
        l->_sortingLayer = c.layer;
        go->SetActive(true);
        EXPECT_EQ(r->sortingOrder(), 30) << c.layer;
        EXPECT_EQ(r->sortingLayerName(), c.expected) << c.layer;
    }
    // No mesh renderer: nothing to do, nothing logged.
    engine::GameObject::Create("Bare")->AddComponent<MeshRenderLayer>()->_sortingLayer = "Effect";
    EXPECT_TRUE(errors.empty());
}

}  // namespace
