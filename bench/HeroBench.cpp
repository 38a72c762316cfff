// A main scene's battle frame with the heroes' parts, on the shipped data:
//   BM_HeroBattleFrame/N  N monsters walk the lane (wrapping at its end) by their state machines;
//                         6 castle heroes (4 warriors, 2 archers) search, walk and cast their
//                         shipped skills at them; the second scene's towers (castle level 100)
//                         check and fire; every hero carries buffs and the castle two; the swipe
//                         handler samples a drag across the lane every frame.
// Counters: us_per_frame, us_per_monster, allocs_per_iter (steady frames). HEROBENCH_NO_SWIPE and
// HEROBENCH_NO_TOWERS leave those parts out, to tell where a frame's cost comes from;
// HEROBENCH_TRACE=N prints the backtraces of the first N allocations in the timed frames of each
// run (see support/AllocationCounter.h), to tell where they come from.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "battle/BattleTestSupport.h"
#include "battle/Battlefield.h"
#include "battle/Hero.h"
#include "battle/HeroParts.h"
#include "battle/MainScene.h"
#include "battle/TowerManager.h"
#include "data/ConfigAssets.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "player/HeroDataManager.h"
#include "player/PlayerData.h"
#include "skills/BuffControl.h"
#include "skills/SkillHandle.h"
#include "support/BenchWorld.h"

namespace {

using battletest::TestBattleScene;
using battletest::TestFighter;
using engine::Vector3;

constexpr float kLaneStart = 40.0f, kLaneEnd = -10.0f;

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::DataFolder::Set(benchsupport::TempFolder("herobench"));
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    DezureduzE::SetConfigAssetRoot(engine::Resources::DefaultRoot());
    PlayerData& pd = PlayerData::Instance();
    pd.SetES3Setting(PlayerData::kSaveFileName);
    pd.IsFirstLogin(true);
    pd.SetBattlefieldLevel(100);
    for (const auto& hero : HeroDataManager::Instance().GetHeroList()) HeroDataManager::Instance().UnlockHero(hero->id);
    HeroParts::Register();
}

class BenchScene : public TestBattleScene {
public:
    void OnUpdate() override {
        TestBattleScene::OnUpdate();
        for (auto& r : fighters) {
            Creature* c = r.Get();
            if (!c || c->Group() != ObjectGroup::Monster) continue;
            if (c->HP() < 1000000) c->SetHP(100000000);  // the field stays as it is
            benchsupport::WrapAtLaneEnd(c->transform(), kLaneStart, kLaneEnd);
        }
        if (towers && !std::getenv("HEROBENCH_NO_TOWERS")) towers->OnUpdate();
        if (swipe && !std::getenv("HEROBENCH_NO_SWIPE")) {
            swipe->Slider({static_cast<float>(100 + (frame_ % 2) * 300), 400.0f});
            ++frame_;
        }
    }
    engine::Ref<TowerManager> towers;
    engine::Ref<SkillHandle> swipe;

private:
    int frame_ = 0;
};

void BM_HeroBattleFrame(benchmark::State& state) {
    Setup();
    const int n = static_cast<int>(state.range(0));
    benchsupport::FreshHeadless();
    auto* scene = TestBattleScene::Create<BenchScene>({kLaneEnd - 5.0f, -6.0f, kLaneStart - kLaneEnd + 10.0f, 12.0f});

    // The castle owns the tower skills and carries buffs.
    auto* mainGo = engine::GameObject::Create("Scene2");
    auto* main = mainGo->AddComponent<MainScene2>();
    auto* castle = engine::GameObject::Create("Castle", &mainGo->transform())->AddComponent<Battlefield>();
    castle->BaseObject::Init(scene);
    main->m_battlefield = castle;
    auto* towers = engine::GameObject::Create("Towers", &mainGo->transform())->AddComponent<TowerManager>();
    towers->Init(main);
    towers->Begin();
    scene->towers = towers;
    if (BuffControl* b = castle->buffControl()) {
        b->AddBuff(1, castle, nullptr, {});
        b->AddBuff(2, castle, nullptr, {});
    }

    const HeroType kinds[] = {HeroType::Warrior, HeroType::Warrior, HeroType::Warrior,
                              HeroType::Warrior, HeroType::Archer,  HeroType::Archer};
    for (int i = 0; i < 6; ++i) {
        CastleHero* h = CastleHero::factory(scene, i + 1, {-4.0f + 0.5f * static_cast<float>(i % 2), 0.0f, -4.0f + 1.6f * i},
                                            kinds[i]);
        if (!h) continue;
        h->FightRange = {scene->m_fightRect.xMin(), scene->m_fightRect.xMax()};
        h->gameObject().SetActive(true);
        h->Begin();
        scene->fighters.emplace_back(h);
        if (BuffControl* b = h->buffControl()) b->AddBuff(1, h, nullptr, {});
    }
    engine::Random rng(11);
    for (int i = 0; i < n; ++i) {
        Vector3 pos{rng.Range(kLaneEnd + 2.0f, kLaneStart), 0.0f, rng.Range(-5.0f, 5.0f)};
        TestFighter* m = scene->Spawn(ObjectGroup::Monster, pos, 100000000, 0, rng.Range(1.0f, 3.0f));
        if (auto* idle = m->stateMachine()->GetState<battletest::TestIdleState>("TestIdleState")) idle->laneEnd = kLaneEnd;
    }
    scene->swipe = engine::GameObject::Create("Swipe")->AddComponent<SkillHandle>();
    // Warm for a minute of battle: every skill has been cast a few times and the pools of skills,
    // effects and buff effects have grown to what the field needs at once.
    for (int i = 0; i < 1800; ++i) engine::Application::Step(1.0f / 30.0f);

    const double perFrameUs = benchsupport::StepFrames(state);
    state.counters["us_per_monster"] = perFrameUs / n;
    state.counters["creatures"] = CreatureManager::Instance().Count();
    int running = 0;
    for (auto& t : towers->m_towers) running += t && !t->pause();
    state.counters["towers"] = running;
    engine::Application::Shutdown();
}

}  // namespace

BENCHMARK(BM_HeroBattleFrame)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
