#pragma once
// Top of the battle world: loads the main scenes behind the loading panel, begins play, starts and
// swaps the second main scene, hands the screen to a dungeon and back, runs the game-wide
// modifiers every frame and is the one path of task events to both task managers.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Routine.h"
#include "framework/bus/MsgCenter.h"
#include "framework/core/MonoSingleton.h"

class MainScene;
class MainScene2;

class GameWorld : public DezureduzE::MonoSingleton<GameWorld> {
public:
    GameWorld() = default;
    GameWorld(const GameWorld&) = default;

    void Init();
    void Begin();
    void Pause(bool pause) { m_pause = pause; }
    bool isPause() const { return m_pause; }

    MainScene* GetMainScene1() const;
    MainScene2* GetMainScene2() const;
    void SwapMainScene();
    engine::Routine StartSecondScene();
    void ExitCopyScene(const std::string& sceneName);
    // Whether InitScene has finished loading the main scenes.
    bool scenesLoaded() const { return scenesLoaded_; }
    // Offline seconds = now - last online time (0 when never stored, never negative).
    static void InitOfflineTime();

    // Dungeon loading: the dungeon scenes install their routines here (id, hero ids per slot).
    using DungeonLoader = std::function<engine::Routine(int id, std::vector<int> heroIds)>;
    static inline DungeonLoader limitTimeLoader;
    static inline DungeonLoader storyLoader;

    std::string m_mainScene = "SampleScene";
    std::string m_mainScene2 = "SampleScene2";
    engine::Vector3 m_cameraPos;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine InitScene();
    engine::Routine DelayCheckOffLine();
    void OnTaskEvent(MsgType type, const MsgArgs& args);
    void OnDungeonStart(MsgType type, const MsgArgs& args);
    void OnBattlefieldUpgrade(MsgType type, const MsgArgs& args);

    bool m_pause = true;
    bool scenesLoaded_ = false;
};
