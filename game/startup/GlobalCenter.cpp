/*
 * Drives start-up and the regular upkeep of a running session, with PlayerData holding the state
 * that lasts. Two rhythms run side by side: the AutoSave coroutine writes the save whether or not
 * the network time has arrived, while Update keeps the time-dependent work behind is_init until
 * GameTime is valid. InitGame then decides whether a new day has begun and, if so, runs the daily
 * reset. The clocks are bound before the save opens, an order that Main::Clear repeats after
 * wiping progress.
 */
#include "startup/GlobalCenter.h"

#include "battle/GameWorld.h"
#include "data/GameDataHelp.h"
#include "data/ConfigRecords.h"
#include "player/DateTime.h"
#include "engine/base/Time.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Device.h"
#include "framework/time/GameTime.h"
#include "framework/ui/UIManager.h"
#include "player/PlayerData.h"
#include "meta/AD.h"
#include "meta/Analytics.h"
#include "startup/LoadingPanel.h"

void GlobalCenter::Awake() {
    MonoSingleton::Awake();
    UseGameClock(PlayerData::Instance());
    PlayerData::Instance().SetES3Setting(PlayerData::kSaveFileName);
}

// The closures keep a reference to data, so they must be bound again when the instance is renewed,
// as Main::Clear does after Destory.
void GlobalCenter::UseGameClock(PlayerData& data) {
    // Days, resets and rewards follow the network clock; the prize wheel the device's own.
    data.SetTimeSource(PlayerData::TimeSource{
        [] { return DateTime::FromUnixMs(GameTime::Now().time_since_epoch().count()); },
        [] { return DateTime::FromUnixMs(engine::Device::GetClock().LocalNowMs()); }});
    // The player-level rewards remember in the save when each became due, on the game clock.
    GameDataHelp::Instance().SetUpgradeTimeStore(
        {[] { return GameTime::CurrentTimeToSeconds(); },
         [&data](std::int32_t id) { return data.GetPlayerUpgradeTime(id); },
         [&data](std::int32_t id, std::int32_t time) { data.SetPlayerUpgradeTime(id, time); }});
}

void GlobalCenter::Start() {
    GameWorld::Instance().Init();
    if (UIManager::HasInstance()) UIManager::Instance().Show<LoadingPanel>(4, true, true, true);
    StartCoroutine(AutoSave());
}

engine::Routine GlobalCenter::AutoSave() {
    for (;;) {
        engine::WaitForSeconds wait{3.0f};
        co_await wait;
        SaveAllData();
    }
}

void GlobalCenter::Update() {
    if (!is_init && GameTime::isValid()) {
        is_init = true;
        InitGame();
    }
    const float now = engine::Time::time();
    // lastTime is the moment after which the next event is due: an event at 10.2 sets it to 11.2,
    // and the first frame past that fires again. It starts at 0, so the first event can follow
    // InitGame in the same frame, with the offline time computed before the last online time is
    // written anew.
    if (is_init && lastTime < now) {
        lastTime = now + 1.0f;
        OnSecondEvent();
    }
}

void GlobalCenter::InitGame() {
    PlayerData& data = PlayerData::Instance();
    // Cleared before the day check, because OnEverydayEvent sets it to true; the other way round,
    // the flag would be lost on a new day.
    data.IsFirstLogin(false);
    InitOfflineTime();
    if (data.IsNextDay()) {
        data.SetLastLoginTime();
        OnEverydayEvent();
    }
    // The install day counts from the first start with a valid time.
    engine::Preferences& prefs = engine::Preferences::Shared();
    if (prefs.GetString(PlayerData::key_install_time, "").empty()) {
        prefs.SetString(PlayerData::key_install_time, PlayerData::Instance().Now().ToString());
    }
    is_init = true;
}

void GlobalCenter::InitOfflineTime() { GameWorld::InitOfflineTime(); }

void GlobalCenter::OnSecondEvent() { PlayerData::Instance().SetLastOnlineTime(GameTime::CurrentTimeToSeconds()); }

void GlobalCenter::ResetDungeonCount() {
    PlayerData& data = PlayerData::Instance();
    data.ResetDungeonCount(0, 1);
    data.ResetDungeonCount(0, 2);
    GameDataHelp& help = GameDataHelp::Instance();
    const int limited = help.GetLimitedDungeonCount();
    // Rows are looked up by id from 1 to the count, and an id without a row is skipped: with a
    // count of 3 and no row 2, the rows found for 1 and 3 are reset.
    for (int id = 1; id <= limited; ++id)
        if (const auto* row = help.GetLimitedDungeonConfig(id)) data.ResetDungeonCount(1, row->id());
    const int plot = help.GetPlotDungeonCount();
    for (int id = 1; id <= plot; ++id)
        if (const auto* row = help.GetPlotDungeonConfig(id)) data.ResetDungeonCount(2, row->id());
}

void GlobalCenter::OnEverydayEvent() {
    PlayerData& data = PlayerData::Instance();
    ResetDungeonCount();
    data.SetNextTurntabTimes(data.DeviceNow().ToString());
    data.SetTurnCountOneDay(0);
    data.SetSignFlag(0);
    data.SetHotBallTimes(0);
    data.SetPassChestTime(0);
    data.SetDoublePanelTimes(0);
    data.SetDoublePanelDiamondFlag(false);
    data.SetSusbDungeonTimes(0);
    data.SetSusbDungeonAward(0);
    data.SetShopWeekDaily(false);
    data.SetShopMonthDaily(false);
    data.SetLimitedGiftTimes(0);
    data.IsFirstLogin(true);
    // Updated before the analytics call below, which reads the number back.
    data.SetLoginNum();
    for (int tab = 1; tab <= 6; ++tab) data.SetRedDot4Shop(tab, 0);
    for (int id = 1; id <= 6; ++id) data.SetShopAdInfo(id, 0);
    // Advert uses per position count per day.
    AD::Instance().CheckAdTimes();
    Analytics::LoginNextEvent(data.GetLoginNum());
}

void GlobalCenter::SaveAllData() { PlayerData::Instance().SaveAllData(); }
