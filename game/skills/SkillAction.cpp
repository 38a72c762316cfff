/*
 * Binds an action to its skill before the one-time OnInit, which may therefore call skill().
 */
#include "skills/SkillAction.h"

#include "skills/Skill.h"

namespace Skill {

void SkillAction::Start(Skill* owner) {
    skill_ = owner;
    if (!isInit_) {
        isInit_ = true;
        OnInit();
    }
}

Skill* SkillAction::skill() const { return skill_.Get(); }

}  // namespace Skill
