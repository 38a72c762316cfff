// Per-call cost of the look-ups that panels, red dots and the wave driver call every frame, on
// the shipped data set: positional look-ups, the monster formulas, the castle skill scan and a
// localized text.
#include <benchmark/benchmark.h>

#include "data/ConfigMgr.h"
#include "data/ExcelLocalizationLoader.h"
#include "data/GameDataHelp.h"
#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "support/AllocationCounter.h"

namespace {

// Built on the first call and then shared by Help() and the table benchmarks further down, so
// whatever the manager keeps from earlier look-ups carries over from one benchmark to the next.
DezureduzE::ConfigMgr& Mgr() {
    static DezureduzE::ConfigMgr mgr;
    return mgr;
}

GameDataHelp& Help() {
    // The constructor argument makes Mgr() finish its static first. Statics are destroyed in
    // reverse order, so the manager outlives the helper that was built on it.
    static GameDataHelp help(Mgr());
    return help;
}

// A record from whatever a look-up hands out (a record or a pointer to one).
template <class R>
const auto& Rec(const R& r) {
    // The branch is picked at compile time and the other one is discarded, so a record type
    // without operator* still compiles. The result is a reference, so a temporary passed in has to
    // be used within the same full expression.
    if constexpr (requires { *r; }) {
        return *r;
    } else {
        return r;
    }
}

// What spawning one monster of a checkpoint reads.
void BM_MonsterSpawnLookUps(benchmark::State& state) {
    GameDataHelp& h = Help();
    // After SkipWithError the timed loop runs no iterations, so the look-ups below are not reached
    // with an empty table. The function itself still runs to its end.
    if (h.GetMaxCheckpoint() == 0) state.SkipWithError("data set not found; build the payloads first");
    int checkpoint = 1;
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        // Each key comes from the record before it: the checkpoint names its groups, the first
        // group names its monsters, and the first monster's base values are then scaled for the
        // same checkpoint. Both lists need at least one entry.
        const auto cp = h.GetCheckpointConfig(checkpoint);
        const auto group = h.GetCreateConfig(cp->monsterGroup()[0]);
        const auto monster = h.GetMonsterConfig(group->monsterIds()[0]);
        benchmark::DoNotOptimize(h.GetHp(monster->baseHP(), checkpoint));
        benchmark::DoNotOptimize(h.GetAtk(monster->baseAtk(), checkpoint));
        benchmark::DoNotOptimize(h.GetExp(checkpoint, 0));
        // Cycles through 1 to 5000 and never gives 0: 4999 leads to 5000, and 5000 % 5000 + 1
        // leads back to 1.
        checkpoint = checkpoint % 5000 + 1;
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_MonsterSpawnLookUps);

// A red-dot check over every castle skill level and tower level.
void BM_CastleSkillScan(benchmark::State& state) {
    GameDataHelp& h = Help();
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        double gold = 0;
        // The limits sit in the loop conditions, so they are asked for again before every step and
        // count towards the measured cost: a type with 3 levels asks for its maximum 4 times. One
        // iteration is the whole scan, not one look-up.
        for (int type = 1; type <= h.GetBattlefieldSkillNum(); ++type)
            for (int lv = 1; lv <= h.GetBattlefieldSkillMaxLevel(type); ++lv) gold += h.GetBattlefieldSkillConfig(type, lv)->upgradeGold();
        for (int id = 1; id <= h.GetBattlefieldTowerNum(); ++id)
            for (int lv = 1; lv <= h.GetBattlefieldTowerMaxLevel(id); ++lv) gold += h.GetBattlefieldTowerConfig(id, lv)->upgradeGold();
        benchmark::DoNotOptimize(gold);
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_CastleSkillScan);

void BM_HeroAttributes(benchmark::State& state) {
    GameDataHelp& h = Help();
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        for (int id = 1; id <= h.GetHeroLength(); ++id) {
            benchmark::DoNotOptimize(h.GetHeroAtk(id, 1, 1));
            benchmark::DoNotOptimize(h.GetHeroHp(id, 1, 1));
            benchmark::DoNotOptimize(h.GetHeroSpeed(id, 1, 1));
        }
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
    // An item is one hero with its three formulas, so the item rate stays comparable when the
    // number of heroes changes, while the time per iteration grows with it.
    state.SetItemsProcessed(state.iterations() * h.GetHeroLength());
}
BENCHMARK(BM_HeroAttributes);

// What a production line reads when it spawns a miner.
void BM_SummonerMinerData(benchmark::State& state) {
    GameDataHelp& h = Help();
    int line = 1, lv = 1;
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(h.GetSummonerMinerData(line, lv));
        // Line and level advance together, so the pairs repeat after the least common multiple of
        // both cycles: 30 lines and 50 levels would give 150 different pairs.
        line = line % h.LineCount() + 1;
        lv = lv % 50 + 1;
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_SummonerMinerData);

void BM_GetString(benchmark::State& state) {
    // Static because the loader is handed its address and the object holding the loader is not
    // destroyed here. The library may also call this function several times, and each call reuses
    // this manager.
    static DezureduzE::ConfigMgr mgr;
    engine::GameObject* go = engine::GameObject::Create("Localization");
    // Kept inactive while the parts are wired, so that activation finds the loader with its
    // manager and the text manager with its loader.
    go->SetActive(false);
    auto* loader = go->AddComponent<ExcelLocalizationLoader>();
    loader->SetConfigMgr(&mgr);
    auto* m = go->AddComponent<LocalizationManager>();
    m->loader = loader;
    go->SetActive(true);
    int key = 159;
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(m->GetString(key));
        // Walks the 29 keys from 159 to 187 and starts over.
        key = key == 187 ? 159 : key + 1;
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_GetString);

// The manager's own look-ups as the task and shop code use them: a whole table walked, the
// records of one group, one record by id.
void BM_AllConfigScan(benchmark::State& state) {
    auto& mgr = Mgr();
    if (mgr.GetConfigSize<DezureduzE::TaskConfig>() == 0) state.SkipWithError("data set not found; build the payloads first");
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        int daily = 0;
        // The comparison adds 1 for a task of type 1 and 0 for others. Rec lets the loop work
        // whether the table yields records or pointers.
        for (const auto& task : mgr.GetAllConfig<DezureduzE::TaskConfig>()) daily += Rec(task).type() == 1;
        benchmark::DoNotOptimize(daily);
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
    state.SetItemsProcessed(state.iterations() * mgr.GetConfigSize<DezureduzE::TaskConfig>());
}
BENCHMARK(BM_AllConfigScan);

void BM_FindConfigArray(benchmark::State& state) {
    auto& mgr = Mgr();
    // The hero count serves as the range of star groups. It is also the divisor below, and the
    // skip on 0 keeps the loop from dividing by it.
    const int groups = mgr.GetConfigSize<DezureduzE::HeroConfig>();
    if (groups == 0) state.SkipWithError("data set not found; build the payloads first");
    int group = 1;
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        int sum = 0;
        // A group without records just leaves the sum at 0.
        for (const auto& star : mgr.FindConfigArray<DezureduzE::StarConfig>(group)) sum += Rec(star).id();
        benchmark::DoNotOptimize(sum);
        group = group % groups + 1;
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_FindConfigArray);

void BM_GetConfigById(benchmark::State& state) {
    auto& mgr = Mgr();
    const int size = mgr.GetConfigSize<DezureduzE::CheckpointConfig>();
    if (size == 0) state.SkipWithError("data set not found; build the payloads first");
    int id = 1;
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        // Whatever GetConfig returns lives until the end of this statement, which keeps the
        // reference from Rec valid while the size is read.
        benchmark::DoNotOptimize(Rec(mgr.GetConfig<DezureduzE::CheckpointConfig>(id)).monsterGroup().size());
        // Ids run from 1 to the table's size, so this relies on them being numbered without gaps:
        // with 3 records the order is 1, 2, 3, 1.
        id = id % size + 1;
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_GetConfigById);

}  // namespace
