// Cost of the skill engine's per-frame work.
//   BM_SkillStep        one step of a running skill with 5 fired events (3 timed, 2 message
//                       driven) and 6 actions, one queued message re-firing a canRepeat event
//   BM_SubSkillCycle    a pooled sub-skill handed out, started, finished and back in its pool
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "skills/SkillManager.h"
#include "skills/SkillTestSupport.h"
#include "support/AllocationCounter.h"

namespace {

std::unique_ptr<Skill::SkillAction> Tick() { return std::make_unique<skilltest::Tick>(); }

Skill::Skill* MakeSkill() {
    auto* skill = engine::GameObject::Create("bench skill")->AddComponent<Skill::Skill>();
    skill->finishDestory = false;
    for (int i = 0; i < 3; ++i) {
        Skill::ActiveEvent e;
        e.time = 0.0f;
        e.ations.push_back(Tick());
        if (i == 0) e.ations.push_back(Tick());
        skill->activeEvent.push_back(std::move(e));
    }
    for (int i = 0; i < 2; ++i) {
        Skill::AnimaEvent e;
        e.aniName = "";
        e.eventName = i == 0 ? "hit" : "finish";
        e.canRepeat = true;
        e.ations.push_back(Tick());
        skill->animaEvent.push_back(std::move(e));
    }
    skill->Use();
    skill->SendEvent("hit");
    skill->SendEvent("finish");
    skill->Step(1.0f / 30);  // everything fired and warm
    return skill;
}

void BM_SkillStep(benchmark::State& state) {
    engine::Application::Shutdown();
    skilltest::RegisterTestActions();
    Skill::Skill* skill = MakeSkill();
    for (int i = 0; i < 100; ++i) {
        skill->SendEvent("hit");
        skill->Step(1.0f / 30);
    }
    long before = benchsupport::Allocations();
    for (auto _ : state) {
        skill->SendEvent("hit");
        skill->Step(1.0f / 30);
        benchmark::DoNotOptimize(skill);
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
    if (!skill->IsExecute()) state.SkipWithError("the skill stopped");
    engine::Application::Shutdown();
}
BENCHMARK(BM_SkillStep);

void BM_SubSkillCycle(benchmark::State& state) {
    engine::Application::Shutdown();
    skilltest::RegisterTestActions();
    auto* tpl = engine::GameObject::Create("bolt")->AddComponent<Skill::Skill>();
    tpl->gameObject().SetActive(false);
    Skill::SkillManager& manager = Skill::SkillManager::Instance();
    auto cycle = [&] {
        Skill::Skill* s = manager.CreateSubSkill(tpl, nullptr);
        s->Use();
        s->Finish();  // finishDestory: back to its pool
    };
    for (int i = 0; i < 200; ++i) cycle();
    long before = benchsupport::Allocations();
    for (auto _ : state) cycle();
    benchsupport::ReportAllocationsPerIteration(state, before);
    engine::Application::Shutdown();
}
BENCHMARK(BM_SubSkillCycle);

}  // namespace
