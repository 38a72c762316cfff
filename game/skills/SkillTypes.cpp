/*
 * Makes the skill classes known by name and has JSON templates of the kind "skills" built by
 * SkillTemplates. Register adds the types first and then the template kind, whose callback gets
 * the root object and its data.
 */
#include "skills/SkillTypes.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/reflect/TypeRegistry.h"
#include "skills/MainSkill.h"
#include "skills/SkillAction.h"
#include "skills/SkillEvent.h"
#include "skills/SkillTemplates.h"

namespace Skill {

// Skill.AnimaEvent stands for the whole set: if it is found, nothing is registered.
void SkillTypes::RegisterTypes() {
    using engine::TypeRegistry;
    // Again after a registry reset (tests clear it).
    if (TypeRegistry::Find("Skill.AnimaEvent")) return;
    TypeRegistry::Register<SkillAction>("Skill.SkillAction");
    // ations is declared in the base SkillEvent, so AsMemberOf turns its member pointer into one
    // of this type.
    TypeRegistry::Register<ActiveEvent>("Skill.ActiveEvent")
        .Field("time", &ActiveEvent::time)
        .Field("ations", engine::AsMemberOf<ActiveEvent>(&SkillEvent::ations));
    TypeRegistry::Register<AnimaEvent>("Skill.AnimaEvent")
        .Field("aniName", &AnimaEvent::aniName)
        .Field("eventName", &AnimaEvent::eventName)
        .Field("canRepeat", &AnimaEvent::canRepeat)
        .Field("ations", engine::AsMemberOf<AnimaEvent>(&SkillEvent::ations));
    TypeRegistry::RegisterEnum<MainSkill::BattlefieldSelect>({
        {"AttackedNode", MainSkill::BattlefieldSelect::AttackedNode},
        {"Horizontal", MainSkill::BattlefieldSelect::Horizontal},
        {"HorizontalWithRandom", MainSkill::BattlefieldSelect::HorizontalWithRandom},
    });
}

void SkillTypes::Register() {
    RegisterTypes();
    // Separate from the check in RegisterTypes: the types may have to be registered again after a
    // reset, while the kind is added once per process.
    static bool kind = false;
    if (kind) return;
    kind = true;
    engine::Templates::RegisterJsonKind("skills", [](engine::GameObject& root, const nlohmann::json& data) {
        // The root is named as its file is.
        SkillTemplates::Build(root, data, "skills/" + root.name() + ".json");
    });
}

}  // namespace Skill
