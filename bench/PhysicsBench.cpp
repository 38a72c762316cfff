// OverlapBox cost against a battle lane holding N box colliders.
//   BM_OverlapBox/N        the lane grows with N (constant density: what a longer fight looks like)
//   BM_OverlapBoxDense/N   a fixed 120 x 20 lane gets denser with N (more true hits per query)
//   BM_OverlapBoxLinear/N  the best brute force the grid must beat: a scan over packed arrays
//   BM_MoveAndQuery/N      the battle pattern: every creature steps, then every creature searches
//                          around itself (per_creature: one step and one search)
// Each query is a creature search: half extents (5, 10, 1.5) on one layer, 100-entry buffer, at a
// fresh point each time (64k distinct points).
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
#include "support/AllocationCounter.h"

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

constexpr size_t kQueries = 1 << 16;

std::vector<Vector3> Queries(float laneLength, float laneWidth) {
    Random rng(9);
    std::vector<Vector3> q(kQueries);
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
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        found += Physics::OverlapBox(queries[k++ & (kQueries - 1)], {5.0f, 10.0f, 1.5f}, buf, 1 << 11);
        benchmark::DoNotOptimize(buf.data());
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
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
    // Struct of arrays: min/max per axis and the layer bit, one contiguous array each.
    std::vector<float> minX, maxX, minY, maxY, minZ, maxZ;
    std::vector<int> bits;
    for (auto* c : colliders) {
        Bounds b = c->bounds();
        minX.push_back(b.min().x);
        maxX.push_back(b.max().x);
        minY.push_back(b.min().y);
        maxY.push_back(b.max().y);
        minZ.push_back(b.min().z);
        maxZ.push_back(b.max().z);
        bits.push_back(1 << c->gameObject().layer());
    }
    std::array<Collider*, 100> buf{};
    size_t k = 0;
    const size_t count = colliders.size();
    for (auto _ : state) {
        Vector3 q = queries[k++ & (kQueries - 1)];
        const float qx0 = q.x - 5.0f, qx1 = q.x + 5.0f, qy0 = q.y - 10.0f, qy1 = q.y + 10.0f, qz0 = q.z - 1.5f,
                    qz1 = q.z + 1.5f;
        int found = 0;
        for (size_t i = 0; i < count && found < 100; ++i)
            if ((bits[i] & (1 << 11)) && minX[i] <= qx1 && maxX[i] >= qx0 && minY[i] <= qy1 && maxY[i] >= qy0 &&
                minZ[i] <= qz1 && maxZ[i] >= qz0)
                buf[found++] = colliders[i];
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(buf.data());
    }
    Application::Shutdown();
}

void BM_MoveAndQuery(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    float length = 120.0f * static_cast<float>(n) / 500.0f;
    auto colliders = Populate(n, length, 20.0f);
    auto queries = Queries(length, 20.0f);
    (void)queries;
    std::array<Collider*, 100> buf{};
    long found = 0;
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        for (BoxCollider* c : colliders) {
            Transform& t = c->transform();
            Vector3 p = t.position();
            p.x = p.x > length ? 0.0f : p.x + 0.05f;
            t.SetPosition(p);
        }
        for (BoxCollider* c : colliders)
            found += Physics::OverlapBox(c->transform().position(), {5.0f, 10.0f, 1.5f}, buf, 1 << 11);
        benchmark::DoNotOptimize(buf.data());
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
    state.counters["per_creature"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                                    benchmark::Counter::kInvert);
    state.counters["hits/query"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations() * n));
    Application::Shutdown();
}

}  // namespace

BENCHMARK(BM_MoveAndQuery)->Arg(100)->Arg(500)->Arg(2000);
BENCHMARK(BM_OverlapBox)->Arg(100)->Arg(500)->Arg(2000);
BENCHMARK(BM_OverlapBoxDense)->Arg(100)->Arg(500)->Arg(2000);
BENCHMARK(BM_OverlapBoxLinear)->Arg(100)->Arg(500)->Arg(2000);
