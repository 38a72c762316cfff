// Per-call cost of the look-ups that panels, red dots and the wave driver call every frame, on
// the shipped data set: positional look-ups, the monster formulas, the castle skill scan and a
// localized text.
#include <benchmark/benchmark.h>

#include "data/ConfigMgr.h"
#include "data/ExcelLocalizationLoader.h"
#include "data/GameDataHelp.h"
#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"

namespace {

GameDataHelp& Help() {
    static DezureduzE::ConfigMgr mgr;
    static GameDataHelp help(mgr);
    return help;
}

// What spawning one monster of a checkpoint reads.
void BM_MonsterSpawnLookUps(benchmark::State& state) {
    GameDataHelp& h = Help();
    if (h.GetMaxCheckpoint() == 0) state.SkipWithError("data set not found; build the payloads first");
    int checkpoint = 1;
    for (auto _ : state) {
        const auto cp = h.GetCheckpointConfig(checkpoint);
        const auto group = h.GetCreateConfig(cp->monsterGroup()[0]);
        const auto monster = h.GetMonsterConfig(group->monsterIds()[0]);
        benchmark::DoNotOptimize(h.GetHp(monster->baseHP(), checkpoint));
        benchmark::DoNotOptimize(h.GetAtk(monster->baseAtk(), checkpoint));
        benchmark::DoNotOptimize(h.GetExp(checkpoint, 0));
        checkpoint = checkpoint % 5000 + 1;
    }
}
BENCHMARK(BM_MonsterSpawnLookUps);

// A red-dot check over every castle skill level and tower level.
void BM_CastleSkillScan(benchmark::State& state) {
    GameDataHelp& h = Help();
    for (auto _ : state) {
        double gold = 0;
        for (int type = 1; type <= h.GetBattlefieldSkillNum(); ++type)
            for (int lv = 1; lv <= h.GetBattlefieldSkillMaxLevel(type); ++lv) gold += h.GetBattlefieldSkillConfig(type, lv)->upgradeGold();
        for (int id = 1; id <= h.GetBattlefieldTowerNum(); ++id)
            for (int lv = 1; lv <= h.GetBattlefieldTowerMaxLevel(id); ++lv) gold += h.GetBattlefieldTowerConfig(id, lv)->upgradeGold();
        benchmark::DoNotOptimize(gold);
    }
}
BENCHMARK(BM_CastleSkillScan);

void BM_HeroAttributes(benchmark::State& state) {
    GameDataHelp& h = Help();
    for (auto _ : state) {
        for (int id = 1; id <= h.GetHeroLength(); ++id) {
            benchmark::DoNotOptimize(h.GetHeroAtk(id, 1, 1));
            benchmark::DoNotOptimize(h.GetHeroHp(id, 1, 1));
            benchmark::DoNotOptimize(h.GetHeroSpeed(id, 1, 1));
        }
    }
    state.SetItemsProcessed(state.iterations() * h.GetHeroLength());
}
BENCHMARK(BM_HeroAttributes);

// What a production line reads when it spawns a miner.
void BM_SummonerMinerData(benchmark::State& state) {
    GameDataHelp& h = Help();
    int line = 1, lv = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(h.GetSummonerMinerData(line, lv));
        line = line % h.LineCount() + 1;
        lv = lv % 50 + 1;
    }
}
BENCHMARK(BM_SummonerMinerData);

void BM_GetString(benchmark::State& state) {
    static DezureduzE::ConfigMgr mgr;
    engine::GameObject* go = engine::GameObject::Create("Localization");
    go->SetActive(false);
    auto* loader = go->AddComponent<ExcelLocalizationLoader>();
    loader->SetConfigMgr(&mgr);
    auto* m = go->AddComponent<LocalizationManager>();
    m->loader = loader;
    go->SetActive(true);
    int key = 159;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m->GetString(key));
        key = key == 187 ? 159 : key + 1;
    }
}
BENCHMARK(BM_GetString);

}  // namespace
