// Writing the save of a late-game player: every key family filled as a long-played game has it.
// SaveAllData runs every 3 seconds and on pause, so it must stay well inside a frame.
//
// Family sizes follow the shipped tables (50 level rewards, 30 heroes, 30 lines, 10 bonds,
// 4 castle skill types, 3 turrets, 22 shop offers, 8 reborn bonuses, 11 dungeons) with half the
// 308 item kinds ever held. The argument multiplies every per-id family, for a data set that
// grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>


#include "engine/io/DataFolder.h"
#include "player/PlayerData.h"
#include "support/BenchWorld.h"

namespace {

namespace fs = std::filesystem;

const fs::path& BenchFolder() { return benchsupport::TempFolder("savebench"); }

PlayerData& LateGamePlayer(int scale) {
    engine::DataFolder::Set(BenchFolder());
    if (PlayerData::HasInstance()) PlayerData::Instance().Destory();
    engine::SaveStore::DeleteFile(engine::SaveSettings(PlayerData::kSaveFileName)); // start from a new player
    PlayerData& p = PlayerData::Instance();
    p.SetES3Setting(PlayerData::kSaveFileName);

    p.AddGold(std::ldexp(1.0, 150) + 12345.0);
    p.AddDiamond(38000);
    p.AddCream(5400);
    p.AddPlayerExp(987654, true);
    p.SetPlayerLevel(180);
    for (int id = 1; id <= 154 * scale; ++id) {
        p.SetItem(id, id * 37);
        p.SetUsedItemNum(id, id * 11);
    }
    for (int id = 1; id <= 50 * scale; ++id) {
        p.SetPlayerUpgradeGetFlag(id, true);
        p.SetPlayerUpgradeADFlag(id, id % 2 == 0);
        p.SetPlayerUpgradeBuyFlag(id, id % 3 == 0);
        p.SetPlayerUpgradeTime(id, 852000000 + id * 3600);
    }
    p.SetBattlefieldPosNum(6);
    p.SetBattlefieldLevel(240);
    p.SetBattlefieldHP(1234567);
    for (int t = 1; t <= 4 * scale; ++t) {
        p.SetBattlefieldSkillUnlock(t);
        p.SetBattlefieldSkillLevel(t, 18 + t);
    }
    for (int t = 1; t <= 3 * scale; ++t) {
        p.SetBattlefieldTowerUnlock(t);
        p.SetBattlefieldTowerLevel(t, 15 + t);
    }
    p.SetPlayerBuffs("3#1234.5#3600#7#60#600#12#5.25#900");
    p.SetCheckpoint(2400);
    p.SetChallengeBossLevel(310);
    p.SetIsFirstGetBossReward();
    p.SetPlayerDead(false);
    for (int i = 0; i < 57; ++i) p.AddPlayerDeadTimes();
    p.SetSecondSceneStart(true);
    for (int line = 1; line <= 30 * scale; ++line) p.SetSummonerLevel(line, 200 + line);
    for (int bond = 1; bond <= 10 * scale; ++bond) {
        p.SetFetterLevel(bond, 9);
        p.SetFetterDiamodTime(bond, 123.456f * static_cast<float>(bond));
    }
    p.SetHighestUnlockLevel(30, false);
    p.SetReviveLine(1000);

    std::vector<HeroData> heroes;
    for (int id = 1; id <= 30 * scale; ++id) {
        HeroData h;
        h.id = id;
        h.level = 150 + id;
        h.isUnlock = true;
        h.unlockTime = 850000000 + id * 86400;
        h.star = id % 7;
        h.hp = 250000 + id;
        h.reviveTime = 0;
        heroes.push_back(h);
    }
    p.SaveHeroList(heroes);
    p.SaveHeroUseList({3, 7, 12, 19, 20, 21});
    p.SetGuides(0x7fffffff);
    p.SetStory(1);
    for (int b = 1; b <= 20 * scale; ++b) p.SetButtonUnlock(b, true);

    std::vector<TaskData> daily, achievements;
    for (int i = 1; i <= 8; ++i) daily.emplace_back(i).task_count = i * 3;
    for (int i = 100; i < 100 + 34 * scale; ++i) {
        TaskData& t = achievements.emplace_back(i);
        t.task_count = i * 1000;
        t.completeNum = i % 9;
    }
    p.SaveTasks(PlayerData::DailyTask, daily);
    p.SaveTasks(PlayerData::AchievementTask, achievements);
    p.SetCurrNoobTask(64, 3);

    p.SetLastOnlineTime(852123456);
    p.SetLastLoginTime();
    for (int d = 0; d < 400; ++d) p.SetLoginNum();
    p.SetSignFlag(1);
    for (int d = 0; d < 200; ++d) p.AddSignNum();
    p.SetTurnCountOneDay(4);
    p.SetNextTurntabTimes(p.DeviceNow().ToString());
    p.SetLastTurnRItemTimes();
    for (int a = 1; a <= 12 * scale; ++a) {
        p.SetAdTimes("ad_button_" + std::to_string(a), a * 5);
        p.SetAdFirstFree("ad_action_" + std::to_string(a));
    }
    for (int s = 1; s <= 6 * scale; ++s) {
        p.SetShopAdInfo(s, s);
        p.SetShopAdNextTime(std::to_string(s), p.Now());
    }
    for (int s = 1; s <= 22 * scale; ++s) p.SetShopIsFirst("product_" + std::to_string(s));
    p.SetDoublePanelTimes(3);
    p.SetDoublePanelDiamondFlag(true);
    p.SetDoublePanelNextAdTime(p.Now());
    p.SetHotBallTimes(5);
    p.SetPassChestTime(-1);
    p.SetLimitedGiftTimes(2);
    p.SaveRebornBuffList({1, 4, 5, 8, 9, 12, 14, 17, 20});
    p.SetRebornBuffTime(9);
    for (int r = 1; r <= 8 * scale; ++r) p.SetRebornLevel(r, r % 10);
    p.AddRebornTimes(14);
    const int dungeons[3] = {2, 3, 6};
    for (int type = 0; type < 3; ++type) {
        for (int id = 1; id <= dungeons[type] * scale; ++id) {
            p.Save<std::int32_t>(PlayerData::DungeonKey(type, id), id % 4);
            p.SetDungeonFrist(type, id);
        }
    }
    p.SetShopWeekDaily(true);
    p.SetShopMonthDaily(true);
    p.SetSusbDungeonTimes(2);
    p.SetSusbDungeonAward(0.5f);
    for (int b = 1; b <= 6; ++b) {
        p.SetOpenBoxCount(b, 40 * b);
        p.SetRedDot4Shop(b, 1);
    }
    p.SetDollarGet(1234);
    p.AddDollarEveUsetime(1);
    p.SetBuyPreRegReward();
    return p;
}

// The whole save, until the file is on disk (written and synced twice, file and folder).
void BM_SaveAllData(benchmark::State& state) {
    PlayerData& p = LateGamePlayer(static_cast<int>(state.range(0)));
    state.counters["keys"] = static_cast<double>(p.ES3File().Size());
    int tick = 0;
    for (auto _ : state) {
        p.SetLastOnlineTime(852123456 + ++tick); // as the autosave sees it: one value changed
        benchmark::DoNotOptimize(p.SaveAllData());
        benchmark::DoNotOptimize(PlayerData::WaitForSaves());
    }
    auto path = p.ES3Setting().FullPath();
    state.counters["bytes"] = path ? static_cast<double>(fs::file_size(*path)) : 0;
}
BENCHMARK(BM_SaveAllData)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What the frame pays for an autosave: the call, with the previous save already on disk (it
// comes every 3 seconds). The wait for the worker is outside the timing.
void BM_SaveAllDataFrameCost(benchmark::State& state) {
    PlayerData& p = LateGamePlayer(static_cast<int>(state.range(0)));
    state.counters["keys"] = static_cast<double>(p.ES3File().Size());
    int tick = 0;
    for (auto _ : state) {
        p.SetLastOnlineTime(852123456 + ++tick);
        benchmark::DoNotOptimize(p.SaveAllData());
        state.PauseTiming();
        PlayerData::WaitForSaves();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveAllDataFrameCost)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The in-memory half of a save: the file's text, without touching the disk.
void BM_SerializeSave(benchmark::State& state) {
    PlayerData& p = LateGamePlayer(static_cast<int>(state.range(0)));
    state.counters["keys"] = static_cast<double>(p.ES3File().Size());
    for (auto _ : state) benchmark::DoNotOptimize(p.ES3File().Serialize());
}
BENCHMARK(BM_SerializeSave)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
