// Cost of the engine core's per-frame dispatch: Update calls, routine resumes, listener lists.
#include <benchmark/benchmark.h>

#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ListenerList.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

constexpr int kCount = 10000;

class Ticker : public Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

class Host : public Behaviour {};

Routine Loop(int& resumes) {
    for (;;) {
        co_await NextFrame{};
        ++resumes;
    }
}

void PerItem(benchmark::State& state) {
    state.counters["per_item"] =
        benchmark::Counter(kCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One Update pass over 10,000 behaviours (the dispatch loop alone).
void BM_UpdatePass(benchmark::State& state) {
    Application::Shutdown();
    for (int i = 0; i < kCount; ++i) GameObject::Create("T")->AddComponent<Ticker>();
    Application::Step(1.0f / 30.0f);  // Start them
    for (auto _ : state) ObjectSystem::RunUpdate();
    PerItem(state);
    Application::Shutdown();
}
BENCHMARK(BM_UpdatePass);

// A whole headless frame with 10,000 behaviours (FixedUpdate, Update and LateUpdate passes).
void BM_FrameWithBehaviours(benchmark::State& state) {
    Application::Shutdown();
    for (int i = 0; i < kCount; ++i) GameObject::Create("T")->AddComponent<Ticker>();
    Application::Step(1.0f / 30.0f);
    long before = benchsupport::Allocations();
    for (auto _ : state) Application::Step(1.0f / 30.0f);
    benchsupport::ReportAllocationsPerIteration(state, before);
    PerItem(state);
    Application::Shutdown();
}
BENCHMARK(BM_FrameWithBehaviours);

// One routine pass resuming 10,000 routines waiting a frame (100 hosts, 100 routines each).
void BM_RoutineResume(benchmark::State& state) {
    Application::Shutdown();
    int resumes = 0;
    for (int h = 0; h < 100; ++h) {
        Host* host = GameObject::Create("H")->AddComponent<Host>();
        for (int i = 0; i < kCount / 100; ++i) host->StartCoroutine(Loop(resumes));
    }
    long before = benchsupport::Allocations();
    for (auto _ : state) {
        ++detail::g_time.frameCount;  // the frame the waits are due in
        RoutineScheduler::ResumeWaiting();
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
    benchmark::DoNotOptimize(resumes);
    PerItem(state);
    Application::Shutdown();
}
BENCHMARK(BM_RoutineResume);

// An engine event with N listeners: a warm Invoke walks the list in place (no copy).
void BM_EventInvoke(benchmark::State& state) {
    Event<int> e;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i) e.Add([&sum](int v) { sum += v; });
    e.Invoke(1);
    long before = benchsupport::Allocations();
    for (auto _ : state) e.Invoke(1);
    benchsupport::ReportAllocationsPerIteration(state, before);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventInvoke)->Arg(1)->Arg(100);

class Listening : public Behaviour {
public:
    long heard = 0;
    void On(int v) { heard += v; }
};

// N listeners bound to components: each call checks its owner first.
void BM_OwnedListenerDispatch(benchmark::State& state) {
    Application::Shutdown();
    ListenerList<Delegate<int>> list;
    for (int i = 0; i < state.range(0); ++i)
        list.Add(Delegate<int>::Bind<&Listening::On>(GameObject::Create("L")->AddComponent<Listening>()));
    list.Dispatch([](const Delegate<int>& d) { d(1); });
    long before = benchsupport::Allocations();
    for (auto _ : state) list.Dispatch([](const Delegate<int>& d) { d(1); });
    benchsupport::ReportAllocationsPerIteration(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Application::Shutdown();
}
BENCHMARK(BM_OwnedListenerDispatch)->Arg(1)->Arg(100);

} // namespace
