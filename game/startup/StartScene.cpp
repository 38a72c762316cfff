/*
 * Assembles the first scene in code and connects parts that do not know each other. Register fills
 * in the panel templates, stores Build under the scene's name and hands out the callbacks for
 * sound settings and castle damage. Once the scene is loaded, Build creates the objects one after
 * another, adds their components and applies tuning values from the scene's JSON. Creation order
 * counts: the log, the panel manager and the world are placed ahead of GlobalCenter and Main,
 * which use them.
 */
#include "startup/StartScene.h"

#include <nlohmann/json.hpp>

#include "battle/BattleScenes.h"
#include "battle/GameWorld.h"
#include "battle/HeroParts.h"
#include "data/ExcelLocalizationLoader.h"
#include "data/GameOtherConfig.h"
#include "data/LocalizationManager.h"
#include "data/SceneValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "framework/debug/ScriptCommands.h"
#include "framework/i18n/DezureduzEMain.h"
#include "framework/i18n/LanguageSettingData.h"
#include "framework/log/Log.h"
#include "framework/pool/ResourcesBuilder.h"
#include "framework/scene/GameSceneManager.h"
#include "framework/time/GameTime.h"
#include "framework/time/MainTherd.h"
#include "framework/time/Timer.h"
#include "framework/ui/FrameworkPanels.h"
#include "framework/ui/UIManager.h"
#include "meta/MetaGame.h"
#include "meta/SettingPanel.h"
#include "player/ButtonUnlockManager.h"
#include "screens/HomePanels.h"
#include "skills/AudioManager.h"
#include "skills/MagicProperty.h"
#include "skills/SoundManager.h"
#include "startup/GlobalCenter.h"
#include "startup/LoadingPanel.h"
#include "startup/Main.h"

