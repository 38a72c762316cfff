/*
 * Tests how the language is chosen, kept and announced, together with the locale parsing and the
 * column translation it rests on. LocaleEnv clears the machine's locale variables, so each case
 * sets the device language itself. The fixture's Start builds a manager the way a scene would, and
 * Application::Shutdown followed by another Start stands for a restart of the game. Logged errors
 * go to the shared ErrorCapture, which SetUp empties so that tests can count them.
 */
#include "data/LocalizationManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "EngineTest.h"
#include "TestSupport.h"
#include "data/ConfigMgr.h"
#include "data/DataSetTestSupport.h"
#include "data/ExcelLocalizationLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <nlohmann/json.hpp>
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "framework/text/NumberConvert.h"

using namespace DezureduzE;
using datatest::DataSet;
using datatest::ErrorCapture;
using datatest::FakeAssets;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The desktop locale variables, restored afterwards.
class LocaleEnv {
public:
    LocaleEnv() {
        for (int i = 0; i < 3; ++i) {
            const char* v = std::getenv(kVars[i]);
            // The value is copied because the pointer from getenv may not survive the changes to
            // the environment that follow.
            saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
            unsetenv(kVars[i]);
        }
    }
    ~LocaleEnv() {
        for (int i = 0; i < 3; ++i) {
            // A variable that was absent is removed again and not left behind as an empty string.
            if (saved_[i]) setenv(kVars[i], saved_[i]->c_str(), 1);
            else unsetenv(kVars[i]);
        }
    }
    void Set(const char* var, const char* value) { setenv(var, value, 1); }

private:
    // Listed from the strongest to the weakest, the order in which DeviceSystemLanguage lets them
    // count.
    static constexpr const char* kVars[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

// Every column of a record different: the column name with the key.
datatest::Fields TextRow(int id, const std::string& english) {
    datatest::Fields row{{"id", id}};
    // For id 11 the Japanese column holds "Japanese-11", so a text read from the wrong column
    // shows in the comparison.
    for (const auto& f : FindConfigTable("LanguageConfig")->fields) row.emplace_back(std::string(f.name), std::string(f.name) + "-" + std::to_string(id));
    for (auto& [k, v] : row)
        if (k == "English") v = english;
    return row;
}

class LocalizationManagerTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ErrorCapture::Get().Clear();
        engine::DataFolder::Set(dir.path());
        // Record 159 is the pattern for thousands in the number test. It comes last because the
        // broken-table test cuts the end of the data and expects 10 and 11 to survive.
        data.Add("LanguageConfig", TextRow(10, "Hello {0}"))
            .Add("LanguageConfig", TextRow(11, "Plain"))
            .Add("LanguageConfig", TextRow(159, "{0:0.##}K"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::DataFolder::Set({});
    }

    // A first-scene manager with a table loader and a Japanese entry in its language map.
    LocalizationManager* Start(bool withLoader = true) {
        // Built once per test, so a second Start reads the same data. A test can also set mgr
        // beforehand to supply altered data.
        if (!mgr) {
            data.Fill(assets);
            mgr = std::make_unique<ConfigMgr>(assets.Source());
        }
        engine::GameObject* go = engine::GameObject::Create("Localization");
        // Awake reads the loader and the language map, so both are set while the object is
        // inactive.
        go->SetActive(false);
        auto* loader = go->AddComponent<ExcelLocalizationLoader>();
        loader->SetConfigMgr(mgr.get());
        auto* m = go->AddComponent<LocalizationManager>();
        if (withLoader) m->loader = loader;
        m->languageMap = {{SystemLanguage::Japanese, Language::JA, "日本語"}, {SystemLanguage::French, Language::FR, "Français"}};
        go->SetActive(true);
        return m;
    }
    std::optional<int> StoredLanguage() {
        // Asks a separate Preferences object and not the shared one SetLanguage writes through, so
        // the value must have reached the storage both use.
        engine::Preferences prefs;
        if (!prefs.HasKey("Language")) return std::nullopt;
        return prefs.GetInt("Language", -1);
    }

    mktest::TempDir dir;
    LocaleEnv env;
    DataSet data;
    FakeAssets assets;
    // Destroyed before assets, whose source it was given.
    std::unique_ptr<ConfigMgr> mgr;
};

TEST(ExcelLocalizationLoader, TranslatePutsEveryColumnAtItsLanguage) {
    DataSet data;
    // "English-5" follows the pattern of the other columns, so one loop can check all fifteen.
    data.Add("LanguageConfig", TextRow(5, "English-5"));
    FakeAssets assets;
    data.Fill(assets);
    ConfigMgr mgr(assets.Source());
    LocalizationTexts t;
    ExcelLocalizationLoader::Translate(*mgr.GetConfig<LanguageConfig>(5), t);
    const std::pair<Language, const char*> expected[] = {
        {Language::AR, "Arabic"},   {Language::ZH_TW, "ChineseTraditional"}, {Language::ZH_CN, "ChineseSimplified"},
        {Language::EN, "English"},  {Language::FR, "French"},                {Language::DE, "German"},
        {Language::IT, "Italian"},  {Language::JA, "Japanese"},              {Language::KO, "Korean"},
        {Language::PT_BR, "Portuguese"}, {Language::RU, "Russian"},          {Language::ES, "Spanish"},
        {Language::TH, "Thai"},     {Language::TR, "Turkish"},               {Language::VN, "Vietnamese"},
    };
    for (auto [l, column] : expected) EXPECT_EQ(t[static_cast<std::size_t>(l)], std::string(column) + "-5") << LanguageName(l);
}

TEST(SystemLanguage, FromTheDesktopLocale) {
    // Covers both separators, encodings after a dot and modifiers after @. For Chinese the region
    // or script decides: TW, HK and Hant give Traditional, CN and a bare "zh" give Simplified.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ja_JP.UTF-8", SystemLanguage::Japanese},         {"fr_CA", SystemLanguage::French},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},     {"zh", SystemLanguage::ChineseSimplified},
        {"zh-Hant-SG", SystemLanguage::ChineseTraditional}, {"pt-BR", SystemLanguage::Portuguese},
        {"de_DE@euro", SystemLanguage::German},            {"en", SystemLanguage::English},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},                {"C.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},                     {"xx_YY", SystemLanguage::Unknown},
    };
    for (auto [locale, expected] : cases) EXPECT_EQ(SystemLanguageFromLocale(locale), expected) << locale;

    // With the three variables cleared the device language is unknown. They are then set from the
    // weakest to the strongest, so each new one has to override those before it.
    LocaleEnv env;
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::Unknown);
    env.Set("LANG", "ko_KR.UTF-8");
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::Korean);
    env.Set("LC_MESSAGES", "ru_RU.UTF-8");
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::Russian);
    env.Set("LC_ALL", "it_IT.UTF-8");
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::Italian);
    env.Set("LC_ALL", "");  // set but empty: the next one counts
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::Russian);
}

