#pragma once
// Starts the game: opens the save when it wakes; when it starts, starts the world, shows the
// loading panel and schedules the autosave; once the network time is valid computes the offline
// time, applies the daily reset on the first start of a day and stores the last online time
// once a second.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/MonoSingleton.h"

class GameTime;
class PlayerData;

class GlobalCenter : public DezureduzE::MonoSingleton<GlobalCenter> {
public:
    GlobalCenter() = default;
    GlobalCenter(const GlobalCenter&) = default;

    engine::Ref<GameTime> gameTime;
    bool is_init = false;
    float lastTime = 0.0f;

    void InitGame();
    void OnSecondEvent();
    void OnEverydayEvent();
    void ResetDungeonCount();
    void SaveAllData();
    static void InitOfflineTime();
    // Points the save hub's clocks at the game time (network) and the device clock.
    static void UseGameClock(PlayerData& data);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Closing the window (or the end of a headless run) keeps what was played since the last autosave.
    void OnApplicationQuit() override { SaveAllData(); }

private:
    engine::Routine AutoSave();
};
