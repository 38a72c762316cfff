#pragma once
// Test fighters for the battle tests and benchmarks: a hero-like kind on layer 10 and a
// monster-like kind on layer 11, each with an idle state that searches, walks and faces, and
// an attack state that hits its target at a fixed period (the test skill). Their models are
// registered templates: a body with a box collider and a skeleton, and the child points
// "hit", "root/shoot" and "root/hud".
#include <memory>
#include <string>
#include <vector>

#include "battle/Creature.h"
#include "battle/CreatureManager.h"
#include "battle/CreatureState.h"
#include "battle/CreatureStates.h"
#include "battle/StateMachine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/scene/GameScene.h"
#include "skills/BuffControl.h"
#include "skills/MainSkill.h"
#include "skills/SkillTemplates.h"

namespace battletest {

inline constexpr const char* kHeroModel = "Test/Fighter/Hero";
inline constexpr const char* kMonsterModel = "Test/Fighter/Monster";

class TestFighter : public Creature {
public:
    TestFighter() = default;
    TestFighter(const TestFighter&) = default;

    ObjectGroup group = ObjectGroup::Monster;
    int hits = 0;  // hits received, for tests

    bool IsHeroSide() const { return group == ObjectGroup::Hero; }
    ObjectGroup Group() const override { return group; }
    CountKind countKind() const override { return IsHeroSide() ? CountKind::Hero : CountKind::Monster; }
    bool CanBeAttacked() const override {
        if (state != State::Alive || !isActiveAndEnabled()) return false;
        return IsHeroSide() || IsInFightRange();
    }
    std::string_view GetIdleState() const override { return "TestIdleState"; }
    std::string_view GetAttackState() const override { return "TestAttackState"; }

    // Heroes fold every amount and ignore every hit while not attackable; monsters reduce
    // damage by defence and take swipes (-2) even outside their range.
    void OnInjured(int atk, int flag) override {
        ++hits;
        if (!IsHeroSide()) return InjureAsMonster(atk, flag);
        if (!CanBeAttacked()) return;
        if (BuffControl* b = buffControl()) atk = b->OnDamage(atk);
        if (ApplyHit(atk)) PlayAtkInfoEffect(atk, flag);
    }

    void Dead() override {
        Creature::Dead();
        if (StateMachine* sm = stateMachine()) sm->TryEnter("CreatureDeadState");
    }

    void Setup(GameScene* scene, ObjectGroup g, int hp, int atk, float speed, const std::vector<int>& skillIds = {}) {
        group = g;
        Init(scene, 1.0f);
        LoadSkills(skillIds);
        SetMaxHP(hp);
        SetHP(hp);
        SetAtk(atk);
        SetSpeed(speed);
        SetDefend(0);
        hits = 0;
        SetColliderLayer(static_cast<int>(g));
        Forward({IsHeroSide() ? 1.0f : -1.0f, 0.0f, 0.0f});
        static const std::vector<std::string> states{"TestIdleState", "TestAttackState", "CreatureDeadState",
                                                     "CreatureBeatBackState", "CreatureFrozenState",
                                                     "CreatureFearState"};
        stateMachine()->Reload(states, GetIdleState());
    }
    void Begin() override {
        Creature::Begin();
        stateMachine()->Begin();
    }
};

// Searches the other side every 0.2 s; walks to attack range, or (monsters) down the lane.
class TestIdleState : public CreatureIdleState {
public:
    static constexpr float kSearchPeriod = 0.2f;
    static constexpr float kRangeX = 1.5f, kRangeZ = 1.0f;
    float laneEnd = -1000.0f;  // where a monster walks when it sees nobody
    float searchIn = 0.0f;

    std::string_view stateType() const override { return "TestIdleState"; }
    void DidEnter(State* previous) override {
        CreatureIdleState::DidEnter(previous);
        searchIn = 0.0f;
    }
    void Update(float dt) override {
        auto* self = static_cast<TestFighter*>(creature());
        if (!self) return;
        searchIn -= dt;
        if (searchIn <= 0.0f) {
            searchIn = kSearchPeriod;
            ObjectGroup enemy = self->IsHeroSide() ? ObjectGroup::Monster : ObjectGroup::Hero;
            target = FindAroundObject(self->transform().position(), 12.0f, 8.0f, enemy);
        }
        auto* t = dynamic_cast<Creature*>(target.Get());
        if (t && !t->CanBeAttacked()) t = nullptr;
        if (t && CheckCreatueInRange(kRangeX, kRangeZ, t)) {
            isMoving = false;
            self->Towards(t->transform().position());
            machine()->TryEnter(self->GetAttackState());
            return;
        }
        engine::Vector3 goal;
        if (t) {
            goal = GetNearestMoveTarget(t, kRangeX * 0.9f, kRangeZ * 0.9f);
        } else if (!self->IsHeroSide()) {
            engine::Vector3 p = self->transform().position();
            goal = {laneEnd, p.y, p.z};
        } else {
            isMoving = false;
            stopPos = self->transform().position();
            SetAnimation(AniState::Idle);
            return;
        }
        stopPos = goal;
        isMoving = !MoveTowards(goal, self->Speed());
        SetAnimation(isMoving ? AniState::Move : AniState::Idle);
    }
};

// Attacks the idle state's target while it stays in range: with the creature's general skill
// when it has one (cast whenever it is ready), else with a plain hit every period.
class TestAttackState : public CreatureState {
public:
    static constexpr float kPeriod = 0.5f;
    float next = 0.0f;
    engine::Ref<Creature> target;