TEST_F(LocalizationManagerTest, DeviceLanguageUntilThePlayerChooses) {
    env.Set("LANG", "ja_JP.UTF-8");
    LocalizationManager* m = Start();
    EXPECT_EQ(&LocalizationManager::Instance(), m);
    EXPECT_EQ(m->Current(), Language::JA);
    ASSERT_NE(m->GetString(11), nullptr);
    EXPECT_EQ(*m->GetString(11), "Japanese-11");
    // Storing the derived language would freeze it, and a later change of the device language
    // would have no effect.
    EXPECT_EQ(StoredLanguage(), std::nullopt);  // derived, not stored

    int calls = 0;
    m->AddListener(LanguageListener::Callable(this, nullptr, [&] { ++calls; }));
    m->SetLanguage(Language::FR);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m->Current(), Language::FR);
    EXPECT_EQ(*m->GetString(11), "French-11");
    // 4 is the number of Language::FR.
    EXPECT_EQ(StoredLanguage(), 4);
    EXPECT_THAT(m->GetLanguages(), ElementsAre(std::pair<std::string, Language>{"日本語", Language::JA},
                                               std::pair<std::string, Language>{"Français", Language::FR}));

    // The next start keeps the choice whatever the device says.
    engine::Application::Shutdown();
    env.Set("LANG", "ja_JP.UTF-8");
    // The map alone would give JA for this device; the stored 4 is looked at first.
    EXPECT_EQ(Start()->Current(), Language::FR);
    EXPECT_TRUE(ErrorCapture::Get().Lines().empty());
}

