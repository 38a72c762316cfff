#pragma once
// Shared by the skill tests and benchmarks: a journal of what test actions did, small test
// actions registered by class name, a test creature and a fixture with skill rows built in code.
#include <memory>
#include <string>
#include <vector>

#include "battle/BaseObject.h"
#include "data/ConfigMgr.h"
#include "data/DataSetTestSupport.h"
#include "data/GameDataHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/pool/ResourcesBuilder.h"
#include "skills/MainSkill.h"
#include "skills/Skill.h"
#include "skills/SkillAction.h"
#include "skills/SkillManager.h"
#include "skills/SkillRef.h"
#include "skills/SkillTypes.h"

namespace skilltest {

// "<tag>:<call>" for every call of a Probe, in order.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Records its calls; optionally sends a message or finishes the skill from Start or OnUpdate.
class Probe : public Skill::SkillAction {
public:
    std::string tag = "p";
    std::string sendOnStart;
    std::string sendOnUpdate;
    bool finishOnStart = false;
    bool finishOnUpdate = false;

    void Start(Skill::Skill* owner) override {
        SkillAction::Start(owner);
        Note("Start");
        if (!sendOnStart.empty()) owner->SendEvent(sendOnStart);
        if (finishOnStart) owner->Finish();
    }
    void OnInit() override { Note("Init"); }
    void OnUpdate() override {
        Note("Update");
        if (Skill::Skill* s = skill()) {
            if (!sendOnUpdate.empty()) s->SendEvent(sendOnUpdate);
            if (finishOnUpdate) s->Finish();
        }
    }
    void Reset() override { Note("Reset"); }
    void Finish() override { Note("Finish"); }

private:
    void Note(const char* call) { Journal().push_back(tag + ":" + call); }
};

// Counts its calls and touches its skill; allocates nothing (for the benchmark).
class Tick : public Skill::SkillAction {
public:
    int updates = 0;
    void OnUpdate() override {
        if (Skill::Skill* s = skill()) updates += s->arg + 1;
    }
};

// Hits the selected object with the skill's Atk (flag as set).
class HitTarget : public Skill::SkillAction {
public:
    int flag = 0;
    void Start(Skill::Skill* owner) override {
        SkillAction::Start(owner);
        if (BaseObject* target = owner->SelectObject.Get())
            if (target->CanBeAttacked()) target->OnInjured(owner->Atk(), flag);
    }
};

// Ends the skill when its event fires.
class FinishSkill : public Skill::SkillAction {
public:
    void Start(Skill::Skill* owner) override {
        SkillAction::Start(owner);
        owner->Finish();
    }
};

// Starts a pooled copy of subSkill at the skill's position.
class CreateSub : public Skill::SkillAction {
public:
    Skill::SkillRef subSkill;
    void Start(Skill::Skill* owner) override {
        SkillAction::Start(owner);
        Skill::Skill* copy = Skill::SkillManager::Instance().CreateSubSkill(subSkill.Get(), owner);
        if (!copy) return;
        copy->transform().SetPositionAndRotation(owner->transform().position(), owner->transform().rotation());
        copy->Use();
    }
};

inline void RegisterTestActions() {
    Skill::SkillTypes::Register();
    using engine::TypeRegistry;
    TypeRegistry::Register<Probe, Skill::SkillAction>("Tests.Probe")
        .Field("tag", &Probe::tag)
        .Field("sendOnStart", &Probe::sendOnStart)
        .Field("sendOnUpdate", &Probe::sendOnUpdate)
        .Field("finishOnStart", &Probe::finishOnStart)
        .Field("finishOnUpdate", &Probe::finishOnUpdate);
    TypeRegistry::Register<Tick, Skill::SkillAction>("Tests.Tick");
    TypeRegistry::Register<HitTarget, Skill::SkillAction>("Tests.HitTarget").Field("flag", &HitTarget::flag);
    TypeRegistry::Register<FinishSkill, Skill::SkillAction>("Tests.FinishSkill");
    TypeRegistry::Register<CreateSub, Skill::SkillAction>("Tests.CreateSub").Field("subSkill", &CreateSub::subSkill);
}

// A battle object that takes hits and can carry a skeleton.
class TestCreature : public BaseObject {
public:
    TestCreature() = default;
    TestCreature(const TestCreature&) = default;

    bool attackable = true;
    int hp = 100;
    struct Hit {
        int atk;
        int flag;
    };
    std::vector<Hit> hits;

    engine::SkeletonAnimation* Animation() const override { return GetComponent<engine::SkeletonAnimation>(); }
    ObjectGroup Group() const override { return ObjectGroup::Monster; }
    engine::Vector3 AttackedPos() const override { return transform().position(); }
    engine::Transform* AttackedNode() const override { return &transform(); }
    engine::Transform* Root() const override { return &transform(); }
    bool CanBeAttacked() const override { return attackable && hp > 0; }
    int HP() const override { return hp; }
    void OnInjured(int atk, int flag) override {
        hits.push_back({atk, flag});
        hp -= atk;
    }
};

inline TestCreature* MakeCreature(const char* name, engine::Vector3 pos = {}) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition(pos);
    return go->AddComponent<TestCreature>();
}

// Skill rows from a data set, handed to the manager in place of the shipped tables.
class SkillRows {
public:
    SkillRows& Add(datatest::Fields row) {
        data_.Add("SkillConfig", std::move(row));
        return *this;
    }
    void Install() {
        data_.Fill(assets_);
        mgr_ = std::make_unique<DezureduzE::ConfigMgr>(assets_.Source());
        help_ = std::make_unique<GameDataHelp>(*mgr_);
        GameDataHelp* help = help_.get();
        Skill::SkillManager::SetConfigSource([help](int id) { return help->GetSkillConfig(id); });
    }
    ~SkillRows() { Skill::SkillManager::SetConfigSource({}); }
    const DezureduzE::SkillConfig* Row(int id) const { return help_->GetSkillConfig(id); }

private:
    datatest::DataSet data_;
    datatest::FakeAssets assets_;
    std::unique_ptr<DezureduzE::ConfigMgr> mgr_;
    std::unique_ptr<GameDataHelp> help_;
};

}  // namespace skilltest
