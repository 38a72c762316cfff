// Battle frame with creatures driven by their state machines.
//   BM_FighterFrame/N  N monsters of the test kind walk the lane in their idle state (moving,
//                      facing, searching for heroes every 0.2 s, "move" animation); 6 heroes
//                      select targets every frame (a hostile box selection of up to 5 and an
//                      aim prediction at the first). Monsters that reach the lane's end start
//                      over at its other end, so the frame stays the same forever.
// Counters: us_per_monster (frame time / N), allocs_per_iter (0 once warm).
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/PreJudge.h"
#include "battle/SelectHelp.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "skills/Skill.h"
#include "support/BenchWorld.h"

namespace {

using battletest::TestBattleScene;
using battletest::TestFighter;
using engine::Vector3;

constexpr float kLaneStart = 150.0f, kLaneEnd = -150.0f;

// Picks up to 5 monsters in front of its hero every frame and aims at the first.
class HeroSelector : public engine::Behaviour {
public:
    engine::Ref<TestFighter> hero;
    engine::Ref<Skill::Skill> skill;
    std::vector<BaseObject*> selects;
    long found = 0;
    static inline long totalFound = 0;
    float aimSum = 0.0f;

protected:
    void Update() override {
        TestFighter* h = hero.Get();
        Skill::Skill* s = skill.Get();
        if (!h || !s) return;
        const int mask = SelectHelp::GetMask(Skill::SelectTargets::Hostile, h->Group());
        Vector3 p = h->transform().position();
        // The lane in front of the castle, where the heroes' skills reach.
        SelectHelp::BoxSelect(selects, {p.x + 70.0f, p.y, 0.0f}, {30.0f, 5.0f, 10.0f}, mask, 5, nullptr);
        found += static_cast<long>(selects.size());
        totalFound += static_cast<long>(selects.size());
        if (selects.empty()) return;
        s->SelectObject = selects.front();
        aimSum += PreJudge::Judge(*s).x;
    }
};

class BenchScene : public TestBattleScene {
public:
    void OnUpdate() override {
        TestBattleScene::OnUpdate();
        for (auto& r : fighters) {
            Creature* c = r.Get();
            if (!c || c->Group() != ObjectGroup::Monster) continue;
            benchsupport::WrapAtLaneEnd(c->transform(), kLaneStart, kLaneEnd);
        }
    }
};

void BM_FighterFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    benchsupport::FreshHeadless();
    auto* scene =
        TestBattleScene::Create<BenchScene>({kLaneEnd - 50.0f, -10.0f, kLaneStart - kLaneEnd + 100.0f, 20.0f});

    engine::Random rng(11);
    for (int i = 0; i < 6; ++i) {
        TestFighter* h = scene->Spawn(ObjectGroup::Hero, {kLaneEnd - 40.0f, 0, 20.0f + 2.4f * i}, 1000, 10);
        h->stop = true;  // heroes only select here; they stand apart, out of the monsters' search
        auto* sel = engine::GameObject::Create("Selector")->AddComponent<HeroSelector>();
        sel->hero = h;
        auto* skill = engine::GameObject::Create("Skill")->AddComponent<Skill::Skill>();
        skill->transform().SetPosition(h->transform().position());
        skill->Speed = 8.0f;
        sel->skill = skill;
        sel->selects.reserve(8);
    }
    for (int i = 0; i < n; ++i) {
        Vector3 pos{rng.Range(kLaneEnd + 5.0f, kLaneStart), 0.0f, rng.Range(-8.0f, 8.0f)};
        TestFighter* m = scene->Spawn(ObjectGroup::Monster, pos, 100, 1, rng.Range(1.0f, 3.0f));
        if (auto* idle = m->stateMachine()->GetState<battletest::TestIdleState>("TestIdleState")) idle->laneEnd = kLaneEnd;
    }
    for (int i = 0; i < 120; ++i) engine::Application::Step(1.0f / 30.0f);  // warm

    HeroSelector::totalFound = 0;
    const double perFrameUs = benchsupport::StepFrames(state);
    state.counters["us_per_monster"] = perFrameUs / n;
    state.counters["creatures"] = CreatureManager::Instance().Count();
    state.counters["selected_per_frame"] =
        static_cast<double>(HeroSelector::totalFound) / static_cast<double>(state.iterations());
    int walking = 0;
    for (const auto& r : scene->fighters)
        if (auto* idle = dynamic_cast<CreatureIdleState*>(r->stateMachine()->currentState()); idle && idle->isMoving)
            ++walking;
    state.counters["walking"] = walking;
    engine::Application::Shutdown();
}

}  // namespace

BENCHMARK(BM_FighterFrame)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
