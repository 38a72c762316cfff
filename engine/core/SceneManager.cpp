/*
 * Keeps the list of registered scenes and turns load and unload requests into queued operations
 * that change the scene table in ObjectSystem. Requests are checked when made, then wait in a
 * queue whose head is advanced by detail::UpdateSceneOperations; Activate builds a scene and
 * UnloadNow tears one down. Listeners and builders run in the middle of these steps and may create
 * scenes or queue requests, so references into the table are fetched again after such calls. Load
 * serials, not slot numbers, record which scene is older, since slots are released on unload.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <deque>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSystem.h"

namespace engine {

namespace {

struct Registration {
    std::string name;
    SceneManager::Builder builder;
};

struct PendingOp {
    bool unload = false;
    AsyncOperation op;
    int buildIndex = -1;  // load
    LoadSceneMode mode = LoadSceneMode::Single;
    Scene scene;          // unload
    // 0: values not read yet; 1: values read; 2: waiting for permission to activate.
    int stage = 0;
    // Set by LoadScene: the operation runs through in one call and ignores allowSceneActivation.
    bool immediate = false;
    nlohmann::json values;
};

std::vector<Registration>& Registry() {
    static std::vector<Registration> r;
    return r;
}

// A deque because UpdateSceneOperations holds a reference to the front while callbacks may push
// more requests; push_back leaves references to deque elements valid.
std::deque<PendingOp>& Ops() {
    static std::deque<PendingOp> q;
    return q;
}

uint64_t g_loadSerial = 0;

// The position found here is the scene's build index. Returns -1 when the name is unknown.
int IndexOf(std::string_view name) {
    auto& r = Registry();
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i].name == name) return static_cast<int>(i);
    return -1;
}

SceneManager::ValuesReader& Reader() {
    static SceneManager::ValuesReader r;
    return r;
}

// Always yields a JSON object, also when no reader is set or the reader finds nothing, so
// Scene::values() can be queried without a type check.
nlohmann::json ReadValues(const std::string& name) {
    std::optional<nlohmann::json> j = Reader() ? Reader()(name) : std::nullopt;
    if (!j) return nlohmann::json::object();
    if (!j->is_object()) {
        Debug::LogError("Scene values of '" + name + "' must be a JSON object");
        return nlohmann::json::object();
    }
    return std::move(*j);
}

bool IsOrdinaryLoaded(const SceneData& d) { return d.used && d.loaded && !d.persistent; }

void SetActive(uint32_t index) {
    // Choosing the scene that is already active raises no event.
    if (ObjectSystem::activeScene_ == index) return;
    Scene old = ObjectSystem::HandleOf(ObjectSystem::activeScene_);
    // Stored before the event so that listeners asking for the active scene get the new one.
    ObjectSystem::activeScene_ = index;
    SceneManager::activeSceneChanged().Invoke(old, ObjectSystem::HandleOf(index));
}

void UnloadNow(uint32_t index) {
    ObjectSystem::Dispatch guard;
    Scene handle = ObjectSystem::HandleOf(index);
    // Objects go first, while the scene still counts as loaded and its handle still resolves.
    ObjectSystem::DestroySceneObjects(index);
    auto& scenes = ObjectSystem::Scenes();
    scenes[index].loaded = false;
    // The oldest remaining scene takes over: with serials 4 and 2 left, the one with 2 wins. If
    // none is left, `next` stays 0, meaning no active scene.
    if (ObjectSystem::activeScene_ == index) {
        uint32_t next = 0;
        uint64_t best = UINT64_MAX;
        for (uint32_t i = 1; i < scenes.size(); ++i)
            if (IsOrdinaryLoaded(scenes[i]) && scenes[i].loadSerial < best) {
                best = scenes[i].loadSerial;
                next = i;
            }
        SetActive(next);
    }
    // Raised before the generation changes, so listeners can still read the name and values
    // through the handle.
    SceneManager::sceneUnloaded().Invoke(handle);
    // Looked up again because a listener may have added a scene and made the table move its
    // elements.
    SceneData& d = ObjectSystem::Scenes()[index];
    // Objects made by sceneUnloaded listeners in a dead scene go with it.
    if (!d.roots.empty()) ObjectSystem::DestroySceneObjects(index);
    d.used = false;
    d.roots.clear();
    // The new generation invalidates every handle to the old scene. On wrap-around from the
    // largest value it skips 0, the generation of a default handle.
    if (++d.generation == 0) d.generation = 1;
}

void Activate(PendingOp& o) {
    ObjectSystem::Dispatch guard;
    // A copy, because the builder may itself call Register and so replace its own entry or
    // reallocate the list while running.
    const Registration reg = Registry()[static_cast<size_t>(o.buildIndex)];
    // Old scenes go before the new one exists. With active scene A and a newer scene B, listeners
    // see the active scene change from A to B, from B to none, then from none to the new scene.
    if (o.mode == LoadSceneMode::Single) {
        auto& scenes = ObjectSystem::Scenes();
        for (uint32_t i = 1; i < scenes.size(); ++i)
            if (ObjectSystem::Scenes()[i].used && !ObjectSystem::Scenes()[i].persistent) UnloadNow(i);
    }
    uint32_t index = ObjectSystem::NewScene(reg.name, o.buildIndex, false);
    {
        // The inner scope ends this reference before the builder runs, since the builder may grow
        // the table.
        SceneData& d = ObjectSystem::Scenes()[index];
        d.values = std::move(o.values);
        // Set before building, so the handle passed to the builder already reports a loaded scene.
        d.loaded = true;
        d.loadSerial = ++g_loadSerial;
    }
    Scene scene = ObjectSystem::HandleOf(index);
    uint32_t previousTarget = ObjectSystem::buildTarget_;
    ObjectSystem::SetBuildTarget(index);
    {
        ObjectSystem::Batch batch;  // all Awakes after the whole scene exists
        // A throwing builder does not cancel the load: whatever it made stays, sceneLoaded is
        // still raised and the operation still completes, so code waiting on it is released.
        // Swallowing the exception also ensures that the build target below is restored.
        try {
            if (reg.builder) reg.builder(scene);
        } catch (const std::exception& e) {
            Debug::LogError("Exception while building scene '" + reg.name + "': " + e.what());
        } catch (...) {
            Debug::LogError("Exception while building scene '" + reg.name + "'");
        }
    }
    ObjectSystem::SetBuildTarget(previousTarget);
    // An additive load leaves the active scene alone unless there is none or it is no longer
    // loaded.
    if (o.mode == LoadSceneMode::Single || ObjectSystem::HandleOf(ObjectSystem::activeScene_) == Scene() ||
        !ObjectSystem::Scenes()[ObjectSystem::activeScene_].loaded)
        SetActive(index);
    SceneManager::sceneLoaded().Invoke(scene, o.mode);
    o.op.Complete();
}

// Advances the head operation; true when it finished.
bool Advance(PendingOp& o) {
    if (o.unload) {
        // Checked again because an operation ahead in the queue may have unloaded the scene since
        // the request; the operation completes either way.
        SceneData* d = ObjectSystem::Data(o.scene);
        if (d && d->loaded) UnloadNow(o.scene.handle());
        o.op.Complete();
        return true;
    }
    if (o.stage == 0) {
        o.values = ReadValues(Registry()[static_cast<size_t>(o.buildIndex)].name);
        o.stage = 1;
        o.op.SetProgress(0.5f);
        // A normal load stops here, so it needs at least two calls: one to read the values, one to
        // build.
        if (!o.immediate) return false;
    }
    if (o.stage == 1) {
        o.stage = 2;
        o.op.SetProgress(0.9f);
    }
    // While activation is held back this stays at the head of the queue, and everything queued
    // behind it waits too.
    if (!o.op.allowSceneActivation() && !o.immediate) return false;
    Activate(o);
    return true;
}

AsyncOperation QueueLoad(int buildIndex, LoadSceneMode mode, bool immediate) {
    // Raised at request time, before the load enters the queue, so listeners run while the old
    // scenes are still intact.
    if (mode == LoadSceneMode::Single) SceneManager::beforeSingleLoad().Invoke();
    PendingOp o;
    o.op = AsyncOperation::Create();
    o.buildIndex = buildIndex;
    o.mode = mode;
    o.immediate = immediate;
    Ops().push_back(std::move(o));
    return Ops().back().op;
}

}  // namespace

void detail::UpdateSceneOperations() {
    // One operation moves per frame, in request order; immediate ones (LoadScene) run through.
    while (!Ops().empty()) {
        PendingOp& o = Ops().front();
        // Copied out because `o` dies with pop_front.
        bool immediate = o.immediate;
        if (!Advance(o)) return;
        // Removed only after Advance returns, so the queue is never empty while builders and
        // listeners run; LoadScene relies on this to avoid a nested update.
        Ops().pop_front();
        // With an immediate load followed by a normal one, a single call finishes the first and
        // performs the first stage of the second.
        if (!immediate) return;
    }
}

void detail::ResetSceneOperations() {
    // Dropped operations are not completed.
    Ops().clear();
    g_loadSerial = 0;
}

void SceneManager::Register(std::string name, Builder builder) {
    int i = IndexOf(name);
    if (i >= 0) {
        // Registering a known name swaps the builder in place, so build indices held by callers
        // and queued loads stay the same.
        Registry()[static_cast<size_t>(i)].builder = std::move(builder);
        return;
    }
    Registry().push_back({std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) { return IndexOf(name) >= 0; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

// Queued loads refer to the registry by index, so none may be pending when it is cleared.
void SceneManager::ClearRegistry() { Registry().clear(); }

void SceneManager::SetValuesReader(ValuesReader reader) { Reader() = std::move(reader); }

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int i = IndexOf(name);
    if (i < 0) {
        Debug::LogError("Scene '" + std::string(name) + "' is not registered");
        return {};
    }
    return QueueLoad(i, mode, false);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("No scene with build index " + std::to_string(buildIndex));
        return {};
    }
    return QueueLoad(buildIndex, mode, false);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    int i = IndexOf(name);
    if (i < 0) {
        Debug::LogError("Scene '" + std::string(name) + "' is not registered");
        return;
    }
    LoadScene(i, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("No scene with build index " + std::to_string(buildIndex));
        return;
    }
    QueueLoad(buildIndex, mode, true);
    // Outside play mode the load runs at once, but only if nothing else is queued. A LoadScene
    // made from inside a builder finds the outer operation still queued, so it just joins the
    // queue and the outer loop picks it up.
    if (!Application::isPlaying() && Ops().size() == 1) detail::UpdateSceneOperations();
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) {
    SceneData* d = ObjectSystem::Data(scene);
    if (!d || !d->loaded || d->persistent) {
        Debug::LogError("UnloadSceneAsync: the scene is not loaded");
        return {};
    }
    // Unloads already queued count as done: with two scenes loaded and one unload waiting, one
    // remains and a second request is refused. Queued loads do not count in its favour.
    int loaded = sceneCount();
    for (auto& o : Ops())
        if (o.unload) --loaded;
    if (loaded <= 1) {
        Debug::LogError("UnloadSceneAsync: the last loaded scene '" + d->name + "' cannot be unloaded");
        return {};
    }
    PendingOp o;
    o.unload = true;
    o.op = AsyncOperation::Create();
    o.scene = scene;
    Ops().push_back(std::move(o));
    return Ops().back().op;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene s = GetSceneByName(name);
    if (!s.IsValid()) {
        Debug::LogError("UnloadSceneAsync: no loaded scene '" + std::string(name) + "'");
        return {};
    }
    return UnloadSceneAsync(s);
}

Scene SceneManager::CreateScene(std::string name) {
    uint32_t i = ObjectSystem::NewScene(std::move(name), -1, false);
    SceneData& d = ObjectSystem::Scenes()[i];
    d.loaded = true;
    d.loadSerial = ++g_loadSerial;
    // Takes over only when no scene is active; sceneLoaded is not raised for scenes made this way.
    if (ObjectSystem::activeScene_ == 0) SetActive(i);
    return ObjectSystem::HandleOf(i);
}

Scene SceneManager::GetActiveScene() {
    Scene s = ObjectSystem::HandleOf(ObjectSystem::activeScene_);
    // The active slot may be 0 or in the middle of an unload; both give an invalid handle.
    return s.isLoaded() ? s : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    SceneData* d = ObjectSystem::Data(scene);
    if (!d || !d->loaded || d->persistent) {
        Debug::LogError("SetActiveScene: the scene is not loaded");
        return false;
    }
    SetActive(static_cast<uint32_t>(scene.handle()));
    return true;
}

// Several loaded scenes can share a name, for example after loading one additively twice; the one
// loaded first is returned.
Scene SceneManager::GetSceneByName(std::string_view name) {
    auto& scenes = ObjectSystem::Scenes();
    uint32_t found = 0;
    uint64_t best = UINT64_MAX;
    for (uint32_t i = 1; i < scenes.size(); ++i)
        if (IsOrdinaryLoaded(scenes[i]) && scenes[i].name == name && scenes[i].loadSerial < best) {
            best = scenes[i].loadSerial;
            found = i;
        }
    return ObjectSystem::HandleOf(found);
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    auto& scenes = ObjectSystem::Scenes();
    // Goes by slot order, so unlike the lookup by name it does not prefer the oldest match.
    for (uint32_t i = 1; i < scenes.size(); ++i)
        if (IsOrdinaryLoaded(scenes[i]) && scenes[i].buildIndex == buildIndex) return ObjectSystem::HandleOf(i);
    return {};
}

Scene SceneManager::GetSceneAt(int index) {
    // Sorts by load serial, so positions follow load order: if slot 1 has serial 5 and slot 2 has
    // serial 3, index 0 is slot 2.
    std::vector<std::pair<uint64_t, uint32_t>> order;
    auto& scenes = ObjectSystem::Scenes();
    for (uint32_t i = 1; i < scenes.size(); ++i)
        if (IsOrdinaryLoaded(scenes[i])) order.emplace_back(scenes[i].loadSerial, i);
    std::sort(order.begin(), order.end());
    if (index < 0 || index >= static_cast<int>(order.size())) return {};
    return ObjectSystem::HandleOf(order[static_cast<size_t>(index)].second);
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& d : ObjectSystem::Scenes())
        if (IsOrdinaryLoaded(d)) ++n;
    return n;
}

void SceneManager::MoveGameObjectToScene(GameObject* go, Scene scene) {
    // Persistent scenes are accepted as a destination here, though they can be neither activated
    // nor unloaded through this class.
    SceneData* d = ObjectSystem::Data(scene);
    if (!go || go->IsDestroying() || !d || !d->loaded) {
        Debug::LogError("MoveGameObjectToScene: bad object or scene");
        return;
    }
    if (go->transform().parent()) {
        Debug::LogError("MoveGameObjectToScene: only root objects can move ('" + go->name() + "')");
        return;
    }
    // Leaves the old scene's root list before joining the new one, so the object is not listed in
    // both.
    ObjectSystem::RemoveRoot(go);
    ObjectSystem::AddRoot(go, static_cast<uint32_t>(scene.handle()));
}

// Each event lives in a function-local static, created on first use, so code running during static
// initialisation can already subscribe.
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    static Event<Scene, LoadSceneMode> e;
    return e;
}

Event<Scene>& SceneManager::sceneUnloaded() {
    static Event<Scene> e;
    return e;
}

Event<>& SceneManager::beforeSingleLoad() {
    static Event<> e;
    return e;
}

Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    static Event<Scene, Scene> e;
    return e;
}

} // namespace engine
