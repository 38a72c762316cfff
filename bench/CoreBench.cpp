// Cost of the engine core's per-frame dispatch: Update calls, routine resumes, listener lists.
//   BM_UpdatePass           one Update pass over a mix of behaviour types, as a battle has them:
//                           game behaviours overriding Update or LateUpdate, and the many engine
//                           components (sprites, colliders) that override no per-frame callback
//   BM_FrameWithBehaviours  a whole frame of the same mix with the renderer, a camera, the UI
//                           and physics installed (drawables, colliders and a canvas are live)
//   BM_RoutineResume        one routine pass resuming 10,000 waiting routines
#include <benchmark/benchmark.h>

#include <string>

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
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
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

class LateTicker : public Behaviour {
public:
    int ticks = 0;

protected:
    void LateUpdate() override { ++ticks; }
};

class Host : public Behaviour {};

// kCount behaviours: per 10, four Update tickers, one LateUpdate ticker, and five components that
// override no per-frame callback (a sprite, a collider, three plain hosts).
void PopulateMix() {
    for (int i = 0; i < kCount / 10; ++i) {
        GameObject* go = GameObject::Create("Mix");
        go->transform().SetPosition({static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)});
        for (int k = 0; k < 4; ++k) go->AddComponent<Ticker>();
        go->AddComponent<LateTicker>();
        go->AddComponent<SpriteRenderer>()->SetSprite("Battle/Monster/goblin_warrior");
        go->AddComponent<BoxCollider>();
        for (int k = 0; k < 3; ++k) go->AddComponent<Host>();
    }
}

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

void BM_UpdatePass(benchmark::State& state) {
    Application::Shutdown();
    PopulateMix();
    for (int i = 0; i < 3; ++i) Application::Step(1.0f / 30.0f);  // Start them
    long before = benchsupport::Allocations();
    for (auto _ : state) ObjectSystem::RunUpdate();
    benchsupport::ReportAllocationsPerIteration(state, before);
    PerItem(state);
    Application::Shutdown();
}
BENCHMARK(BM_UpdatePass);

void BM_FrameWithBehaviours(benchmark::State& state) {
    Application::Shutdown();
    Screen::SetSize(540, 960);
    Input::Reset();
    EventSystem::Reset();
    Renderer::Install();
    UiSystem::Install();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({50.0f, 0.0f, -10.0f});
    cam->AddComponent<Camera>()->SetOrthographic(true);
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    for (int i = 0; i < 20; ++i)
        UiFactory::CreateImage("Icon" + std::to_string(i), &canvas->transform(), "UI/Icon/gold");
    PopulateMix();
    for (int i = 0; i < 3; ++i) Application::Step(1.0f / 30.0f);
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
    for (int i = 0; i < 2; ++i) {
        ++detail::g_time.frameCount;
        RoutineScheduler::ResumeWaiting();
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
