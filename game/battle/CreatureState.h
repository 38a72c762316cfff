#pragma once
// Base of every creature state, with the tools the states share: straight movement on the
// ground plane, the nearest attackable creature in a box, the visible ground, range tests.
// CreatureIdleState is the base of each kind's idle state; it tells the aim prediction of
// projectiles whether the creature walks and where to.
//
// Ground rectangles hold world x in their x axis and world z in their y axis.
#include <array>

#include "battle/Creature.h"
#include "battle/ObjectGroup.h"
#include "battle/StateMachine.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}


class CreatureState : public State {
public:
    // Shared output buffer of FindAroundObject.
    static std::array<engine::Collider*, 100> results;

    Creature* creature() const { return creature_.Get(); }
    void SetCreature(Creature* c);

    void Init(StateMachine* machine) override;
    bool IsValidNextState(State*) override { return true; }
    void DidEnter(State*) override {}
    void WillExit(State*, bool) override {}

    // One step towards target on the ground (own height kept); true when already there
    // (squared distance <= range) at the start of the step.
    bool MoveTowards(engine::Vector3 target, float speed, float range = 0.0001f);
    // A stand point beside target at dis.
    engine::Vector3 GetTargetPos(Creature* target, float dis) const;
    // The attackable creature of group nearest to pos (ground distance) in the box of half
    // extents (length, 10, width / 2), or null.
    Creature* FindAroundObject(engine::Vector3 pos, float length, float width, ObjectGroup group) const;
    // The nearest point from which other lies within +-length along x and +-width along z.
    engine::Vector3 GetNearestMoveTarget(Creature* other, float length, float width) const;
    // Lower edges inside, upper edges outside.
    bool CheckCreatueInRange(float length, float width, Creature* other) const;
    // The ground the camera shows; the scene's fight rectangle when there is no battle camera.
    engine::Rect GetScreenRect() const;
    // The visible part of the fight rectangle; the fight rectangle itself when the two do not
    // meet (the camera looks elsewhere), so random ranges never run backwards.
    engine::Rect GetFightArea(const engine::Rect& screen) const;

protected:
    engine::Transform* root() const;

private:
    engine::Ref<Creature> creature_;
};

class CreatureIdleState : public CreatureState {
public:
    enum class AniState : int { None = 0, Move = 1, Idle = 2 };

    bool isMoving = false;
    engine::Vector3 stopPos;
    engine::Ref<BaseObject> target;
    AniState aniState = AniState::None;

    void DidEnter(State* previous) override;
    void SetAnimation(AniState state);
};

// The play speed of "move" for a creature walking at speed; 1 when the base speed is not
// positive.
float MoveAnimationSpeed(float speed);