TEST_F(LocalizationManagerTest, FallbackMissingKeysAndBadPreference) {
    env.Set("LANG", "tr_TR.UTF-8");  // not in the map
    LocalizationManager* m = Start();
    // The map holds Japanese and French, so a Turkish device ends at the fallback.
    EXPECT_EQ(m->Current(), Language::EN);
    EXPECT_EQ(*m->GetString(10), "Hello {0}");
    // A key without a record gives null, which callers can tell from an empty text.
    EXPECT_EQ(m->GetString(12), nullptr);
    engine::Application::Shutdown();

    // A stored value no language has is refused, not used as a column.
    engine::Preferences::Shared().SetInt("Language", 99);
    env.Set("LANG", "fr_FR.UTF-8");
    m = Start();
    // 99 lies outside 0 to 14, so it is logged and treated as no choice; the device language then
    // leads to French through the map.
    EXPECT_EQ(m->Current(), Language::FR);
    EXPECT_EQ(*m->GetString(10), "French-10");
    ASSERT_EQ(ErrorCapture::Get().Lines().size(), 1u);
    EXPECT_THAT(ErrorCapture::Get().Lines()[0], HasSubstr("语言设置无效:99"));
    engine::Application::Shutdown();

    // Without a loader the table stays empty.
    m = Start(false);
    EXPECT_EQ(m->GetString(10), nullptr);
}

TEST_F(LocalizationManagerTest, BrokenTextTableKeepsTheRecordsReadBeforeTheFault) {
    data.Fill(assets);
    auto bytes = assets.payloads["Configs/LanguageConfig"];
    // Three bytes less damage record 159 and leave the two records before it whole.
    bytes.resize(bytes.size() - 3);  // the last record cut short
    assets.payloads["Configs/LanguageConfig"] = bytes;
    // Setting mgr here keeps Start from filling the assets again with the intact table.
    mgr = std::make_unique<ConfigMgr>(assets.Source());
    LocalizationManager* m = Start();
    EXPECT_EQ(*m->GetString(10), "Hello {0}");
    EXPECT_EQ(*m->GetString(11), "Plain");
    EXPECT_EQ(m->GetString(159), nullptr);
    const auto errors = ErrorCapture::Get().Lines();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[1], HasSubstr("多语言配置读取失败"));
}

// A listener that removes another before its turn: the removed one is not called; one added
// during the change is heard from the next change on; a destroyed object is never called.
struct Probe : engine::Behaviour {
    // Counts the calls, so a test can tell no call, one call and a repeated call apart.
    int loads = 0;
    void Load() { ++loads; }
};

TEST_F(LocalizationManagerTest, ListenersAreIsolatedFromChangesDuringTheCall) {
    LocalizationManager* m = Start();
    auto* a = engine::GameObject::Create("a")->AddComponent<Probe>();
    auto* b = engine::GameObject::Create("b")->AddComponent<Probe>();
    auto* gone = engine::GameObject::Create("gone")->AddComponent<Probe>();
    const auto la = LanguageListener::Bind<&Probe::Load>(a);
    const auto lb = LanguageListener::Bind<&Probe::Load>(b);
    int late = 0;
    // This callable and the remover share the owner; the different second argument keeps them
    // apart when AddListener looks for duplicates.
    const auto lateListener = LanguageListener::Callable(this, &late, [&] { ++late; });
    const auto remover = LanguageListener::Callable(this, nullptr, [&] {
        m->RemoveListener(lb);
        m->AddListener(lateListener);
    });
    // Added first, so it runs before the turn of b and can take b out in time.
    m->AddListener(remover);
    m->AddListener(la);
    m->AddListener(la);  // already there
    m->AddListener(LanguageListener());  // null
    m->AddListener(lb);
    m->AddListener(LanguageListener::Bind<&Probe::Load>(gone));
    // The remover, a, b and gone; the second la and the null listener were ignored.
    EXPECT_EQ(m->ListenerCount(), 4);
    // Probe does not remove its listener when destroyed, so the change below meets an entry whose
    // object no longer exists.
    engine::Object::DestroyImmediate(&gone->gameObject());

    m->SetLanguage(Language::DE);
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(b->loads, 0);
    EXPECT_EQ(late, 0);
    // From four entries b was removed and gone dropped out, and late was added.
    EXPECT_EQ(m->ListenerCount(), 3);  // remover, a, late

    // Without the remover the second change runs over an unchanging list, in which late now has
    // its first turn.
    m->RemoveListener(remover);
    m->SetLanguage(Language::EN);
    EXPECT_EQ(a->loads, 2);
    EXPECT_EQ(late, 1);

    // A listener that throws stops the calls; the change itself is made and stored.
    m->AddListener(LanguageListener::Callable(this, &m, [] { throw std::runtime_error("boom"); }));
    // Added behind the throwing listener, so its count staying at 0 shows that the calls stopped
    // there.
    m->AddListener(lb);
    // SetLanguage catches errors from saving but not from listeners. The language is set and
    // stored as 6 before the first call, so both hold despite the exception.
    EXPECT_THROW(m->SetLanguage(Language::IT), std::runtime_error);
    EXPECT_EQ(m->Current(), Language::IT);
    EXPECT_EQ(StoredLanguage(), 6);
    EXPECT_EQ(b->loads, 0);
}

