#pragma once
// Registers every hit, creation, flight, check and utility action by its class name, with its
// designer fields settable by name from skill templates. Idempotent.
namespace Skill {

class SkillActions {
public:
    static void Register();
};

}  // namespace Skill
