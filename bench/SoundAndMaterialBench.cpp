// Warm calls that run many times a second in a fight:
//   BM_PlayEffectOneShot   a hit sound by path: the cache hit and the one-shot on the null back-end
//                          (a frame runs every 8 calls so that finished voices are let go)
//   BM_MaterialSetFloat    a named override set again on a renderer (the flash of a hit)
// allocs_per_iter should be 0 once warm.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/MaterialPropertyManager.h"
#include "skills/SoundManager.h"
#include "support/AllocationCounter.h"

namespace {

void BM_PlayEffectOneShot(benchmark::State& state) {
    engine::Application::Shutdown();
    SoundManager& s = SoundManager::Instance();
    s.effclips.emplace("Audio/Hit", std::make_shared<engine::AudioClip>("Audio/Hit", 0.1f));
    engine::Application::RunFrames(1);
    for (int i = 0; i < 64; ++i) {
        s.PlayEffectOneShot("Audio/Hit");
        if (i % 8 == 7) engine::Application::RunFrames(1);
    }
    const long before = benchsupport::Allocations();
    int n = 0;
    for (auto _ : state) {
        s.PlayEffectOneShot("Audio/Hit");
        if (++n % 8 == 0) engine::Application::RunFrames(1);
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
    engine::Application::Shutdown();
}
BENCHMARK(BM_PlayEffectOneShot);

void BM_MaterialSetFloat(benchmark::State& state) {
    engine::Application::Shutdown();
    engine::GameObject* go = engine::GameObject::Create("Hero");
    go->AddComponent<engine::SpriteRenderer>();
    auto* m = go->AddComponent<MaterialPropertyManager>();
    m->SetColor("_EmissionColor", engine::Color(1, 1, 1, 0));
    m->SetFloat("_Flash", 0.0f);
    float v = 0.0f;
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        m->SetFloat("_Flash", v);
        v = v > 1.0f ? 0.0f : v + 0.01f;
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
    engine::Application::Shutdown();
}
BENCHMARK(BM_MaterialSetFloat);

}  // namespace
