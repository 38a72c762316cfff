// The localized text, image and button components on the UI widgets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "TestSupport.h"
#include "data/ConfigMgr.h"
#include "data/DataSetTestSupport.h"
#include "data/ExcelLocalizationLoader.h"
#include "data/LocalizationButton.h"
#include "data/LocalizationImage.h"
#include "data/LocalizationManager.h"
#include "data/LocalizationRawImage.h"
#include "data/LocalizationText.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"

using namespace DezureduzE;
using datatest::DataSet;
using datatest::FakeAssets;

namespace {

// English text in every column but French.
datatest::Fields Row(int id, const std::string& english, const std::string& french) {
    datatest::Fields row{{"id", id}};
    // The column names come from the table's own description, so the row has a value for each
    // field it lists.
    for (const auto& f : FindConfigTable("LanguageConfig")->fields) row.emplace_back(std::string(f.name), f.name == "French" ? french : english);
    return row;
}

class LocalizationComponentsTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DataFolder::Set(dir.path());
        DataSet data;
        data.Add("LanguageConfig", Row(10, "Hello {0}", "Bonjour {0}"))
            .Add("LanguageConfig", Row(11, "Plain", "Simple"))
            .Add("LanguageConfig", Row(20, "UI/en/play", "UI/fr/play"))
            .Add("LanguageConfig", Row(21, "", ""))
            .Add("LanguageConfig", Row(22, "UI/en/play_sel", "UI/fr/play_sel"))
            .Add("LanguageConfig", Row(23, "UI/en/play_off", "UI/fr/play_off"));
        data.Fill(assets);
        mgr = std::make_unique<ConfigMgr>(assets.Source());
        engine::GameObject* go = engine::GameObject::Create("Localization");
        // Awake loads the texts through the loader, so the object stays inactive until the loader
        // and its ConfigMgr are set.
        go->SetActive(false);
        auto* loader = go->AddComponent<ExcelLocalizationLoader>();
        loader->SetConfigMgr(mgr.get());
        manager = go->AddComponent<LocalizationManager>();
        manager->loader = loader;
        go->SetActive(true);
        // Awake may have picked a stored preference; the tests below start from the English
        // column.
        manager->SetLanguage(Language::EN);
        canvas = &engine::UiFactory::CreateCanvas("Canvas")->transform();
    }
    void TearDown() override {
        // The engine is torn down while the data folder still points at dir, and the folder
        // setting is cleared afterwards.
        EngineTest::TearDown();
        engine::DataFolder::Set({});
    }

    mktest::TempDir dir;
    FakeAssets assets;
    // Declared after assets and so destroyed before it, because it was built on the source assets
    // hands out.
    std::unique_ptr<ConfigMgr> mgr;
    LocalizationManager* manager = nullptr;
    engine::Transform* canvas = nullptr;
};

TEST_F(LocalizationComponentsTest, TextShowsKeyArgumentsAndLanguage) {
    engine::Text* text = engine::UiFactory::CreateText("Label", canvas, "designer text");
    auto* loc = text->gameObject().AddComponent<LocalizationText>();
    // SetKey loads at once, without waiting for Start. A key without a record shows as
    // "localization_" and its number.
    loc->SetKey(1872);  // not in the table
    EXPECT_EQ(text->text(), "localization_1872");
    loc->Format({FormatArg(5)});
    EXPECT_EQ(text->text(), "localization_1872");

    // A valid key shows its text and drops the arguments given before.
    loc->SetKey(10);
    // Without arguments the placeholder {0} is shown as it stands.
    EXPECT_FALSE(loc->Args().has_value());
    EXPECT_EQ(text->text(), "Hello {0}");
    loc->Format({FormatArg("Ann")});
    EXPECT_EQ(text->text(), "Hello Ann");
    loc->Format(11, {FormatArg("ignored")});  // a text without placeholders stays as it is
    EXPECT_EQ(loc->Key(), 11);
    EXPECT_EQ(text->text(), "Plain");

    // The same key again does not reload.
    text->SetText("changed");
    loc->SetKey(11);
    // A reload would have written "Plain" back, so the marker text shows that SetKey returned
    // early.
    EXPECT_EQ(text->text(), "changed");

    // Start loads even though the key was already shown, which replaces the marker text.
    Frames(1);  // Start loads
    EXPECT_EQ(text->text(), "Plain");
    loc->Format(10, {FormatArg("Ann")});
    // The change reloads key 10 in French and fills in the arguments kept from the last Format.
    manager->SetLanguage(Language::FR);
    EXPECT_EQ(text->text(), "Bonjour Ann");
}

