// The buff work of a battle frame, on the shipped tables: 100 live buffs on one object (attack,
// move-speed, maximum-HP and invincibility kinds, 25 each, all stacking in their groups).
//   BM_BuffFoldSet        the seven folds an object asks in a frame (attack, defence, maximum HP,
//                         move speed, attack speed, skill cooldown, incoming damage)
//   BM_BuffFoldOne/k      one fold at a time, for scale
//   BM_BuffFoldAllAttack  the worst fold: 100 attack buffs
//   BM_BuffFramePass      the list's per-frame pass: every clock, activation and death checks
//   BM_MagicPropertyRun   the modifiers' per-frame step without a change, and with one change
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "data/ConfigAssets.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "engine/io/Templates.h"
#include "player/PlayerData.h"
#include "skills/BuffControl.h"
#include "skills/MagicProperty.h"
#include "support/AllocationCounter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBuffIds[] = {20, 22, 23, 25};
constexpr int kLiveBuffs = 100;

// Exposes the per-frame pass, which the frame loop calls.
class BenchBuffControl : public BuffControl {
public:
    void Pass() { Update(); }
};

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    const fs::path dir = fs::temp_directory_path() / ("minekeep_buffbench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(fs::temp_directory_path() / ("minekeep_buffbench_" + std::to_string(::getpid())), ec);
    });
    engine::DataFolder::Set(dir);
    DezureduzE::SetConfigAssetRoot(engine::Resources::DefaultRoot());
    PlayerData::Instance().SetES3Setting(PlayerData::kSaveFileName);
    // Placeholder effects, so that activation spawns what the tables name.
    for (int id : kBuffIds) {
        const auto* cfg = GameDataHelp::Instance().GetBuffConfig(id);
        if (cfg)
            for (const std::string& path : cfg->effects()) engine::Templates::Register(path, [](engine::GameObject&) {});
    }
}

BenchBuffControl* MakeLive(bool allAttack) {
    auto* c = engine::GameObject::Create("Buffs")->AddComponent<BenchBuffControl>();
    for (int i = 0; i < kLiveBuffs; ++i) c->AddBuff(allAttack ? kBuffIds[1] : kBuffIds[i % 4], nullptr, nullptr, {});
    for (std::size_t i = 0; i < c->Count(); ++i) c->At(i)->ModifyRemainTime(1e9f, 1e9f);
    c->Pass();  // activation
    return c;
}

BenchBuffControl& LiveBuffs() {
    Setup();
    static BenchBuffControl* control = MakeLive(false);
    return *control;
}

void BM_BuffFoldSet(benchmark::State& state) {
    BuffControl& bc = LiveBuffs();
    if (bc.Count() != kLiveBuffs) state.SkipWithError("buffs missing from the tables");
    int atk = 100;
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(atk);
        int a = bc.GetAtk(atk);
        int d = bc.GetDefend(atk);
        int h = bc.GetMaxHP(atk);
        float m = bc.GetMoveSpeed(2.0f);
        float s = bc.GetAtkSpeed(1.0f);
        float c = bc.GetSkillCD(3.0f);
        int dmg = bc.OnDamage(atk);
        benchmark::DoNotOptimize(a + d + h + dmg);
        benchmark::DoNotOptimize(m + s + c);
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
    state.counters["buffs"] = static_cast<double>(bc.Count());
}
BENCHMARK(BM_BuffFoldSet);

// One fold at a time: 0 attack, 1 defence, 2 maximum HP, 3 move speed, 4 attack speed,
// 5 skill cooldown, 6 damage.
void BM_BuffFoldOne(benchmark::State& state) {
    BuffControl& bc = LiveBuffs();
    const int which = static_cast<int>(state.range(0));
    int v = 100;
    float f = 2.0f;
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(f);
        switch (which) {
            case 0: benchmark::DoNotOptimize(bc.GetAtk(v)); break;
            case 1: benchmark::DoNotOptimize(bc.GetDefend(v)); break;
            case 2: benchmark::DoNotOptimize(bc.GetMaxHP(v)); break;
            case 3: benchmark::DoNotOptimize(bc.GetMoveSpeed(f)); break;
            case 4: benchmark::DoNotOptimize(bc.GetAtkSpeed(f)); break;
            case 5: benchmark::DoNotOptimize(bc.GetSkillCD(f)); break;
            default: benchmark::DoNotOptimize(bc.OnDamage(v)); break;
        }
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_BuffFoldOne)->DenseRange(0, 6);

// The worst case of one fold: all 100 buffs change attack (each a dependent float ceiling).
void BM_BuffFoldAllAttack(benchmark::State& state) {
    Setup();
    static BenchBuffControl* bc = MakeLive(true);
    int atk = 100;
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(atk);
        benchmark::DoNotOptimize(bc->GetAtk(atk));
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_BuffFoldAllAttack);

void BM_BuffFramePass(benchmark::State& state) {
    BenchBuffControl& bc = LiveBuffs();
    const long before = benchsupport::Allocations();
    for (auto _ : state) bc.Pass();
    benchsupport::ReportAllocationsPerIteration(state, before);
    state.counters["buffs"] = static_cast<double>(bc.Count());
}
BENCHMARK(BM_BuffFramePass);

void BM_MagicPropertyRun(benchmark::State& state) {
    Setup();
    MagicProperty& mp = MagicProperty::Instance();
    mp.Begin();
    const bool changeEachFrame = state.range(0) != 0;
    mp.Run();
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        if (changeEachFrame) MagicProperty::PayModifyProperty(500, GlobalProperty::GoldTurbo, 100);
        mp.Run();
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_MagicPropertyRun)->Arg(0)->Arg(1);

} // namespace
