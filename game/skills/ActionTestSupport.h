#pragma once
// Shared by the action tests: small fighters with hit boxes on their side's layer, skill rows
// built in code, a recording sub-skill template, and skills assembled from actions in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "battle/BaseObject.h"
#include "battle/Creature.h"
#include "data/ConfigMgr.h"
#include "data/DataSetTestSupport.h"
#include "data/GameDataHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "skills/ActionWorld.h"
#include "skills/Skill.h"
#include "skills/SkillAction.h"
#include "skills/SkillActions.h"
#include "skills/SkillManager.h"
#include "skills/SkillTemplates.h"

namespace actiontest {

using engine::Quaternion;
using engine::Vector3;
using nlohmann::json;
using Skill::ActionWorld;

// A creature with a unit hit box centred on it.
class Fighter : public Creature {
public:
    ObjectGroup group = ObjectGroup::Monster;
    int hp = 100;
    struct Hit {
        int atk;
        int flag;
    };
    std::vector<Hit> hits;
    int hitAnimations = 0;

    ObjectGroup Group() const override { return group; }
    Vector3 AttackedPos() const override { return transform().position() + Vector3(0.0f, 0.25f, 0.0f); }
    engine::Transform* AttackedNode() const override { return &transform(); }
    engine::Transform* Root() const override { return &transform(); }
    bool CanBeAttacked() const override { return hp > 0; }
    int HP() const override { return hp; }
    void OnInjured(int atk, int flag) override {
        hits.push_back({atk, flag});
        hp -= atk;
    }
    void PlayHitAnimation() override { ++hitAnimations; }
    std::string_view GetIdleState() const override { return "none"; }
    std::string_view GetAttackState() const override { return "none"; }
};

// The castle stand-in is no creature.
class Castle : public BaseObject {
public:
    int hp = 100;
    engine::SkeletonAnimation* Animation() const override { return nullptr; }
    ObjectGroup Group() const override { return ObjectGroup::Battlefiled; }
    Vector3 AttackedPos() const override { return transform().position(); }
    engine::Transform* AttackedNode() const override { return &transform(); }
    engine::Transform* Root() const override { return &transform(); }
    bool CanBeAttacked() const override { return hp > 0; }
    int HP() const override { return hp; }
    void OnInjured(int atk, int) override { hp -= atk; }
};

inline Castle* MakeCastle(Vector3 pos) {
    auto* go = engine::GameObject::Create("castle");
    go->SetLayer(static_cast<int>(ObjectGroup::Battlefiled));
    go->transform().SetPosition(pos);
    auto* box = go->AddComponent<engine::BoxCollider>();
    auto* c = go->AddComponent<Castle>();
    c->boxCollider = box;
    return c;
}

inline Fighter* MakeFighter(const char* name, ObjectGroup group, Vector3 pos) {
    auto* go = engine::GameObject::Create(name);
    go->SetLayer(static_cast<int>(group));
    go->transform().SetPosition(pos);
    auto* box = go->AddComponent<engine::BoxCollider>();
    auto* f = go->AddComponent<Fighter>();
    f->group = group;
    f->boxCollider = box;
    auto* shoot = engine::GameObject::Create("shoot", &go->transform());
    shoot->transform().SetLocalPosition(Vector3(0.5f, 0.5f, 0.0f));
    f->shoot = &shoot->transform();
    return f;
}

// What a sub-skill copy looked like when it started, and how many started.
struct Launch {
    Vector3 position;
    Vector3 right;
    float speed = 0.0f;
    int arg = 0;
    int atk = 0;
};
inline std::vector<Launch>& Launches() {
    static std::vector<Launch> l;
    return l;
}
// Notes its skill at its first step (after the creator set arg).
class RecordLaunch : public Skill::SkillAction {
public:
    void Start(Skill::Skill* owner) override {
        SkillAction::Start(owner);
        Launches().push_back({owner->Root()->position(), owner->Root()->right(), owner->Speed, owner->arg, owner->Atk()});
    }
};

// The skill's received messages, by name (for checks and timers).
inline std::vector<std::string>& Messages() {
    static std::vector<std::string> m;
    return m;
}
class NoteMessage : public Skill::SkillAction {
public:
    std::string tag;
    void Start(Skill::Skill* owner) override {
        SkillAction::Start(owner);
        Messages().push_back(tag);
    }
};

class ActionTest : public mktest::EngineTest {
protected:
    static constexpr const char* kSub = "skills/test_recorder";

