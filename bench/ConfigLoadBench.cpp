// Loading every table of the shipped data set: the root record (which loads 34 more tables
// through its group references) and the sign-in table, as a fresh manager does at start-up.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "data/ConfigAssets.h"
#include "data/ConfigMgr.h"
#include "support/AllocationCounter.h"

using namespace DezureduzE;

namespace {

void LoadAll(ConfigMgr& mgr, benchmark::State& state) {
    auto root = mgr.GetConfig<GameConfig>(1);
    if (!root || mgr.GetConfigSize<DayRewardConfig>() == 0) state.SkipWithError("data set not found; build the payloads first");
    benchmark::DoNotOptimize(root);
}

// From the payload files under the asset root.
void BM_LoadAllTablesFromFiles(benchmark::State& state) {
    for (auto _ : state) {
        auto mgr = std::make_unique<ConfigMgr>();
        LoadAll(*mgr, state);
        state.PauseTiming();  // the game never unloads its tables
        mgr.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAllTablesFromFiles)->Unit(benchmark::kMillisecond);

// Parsing only: the payloads are already in memory.
void BM_LoadAllTablesFromMemory(benchmark::State& state) {
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> payloads;
    for (const auto& t : AllConfigTables()) {
        std::string path = "Configs/" + std::string(t.name);
        if (auto bytes = LoadConfigAsset(path)) payloads.emplace(path, std::move(*bytes));
    }
    std::size_t bytes = 0;
    for (const auto& [_, p] : payloads) bytes += p.size();
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        auto mgr = std::make_unique<ConfigMgr>([&](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
            auto it = payloads.find(path);
            if (it == payloads.end()) return std::nullopt;
            return it->second;
        });
        LoadAll(*mgr, state);
        state.PauseTiming();
        mgr.reset();
        state.ResumeTiming();
    }
    benchsupport::ReportAllocationsPerIteration(state, before);  // per whole load
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LoadAllTablesFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Reading the 36 payload files alone.
void BM_ReadPayloadFiles(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& t : AllConfigTables()) {
            if (auto p = LoadConfigAsset("Configs/" + std::string(t.name))) bytes += p->size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadPayloadFiles)->Unit(benchmark::kMillisecond);

}  // namespace
