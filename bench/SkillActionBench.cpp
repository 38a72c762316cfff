// Cost of the skill actions in a warm battle frame (allocs_per_iter should stay 0).
//   BM_HitActionsFrame  one frame of 30 running skills over 20 monsters: 10 hitting every pass
//                       (Damage_ContinueHit), 10 flying through the crowd (Fly_Line +
//                       Damage_FlyHit, 0.2 s windows, turned back at the lane's ends) and 10
//                       lightning chains of 5 links; every target hit many times a second
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/Creature.h"
#include "data/ConfigMgr.h"
#include "data/DataSetTestSupport.h"
#include "data/GameDataHelp.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/reflect/TypeRegistry.h"
#include "skills/HitActions.h"
#include "skills/Skill.h"
#include "skills/SkillActions.h"
#include "support/AllocationCounter.h"

namespace {

using engine::Vector3;

// A target that cannot be worn down: HP is a constant and OnInjured ignores the damage, only
// counting the call. The load therefore stays the same however many frames run, and hits shows
// whether the skills reached it.
class Dummy : public Creature {
public:
    long hits = 0;
    ObjectGroup Group() const override { return ObjectGroup::Monster; }
    engine::Transform* AttackedNode() const override { return &transform(); }
    bool CanBeAttacked() const override { return true; }
    int HP() const override { return 1 << 30; }
    void OnInjured(int, int) override { ++hits; }
    std::string_view GetIdleState() const override { return "none"; }
    std::string_view GetAttackState() const override { return "none"; }
};

// Differs from Dummy only in its group, so the owner of the skills is not in the group of their
// targets.
class Hero : public Dummy {
public:
    ObjectGroup Group() const override { return ObjectGroup::Hero; }
};

// Keeps a flying skill between x = 0 and x = 10.
class Bounce : public Skill::SkillAction {
public:
    void OnUpdate() override {
        Skill::Skill* s = skill();
        float x = s->Root()->position().x;
        Vector3 r = s->Root()->right();
        // Turns only a skill that is past an end and still heading outwards. At x = 10.1 with
        // right.x = 1 it is set to 180 degrees; on the next update x may still be above 10, but
        // right.x is now -1, so it is not turned back and can return to the lane.
        if ((x > 10.0f && r.x > 0.0f) || (x < 0.0f && r.x < 0.0f))
            s->Root()->SetRotation(engine::Quaternion::AngleAxis(r.x > 0.0f ? 180.0f : 0.0f, Vector3::up));
    }
};

// Builds a skill whose single active event holds all the given actions in the given order, each
// created by its registered name and then filled from its JSON fields. The names must be
// registered before the call. The skill is returned idle: the caller still has to set Cfg and call
// Use.
Skill::Skill* MakeSkill(BaseObject* owner, Vector3 pos, std::vector<std::pair<std::string, nlohmann::json>> actions) {
    auto* go = engine::GameObject::Create("skill");
    go->transform().SetPosition(pos);
    auto* s = go->AddComponent<Skill::Skill>();
    // The benchmark keeps raw pointers to the skills and runs them for an unknown number of
    // frames, so finishing must not destroy them.
    s->finishDestory = false;
    s->Owner = owner;
    s->Speed = 4.0f;
    s->SetAtk(1);
    Skill::ActiveEvent e;
    for (auto& [cls, fields] : actions) {
        auto a = engine::TypeRegistry::Create<Skill::SkillAction>(cls);
        engine::TypeRegistry::ApplyFields(*a, fields);
        e.ations.push_back(std::move(a));
    }
    s->activeEvent.push_back(std::move(e));
    return s;
}

void BM_HitActionsFrame(benchmark::State& state) {
    engine::Application::Shutdown();
    Skill::SkillActions::Register();
    engine::TypeRegistry::Register<Bounce, Skill::SkillAction>("Bench.Bounce");
    auto* heroGo = engine::GameObject::Create("hero");
    Hero* hero = heroGo->AddComponent<Hero>();
    std::vector<Dummy*> monsters;
    for (int i = 0; i < 20; ++i) {
        auto* go = engine::GameObject::Create("monster");
        go->SetLayer(static_cast<int>(ObjectGroup::Monster));
        // Twenty monsters at 0.5 spacing cover x = 0 to 9.5, which lies within the 0 to 10 lane
        // that Bounce enforces.
        go->transform().SetPosition({0.5f * static_cast<float>(i), 0.0f, 0.0f});
        auto* box = go->AddComponent<engine::BoxCollider>();
        Dummy* d = go->AddComponent<Dummy>();
        d->boxCollider = box;
        monsters.push_back(d);
    }
    std::vector<Skill::Skill*> skills;
    const nlohmann::json range = {1.0, 1.0, 1.0};
    for (int i = 0; i < 10; ++i) {
        float x = static_cast<float>(i);
        skills.push_back(MakeSkill(hero, {x, 0, 0}, {{"Damage_ContinueHit", {{"range", range}, {"interval", 0.0}}}}));
        skills.push_back(MakeSkill(hero, {x, 0, 0},
                                   {{"Fly_Line", nlohmann::json::object()},
                                    {"Damage_FlyHit", {{"range", range}, {"interval", 0.2}}},
                                    {"Bench.Bounce", nlohmann::json::object()}}));
        Skill::Skill* chain = MakeSkill(hero, {x, 0, 0}, {{"Damage_LightningChainHit", {{"range", {2.0, 1.0, 1.0}}, {"damageInterval", 0.1}}}});
        // The chain skill gets its line object, with an inactive Glow child, before Use starts it.
        auto* body = engine::GameObject::Create("body", chain->Root());
        body->AddComponent<engine::LineRenderer>();
        engine::GameObject::Create("Glow", &body->transform())->SetActive(false);
        skills.push_back(chain);
    }
    // The target count (5) comes from the skill's row.
    datatest::DataSet data;
    // Id 1 is the one looked up below, and every skill shares that row.
    data.Add("SkillConfig", {{"id", 1}, {"num", 5}});
    datatest::FakeAssets assets;
    data.Fill(assets);
    // The skills keep the row pointer, so the data, manager and help objects are locals of the
    // whole function and outlive the Shutdown at its end.
    DezureduzE::ConfigMgr mgr(assets.Source());
    GameDataHelp help(mgr);
    const DezureduzE::SkillConfig* row = help.GetSkillConfig(1);
    for (Skill::Skill* s : skills) {
        // The row is set before Use, so that the actions find it from their start.
        s->Cfg = row;
        s->Use();
    }
    engine::Application::RunFrames(120);  // warm: chains grown, lists sized
    // Hits from the warm-up are summed here and subtracted later, so hits_per_frame covers the
    // measured frames only. With 600 new hits over 10 iterations it would report 60.
    long hitsBefore = 0;
    for (Dummy* d : monsters) hitsBefore += d->hits;
    long before = benchsupport::Allocations();
    for (auto _ : state) engine::Application::RunFrames(1);
    benchsupport::ReportAllocationsPerIteration(state, before);
    long hits = 0;
    for (Dummy* d : monsters) hits += d->hits;
    // Without this check, skills that miss everything would show a fast frame with few allocations
    // and look like a good result.
    if (hits == hitsBefore) state.SkipWithError("nothing was hit");
    state.counters["hits_per_frame"] = benchmark::Counter(static_cast<double>(hits - hitsBefore) / static_cast<double>(state.iterations()));
    engine::Application::Shutdown();
}
BENCHMARK(BM_HitActionsFrame);

}  // namespace
