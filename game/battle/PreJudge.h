#pragma once
// Aim prediction of projectiles at a walking creature: reads whether the target walks in its
// idle state and where to (CreatureIdleState::isMoving, stopPos) and its effective speed.
// x runs along the lane, z across it, y up.
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace Skill {
class Skill;
}

class PreJudge {
public:
    // Where a shot at the skill's Speed meets the target; its destination when it gets there
    // first (or no meeting exists); its attacked point when it stands.
    static engine::Vector3 Judge(const Skill::Skill& skill);
    // Lead aim over the flight time at the record's speed (the skill's Speed without a record);
    // *speed is set to what reaches the lead point in that time.
    static engine::Vector3 Judge(const Skill::Skill& skill, float* speed);
    // Where the target will be after time seconds.
    static engine::Vector3 Judge(const Skill::Skill& skill, float time);
    // Time at which a shot from B at spd meets a point starting at A moving with velocity;
    // negative or NaN when there is no meeting.
    static float InterceptTime(engine::Vector2 A, engine::Vector2 velocity, engine::Vector2 B, float spd);
};