namespace StartScene {

namespace {

// Gives the component an object of its own. Components that belong together, such as GameWorld and
// MagicProperty, are added by hand to a shared object instead.
template <class T>
T* Place(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

void Build(engine::Scene scene) {
    const nlohmann::json& values = scene.values();
    // Stands in for a section the scene file lacks, so lookups below need no null check. It is
    // declared outside the lambda because the lambda returns a reference to it.
    const nlohmann::json empty = nlohmann::json::object();
    auto section = [&](const char* name) -> const nlohmann::json& {
        const nlohmann::json* s = SceneValue::Section(values, name);
        return s ? *s : empty;
    };

    // Logger and framework switches first: the rest logs while it wakes. Its language list is
    // scene data, set before it wakes (waking switches to the default language).
    {
        engine::GameObject* go = engine::GameObject::Create("DezureduzEMain");
        // Inactive while the component is added and filled, so that waking waits for
        // SetActive(true) below.
        go->SetActive(false);
        auto* framework = go->AddComponent<DezureduzE::DezureduzEMain>();
        const nlohmann::json& fw = section("DezureduzEMain");
        std::vector<DezureduzE::LanguageSettingData> languages;
        if (auto it = fw.find("languages"); it != fw.end() && it->is_array())
            for (const nlohmann::json& l : *it) {
                // The object check comes first because value() throws on anything else. A missing
                // id or data yields null and fails its type test, so an entry with the id "3" as
                // text is logged and skipped while the rest still load; a missing name just
                // becomes empty.
                if (!l.is_object() || !l.value("id", nlohmann::json()).is_number_integer() ||
                    !l.value("data", nlohmann::json()).is_string()) {
                    Log::Error("Start: 语言设置格式错误 " + l.dump());
                    continue;
                }
                languages.emplace_back(l["id"].get<int>(), l.value("name", std::string()), l["data"].get<std::string>());
            }
        framework->LanguageDatas(std::move(languages));
        int defaultSetting = framework->DefaultSetting();
        SceneValue::Read(fw, "defaultSetting", defaultSetting);
        framework->DefaultSetting(defaultSetting);
        go->SetActive(true);
    }

    auto* uiCameraObject = engine::GameObject::Create("UICamera");
    auto* uiCamera = uiCameraObject->AddComponent<engine::Camera>();
    uiCamera->SetOrthographic(true);
    // Scripts address widgets by path from this name, as in "Canvas/Layer_4/...", so renaming the
    // object breaks them.
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    canvas->SetWorldCamera(engine::Ref<engine::Component>(uiCamera));
    canvas->gameObject().AddComponent<UIManager>();

    auto* mainCamera = engine::GameObject::Create("Main Camera");
    mainCamera->AddComponent<engine::Camera>();

    auto* gameTime = Place<GameTime>("GameTime");
    SceneValue::Read(section("GameTime"), "baseUrl", gameTime->baseUrl);
    Place<MainTherd>("MainTherd");
    Place<Timer>("Timer");
    Place<GameSceneManager>("GameSceneManager");
    Place<ResourcesBuilder>("ResourcesBuilder");
    Place<GameOtherConfig>("GameOtherConfig");
    Place<SoundManager>("SoundManager");

    auto* localization = engine::GameObject::Create("LocalizationManager");
    auto* loader = localization->AddComponent<ExcelLocalizationLoader>();
    localization->AddComponent<LocalizationManager>()->loader = loader;

    auto* world = engine::GameObject::Create("GameWorld");
    world->AddComponent<MagicProperty>();
    GameWorld* gw = world->AddComponent<GameWorld>();
    // A missing cameraPos leaves the default without a word, while a malformed one is reported and
    // leaves it too: [0, 5, -10] is taken, [0, 5] is not.
    if (const nlohmann::json* w = SceneValue::Section(values, "GameWorld"); w && w->contains("cameraPos")) {
        const auto& p = (*w)["cameraPos"];
        if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number())
            gw->m_cameraPos = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
        else
            SceneValue::Report("GameWorld.cameraPos", "[x, y, z]");
    }

    Place<ButtonUnlockManager>("ButtonUnlockManager");

    auto* center = Place<GlobalCenter>("GlobalCenter");
    center->gameTime = gameTime;

    // Written to the static because the panel does not exist as a scene object here; a
    // LoadingPanel constructed later copies it into its own loadingTime.
    SceneValue::Read(section("LoadingPanel"), "loadingTime", LoadingPanel::defaultLoadingTime);

    auto* main = Place<Main>("Main");
    // Main::Start reads panelName, so the scene's choice has to be in place before then;
    // Main::Awake does not look at it.
    SceneValue::Read(section("Main"), "panelName", main->panelName);
    SceneValue::Read(section("Main"), "value", main->value);

    // The platform bridge: the SDK's dispatcher, analytics, the crash reporter, the adverts.
    MetaGame::PopulateScene();
}

// The settings panel's switches drive the audio manager of the running game.
void WireSettings() {
    SettingPanel::AudioHooks& audio = SettingPanel::Audio();
    // Converts by number, so both enums must give the same group the same value; reordering one
    // alone would move the wrong volume.
    auto group = [](SettingPanel::AudioGroup g) { return static_cast<AudioGroup>(static_cast<int>(g)); };
    audio.getVolume = [group](SettingPanel::AudioGroup g) {
        // Looked up on each call, not captured, so the hook follows whichever manager exists at
        // that moment. With none, the getters report full volume and setVolume does nothing.
        AudioManager* m = AudioManager::Find();
        return m ? m->GetPrefsVolume(group(g)) : 1.0f;
    };
    audio.getDefaultVolume = [group](SettingPanel::AudioGroup g) {
        AudioManager* m = AudioManager::Find();
        return m ? m->GetDefaultVolume(group(g)) : 1.0f;
    };
    audio.setVolume = [group](float v, SettingPanel::AudioGroup g, bool store) {
        if (AudioManager* m = AudioManager::Find()) m->SetVolume(v, group(g), store);
    };
}

}  // namespace

void Register() {
    WireSettings();
    FrameworkPanels::Register();
    LoadingPanel::Register();
    HomePanels::Register();
    HeroParts::Register();
    DezureduzE::ScriptCommands::Install();
    // Only stores the builder; no scene object is created by this call.
    engine::SceneManager::Register(kName, &Build);
    BattleScenes::Register();
    // Lets the debug command reach the castle without Main including any battle code. It is wired
    // at registration, before any castle needs to exist.
    Main::castleInjury = &BattleScenes::InjureActiveCastle;
}

}  // namespace StartScene