    std::string_view stateType() const override { return "TestAttackState"; }
    void DidEnter(State* previous) override {
        next = 0.0f;
        auto* idle = dynamic_cast<CreatureIdleState*>(previous);
        target = idle ? dynamic_cast<Creature*>(idle->target.Get()) : nullptr;
        if (engine::SkeletonAnimation* a = creature()->Animation())
            a->animationState().SetAnimation(0, "attack", true);
    }
    void Update(float dt) override {
        Creature* self = creature();
        Creature* t = target.Get();
        if (!t || !t->CanBeAttacked() ||
            !CheckCreatueInRange(TestIdleState::kRangeX * 1.2f, TestIdleState::kRangeZ * 1.2f, t)) {
            machine()->TryEnter(self->GetIdleState());
            return;
        }
        if (Skill::MainSkill* skill = self->GetSkill(0)) {
            if (skill->IsReady()) skill->Play(t);
            return;
        }
        next -= dt;
        if (next > 0.0f) return;
        next = kPeriod;
        t->OnInjured(self->Atk(), 0);
    }
};

inline std::shared_ptr<engine::SkeletonData> FighterSkeleton() {
    static std::shared_ptr<engine::SkeletonData> data = [] {
        auto d = std::make_shared<engine::SkeletonData>();
        d->name = "TestFighter";
        d->animations.push_back({"idle", 1.0f, true, {}});
        d->animations.push_back({"move", 0.8f, true, {}});
        d->animations.push_back({"attack", 0.5f, true, {}});
        d->animations.push_back({"die", 0.6f, false, {}});
        return d;
    }();
    return data;
}

inline void BuildFighterModel(engine::GameObject& root) {
    auto* body = engine::GameObject::Create("body", &root.transform());
    auto* box = body->AddComponent<engine::BoxCollider>();
    box->SetSize({0.8f, 1.6f, 0.6f});
    box->SetCenter({0.0f, 0.8f, 0.0f});
    auto* skel = body->AddComponent<engine::SkeletonAnimation>();
    skel->SetSkeletonData(FighterSkeleton());
    auto* hit = engine::GameObject::Create("hit", &root.transform());
    hit->transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    auto* r = engine::GameObject::Create("root", &root.transform());
    auto* shoot = engine::GameObject::Create("shoot", &r->transform());
    shoot->transform().SetLocalPosition({0.3f, 1.0f, 0.0f});
    auto* hud = engine::GameObject::Create("hud", &r->transform());
    hud->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
}

// Registers the states and the two models (idempotent).
inline void RegisterTestFighters() {
    static bool done = false;
    RegisterCreatureStates();
    if (done) return;
    done = true;
    engine::TypeRegistry::Register<TestIdleState, State>("TestIdleState");
    engine::TypeRegistry::Register<TestAttackState, State>("TestAttackState");
    engine::Templates::Register(kHeroModel, BuildFighterModel);
    engine::Templates::Register(kMonsterModel, BuildFighterModel);
    // Fly words: a text under the effect's root, standing in for the shipped ones.
    for (std::string_view path : {Creature::kFlyWord1, Creature::kFlyWord2})
        engine::Templates::Register(std::string(path), [](engine::GameObject& root) {
            engine::GameObject::Create("text", &root.transform())->AddComponent<engine::TextMesh>();
        });
}

// A melee skill template: placed on its owner, one box hit on the other side, done.
inline constexpr const char* kMeleeSkill = "Skills/test_melee";
inline void RegisterMeleeSkill() {
    engine::Templates::Register(kMeleeSkill, [](engine::GameObject& root) {
        static const nlohmann::json doc = nlohmann::json::parse(R"({
            "class": "MainSkill", "finishDestory": false,
            "activeEvent": [
                {"time": 0, "ations": [
                    {"type": "Skill.Misc_SetToRootPos"},
                    {"type": "Skill.Damage_OnceHit", "targetGroup": "Hostile", "range": [2, 2, 2], "flag": 1}]},
                {"time": 0.2, "ations": [{"type": "Skill.Misc_FinishSkill"}]}]})");
        Skill::SkillTemplates::Build(root, doc, "test_melee");
    });
}

// A scene that drives its own creatures as a wave driver would: updates them once per frame
// and drops the destroyed ones.
class TestBattleScene : public GameScene {
public:
    std::vector<engine::Ref<Creature>> fighters;

    void OnUpdate() override {
        for (std::size_t i = 0; i < fighters.size(); ++i)
            if (Creature* c = fighters[i].Get(); c && !c->IsDestroy) c->OnUpdate();
        std::erase_if(fighters, [](const engine::Ref<Creature>& r) { return !r || r->IsDestroy; });
    }

    // A scene of type S (this one or a derived bench scene) on a new object, initialised and begun.
    template <class S = TestBattleScene>
    static S* Create(engine::Rect fight = {-20.0f, -5.0f, 40.0f, 10.0f}) {
        auto* go = engine::GameObject::Create("TestBattle");
        auto* s = go->AddComponent<S>();
        s->m_fightRect = fight;
        s->Init("TestBattle", go->scene());
        s->Begin();
        return s;
    }

    TestFighter* Spawn(ObjectGroup g, engine::Vector3 pos, int hp, int atk, float speed = 2.0f,
                       const std::vector<int>& skillIds = {}) {
        RegisterTestFighters();
        auto& manager = CreatureManager::Instance();
        const char* res = g == ObjectGroup::Hero ? kHeroModel : kMonsterModel;
        TestFighter* f = manager.Spawn<TestFighter>(this, res, pos);
        if (!f) return nullptr;
        f->Setup(this, g, hp, atk, speed, skillIds);
        manager.Register(f);
        f->FightRange = {m_fightRect.xMin(), m_fightRect.xMax()};
        f->gameObject().SetActive(true);
        f->Begin();
        fighters.emplace_back(f);
        return f;
    }
};

}  // namespace battletest
