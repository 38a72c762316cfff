#pragma once
// Registers the skill engine's types by class name and the skill template kind: every template
// under "skills/" is built from its JSON by SkillTemplates. Idempotent; SkillActions::Register
// (called by the manager when it wakes) calls it first. Actions register as Skill::SkillAction:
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
