// A frame of the mine: thirty running lines with their miners (every line unlocked, at a level
// with three miners each), on the shipped tables and templates.
//   BM_MineFrame        one whole game frame (the lines, the miners' skeletons, the camera)
//   BM_MineLinesUpdate  the line manager's part alone (stations, scripts, deliveries)
// and the two things a frame of the mine calls that allocate, to tell its count apart:
//   BM_GoldDelivery     what one delivery costs the player data (gold, its saved text, the message)
//   BM_AnimationChange  one change of animation on a skeleton (a new track entry)
#include <benchmark/benchmark.h>

#include "data/ConfigAssets.h"
#include "engine/Modules.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "framework/bus/MsgCenter.h"
#include "mine/BaseSummoner.h"
#include "mine/LineManager.h"
#include "mine/MineTemplates.h"
#include "mine/ProduceLine.h"
#include "player/PlayerData.h"
#include "support/AllocationCounter.h"
#include "support/BenchWorld.h"

namespace {


class Driver : public engine::Behaviour {
public:
    LineManager* mine = nullptr;

protected:
    void Update() override { mine->OnUpdate(); }
};

LineManager* g_mine = nullptr;

LineManager& Setup() {
    if (g_mine) return *g_mine;
    engine::InstallModules();
    engine::DataFolder::Set(benchsupport::TempFolder("minebench"));
    DezureduzE::SetConfigAssetRoot(engine::Resources::DefaultRoot());
    PlayerData& pd = PlayerData::Instance();
    pd.SetES3Setting(PlayerData::kSaveFileName);
    pd.SetHighestUnlockLevel(30, true);
    for (int id = 1; id <= 30; ++id) pd.SetSummonerLevel(id, 45);
    MineTemplates::Register();

    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->AddComponent<engine::Camera>()->SetOrthographic(true);
    engine::GameObject* root = engine::GameObject::Create("Mine");
    auto* mine = root->AddComponent<LineManager>();
    root->AddComponent<Driver>()->mine = mine;
    mine->Init(nullptr);
    mine->Begin();
    // Every miner spawned and the scripts gone round: the steady state.
    engine::Application::RunSeconds(60.0);
    g_mine = mine;
    return *mine;
}

int MinerCount(LineManager& m) {
    int n = 0;
    for (int id = 1; id <= 30; ++id)
        if (ProduceLine* l = m.GetLine(id); l && l->summoner) n += static_cast<int>(l->summoner->Miners().size());
    return n;
}

void BM_MineFrame(benchmark::State& state) {
    LineManager& m = Setup();
    const long before = benchsupport::Allocations();
    for (auto _ : state) engine::Application::Step(engine::Application::kHeadlessDeltaTime);
    benchsupport::ReportAllocationsPerIteration(state, before);
    state.counters["lines"] = m.CurUnlockLevel();
    state.counters["miners"] = MinerCount(m);
}
BENCHMARK(BM_MineFrame);

void BM_MineLinesUpdate(benchmark::State& state) {
    LineManager& m = Setup();
    const long before = benchsupport::Allocations();
    for (auto _ : state) m.OnUpdate();
    benchsupport::ReportAllocationsPerIteration(state, before);
    state.counters["miners"] = MinerCount(m);
}
BENCHMARK(BM_MineLinesUpdate);

void BM_GoldDelivery(benchmark::State& state) {
    Setup();
    const long before = benchsupport::Allocations();
    for (auto _ : state) {
        PlayerData::Instance().AddGold(30.0);
        MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_GoldDelivery);

void BM_AnimationChange(benchmark::State& state) {
    Setup();
    engine::GameObject* go = engine::GameObject::Create("Skeleton");
    auto* s = go->AddComponent<engine::SkeletonAnimation>();
    s->SetSkeletonDataPath("miner");
    bool walk = false;
    const long before = benchsupport::Allocations();
    for (auto _ : state) s->animationState().SetAnimation(0, (walk = !walk) ? "walk" : "dig", true);
    benchsupport::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_AnimationChange);

}  // namespace
