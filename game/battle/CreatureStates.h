#pragma once
// The four states every creature kind shares: pushed back, frozen and frightened (requested by
// buffs, which set their fields through StateMachine::GetState<T> first) and dead (requested by
// the kinds' Dead). Each returns to the kind's idle state or ends the creature.
#include <cstdint>
#include <string_view>

#include "battle/CreatureState.h"

namespace engine {
class TrackEntry;
}

class CreatureBeatBackState : public CreatureState {
public:
    static constexpr std::string_view kName = "CreatureBeatBackState";
    // Slide speed in units per second.
    static constexpr float kSlideSpeed = 20.0f;

    engine::Vector3 centerPos;
    float distance = 0.0f;
    float speed = 0.0f;  // carried; the slide runs at kSlideSpeed
    engine::Vector3 target;
    float timeScale = 1.0f;
    engine::Rect m_limitRect;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

class CreatureDeadState : public CreatureState {
public:
    static constexpr std::string_view kName = "CreatureDeadState";

    std::string_view stateType() const override { return kName; }
    bool IsValidNextState(State*) override { return false; }
    void DidEnter(State* previous) override;
    void WillExit(State* next, bool disposed) override;
    void OnDead(engine::TrackEntry& entry);

private:
    void Unsubscribe();
    std::shared_ptr<engine::TrackEntry> entry_;
    int completeId_ = 0;
};

class CreatureFearState : public CreatureState {
public:
    static constexpr std::string_view kName = "CreatureFearState";

    float time = 0.0f;
    engine::Vector3 m_targetPos;
    float m_time = 0.0f;
    int m_step = 0;
    engine::Rect m_limitRect;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    engine::Vector3 GetRandomPos() const;
    void SetAnimation();
};

class CreatureFrozenState : public CreatureState {
public:
    static constexpr std::string_view kName = "CreatureFrozenState";

    float time = 0.0f;
    float cur = 0.0f;
    float timeScale = 1.0f;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

// Registers the shared states (and checks nothing else); idempotent.
void RegisterCreatureStates();
