/*
 * Runs the localization against real JSON files in a temporary resource root. The fixture writes
 * two language files, collects log lines and places a main component; waking it loads the default
 * language. The tests then switch languages and check the texts, the change events and the number
 * of matching log lines, which shows whether an asset was loaded, reused or refused. The manager,
 * event bus, log and resource root are shared by the process, so SetUp() and TearDown() both set
 * them back.
 */
#include "framework/i18n/I18NMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "framework/i18n/DezureduzEMain.h"
#include "framework/bus/EventMgr.h"
#include "framework/i18n/LanguageData.h"
#include "framework/i18n/LanguageImage.h"
#include "framework/i18n/LanguageText.h"
#include "framework/log/Log.h"

using namespace DezureduzE;

namespace {

// A main component with English (0, "en") and German (3, "de") in a fresh language folder.
class I18NMgrTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::Reset();
        Log::EnabledInfo(true);
        Log::EnabledWaring(true);
        Log::EnabledError(true);
        Log::LogCallback(true);
        // The callback writes to this fixture's lines, so it must not run after the fixture is
        // gone.
        Log::RegisterLogCallback([this](std::string_view line, std::string_view, LogType) { lines.emplace_back(line); });
        I18NMgr::Instance().Destory();
        EventMgr::Instance().RemoveAll();
        oldRoot = engine::Resources::root();
        engine::Resources::SetRoot(dir.path());
        static int n = 0;
        folder = "Lang" + std::to_string(++n); // assets are cached by path for the run
        std::filesystem::create_directories(dir.path() / folder);
        // The double "ok" here and the bare 7 in the German file are deliberate: one tests that
        // the first entry wins, the other that a malformed entry is skipped.
        Write("en", R"({"texts": [{"key": "ok", "value": "OK"}, {"key": "ok", "value": "Okay"}, {"key": "bye", "value": "Bye"}],
                        "images": [{"key": "flag", "value": "ui/flag_en"}]})");
        Write("de", R"({"texts": [{"key": "ok", "value": "Gut"}, 7], "images": []})");
    }
    void TearDown() override {
        // dir is destroyed with the fixture, after this method, so the root must point elsewhere
        // by then.
        engine::Resources::SetRoot(oldRoot);
        I18NMgr::Instance().Destory();
        EventMgr::Instance().RemoveAll();
        Log::Reset();
        EngineTest::TearDown();
    }
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(dir.path() / folder / (name + ".json")) << json;
    }
    DezureduzEMain* Place(std::vector<LanguageSettingData> settings) {
        auto* go = engine::GameObject::Create("DezureduzEMain");
        // Awake() reads the settings and the folder, so the object stays inactive until both are
        // set; activating it starts the localization.
        go->SetActive(false);
        auto* main = go->AddComponent<DezureduzEMain>();
        main->LanguageDatas(std::move(settings));
        main->DefaultLanguageFolder(folder);
        go->SetActive(true);
        return main;
    }
    static std::vector<LanguageSettingData> Settings() {
        // Id 5 has settings but no file, unlike 4, which has no settings at all, so the two
        // failures can be told apart.
        return {{0, "English", "en"}, {3, "Deutsch", "de"}, {5, "Missing", "nothing"}};
    }
    int Count(std::string_view text) const {
        // Counts lines that contain the text, not occurrences within a line.
        int c = 0;
        for (auto& l : lines) c += l.find(text) != std::string::npos;
        return c;
    }

    mktest::TempDir dir;
    std::filesystem::path oldRoot;
    std::string folder;
    std::vector<std::string> lines;
};

TEST_F(I18NMgrTest, NothingLoadedAnswersUnknowOrTheKey) {
    I18NMgr& m = I18NMgr::Instance();
    EXPECT_EQ(m.GetStr("ok"), "unknow");
    EXPECT_EQ(m.GetStrOrRet("ok"), "ok");
    EXPECT_FALSE(m.HasStr("ok"));
    EXPECT_EQ(m.GetSprite("flag", "ui/default"), "ui/default");
    m.SwitchLanguage(0); // no main component
    // Both errors come from the one call: LoadLanguageAsset() finds no component, then
    // SwitchLanguage() finds no cached asset.
    EXPECT_EQ(Count("无法加载语言数据,语言配置为空:0"), 1);
    EXPECT_EQ(Count("切换语言失败！"), 1);
}

