#pragma once
// Shared by the buff tests: a battle object that keeps its HP like a monster (damage folded
// through its buffs, heals uncapped) and records what reaches it, and a fixture with buff rows
// written in code and the battle-world hooks reset between tests.
#include <optional>
#include <string>
#include <vector>

#include "battle/BaseObject.h"
#include "battle/GameProperty.h"
#include "engine/core/GameObject.h"
#include "player/PlayerTestWorld.h"
#include "skills/BaseBuff.h"
#include "skills/BuffControl.h"
#include "skills/MagicProperty.h"

namespace bufftest {

class TestFighter : public BaseObject {
public:
    TestFighter() = default;
    TestFighter(const TestFighter&) = default;

    std::vector<int> injuries;  // every atk that arrived, as given
    std::function<void(TestFighter&)> onInjured;  // runs after the HP change
    ObjectGroup group = ObjectGroup::Monster;

    engine::SkeletonAnimation* Animation() const override { return nullptr; }
    ObjectGroup Group() const override { return group; }
    engine::Vector3 AttackedPos() const override { return transform().position(); }
    engine::Transform* AttackedNode() const override { return &transform(); }
    engine::Transform* Root() const override { return &transform(); }
    bool CanBeAttacked() const override { return true; }
    void OnInjured(int atk, int) override {
        injuries.push_back(atk);
        if (atk > 0) atk = buffControl()->OnDamage(atk);
        SetHP(HP() - atk);
        if (onInjured) onInjured(*this);
    }
};

// A fighter on a scene object of its own, with its companions and the given HP.
inline TestFighter* MakeFighter(int maxHp = 100, int hp = 100, const char* name = "Fighter") {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* f = go->AddComponent<TestFighter>();
    f->Init(nullptr);
    f->SetMaxHP(maxHp);
    f->SetHP(hp);
    return f;
}

class BuffWorldTest : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        BaseBuff::SetWorld({});
        MagicProperty::ResetAll();
        MagicProperty::SetHealers({});
    }
    void TearDown() override {
        BaseBuff::SetWorld({});
        MagicProperty::ResetAll();
        MagicProperty::SetHealers({});
        PlayerWorld::TearDown();
    }

    using Fields = std::map<std::string, ptest::Value, std::less<>>;
    // A BuffConfig row; ids must be added 1, 2, 3 ... (rows are looked up by position).
    void Buff(int id, int type, int group, Fields f = {}) {
        f["type"] = type;
        f["groupId"] = group;
        if (!f.contains("duration")) f["duration"] = 10.0;
        tables.Add("BuffConfig", {id, 1, std::move(f)});
    }
    // dt at most 1/3 s: the engine caps a frame there.
    static void Step(int frames = 1, float dt = 0.1f) { engine::Application::RunFrames(frames, dt); }
};

} // namespace bufftest
