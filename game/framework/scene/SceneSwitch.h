#pragma once
// Swapping the loaded scenes for an empty one, and walking a hierarchy.
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace DezureduzE {

class SceneSwitch {
public:
    // Loads "ChangeScene_1" or "ChangeScene_2" (alternately) in place of every loaded scene.
    static void ChangeScene();
    // ChangeScene, then releases unused loaded assets.
    static void UnloadCurrentScene();
    // Appends t and then, depth first in child order, every descendant.
    static void GetAllGameObjectInChild(std::vector<engine::Transform*>& list, engine::Transform* t);
};

} // namespace DezureduzE
