// The shipped effect templates: every one builds from the assets without an error, and spawns
// through EffectHelp; the fly words pop up their text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/Modules.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "skills/EffectHelp.h"
#include "skills/PopupTextScript.h"

namespace {

namespace fs = std::filesystem;

// Resource paths of the effect files shipped under content/Effect.
std::vector<std::string> ShippedEffects() {
    std::vector<std::string> paths;
    const fs::path root = mktest::SourceDir() / "content";
    for (const auto& e : fs::recursive_directory_iterator(root / "Effect")) {
        if (e.path().extension() != ".json") continue;
        // The path is taken relative to content and loses its extension:
        // content/Effect/UiEffect/P_FlyWord_01.json becomes Effect/UiEffect/P_FlyWord_01.
        fs::path rel = fs::relative(e.path(), root);
        rel.replace_extension();
        // The generic form has forward slashes on every platform, as resource paths need.
        paths.push_back(rel.generic_string());
    }
    return paths;
}

class EffectTemplatesTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::InstallModules();
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    }
};

TEST_F(EffectTemplatesTest, EveryShippedEffectSpawnsWithoutErrors) {
    const std::vector<std::string> paths = ShippedEffects();
    // Without a lower bound, an empty folder would let the loop below pass without testing
    // anything.
    ASSERT_GE(paths.size(), 29u);  // the buff table's effects and the two fly words at least
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::Transform* t = EffectHelp::PlayEffect(path, engine::Vector3(1, 2, 3), 0.5f);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->gameObject().GetComponentInChildren<engine::Drawable>() != nullptr);
    }
    // About 0.67 s, longer than the 0.5 s life, so each effect has to be back by now.
    Frames(20);
    EXPECT_TRUE(EffectHelp::Instance().effects().empty());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EffectTemplatesTest, BothFlyWordStylesPopUpTheirText) {
    for (const char* path : {"Effect/UiEffect/P_FlyWord_01", "Effect/UiEffect/P_FlyWord_02"}) {
        SCOPED_TRACE(path);
        // A heading along +x gives the identity rotation, so the text's local y axis is also the
        // world's up.
        engine::Transform* t = EffectHelp::PlayEffect(path, engine::Vector3::zero, engine::Vector3::right, 1.0f,
                                                      nullptr, 1.0f);
        ASSERT_NE(t, nullptr);
        auto* text = t->gameObject().GetComponentInChildren<engine::TextMesh>(true);
        ASSERT_NE(text, nullptr);
        text->SetText("-42");
        ASSERT_NE(t->gameObject().GetComponent<PopupTextScript>(), nullptr);
        // About 0.3 s into a life of 1 s: the text has had time to rise while the effect is still
        // playing.
        Frames(9);
        EXPECT_GT(text->transform().localPosition().y, 0.5f);
        EXPECT_EQ(text->color(), engine::Color(1.0f, 0.5f, 0.25f, 1.0f));
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
