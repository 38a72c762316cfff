// OverlapBox cost against a battle lane holding N box colliders.
//   BM_OverlapBox/N        the lane grows with N (constant density: what a longer fight looks like)
//   BM_OverlapBoxDense/N   a fixed 120 x 20 lane gets denser with N (more true hits per query)
//   BM_OverlapBoxLinear/N  the brute-force scan the grid replaces, for comparison
//   BM_MoveAndQuery/N      a creature steps, then searches (the battle pattern: bounds refresh)
// Each query is a creature search: half extents (5, 10, 1.5) on one layer, 100-entry buffer.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

std::vector<BoxCollider*> Populate(int n, float laneLength, float laneWidth) {
    Application::Shutdown();
    Random rng(42);
    std::vector<BoxCollider*> out;
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("monster");
        go->SetLayer(i % 2 ? 11 : 10);
        go->transform().SetPosition({rng.Range(0.0f, laneLength), 0.0f, rng.Range(0.0f, laneWidth)});
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize({rng.Range(0.6f, 1.4f), 2.0f, rng.Range(0.6f, 1.4f)});
        out.push_back(c);
    }
    return out;
}

std::vector<Vector3> Queries(float laneLength, float laneWidth) {
    Random rng(9);
    std::vector<Vector3> q(256);
    for (auto& v : q) v = {rng.Range(0.0f, laneLength), 0.0f, rng.Range(0.0f, laneWidth)};
    return q;
}

void Run(benchmark::State& state, float laneLength, float laneWidth) {
    int n = static_cast<int>(state.range(0));
    Populate(n, laneLength, laneWidth);
    auto queries = Queries(laneLength, laneWidth);
    std::array<Collider*, 100> buf{};
    size_t k = 0;
    long found = 0;
    for (auto _ : state) {
        found += Physics::OverlapBox(queries[k++ & 255], {5.0f, 10.0f, 1.5f}, buf, 1 << 11);
        benchmark::DoNotOptimize(buf.data());
    }
    state.counters["hits/query"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
    Application::Shutdown();
}

void BM_OverlapBox(benchmark::State& state) {
    // 500 colliders on a 120 x 20 lane; other counts keep that density.
    float length = 120.0f * static_cast<float>(state.range(0)) / 500.0f;
    Run(state, length, 20.0f);
}

void BM_OverlapBoxDense(benchmark::State& state) { Run(state, 120.0f, 20.0f); }

void BM_OverlapBoxLinear(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    auto colliders = Populate(n, 120.0f * static_cast<float>(n) / 500.0f, 20.0f);
    auto queries = Queries(120.0f * static_cast<float>(n) / 500.0f, 20.0f);
    std::vector<Bounds> bounds;
    for (auto* c : colliders) bounds.push_back(c->bounds());
    std::array<Collider*, 100> buf{};
    size_t k = 0;
    for (auto _ : state) {
        Bounds q(queries[k++ & 255], {10.0f, 20.0f, 3.0f});
        int found = 0;
        for (size_t i = 0; i < bounds.size() && found < 100; ++i)
            if ((colliders[i]->gameObject().layer() == 11) && bounds[i].Intersects(q)) buf[found++] = colliders[i];
        benchmark::DoNotOptimize(found);
    }
    Application::Shutdown();
}

void BM_MoveAndQuery(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    float length = 120.0f * static_cast<float>(n) / 500.0f;
    auto colliders = Populate(n, length, 20.0f);
    auto queries = Queries(length, 20.0f);
    std::array<Collider*, 100> buf{};
    size_t k = 0;
    for (auto _ : state) {
        Transform& t = colliders[k % colliders.size()]->transform();
        Vector3 p = t.position();
        p.x = p.x > length ? 0.0f : p.x + 0.05f;
        t.SetPosition(p);
        benchmark::DoNotOptimize(Physics::OverlapBox(queries[k++ & 255], {5.0f, 10.0f, 1.5f}, buf, 1 << 11));
    }
    Application::Shutdown();
}

}  // namespace

BENCHMARK(BM_MoveAndQuery)->Arg(100)->Arg(500)->Arg(2000);
BENCHMARK(BM_OverlapBox)->Arg(100)->Arg(500)->Arg(2000);
BENCHMARK(BM_OverlapBoxDense)->Arg(100)->Arg(500)->Arg(2000);
BENCHMARK(BM_OverlapBoxLinear)->Arg(100)->Arg(500)->Arg(2000);
