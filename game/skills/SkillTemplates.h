#pragma once
// Skill templates, content/skills/<res>.json:
//
//   {
//     "class": "MainSkill",              "Skill" (the default) or "MainSkill"
//     "finishDestory": false,            castable: false; sub-skills: true (the default)
//     "isAtkZero": false,                MainSkill only
//     "battlefieldSelect": "Horizontal", MainSkill only: AttackedNode, Horizontal, HorizontalWithRandom
//     "activeEvent": [ {"time": 0.1, "ations": [ {"type": "Hit_Box", "size": [1, 1, 1]} ]} ],
//     "animaEvent":  [ {"aniName": "attack", "eventName": "effects", "canRepeat": false,
//                       "ations": [ {"type": "Create_General", "subSkill": "Skills/arrow"} ]} ]
//   }
//
// Actions are named by their registered class ("type") and set their fields by name; a
// sub-skill is named by its template's resource path. Every unknown key, unknown class, bad
// value or missing sub-skill template is logged with the file and the field (for instance
// "skills/archer.json: animaEvent[0].ations[1].subSkill: ...") and left at its default; the
// template is still built from what is sound.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
}

namespace Skill {

class Skill;

class SkillTemplates {
public:
    // Adds the template's Skill component to root (disabled until Use). `where` names the file
    // in messages. Returns the errors found (also logged); the skill is null only when the
    // document is not an object.
    static Skill* Build(engine::GameObject& root, const nlohmann::json& data, std::string_view where,
                        std::vector<std::string>* errors = nullptr);
};

}  // namespace Skill
