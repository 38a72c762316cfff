// The progression work that runs often: a surviving hit on a battle hero saves the roster, a
// monster kill is a task event, a kill rolls a drop, and the red-dot check walks every castle
// skill, turret and hero. All on the shipped tables, with every hero owned.
#include <benchmark/benchmark.h>

#include "data/ConfigAssets.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "player/HeroDataManager.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "player/RedDotManager.h"
#include "player/TaskManager.h"
#include "support/AllocationCounter.h"
#include "support/BenchWorld.h"

namespace {

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::DataFolder::Set(benchsupport::TempFolder("progressbench"));
    DezureduzE::SetConfigAssetRoot(engine::Resources::DefaultRoot());
    PlayerData& pd = PlayerData::Instance();
    pd.SetES3Setting(PlayerData::kSaveFileName);
    pd.IsFirstLogin(true);
    pd.SetHighestUnlockLevel(30, true);
    for (const auto& hero : HeroDataManager::Instance().GetHeroList()) HeroDataManager::Instance().UnlockHero(hero->id);
    RedDotManager::SetMainSceneActive([] { return true; });
}

void BM_HeroHitSavesRoster(benchmark::State& state) {
    Setup();
    const auto list = HeroDataManager::Instance().GetHeroList();
    const std::int32_t id = list.front()->id;
    std::int32_t hp = 1000;
    const long before = benchsupport::Allocations();
    for (auto _ : state) HeroDataManager::Instance().SetHeroHP(id, hp = hp > 1 ? hp - 1 : 1000);
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_HeroHitSavesRoster);

void BM_TaskEventKill(benchmark::State& state) {
    Setup();
    const long before = benchsupport::Allocations();
    for (auto _ : state) TaskManager::Instance().AddTaskData(TaskType::KillEnime, 1);
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_TaskEventKill);

void BM_RollDrop(benchmark::State& state) {
    Setup();
    const std::int32_t p[] = {300, 300, 400};
    const std::int32_t ids[] = {1, 2, 3};
    const std::int32_t counts[] = {1, 2, 3};
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        std::int32_t id = 0, count = 0;
        ItemHelp::Instance().RollItem(p, ids, counts, 2, id, count);
        ItemHelp::Instance().RemoveFromTmpDropPool(id, count);
        benchmark::DoNotOptimize(id);
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_RollDrop);

void BM_RedDotCheck(benchmark::State& state) {
    Setup();
    // Nothing affordable: the walk goes through every skill, turret and hero.
    PlayerData::Instance().AddGold(-1e300);
    auto* dots = engine::GameObject::Create("home")->AddComponent<RedDotManager>();
    const long before = benchsupport::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(dots->Evaluate());
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_RedDotCheck);

} // namespace
