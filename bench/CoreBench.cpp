// Cost of the engine core's per-frame dispatch: Update calls and routine resumes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

using namespace engine;

// Counts heap allocations, to show that a warm frame makes none.
static std::atomic<long> g_allocations{0};

// GCC sees malloc/free pairs through the replaced operators as mismatched; they are not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void AllocationsPerIteration(benchmark::State& state, long before) {
    state.counters["allocs_per_iter"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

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
    long before = g_allocations.load();
    for (auto _ : state) Application::Step(1.0f / 30.0f);
    AllocationsPerIteration(state, before);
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
    long before = g_allocations.load();
    for (auto _ : state) {
        ++detail::g_time.frameCount;  // the frame the waits are due in
        RoutineScheduler::ResumeWaiting();
    }
    AllocationsPerIteration(state, before);
    benchmark::DoNotOptimize(resumes);
    PerItem(state);
    Application::Shutdown();
}
BENCHMARK(BM_RoutineResume);

} // namespace