    void SetUp() override {
        EngineTest::SetUp();
        Skill::SkillActions::Register();
        // Other tests of this program may have cleared the template kinds.
        engine::Templates::RegisterJsonKind("skills", [](engine::GameObject& root, const nlohmann::json& data) {
            Skill::SkillTemplates::Build(root, data, "skills/" + root.name() + ".json");
        });
        engine::TypeRegistry::Register<RecordLaunch, Skill::SkillAction>("ActionTests.RecordLaunch");
        engine::TypeRegistry::Register<NoteMessage, Skill::SkillAction>("ActionTests.NoteMessage")
            .Field("tag", &NoteMessage::tag);
        Skill::ActionWorld::ResetHooks();
        Launches().clear();
        Messages().clear();
        // A sub-skill that records its launch at its first step and stays in flight.
        engine::Templates::Register(kSub, [](engine::GameObject& root) {
            auto* s = root.AddComponent<Skill::Skill>();
            s->SetEnabled(false);
            Skill::ActiveEvent e;
            e.ations.push_back(std::make_unique<RecordLaunch>());
            s->activeEvent.push_back(std::move(e));
        });
    }
    void TearDown() override {
        Skill::ActionWorld::ResetHooks();
        Skill::SkillManager::SetConfigSource({});
        EngineTest::TearDown();
    }

    // A skill row; fields not named are zero (num, buffID, buffProb, speed...).
    const DezureduzE::SkillConfig* Row(datatest::Fields fields) {
        auto set = std::make_unique<RowSet>();
        set->data.Add("SkillConfig", std::move(fields));
        set->data.Fill(set->assets);
        set->mgr = std::make_unique<DezureduzE::ConfigMgr>(set->assets.Source());
        set->help = std::make_unique<GameDataHelp>(*set->mgr);
        const DezureduzE::SkillConfig* row = set->help->GetSkillConfig(1);
        rows_.push_back(std::move(set));
        return row;
    }

    // A running skill owned by owner at pos, whose one time-0 event holds the given actions.
    Skill::Skill* MakeSkill(BaseObject* owner, Vector3 pos, std::vector<std::unique_ptr<Skill::SkillAction>> actions,
                            const DezureduzE::SkillConfig* cfg = nullptr) {
        auto* go = engine::GameObject::Create("skill");
        go->transform().SetPosition(pos);
        auto* s = go->AddComponent<Skill::Skill>();
        s->finishDestory = false;
        s->Owner = owner;
        s->Cfg = cfg;
        Skill::ActiveEvent e;
        for (auto& a : actions) e.ations.push_back(std::move(a));
        s->activeEvent.push_back(std::move(e));
        return s;
    }
    static bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) { return (a - b).magnitude() < eps; }
    // An AnimaEvent answering a message (ani empty: one an action sent) with a note of it.
    static void Answer(Skill::Skill* s, const std::string& ani, const std::string& msg, bool repeat = true) {
        Skill::AnimaEvent e;
        e.aniName = ani;
        e.eventName = msg;
        e.canRepeat = repeat;
        e.ations.push_back(Make<NoteMessage>("NoteMessage", {{"tag", ani.empty() ? msg : ani + "/" + msg}}));
        s->animaEvent.push_back(std::move(e));
    }
    static void Answer(Skill::Skill* s, const std::string& msg) { Answer(s, "", msg); }
    template <class A>
    static A* FirstAction(Skill::Skill* s) {
        return dynamic_cast<A*>(s->activeEvent[0].ations[0].get());
    }
    // One action of type A made by its class name with fields set by name.
    template <class A>
    static std::unique_ptr<Skill::SkillAction> Make(const std::string& cls, const nlohmann::json& fields = nlohmann::json::object()) {
        auto a = engine::TypeRegistry::Create<Skill::SkillAction>(cls);
        EXPECT_NE(dynamic_cast<A*>(a.get()), nullptr) << cls;
        if (a && !fields.empty()) {
            EXPECT_EQ(engine::TypeRegistry::ApplyFields(*a, fields), static_cast<int>(fields.size())) << cls;
        }
        return a;
    }
    template <class... A>
    static std::vector<std::unique_ptr<Skill::SkillAction>> List(A&&... a) {
        std::vector<std::unique_ptr<Skill::SkillAction>> v;
        (v.push_back(std::forward<A>(a)), ...);
        return v;
    }

private:
    struct RowSet {
        datatest::DataSet data;
        datatest::FakeAssets assets;
        std::unique_ptr<DezureduzE::ConfigMgr> mgr;
        std::unique_ptr<GameDataHelp> help;
    };
    std::vector<std::unique_ptr<RowSet>> rows_;
};

}  // namespace actiontest
