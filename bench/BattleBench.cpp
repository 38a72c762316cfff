// Cost of a battle frame with N monsters, and of the wave churn around it.
//   BM_BattleFrameHeadless/N  every monster moves, searches its lane (OverlapBox) and keeps one
//                             routine waiting; cameras register views, no draw list is built
//   BM_BattleFrameDrawn/N     the same with a back-end that walks the sorted draw list
//   BM_WaveDestroy/N          a whole wave destroyed in one frame (Destroy calls + the sweep)
//   BM_WaveRecycle/N          a wave handed out by a pool and given back (activation both ways)
// A monster is a body sprite, an HP-bar child sprite and a box collider; the lane keeps the same
// density for every N, and the camera shows 120 units of it (all monsters at 500).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/pool/GameObjectPool.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

constexpr float kLaneWidth = 20.0f;
constexpr float kVisibleLength = 120.0f;

float LaneLength(int n) { return kVisibleLength * static_cast<float>(n) / 500.0f; }

class Monster : public Behaviour {
public:
    float speed = 1.0f;
    float laneLength = 120.0f;
    int targetMask = 0;
    int attacks = 0;
    long seen = 0;
    SpriteRenderer* hpBar = nullptr;  // own child, lives as long as this

protected:
    void Start() override { StartCoroutine(Attack()); }
    void Update() override {
        Transform& t = transform();
        Vector3 p = t.position();
        p.x += speed * Time::deltaTime();
        if (p.x > laneLength) p.x -= laneLength;
        t.SetPosition(p);
        std::array<Collider*, 32> hits{};
        seen += Physics::OverlapBox(p, {5.0f, 10.0f, 1.5f}, hits, targetMask);
        hpBar->SetSize({0.2f + 0.8f * static_cast<float>(attacks % 10) / 10.0f, 0.12f});
    }

private:
    Routine Attack() {
        for (;;) {
            co_await WaitForSeconds{0.25f};
            ++attacks;
        }
    }
};

// Walks the draw list in order as a painter would, touching what it reads.
class WalkingBackend final : public RenderBackend {
public:
    const char* name() const override { return "walk"; }
    void DrawFrame() override {
        float sum = 0.0f;
        size_t n = 0;
        for (const RenderQueue::WorldItem* w : RenderQueue::SortedWorldItems()) {
            sum += w->item.corners[0].x + w->item.color.a + static_cast<float>(w->item.sortingOrder);
            ++n;
        }
        benchmark::DoNotOptimize(sum);
        lastItems = n;
    }
    static inline size_t lastItems = 0;
};

GameObject* MakeMonster(int i, float laneLength, Random& rng) {
    GameObject* go = GameObject::Create("Monster");
    bool enemy = i % 2 == 1;
    go->SetLayer(enemy ? 11 : 10);
    go->transform().SetPosition({rng.Range(0.0f, laneLength), 0.0f, rng.Range(0.0f, kLaneWidth)});
    auto* body = go->AddComponent<SpriteRenderer>();
    body->SetSprite(enemy ? "Battle/Monster/goblin_warrior" : "Battle/Hero/knight_of_the_keep");
    body->SetSize({1.0f, 1.6f});
    GameObject* bar = GameObject::Create("HpBar", &go->transform());
    bar->SetLayer(go->layer());
    bar->transform().SetLocalPosition({0.0f, 1.1f, 0.0f});
    auto* fill = bar->AddComponent<SpriteRenderer>();
    fill->SetSprite("Battle/UI/hp_bar_fill_red");
    fill->SetSortingOrder(1);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({rng.Range(0.6f, 1.4f), 2.0f, rng.Range(0.6f, 1.4f)});
    auto* m = go->AddComponent<Monster>();
    m->speed = rng.Range(0.5f, 2.0f);
    m->laneLength = laneLength;
    m->targetMask = 1 << (enemy ? 10 : 11);
    m->hpBar = fill;
    return go;
}

void MakeCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({kVisibleLength / 2.0f, kLaneWidth / 2.0f, -10.0f});
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(kVisibleLength / 2.0f * 960.0f / 540.0f);
}

void SetUpBattle(int n, bool drawn) {
    Application::Shutdown();
    Screen::SetSize(540, 960);
    Renderer::Install();
    Renderer::SetBackend(drawn ? std::unique_ptr<RenderBackend>(std::make_unique<WalkingBackend>()) : nullptr);
    MakeCamera();
    Random rng(42);
    for (int i = 0; i < n; ++i) MakeMonster(i, LaneLength(n), rng);
}

void TearDownBattle() {
    Application::Shutdown();
    Renderer::SetBackend(nullptr);
}

void RunFrames(benchmark::State& state, bool drawn) {
    const int n = static_cast<int>(state.range(0));
    SetUpBattle(n, drawn);
    for (int i = 0; i < 60; ++i) Application::Step(1.0f / 30.0f);  // warm: starts, pools, capacities
    const long before = benchsupport::Allocations();
    for (auto _ : state) Application::Step(1.0f / 30.0f);
    benchsupport::ReportAllocationsPerIteration(state, before);
    state.counters["draw_items"] = drawn ? static_cast<double>(WalkingBackend::lastItems) : 0.0;
    TearDownBattle();
}

void BM_BattleFrameHeadless(benchmark::State& state) { RunFrames(state, false); }
void BM_BattleFrameDrawn(benchmark::State& state) { RunFrames(state, true); }

using Clock = std::chrono::steady_clock;

void BM_WaveDestroy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SetUpBattle(0, true);
    Random rng(7);
    std::vector<GameObject*> wave;
    long allocations = 0;
    for (auto _ : state) {
        wave.clear();
        for (int i = 0; i < n; ++i) wave.push_back(MakeMonster(i, LaneLength(n), rng));
        Application::Step(1.0f / 30.0f);
        const long before = benchsupport::Allocations();
        auto t0 = Clock::now();
        for (GameObject* g : wave) Object::Destroy(g);
        Application::Step(1.0f / 30.0f);
        auto t1 = Clock::now();
        allocations += benchsupport::Allocations() - before;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["allocs_per_iter"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    TearDownBattle();
}

void BM_WaveRecycle(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SetUpBattle(0, true);
    Random rng(7);
    GameObject* tpl = MakeMonster(1, LaneLength(n), rng);
    tpl->SetActive(false);
    GameObjectPool pool;
    pool.CreatePool(tpl, n);
    std::vector<GameObject*> wave;
    long allocations = 0;
    auto cycle = [&](bool timed) {
        const long before = benchsupport::Allocations();
        auto t0 = Clock::now();
        wave.clear();
        for (int i = 0; i < n; ++i) {
            GameObject* g = pool.Spawn();
            g->transform().SetPosition({rng.Range(0.0f, LaneLength(n)), 0.0f, rng.Range(0.0f, kLaneWidth)});
            g->SetActive(true);
            wave.push_back(g);
        }
        auto t1 = Clock::now();
        Application::Step(1.0f / 30.0f);
        auto t2 = Clock::now();
        for (GameObject* g : wave) {
            g->SetActive(false);
            pool.Recycle(g);
        }
        auto t3 = Clock::now();
        Application::Step(1.0f / 30.0f);
        if (timed) {
            allocations += benchsupport::Allocations() - before;
            state.SetIterationTime(std::chrono::duration<double>((t1 - t0) + (t3 - t2)).count());
        }
    };
    cycle(false);  // warm: every copy has been active once
    for (auto _ : state) cycle(true);
    // Counted over the two churn phases and the two frames between them.
    state.counters["allocs_per_iter"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    TearDownBattle();
}

}  // namespace

BENCHMARK(BM_BattleFrameHeadless)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameDrawn)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaveDestroy)->Arg(100)->Arg(500)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaveRecycle)->Arg(100)->Arg(500)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
