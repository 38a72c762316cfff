#include "GameHooks.h"

#include "engine/base/Time.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/base/Time.h"
#include "framework/time/GameTime.h"
#include "meta/MetaGame.h"

namespace minekeep {

namespace {

// Stands in for the game's own start scene until that exists: one object that counts frames.
class StartMarker : public engine::Behaviour {
public:
    int frames = 0;

protected:
    void Update() override { ++frames; }
};

}  // namespace

void RegisterGame(const Options& options) {
    // The time service from the command line wins over the one the first scene sets.
    if (!options.timeUrl.empty()) GameTime::SetBaseUrlOverride(options.timeUrl);
    MetaGame::Install(options.headless);
    engine::SceneManager::Register("Start", [](engine::Scene) {
        engine::GameObject::Create("StartMarker")->AddComponent<StartMarker>();
        MetaGame::PopulateScene();
    });
}

std::string StartScene() { return "Start"; }

} // namespace minekeep
