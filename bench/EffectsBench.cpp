// Cost of a frame of pooled effects, with what it allocates once warm.
//   BM_EffectsFrame/drawn  each frame 20 sprite effects and 5 damage words (the shipped
//                          "Effect/Buff/buff_01" and "Effect/UiEffect/P_FlyWord_01") are spawned
//                          through EffectHelp and each lives 10 frames: 200 live pooled effects
//                          and 50 rising words every frame, handed back to their pools on time.
//                          drawn = 1: a back-end walks the draw list, so text and sprite items
//                          are built too.
#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <string>

#include "engine/Modules.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "skills/CameraControl.h"
#include "skills/EffectHelp.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

constexpr int kEffectsPerFrame = 20;
constexpr int kWordsPerFrame = 5;
constexpr float kLife = 10.0f / 30.0f - 0.001f;  // ten frames

class Spawner : public Behaviour {
public:
    int frame = 0;

protected:
    void Update() override {
        ++frame;
        for (int i = 0; i < kEffectsPerFrame; ++i) {
            const float x = static_cast<float>((frame * kEffectsPerFrame + i) % 40) * 0.25f - 5.0f;
            EffectHelp::PlayEffect("Effect/Buff/buff_01", Vector3(x, -4.0f, -9.0f), kLife);
        }
        for (int i = 0; i < kWordsPerFrame; ++i) {
            const float x = static_cast<float>((frame * kWordsPerFrame + i) % 20) * 0.5f - 5.0f;
            Transform* t = EffectHelp::PlayEffect("Effect/UiEffect/P_FlyWord_01", Vector3(x, 2.0f, -9.0f),
                                                  Vector3::right, kLife, nullptr, 1.0f);
            if (!t) continue;
            if (auto* text = t->gameObject().GetComponentInChildren<TextMesh>(true)) {
                char buf[16] = {'-'};
                auto end = std::to_chars(buf + 1, buf + sizeof buf, 100 + (frame + i) % 900).ptr;
                text->SetText(std::string(buf, end));
            }
        }
    }
};

class WalkingBackend final : public RenderBackend {
public:
    const char* name() const override { return "walk"; }
    void DrawFrame() override {
        size_t n = 0;
        for (const RenderQueue::WorldItem* w : RenderQueue::SortedWorldItems()) {
            benchmark::DoNotOptimize(w->item.color.a);
            ++n;
        }
        items = n;
    }
    static inline size_t items = 0;
};

void BM_EffectsFrame(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    Application::Shutdown();
    Screen::SetSize(540, 960);
    InstallModules();
    Renderer::SetBackend(drawn ? std::unique_ptr<RenderBackend>(std::make_unique<WalkingBackend>()) : nullptr);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(Vector3(0, 0, -10));
    cam->AddComponent<Camera>();
    cam->AddComponent<CameraControl>();
    GameObject::Create("Spawner")->AddComponent<Spawner>();

    for (int i = 0; i < 90; ++i) Application::Step(1.0f / 30.0f);  // warm: pools, capacities
    const long before = benchsupport::Allocations();
    for (auto _ : state) Application::Step(1.0f / 30.0f);
    benchsupport::ReportAllocationsPerIteration(state, before);
    state.counters["live_effects"] = static_cast<double>(EffectHelp::Instance().effects().size());
    state.counters["draw_items"] = drawn ? static_cast<double>(WalkingBackend::items) : 0.0;
    Application::Shutdown();
    Renderer::SetBackend(nullptr);
}

}  // namespace

BENCHMARK(BM_EffectsFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
