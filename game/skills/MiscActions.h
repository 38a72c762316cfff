#pragma once
// Actions that neither create, fly nor hit: the owner's animation (whose events and end drive
// the AnimaEvents), effects on the owner or the skill, sounds, placing the skill, a timed
// message, and the end of the skill.
#include <string>

#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "skills/SkillAction.h"


namespace Skill {

// An effect from the resource pools, shown while the skill runs.
class Misc_AddSelfEffect : public SkillAction {
public:
    std::string res;
    void Start(Skill* owner) override;
    void Finish() override;
    engine::GameObject* Effect() const { return effect_.Get(); }

protected:
    // Spawns res under parent; logs `missing` when there is none.
    void Show(engine::Transform* parent, const std::string& missing);
    void GiveBack();

    engine::Ref<engine::GameObject> effect_;
};

// The same, hung under the skill itself, and also given back on Reset.
class Misc_DisplaySkillRes : public Misc_AddSelfEffect {
public:
    void Start(Skill* owner) override;
    void Reset() override;
};

class Misc_FinishSkill : public SkillAction {
public:
    std::string info = "结束技能";
    void Start(Skill* owner) override;
};

class Misc_FollowOwner : public SkillAction {
public:
    engine::Vector3 offset;
    void OnUpdate() override;
};

class Misc_PlayAnimation : public SkillAction {
public:
    std::string animation;
    bool loop = false;
    // Play at the skill's AniScale (a castable skill's buffed attack speed) instead of 1.
    bool useCfgSpeed = false;
    void Start(Skill* owner) override;
};

class Misc_PlayEffect : public SkillAction {
public:
    std::string effect;
    float effectTime = 0.0f;
    bool rotation = false;
    void Start(Skill* owner) override;
};

class Misc_PlaySound : public SkillAction {
public:
    std::string sound;
    void Start(Skill* owner) override;
};

class Misc_SetPos : public SkillAction {
public:
    engine::Vector3 pos{-2.7f, -105.3f, 101.5f};
    engine::Vector3 angle;  // Euler degrees
    void Start(Skill* owner) override;
};

class Misc_SetToRootPos : public SkillAction {
public:
    engine::Vector3 offset;
    bool useOffset = false;
    bool rotation = false;
    void Start(Skill* owner) override;

protected:
    void PlaceAt(Skill& skill, engine::Transform& at) const;
};

// The same at the owner's shoot point; nothing for an owner that is no creature.
class Misc_SetToShootPos : public Misc_SetToRootPos {
public:
    void Start(Skill* owner) override;
};

// Sends eventName each time its clock passes `time`; the clock then restarts at -2.
class Misc_TimerTrigger : public SkillAction {
public:
    float time = 1.0f;
    std::string eventName = "timer";
    bool useCfgSpeed = false;
    void Start(Skill* owner) override;
    void OnUpdate() override;

private:
    float t_ = 0.0f;
};

}  // namespace Skill
