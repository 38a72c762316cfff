#pragma once
// Scenes are built by C++ builder functions registered by name; the registration order is the
// build list (index 0 is the first scene). Loads and unloads run asynchronously over frames, one
// at a time in request order:
//   frame +1  the scene's designer values are read        progress 0.5
//   frame +2  ready                                       progress 0.9
//             activation when allowSceneActivation: (single mode: every other scene is unloaded
//             first) the builder runs, then Awake/OnEnable of all its objects, sceneLoaded,
//             completion. Start follows in the same frame, before Update.
// Objects made while a builder runs go to the scene being built.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;

    // Registers (or replaces) the builder of a scene name.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static int sceneCountInBuildSettings();
    static void ClearRegistry();

    // Where a scene's designer values come from, by scene name (io installs the reader of the
    // asset root): nothing when the scene has none. Without a reader a scene has no values; values
    // that are not a JSON object are logged and left out.
    using ValuesReader = std::function<std::optional<nlohmann::json>(const std::string& sceneName)>;
    static void SetValuesReader(ValuesReader reader);

    // Null handle (logged) when the name or index is unknown.
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once when called outside a frame with nothing else queued; otherwise the load runs
    // through (no spreading) when its turn comes, at the start of the next frame at the earliest.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Refused (logged, null handle) for the last loaded scene.
    static AsyncOperation UnloadSceneAsync(Scene scene);
    static AsyncOperation UnloadSceneAsync(std::string_view name);

    // An empty scene made at run time.
    static Scene CreateScene(std::string name);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneAt(int index);
    // Loaded scenes (the DontDestroyOnLoad scene not counted).
    static int sceneCount();
    static void MoveGameObjectToScene(GameObject* go, Scene scene);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    // Raised when a single-mode load is asked for, before anything of it happens.
    static Event<>& beforeSingleLoad();
    static Event<Scene, Scene>& activeSceneChanged();
};

} // namespace engine
