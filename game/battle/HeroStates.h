#pragma once
// The states of the castle heroes: warrior idle (guards a box around its place), archer idle
// (waits on the wall), attack (plays the last ready skill), and the knight's and the vampire's
// own idle and attack.
#include <array>
#include <string_view>

#include "battle/CreatureState.h"

namespace Skill {
class MainSkill;
}

class HeroIdleState : public CreatureIdleState {
public:
    static constexpr std::string_view kName = "HeroIdleState";
    static constexpr float interval = 0.2f;
    static constexpr float protectRange = 3.5f;
    float curTime = 0.0f;
    engine::Vector3 bornPos;

    std::string_view stateType() const override { return kName; }
    void Init(StateMachine* machine) override;
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

class HeroFixedIdleState : public CreatureIdleState {
public:
    static constexpr std::string_view kName = "HeroFixedIdleState";
    static constexpr float interval = 0.2f;
    float curTime = 0.0f;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

class HeroAttackState : public CreatureState {
public:
    static constexpr std::string_view kName = "HeroAttackState";
    engine::Ref<Creature> target;
    engine::Ref<Skill::MainSkill> curSkill;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

class KnightHeroIdleState : public CreatureIdleState {
public:
    static constexpr std::string_view kName = "KnightHeroIdleState";
    static constexpr float interval = 0.2f;
    static constexpr float protectRange = 3.5f;
    static std::array<engine::Collider*, 100> results;
    engine::Ref<Skill::MainSkill> selectedSkill;
    float curTime = 0.0f;
    engine::Vector3 bornPos;

    std::string_view stateType() const override { return kName; }
    void Init(StateMachine* machine) override;
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

class KnightHeroAttackState : public CreatureState {
public:
    static constexpr std::string_view kName = "KnightHeroAttackState";
    engine::Ref<Creature> target;
    engine::Ref<Skill::MainSkill> curSkill;
    bool random = false;
    engine::Vector3 randPos;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;

private:
    engine::Vector3 GetRandomPos() const;
};

class VampireAttackState : public HeroAttackState {
public:
    static constexpr std::string_view kName = "VampireAttackState";
    static constexpr float delayed = 1.5f;
    static constexpr float searchRange = 5.0f;
    static std::array<engine::Collider*, 100> results;
    float time = 0.0f;
    engine::Vector3 targetPos;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;

private:
    bool ManualRunning() const;
    engine::Vector3 HopPoint();
};

// A random attackable creature of group in the box (length, 10, width / 2) around pos, another
// than current when there is one; current when only it qualified; null when none did.
Creature* FindRandomNextObject(std::array<engine::Collider*, 100>& buffer, engine::Vector3 pos, float length,
                               float width, ObjectGroup group, const Creature* current);

// Registers the hero states by class name; idempotent.
void RegisterHeroStates();
