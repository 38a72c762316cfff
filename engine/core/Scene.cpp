/*
 * Answers queries on a scene handle by looking up its slot in the ObjectSystem table through
 * DataOf, which checks the handle on each call, so a stale handle gives an empty result instead of
 * another scene's data.
 */
#include "engine/core/Scene.h"

#include <nlohmann/json.hpp>

#include "engine/core/ObjectSystem.h"

namespace engine {

namespace {
SceneData* DataOf(uint32_t index, uint32_t generation) {
    auto& v = ObjectSystem::Scenes();
    // Index 0 means no scene, which is what a default handle holds.
    if (index == 0 || index >= v.size()) return nullptr;
    SceneData& d = v[index];
    return d.used && d.generation == generation ? &d : nullptr;
}
}  // namespace

bool Scene::IsValid() const { return DataOf(index_, generation_) != nullptr; }

const std::string& Scene::name() const {
    static const std::string empty;
    SceneData* d = DataOf(index_, generation_);
    return d ? d->name : empty;
}

// Differs from IsValid during an unload: sceneUnloaded listeners receive a handle that is still
// valid but no longer loaded.
bool Scene::isLoaded() const {
    SceneData* d = DataOf(index_, generation_);
    return d && d->loaded;
}

int Scene::buildIndex() const {
    SceneData* d = DataOf(index_, generation_);
    return d ? d->buildIndex : -1;
}

int Scene::rootCount() const {
    SceneData* d = DataOf(index_, generation_);
    if (!d) return 0;
    int n = 0;
    for (GameObject* g : d->roots)
        if (!g->IsDestroying()) ++n;
    return n;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (SceneData* d = DataOf(index_, generation_))
        for (GameObject* g : d->roots)
            if (!g->IsDestroying()) out.push_back(g);
    return out;
}

const nlohmann::json& Scene::values() const {
    // An object rather than null, because value("key", fallback) throws on a JSON null.
    static const nlohmann::json empty = nlohmann::json::object();
    SceneData* d = DataOf(index_, generation_);
    return d ? d->values : empty;
}

} // namespace engine
