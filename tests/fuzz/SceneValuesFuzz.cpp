// A scene's designer values are a JSON file under the asset root: any bytes must load the scene
// with the values it can use (an empty object otherwise), and the components that read them
// must keep usable settings.
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "data/GameOtherConfig.h"
#include "data/LocalizationManager.h"
#include "data/SceneValue.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchAssets assets;
    static const bool registered = [] {
        engine::SceneManager::Register("FuzzScene", [](engine::Scene scene) {
            // Wakes at once and reads its section of the scene's values.
            engine::GameObject::Create("Config")->AddComponent<GameOtherConfig>();
            // Its Awake would read preferences and texts: only its section is applied here.
            engine::GameObject* holder = engine::GameObject::Create("Localization");
            holder->SetActive(false);
            auto* localization = holder->AddComponent<LocalizationManager>();
            if (const nlohmann::json* s = SceneValue::Section(scene.values(), LocalizationManager::kSection))
                localization->Apply(*s);
        });
        return true;
    }();
    (void)registered;

    assets.Put("scenes/FuzzScene.json", data, size);
    engine::SceneManager::LoadScene("FuzzScene");
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    if (scene.name() != "FuzzScene" || !scene.values().is_object()) std::abort();

    const GameOtherConfig& config = GameOtherConfig::Instance();
    for (int id = 1; id <= static_cast<int>(config.formation.size()); ++id) {
        const GridData& g = config.GetFormation(id);
        if (g.Col() < 1) std::abort();
        for (int i = 0; i <= static_cast<int>(g.pos.size()); ++i) {
            int x = 0, y = 0;
            g.GetPos(i, x, y);
        }
    }
    engine::Application::Shutdown();
    return 0;
}
