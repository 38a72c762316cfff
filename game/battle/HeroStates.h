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

// The creature behind o when it can be attacked, else null.
Creature* Attackable(BaseObject* o);
// The scene's fight rectangle; empty outside a scene.
engine::Rect FightRect(const Creature& c);
// A point uniform in r (x, then z) at height y.
engine::Vector3 RandomIn(const engine::Rect& r, float y);

// What the warrior's and the knight's castle idles share: a search countdown and the place they
// guard, taken when the state is set up.
class HeroGuardIdleState : public CreatureIdleState {
public:
    static constexpr float interval = 0.2f;
    static constexpr float protectRange = 3.5f;
    float curTime = 0.0f;
    engine::Vector3 bornPos;

    void Init(StateMachine* machine) override;
};

// What the heroes' skill states share: the target, the skill in play, and its start and end.
class HeroSkillState : public CreatureState {
public:
    engine::Ref<Creature> target;
    engine::Ref<Skill::MainSkill> curSkill;

protected:
    // Plays curSkill on the target and turns towards it; without a creature, an attackable
    // target or a skill, curSkill is cleared and nothing plays.
    bool PlayOnTarget();
    // Clears curSkill once it has stopped playing; true when no skill is left.
    bool SkillEnded();
    // Breaks curSkill off while it still plays and clears it.
    void BreakSkill();
};

class HeroIdleState : public HeroGuardIdleState {
public:
    static constexpr std::string_view kName = "HeroIdleState";

    std::string_view stateType() const override { return kName; }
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

class HeroAttackState : public HeroSkillState {
public:
    static constexpr std::string_view kName = "HeroAttackState";

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

class KnightHeroIdleState : public HeroGuardIdleState {
public:
    static constexpr std::string_view kName = "KnightHeroIdleState";
    static std::array<engine::Collider*, 100> results;
    engine::Ref<Skill::MainSkill> selectedSkill;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

class KnightHeroAttackState : public HeroSkillState {
public:
    static constexpr std::string_view kName = "KnightHeroAttackState";
    bool random = false;
    engine::Vector3 randPos;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;

private:
    engine::Vector3 GetRandomPos() const;
};

// A random attackable creature of group in the box (length, 10, width / 2) around pos, another
// than current when there is one; current when only it qualified; null when none did.
Creature* FindRandomNextObject(std::array<engine::Collider*, 100>& buffer, engine::Vector3 pos, float length,
                               float width, ObjectGroup group, const Creature* current);

// A point within a unit of target, inside the fight rectangle; a target that cannot be attacked
// is first replaced by a random monster within searchRange of self.
engine::Vector3 VampireHopPoint(Creature& self, engine::Ref<Creature>& target,
                                std::array<engine::Collider*, 100>& buffer, float searchRange);

// The knight's charge while its manual skill plays: at the target until it is reached or gone,
// then from one random point (next()) to the next.
template <class Next>
void RoamStep(CreatureState& state, Creature& self, Creature* target, bool& random, engine::Vector3& randPos,
              Next next) {
    if (random) {
        if (state.MoveTowards(randPos, self.Speed())) randPos = next();
    } else if (!target || state.MoveTowards(target->Root()->position(), self.Speed())) {
        random = true;
        randPos = next();
    }
}

// The vampire's manual skill, on top of a skill state with a target (castle attack, dungeon
// manual): it waits delayed seconds, then hops around its target. targetPos is the hop point
// (on the dungeon state it stands beside the base's own aim point, which it hides).
template <class Base>
class VampireHopState : public Base {
public:
    static constexpr float delayed = 1.5f;
    static constexpr float searchRange = 5.0f;
    static inline std::array<engine::Collider*, 100> results{};
    float time = 0.0f;
    engine::Vector3 targetPos;

protected:
    // The timer and the hops; the caller has made sure of the creature.
    void StepHops(Creature& self, float dt) {
        if (time > -1.0f) {
            time += dt;
            if (time >= delayed) {
                time = -2.0f;
                targetPos = VampireHopPoint(self, this->target, results, searchRange);
            }
        }
        if (time < -1.0f && this->MoveTowards(targetPos, self.Speed()))
            targetPos = VampireHopPoint(self, this->target, results, searchRange);
    }
};

class VampireAttackState : public VampireHopState<HeroAttackState> {
public:
    static constexpr std::string_view kName = "VampireAttackState";

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;

private:
    bool ManualRunning() const;
};

// Registers the hero states by class name; idempotent.
void RegisterHeroStates();
