// Cost of the framework runtime's hot paths: pooled spawning, timers, panel show and hide.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiFactory.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/pool/ResourcesBuilder.h"
#include "framework/time/Timer.h"
#include "framework/ui/UIManager.h"
#include "support/AllocationCounter.h"

namespace {

// A pooled copy as the battle has them: a sprite, a collider and a child sprite, switched on when
// handed out and off when given back.
void BM_PoolSpawnRecycle(benchmark::State& state) {
    engine::Application::Shutdown();
    engine::GameObject* tpl = engine::GameObject::Create("Coin");
    tpl->AddComponent<engine::SpriteRenderer>()->SetSprite("Battle/Drop/gold_coin_pile");
    tpl->AddComponent<engine::BoxCollider>();
    engine::GameObject::Create("Glow", &tpl->transform())
        ->AddComponent<engine::SpriteRenderer>()
        ->SetSprite("Battle/Drop/gold_coin_glow");
    // Switched off before the pool is built from it; the loops below switch each copy on
    // themselves after Spawn.
    tpl->SetActive(false);
    GameObjectPool pool;
    pool.CreatePool(tpl, 4);
    // Warm-up rounds with the same steps as the timed loop. Each copy goes back before the next
    // Spawn, so no more than one is out at a time.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* g = pool.Spawn();
        g->SetActive(true);
        g->SetActive(false);
        pool.Recycle(g);
    }
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        engine::GameObject* g = pool.Spawn();
        g->SetActive(true);
        benchmark::DoNotOptimize(g);
        // Switching off comes before Recycle, and both switches are inside the timed part, so the
        // cost of toggling the sprite, the collider and the child counts too.
        g->SetActive(false);
        pool.Recycle(g);
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
    engine::Application::Shutdown();
}
BENCHMARK(BM_PoolSpawnRecycle);

void BM_ResourcesBuilderGetRecycle(benchmark::State& state) {
    engine::Application::Shutdown();
    // The template only sets a name, so the figure shows the builder's own work rather than that
    // of components.
    engine::Templates::Register("Effect/Bench", [](engine::GameObject& root) { root.SetName("Spark"); });
    ResourcesBuilder& rb = ResourcesBuilder::Instance();
    // The first request is made and handed back here, which keeps its one-time work out of the
    // count.
    rb.Recycle(rb.GetGameObject("Effect/Bench"));
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        engine::GameObject* g = rb.GetGameObject("Effect/Bench");
        benchmark::DoNotOptimize(g);
        rb.Recycle(g);
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
    engine::Application::Shutdown();
    engine::Templates::Clear();
}
BENCHMARK(BM_ResourcesBuilderGetRecycle);

// One frame with N pending timers of which a tenth fire (repeating).
void BM_TimerFrame(benchmark::State& state) {
    engine::Application::Shutdown();
    const int n = static_cast<int>(state.range(0));
    Timer& timer = Timer::Instance();
    int calls = 0;
    // Every tenth timer has a zero interval and fires each frame, while the others wait a million
    // seconds, or 30 million of these steps. With N = 100, 10 fire and 90 stay pending.
    for (int i = 0; i < n; ++i)
        timer.AddTimer(i % 10 == 0 ? 0.0f : 1.0e6f, 0, [&calls] { ++calls; });
    engine::Application::Step(1.0f / 30.0f);
    for (auto _ : state) engine::Application::Step(1.0f / 30.0f);
    benchmark::DoNotOptimize(calls);
    // The extra one stands for the warm-up step before the loop, whose calls are in the total as
    // well.
    state.counters["calls_per_frame"] = static_cast<double>(calls) / static_cast<double>(state.iterations() + 1);
    engine::Application::Shutdown();
}
BENCHMARK(BM_TimerFrame)->Arg(100)->Arg(1000);

// Both panels add nothing to BaseUI, so the time measured is that of the manager and the base
// class.
class BenchPanel : public BaseUI {};
class BackPanel : public BaseUI {};

void BM_PanelShowHide(benchmark::State& state) {
    engine::Application::Shutdown();
    // The template name has a UI prefix that the name given to Show lacks: "BenchPanel" goes with
    // "UIBenchPanel".
    engine::Templates::Register("UIBenchPanel", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<BenchPanel>();
    });
    engine::Templates::Register("UIBackPanel", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<BackPanel>();
    });
    // The manager component has to be on the canvas before Instance is used on the next line.
    engine::UiFactory::CreateCanvas("Canvas")->gameObject().AddComponent<UIManager>();
    UIManager& m = UIManager::Instance();
    // First show and hide of the panel, ahead of the count, so that creating it from its template
    // is not charged to the loop.
    m.Show("BenchPanel", 4);
    m.Hide("BenchPanel");
    // A few panels already showing, as in play.
    for (int layer : {2, 3, 30}) m.Show("BackPanel", layer, false, false, false);
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        BaseUI* p = m.Show("BenchPanel", 8, true, true, true);
        benchmark::DoNotOptimize(p);
        m.Hide(p);
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
    engine::Application::Shutdown();
    // Templates are cleared separately from Shutdown, so the names registered here do not stay
    // behind for the next benchmark.
    engine::Templates::Clear();
}
BENCHMARK(BM_PanelShowHide);

}  // namespace