TEST_F(LocalizationComponentsTest, ImageSpriteFollowsTheTextAndClearsWhenEmpty) {
    engine::Image* image = engine::UiFactory::CreateImage("Logo", canvas, "UI/designer");
    auto* loc = image->gameObject().AddComponent<LocalizationImage>();
    loc->SetKey(20);
    EXPECT_EQ(image->sprite(), "UI/en/play");
    manager->SetLanguage(Language::FR);
    EXPECT_EQ(image->sprite(), "UI/fr/play");
    // Record 21 exists with empty texts, while key 999 further down has no record at all; both
    // clear the sprite.
    loc->SetKey(21);
    EXPECT_EQ(image->sprite(), "");
    // Puts a picture back so that the clearing by the missing key can be seen.
    image->SetSprite("UI/x");
    loc->SetKey(999);
    EXPECT_EQ(image->sprite(), "");

    // A destroyed component leaves the manager's listeners.
    const int before = manager->ListenerCount();
    // DestroyImmediate runs OnDestroy before it returns, so the listener count can be checked
    // right away.
    engine::Object::DestroyImmediate(&image->gameObject());
    EXPECT_EQ(manager->ListenerCount(), before - 1);
    manager->SetLanguage(Language::EN);
}

TEST_F(LocalizationComponentsTest, RawImageTextureFollowsTheText) {
    engine::GameObject* go = engine::UiFactory::CreateObject("Banner", canvas);
    auto* raw = go->AddComponent<engine::RawImage>();
    // A texture is set beforehand so that its clearing in Start is visible.
    raw->SetTexture("UI/designer");
    auto* loc = go->AddComponent<LocalizationRawImage>();
    Frames(1);  // key 0 is not in the table: Start clears the texture
    EXPECT_EQ(raw->texture(), "");
    loc->SetKey(20);
    EXPECT_EQ(raw->texture(), "UI/en/play");
    manager->SetLanguage(Language::FR);
    EXPECT_EQ(raw->texture(), "UI/fr/play");
    loc->SetKey(21);
    EXPECT_EQ(raw->texture(), "");
}

TEST_F(LocalizationComponentsTest, ButtonShowsItsStatePictures) {
    engine::Button* button = engine::UiFactory::CreateButton("Play", canvas, "", {200, 80});
    auto* image = button->gameObject().GetComponent<engine::Image>();
    auto* loc = button->gameObject().AddComponent<LocalizationButton>();
    loc->SetDefaultKey(20);
    loc->SetSelectedKey(22);
    loc->SetDisabledKey(23);
    // Each setter calls Load, which sets the default picture directly, so no frame has to pass.
    EXPECT_EQ(image->sprite(), "UI/en/play");
    EXPECT_EQ(loc->spriteState().selectedSprite, "UI/en/play_sel");
    EXPECT_EQ(loc->spriteState().disabledSprite, "UI/en/play_off");
    EXPECT_EQ(loc->spriteState().highlightedSprite, "");
    EXPECT_EQ(loc->spriteState().pressedSprite, "");

    // In this frame the button is interactable and neither pressed nor selected, so LateUpdate
    // stays with the default.
    Frames(1);
    EXPECT_EQ(image->sprite(), "UI/en/play");
    button->SetInteractable(false);
    // State changes reach the image in LateUpdate, so each one needs a frame before the check.
    Frames(1);
    EXPECT_EQ(image->sprite(), "UI/en/play_off");
    manager->SetLanguage(Language::FR);
    // The language change first puts the French default picture on the image; LateUpdate then
    // brings back the disabled one.
    Frames(1);
    EXPECT_EQ(image->sprite(), "UI/fr/play_off");
    button->SetInteractable(true);
    // The selection is compared with the button's game object, not with the button component.
    engine::EventSystem::SetSelectedGameObject(&button->gameObject());
    Frames(1);
    EXPECT_EQ(image->sprite(), "UI/fr/play_sel");
    engine::EventSystem::SetSelectedGameObject(nullptr);
    Frames(1);
    EXPECT_EQ(image->sprite(), "UI/fr/play");

    // An empty text leaves the state without a picture: the default shows.
    loc->SetDisabledKey(21);
    button->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(image->sprite(), "UI/fr/play");
}

}  // namespace
