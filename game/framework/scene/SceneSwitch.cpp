/*
 * Alternates between two scene names, loading each in place of everything already loaded, and
 * collects the transforms of a subtree by recursion.
 */
#include "framework/scene/SceneSwitch.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"

namespace DezureduzE {

namespace {
std::string& CurrentScene() {
    static std::string current;
    return current;
}
} // namespace

void SceneSwitch::ChangeScene() {
    std::string& current = CurrentScene();
    // On the first call the name is still empty, so ChangeScene_1 is loaded.
    current = current == "ChangeScene_1" ? "ChangeScene_2" : "ChangeScene_1";
    engine::SceneManager::LoadScene(current, engine::LoadSceneMode::Single);
}

void SceneSwitch::UnloadCurrentScene() {
    ChangeScene();
    engine::Resources::UnloadUnusedAssets();
}

void SceneSwitch::GetAllGameObjectInChild(std::vector<engine::Transform*>& list, engine::Transform* t) {
    // Null ends the walk and leaves the list as it was.
    if (!t) return;
    list.push_back(t);
    for (engine::Transform* child : t->children()) GetAllGameObjectInChild(list, child);
}

} // namespace DezureduzE
