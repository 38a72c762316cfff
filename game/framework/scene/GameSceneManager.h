#pragma once
// Loads and unloads the scenes that sit beside the first one (the main scenes, dungeons), one at
// a time, additively and over frames; registers each scene's GameScene, begins it and tracks
// which one is shown. Main thread only.
//
// A load or unload asked for while another runs waits its turn, so a caller awaiting it always
// finds its scene loaded (or unloaded) when it resumes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/scene/GameScene.h"
#include "framework/core/MonoSingleton.h"

class GameSceneManager : public DezureduzE::MonoSingleton<GameSceneManager> {
public:
    GameScene* visible() const { return visible_.Get(); }
    bool busy() const { return m_busy; }

    // The registered scene of that name (the last registered first) when it is a T, else null.
    template <class T = GameScene>
    T* GetScene(std::string_view name) const {
        for (auto it = gameScenes.rbegin(); it != gameScenes.rend(); ++it) {
            GameScene* s = it->Get();
            if (s && s->sceneName() == name) return dynamic_cast<T*>(s);
        }
        return nullptr;
    }
    // Registered scenes in load order.
    std::vector<GameScene*> Scenes() const;

    // Loads the scene additively and registers its GameScene (Init with its name and handle);
    // nothing when it is registered already.
    engine::Routine LoadCopyScene(std::string name);
    // Unregisters the scene, disposes it, waits a frame and unloads it.
    engine::Routine UnloadCopySceneProc(std::string name);
    void BeginScene(std::string_view name);
    void ActiveScene(std::string_view name);
    void PauseMainScene(bool pause);

private:
    engine::Ref<GameScene> visible_;
    bool m_busy = false;
    std::vector<engine::Ref<GameScene>> gameScenes;
    std::vector<engine::GameObject*> rootObjects;
};
