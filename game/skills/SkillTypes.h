#pragma once
// Registers the skill engine's types by class name and the skill template kind: every template
// under "skills/" is built from its JSON by SkillTemplates. Idempotent; the manager calls it
// when it wakes. Actions register themselves as Skill::SkillAction:
//   engine::TypeRegistry::Register<Hit_Box, Skill::SkillAction>("Skill.Hit_Box").Field(...);
namespace Skill {

class SkillTypes {
public:
    // The types and the template kind.
    static void Register();
    // The types only (the loader needs them; safe to call while a template is being built).
    static void RegisterTypes();
};

}  // namespace Skill
