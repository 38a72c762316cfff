#pragma once
// Target selection of the skill actions: a skill's target flags and its owner's side as a
// physics layer mask, and the attackable objects inside a box on that mask, a preferred object
// first. Main thread only.
#include <array>
#include <unordered_set>
#include <vector>

#include "battle/ObjectGroup.h"
#include "skills/ActionWorld.h"
#include "engine/base/Vector3.h"

namespace engine {
class Collider;
}
class BaseObject;

class SelectHelp {
public:
    // Output buffer of every box selection.
    static std::array<engine::Collider*, 99> selectResultArray;

    // targetGroup is a set of SelectTargets flags; 0 for an owner on neither side. The skill
    // actions' own mask (ActionWorld) is this one.
    static int GetMask(int targetGroup, ObjectGroup group) { return Skill::ActionWorld::GetMask(targetGroup, group); }
    static int GetMask(Skill::SelectTargets targetGroup, ObjectGroup group) {
        return GetMask(static_cast<int>(targetGroup), group);
    }

    // Empties selects, then appends up to count attackable objects found in the box, in physics
    // order with priority (when found) first.
    static void BoxSelect(std::vector<BaseObject*>& selects, engine::Vector3 pos, engine::Vector3 halfExtents, int mask,
                          int count, const engine::Collider* priority);
    // The same, skipping the objects in exclude.
    static void BoxSelect(std::vector<BaseObject*>& selects, const std::unordered_set<BaseObject*>& exclude,
                          engine::Vector3 pos, engine::Vector3 halfExtents, int mask, int count,
                          const engine::Collider* priority);

private:
    static int Collect(engine::Vector3 pos, engine::Vector3 halfExtents, int mask, const engine::Collider* priority);
};
