/*
 * Loads and unloads additive scenes one at a time as coroutines, and switches the registered ones
 * between begun, visible and paused. Both routines wait on the shared busy flag, then hold it
 * through a BusyGuard until they end. A scene goes through LoadCopyScene, BeginScene and
 * ActiveScene in that order.
 */
#include "framework/scene/GameSceneManager.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {

// Clears the busy flag however the routine ends (finished, failed, or dropped with its owner).
struct BusyGuard {
    // flag points into the manager, so it is written only while self still refers to a living one.
    engine::Ref<GameSceneManager> self;
    bool* flag;
    ~BusyGuard() {
        if (self) *flag = false;
    }
};

}  // namespace

// Entries whose scene has been destroyed are skipped, so the result holds no null.
std::vector<GameScene*> GameSceneManager::Scenes() const {
    std::vector<GameScene*> out;
    for (const auto& s : gameScenes)
        if (GameScene* g = s.Get()) out.push_back(g);
    return out;
}

// The name is taken by value because the routine outlives the caller's argument.
engine::Routine GameSceneManager::LoadCopyScene(std::string name) {
    engine::Ref<GameSceneManager> self(this);
    if (m_busy) {
        engine::Debug::Log("有任务正在执行!" + name);
        // Named awaitable: GCC 12 destroys a temporary's captures twice inside co_await.
        engine::WaitWhile turn{[self] { return self && self->m_busy; }};
        while (self && self->m_busy) co_await turn;
        if (!self) co_return;
    }
    // Must follow the wait: the task just finished may have loaded this very scene.
    if (GetScene<GameScene>(name)) co_return;

    m_busy = true;
    BusyGuard guard{self, &m_busy};
    engine::AsyncOperation op = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    if (!op.valid()) co_return;  // unknown scene, logged by the engine
    co_await op;
    // The manager may be destroyed while the load runs, so members are touched only after this
    // check.
    if (!self) co_return;

    engine::Scene scene = engine::SceneManager::GetSceneByName(name);
    rootObjects = scene.GetRootGameObjects();
    GameScene* found = nullptr;
    for (engine::GameObject* go : rootObjects)
        if ((found = go->GetComponent<GameScene>())) break;
    // Emptied at once, so the member keeps no pointers to objects that may be destroyed later.
    rootObjects.clear();
    if (!found) {
        // Stays loaded, unregistered.
        engine::Debug::LogWarning("场景没有 GameScene 组件：" + name);
        co_return;
    }
    gameScenes.emplace_back(found);
    found->Init(name, scene);
}

engine::Routine GameSceneManager::UnloadCopySceneProc(std::string name) {
    engine::Ref<GameSceneManager> self(this);
    if (m_busy) {
        engine::Debug::Log("有任务正在执行!" + name);
        engine::WaitWhile turn{[self] { return self && self->m_busy; }};
        while (self && self->m_busy) co_await turn;
        if (!self) co_return;
    }
    // Looked up after the wait, as an earlier task may already have unloaded the scene.
    GameScene* gs = GetScene<GameScene>(name);
    if (!gs) co_return;

    m_busy = true;
    BusyGuard guard{self, &m_busy};
    // Copied now because the component may be gone after the frame's wait.
    engine::Scene scene = gs->scene();
    engine::Ref<GameScene> ref(gs);
    // Taken off the list before the wait, so lookups by name no longer find a scene that is on its
    // way out.
    gameScenes.erase(std::remove(gameScenes.begin(), gameScenes.end(), ref), gameScenes.end());
    gs->Dispose();
    // Disposal comes a frame ahead of the unload. The awaitable is named, as in the wait above.
    engine::NextFrame frame;
    co_await frame;
    if (!self) co_return;
    engine::AsyncOperation op = engine::SceneManager::UnloadSceneAsync(scene);
    if (!op.valid()) co_return;  // refused, logged by the engine
    co_await op;
}

void GameSceneManager::BeginScene(std::string_view name) {
    GameScene* gs = GetScene<GameScene>(name);
    if (!gs) return;
    // A second Begin is refused, so a scene paused after it began is not set running again by this
    // call.
    if (gs->isAlive()) {
        engine::Debug::LogError("场景已经启用：" + std::string(name));
        return;
    }
    gs->Begin();
}

void GameSceneManager::ActiveScene(std::string_view name) {
    GameScene* gs = GetScene<GameScene>(name);
    if (!gs) return;
    if (!gs->isAlive()) {
        engine::Debug::LogError("场景没有启用 无法激活：" + std::string(name));
        return;
    }
    // The old scene is told first, then the new one. Activating the scene that is already visible
    // calls both on it.
    if (GameScene* old = visible_.Get()) old->OnInvisible();
    visible_ = gs;
    gs->OnVisible();
}

void GameSceneManager::PauseMainScene(bool pause) {
    // Goes from the newest scene to the oldest and skips destroyed entries.
    for (auto it = gameScenes.rbegin(); it != gameScenes.rend(); ++it)
        if (GameScene* s = it->Get(); s && s->isMainScene()) s->Pause(pause);
}
