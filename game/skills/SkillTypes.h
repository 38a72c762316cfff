#pragma once
// Registers the skill engine's types by class name and the skill template kind: every template
// under "skills/" is built from its JSON by SkillTemplates. Idempotent; the manager calls it
// when it wakes. Actions register themselves as Skill::SkillAction:
//   engine::TypeRegistry::Register<Hit_Box, Skill::SkillAction>("Skill.Hit_Box").Field(...);
namespace Skill {

class SkillTypes {
public:
    static void Register();
};

}  // namespace Skill
