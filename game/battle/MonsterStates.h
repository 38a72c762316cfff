#pragma once
// The five monster states: idle in a main scene (walk at the castle or a hero in the lane),
// idle in a dungeon (walk to the scene's end point, engage heroes around it), attack (play the
// first ready skill), finish (walk back to the spawn line and vanish) and wait (asleep until the
// story dungeon wakes it).
#include <array>
#include <string_view>

#include "battle/CreatureState.h"

namespace Skill {
class MainSkill;
}
class Battlefield;

class MonsterIdleState : public CreatureIdleState {
public:
    static constexpr std::string_view kName = "MonsterIdleState";
    static constexpr float searchWidth = 0.2f;
    static constexpr float interval = 0.2f;
    static std::array<engine::Collider*, 100> results;

    float searchRange = 0.0f;
    float attackRange = 0.0f;
    float curTime = 0.0f;
    engine::Ref<Battlefield> battlefield;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;

    // The attackable castle or hero nearest (x, z) in the box ahead; null when none.
    BaseObject* FindFrontObject(float dis, float width) const;
    engine::Vector3 GetTargetPos(BaseObject* target, float dis) const;
};

class MonsterCopyIdleState : public CreatureIdleState {
public:
    static constexpr std::string_view kName = "MonsterCopyIdleState";
    static constexpr float interval = 0.2f;
    static constexpr float searchRange = 5.0f;

    float attackLengthRange = 0.0f;
    float attackWidthRange = 0.0f;
    float curTime = 0.0f;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

class MonsterAttackState : public CreatureState {
public:
    static constexpr std::string_view kName = "MonsterAttackState";

    engine::Ref<BaseObject> target;
    engine::Ref<Skill::MainSkill> curSkill;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

class MonsterFinishState : public CreatureState {
public:
    static constexpr std::string_view kName = "MonsterFinishState";

    float speed = 0.0f;
    engine::Vector3 homePos;

    std::string_view stateType() const override { return kName; }
    bool IsValidNextState(State*) override { return false; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
};

class MonsterWaitState : public CreatureState {
public:
    static constexpr std::string_view kName = "MonsterWaitState";

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
};