TEST_F(I18NMgrTest, StartUpLoadsTheDefaultAndSwitchesAnnounceOnce) {
    int events = 0;
    EventMgr::Instance().Add(ExtensionEventList::ChangeLangEvent, [&](const std::any&) { ++events; });
    Place(Settings());
    I18NMgr& m = I18NMgr::Instance();
    // Waking the component ran Initialize(), which switched to the default setting 0 and sent the
    // first event.
    EXPECT_EQ(events, 1);
    ASSERT_TRUE(m.CurrentLanguageData());
    EXPECT_EQ(m.CurrentLanguageData()->Id(), 0);
    // The first entry of a key wins; the duplicate is reported once.
    EXPECT_EQ(m.GetStr("ok"), "OK");
    EXPECT_EQ(Count("存在相同语言配置项(文本):ok"), 1);
    EXPECT_EQ(m.GetSprite("flag", ""), "ui/flag_en");
    EXPECT_EQ(Count("加载语言配置:English:en"), 1);

    m.SwitchLanguage(0);
    EXPECT_EQ(Count("加载相同语言:English"), 1);
    EXPECT_EQ(events, 1);

    // A malformed entry is skipped; the rest of the asset is used.
    m.SwitchLanguage(3);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(m.GetStr("ok"), "Gut");
    EXPECT_EQ(m.GetStr("bye"), "unknow");
    EXPECT_EQ(Count("语言数据格式错误"), 1);

    // Back to a cached language: no second load.
    m.SwitchLanguage(0);
    EXPECT_EQ(Count("加载语言配置:English:en"), 1);
    EXPECT_EQ(m.GetStr("ok"), "OK");

    // Failures leave the language as it was.
    m.SwitchLanguage(4);
    EXPECT_EQ(Count("加载语言配置失败,语言配置未找到!"), 1);
    m.SwitchLanguage(5);
    EXPECT_EQ(Count("加载语言配置失败,语言配置未能加载到:5"), 1);
    // One each for 4 and 5. The three events below are the start-up switch, the one to 3 and the
    // one back to 0.
    EXPECT_EQ(Count("切换语言失败！"), 2);
    EXPECT_EQ(m.CurrentLanguageData()->Id(), 0);
    EXPECT_EQ(events, 3);

    // -1 names the default setting.
    m.SwitchLanguage(3);
    m.SwitchLanguage(-1);
    EXPECT_EQ(m.CurrentLanguageData()->Id(), 0);
}

TEST_F(I18NMgrTest, ADeeplyNestedLanguageFileIsRefused) {
    // Replaces the German file before anything loads it; start-up needs just the English one, so
    // the refusal shows up in the switch to 3.
    Write("de", R"({"texts": [{"key": "ok", "value": )" + mktest::DeepJson() + "}]}");
    Place(Settings());
    I18NMgr& m = I18NMgr::Instance();
    m.SwitchLanguage(3);
    EXPECT_EQ(m.CurrentLanguageData()->Id(), 0);
    EXPECT_EQ(m.GetStr("ok"), "OK");
    EXPECT_EQ(Count("加载语言配置失败,语言配置未能加载到:3"), 1);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("nested deeper than"), std::string::npos) << errors[0];
}

TEST_F(I18NMgrTest, TheLangCommandParsesItsArgument) {
    Place(Settings());
    struct Case {
        std::optional<std::string> arg;
        int expected;
    };
    // The first six cases alternate 3 and 0, so each must really switch. The last starts from 0,
    // and an overflowing number must leave it there.
    for (const Case& c : {Case{"3", 3}, Case{"x", 0}, Case{"3", 3}, Case{std::nullopt, 0}, Case{"+3", 3},
                          Case{"3x", 0}, Case{"99999999999", 0}}) {
        I18NMgr::SwitchCommand(c.arg);
        EXPECT_EQ(I18NMgr::Instance().CurrentLanguageData()->Id(), c.expected) << c.arg.value_or("(none)");
    }
}

TEST_F(I18NMgrTest, TextsAndImagesFollowTheSwitch) {
    Place(Settings());
    auto* go = engine::GameObject::Create("Label");
    auto* keyed = go->AddComponent<LanguageText>();
    keyed->Key("ok");
    auto* unkeyed = engine::GameObject::Create("Plain")->AddComponent<LanguageText>();
    unkeyed->SetText("Press start");
    auto* image = engine::GameObject::Create("Flag")->AddComponent<LanguageImage>();
    image->Key("flag");
    image->SetSprite("ui/placeholder");
    Frames(1);
    EXPECT_EQ(keyed->text(), "OK");
    // Without a key of its own, the component uses its text as the key; no entry has that name, so
    // the text stays through each switch.
    EXPECT_EQ(unkeyed->Key(), "Press start");
    EXPECT_EQ(unkeyed->text(), "Press start");
    EXPECT_EQ(image->sprite(), "ui/flag_en");

    I18NMgr::Instance().SwitchLanguage(3);
    EXPECT_EQ(keyed->text(), "Gut");
    EXPECT_EQ(image->sprite(), "ui/flag_en"); // no German flag: the sprite stays

    // A destroyed text drops its subscription.
    engine::Object::DestroyImmediate(go);
    // The two left are the plain text and the image.
    EXPECT_EQ(EventMgr::Instance().Count(ExtensionEventList::ChangeLangEvent), 2u);
    I18NMgr::Instance().SwitchLanguage(0);
    EXPECT_EQ(unkeyed->text(), "Press start");
}

TEST_F(I18NMgrTest, RefreshInSceneRaisesTheLanguageEventTheViewsFollow) {
    Place(Settings());
    auto* text = engine::GameObject::Create("Label")->AddComponent<LanguageText>();
    text->Key("ok");
    auto* doomed = engine::GameObject::Create("Doomed")->AddComponent<LanguageText>();
    doomed->Key("bye");
    auto* image = engine::GameObject::Create("Flag")->AddComponent<LanguageImage>();
    image->Key("flag");
    Frames(1);
    // Values overwritten by hand show whether the event makes a view look up its key again; the
    // language itself does not change.
    text->SetText("scribbled");
    image->SetSprite("ui/other");
    doomed->SetText("scribbled");
    // Subscribed last, so heard first: a view destroyed during the event is not refreshed.
    int heard = 0;
    EventMgr::Instance().Add(ExtensionEventList::ChangeLangEvent, [&](const std::any&) {
        ++heard;
        engine::Object::DestroyImmediate(&doomed->gameObject());
    }, 1);
    LanguageData::RefreshInScene();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(text->text(), "OK");
    EXPECT_EQ(image->sprite(), "ui/flag_en");
}

} // namespace