TEST_F(LocalizationManagerTest, AListenerDestroyedDuringAChangeIsNotCalled) {
    LocalizationManager* m = Start();
    auto* doomed = engine::GameObject::Create("doomed")->AddComponent<Probe>();
    auto* kept = engine::GameObject::Create("kept")->AddComponent<Probe>();
    // Runs first and destroys the object whose listener is next in line, in the middle of the
    // change.
    m->AddListener(LanguageListener::Callable(this, nullptr, [&] { engine::Object::DestroyImmediate(&doomed->gameObject()); }));
    m->AddListener(LanguageListener::Bind<&Probe::Load>(doomed));
    m->AddListener(LanguageListener::Bind<&Probe::Load>(kept));
    m->SetLanguage(Language::DE);
    EXPECT_EQ(kept->loads, 1);
    // The destroying callable and kept remain; the entry of the destroyed object is gone.
    EXPECT_EQ(m->ListenerCount(), 2);
}

TEST_F(LocalizationManagerTest, NumberUnitsComeFromTheTexts) {
    // The returned manager is not needed: its Awake registers the text source that NumberConvert
    // asks.
    Start();
    // 12345 / 1000 = 12.345, which the pattern "{0:0.##}K" of record 159 rounds to two decimals.
    // 999 stays below the first unit and is written plainly.
    EXPECT_EQ(NumberConvert::ConvertNumberToUnit(12345), "12.35K");
    EXPECT_EQ(NumberConvert::ConvertNumberToUnit(999), "999");
}

}  // namespace

namespace {

// The first scene's shipped language map, and bad entries of a map skipped one by one.
TEST_F(LocalizationManagerTest, SceneValuesGiveTheLanguageMap) {
    env.Set("LANG", "zh_TW.UTF-8");
    LocalizationManager* placed = nullptr;
    engine::SceneManager::Register("Start", [&](engine::Scene) {
        // The object is active from the start, so nothing is set by hand here: the map has to come
        // from the scene's own section.
        placed = engine::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    });
    engine::SceneManager::LoadScene("Start");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->languageMap.size(), 15u);
    EXPECT_EQ(placed->Current(), Language::ZH_TW);
    EXPECT_EQ(placed->language, Language::EN);
    const auto languages = placed->GetLanguages();
    ASSERT_FALSE(languages.empty());
    // The list follows the order of the map and not the numbers of the languages, where ZH_CN is
    // 2.
    EXPECT_EQ(languages[0], (std::pair<std::string, Language>{"简体中文", Language::ZH_CN}));

    LocalizationManager& m = *placed;
    // Four values are bad: the unknown name "XX", the unknown system language, the number 99 and
    // an entry that is no object.
    m.Apply(nlohmann::json::parse(R"({"language": 7, "test": "XX", "languageMap": [
        {"systemLanguage": "Thai", "useLanguage": "TH", "info": "ไทย"},
        {"systemLanguage": "Klingon", "useLanguage": "EN"},
        {"systemLanguage": "German", "useLanguage": 99},
        "nonsense",
        {"systemLanguage": "German", "useLanguage": 5}]})"));
    // Apply changes the fallback field alone; the current language is worked out in Awake and is
    // not chosen again here.
    EXPECT_EQ(m.language, Language::JA);
    EXPECT_EQ(m.test, Language::EN);  // unknown name: logged, kept
    // The fifteen entries from the scene are replaced by the two good ones, Thai and the last
    // German entry.
    ASSERT_EQ(m.languageMap.size(), 2u);
    EXPECT_EQ(m.languageMap[1].systemLanguage, SystemLanguage::German);
    EXPECT_EQ(m.languageMap[1].useLanguage, Language::DE);
    // A missing info is accepted without a log line and leaves the name empty.
    EXPECT_EQ(m.languageMap[1].info, "");
    // One line for each of the four bad values.
    EXPECT_EQ(ErrorCapture::Get().Lines().size(), 4u);
}

}  // namespace
