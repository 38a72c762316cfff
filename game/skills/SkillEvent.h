#pragma once
// The two kinds of skill events: an ActiveEvent fires once when the skill's run time passes its
// time; an AnimaEvent fires when a message with its animation and event name reaches the skill.
// A fired event starts its actions in order and updates them every step until the skill ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "skills/SkillAction.h"

namespace Skill {

class Skill;

class SkillEvent {
public:
    virtual ~SkillEvent() = default;

    virtual void Trigger(Skill* skill);
    virtual void OnUpdate();
    virtual void Finish();
    virtual void Reset();
    virtual void OnDrawGizmos();

    bool IsTrigger() const { return isTrigger; }
    // The skill that fired it; null until fired and after Reset.
    Skill* OwerSkill() const;

    bool isTrigger = false;
    std::vector<std::unique_ptr<SkillAction>> ations;

protected:
    SkillEvent() = default;
    // Deep copy: every action cloned by its registered class (fresh, not initialised).
    SkillEvent(const SkillEvent& o);
    SkillEvent& operator=(const SkillEvent& o);
    SkillEvent(SkillEvent&&) noexcept = default;
    SkillEvent& operator=(SkillEvent&&) noexcept = default;

private:
    engine::Ref<Skill> owerSkill_;
};

class ActiveEvent : public SkillEvent {
public:
    ActiveEvent() = default;
    ActiveEvent(const ActiveEvent&) = default;
    ActiveEvent& operator=(const ActiveEvent&) = default;
    ActiveEvent(ActiveEvent&&) noexcept = default;
    ActiveEvent& operator=(ActiveEvent&&) noexcept = default;

    float Time() const { return time; }

    // Seconds of run time after which it fires (strictly after).
    float time = 0.0f;
};

class AnimaEvent : public SkillEvent {
public:
    AnimaEvent() = default;
    AnimaEvent(const AnimaEvent&) = default;
    AnimaEvent& operator=(const AnimaEvent&) = default;
    AnimaEvent(AnimaEvent&&) noexcept = default;
    AnimaEvent& operator=(AnimaEvent&&) noexcept = default;

    const std::string& AniName() const { return aniName; }
    const std::string& EventName() const { return eventName; }
    bool CanRepeat() const { return canRepeat; }

    // Empty matches only messages without that part (those actions send with SendEvent).
    std::string aniName = "attack";
    std::string eventName = "effects";
    // Every further matching message resets and restarts its actions.
    bool canRepeat = false;
};

}  // namespace Skill
