#pragma once
// Base of every skill action: the work an event does once fired (create sub-skills, fly, hit,
// play animations, effects and sounds). Actions are plain objects registered by class name
// (engine::TypeRegistry, base Skill::SkillAction); templates set their designer fields by name.
// Each skill object holds its own copies (TypeRegistry::Clone), so working state may live in
// the action for as long as its skill object lives.
//
// Per action object: OnInit once, at its first Start; Start at each firing of its event (an
// override begins with SkillAction::Start); OnUpdate every step while its event is fired and
// the skill runs; Reset at every Use of the skill and before a re-firing; Finish at every
// Finish of the skill, whether or not the action ran in that run.
#include "engine/core/Ref.h"

namespace Skill {

class Skill;

class SkillAction {
public:
    virtual ~SkillAction() = default;

    virtual void Start(Skill* owner);
    virtual void OnUpdate() {}
    virtual void Finish() {}
    virtual void Reset() {}
    virtual void OnInit() {}
    virtual void OnDrawGizmos() {}

    // The running skill, set by Start; null before the first Start or once its object is gone.
    Skill* skill() const;
    bool isInit() const { return isInit_; }

protected:
    SkillAction() = default;
    // A copy is a fresh action with the same designer fields (Clone copies registered fields).
    SkillAction(const SkillAction&) : isInit_(false) {}
    SkillAction& operator=(const SkillAction&) = delete;

private:
    engine::Ref<Skill> skill_;
    bool isInit_ = false;
};

}  // namespace Skill
