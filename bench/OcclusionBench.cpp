// Frames of a scene whose occlusion fader watches N registered children, a fifth of them
// standing on the line from the camera to the agent (faded and held at the lowest alpha: the
// steady state). allocs_per_iter should be 0 once warm.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/scene/OcclusionManager.h"
#include "support/AllocationCounter.h"

namespace {

void BM_OcclusionFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Application::Shutdown();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    engine::GameObject* agent = engine::GameObject::Create("Agent");
    agent->transform().SetPosition({0, 0, 10});
    engine::GameObject* walls = engine::GameObject::Create("Walls");
    walls->SetActive(false);
    auto* manager = walls->AddComponent<OcclusionManager>();
    manager->SetAgent(&agent->transform());
    for (int i = 0; i < n; ++i) {
        engine::GameObject* w = engine::GameObject::Create("Wall");
        w->transform().SetParent(&walls->transform(), false);
        const bool onLine = i % 5 == 0;
        w->transform().SetPosition({onLine ? 0.0f : 3.0f + static_cast<float>(i % 7), 0.0f, -8.0f + static_cast<float>(i % 16)});
        w->SetLayer(9);
        w->AddComponent<engine::SpriteRenderer>();
        w->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 0.2f});
    }
    walls->SetActive(true);
    engine::Application::RunFrames(30);  // every occluder down to the lowest alpha
    const long before = benchsupport::Allocations();
    for (auto _ : state) engine::Application::RunFrames(1);
    benchsupport::ReportAllocationsPerIteration(state, before);
    state.counters["faded"] = static_cast<double>(manager->record.size());
    engine::Application::Shutdown();
}
BENCHMARK(BM_OcclusionFrame)->Arg(20)->Arg(100);

}  // namespace
