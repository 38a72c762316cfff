/*
 * Turns a physics box query into a list of attackable objects. Both BoxSelect overloads let
 * Collect fill the shared selectResultArray, then walk its first n slots and resolve each collider
 * to a BaseObject above it. The next selection overwrites that buffer, so its contents must be
 * used before another call.
 */
#include "battle/SelectHelp.h"

#include <utility>

#include "battle/BaseObject.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

std::array<engine::Collider*, 99> SelectHelp::selectResultArray{};

// Returns how many leading slots of the buffer are valid. A priority collider found at slot k
// trades places with slot 0, so [A, B, P] becomes [P, B, A]; if it is not among the results, the
// order stays as it was.
int SelectHelp::Collect(engine::Vector3 pos, engine::Vector3 halfExtents, int mask, const engine::Collider* priority) {
    if (mask == 0) return 0;
    int n = engine::Physics::OverlapBox(pos, halfExtents, selectResultArray, mask);
    if (priority) {
        for (int k = 0; k < n; ++k) {
            if (selectResultArray[static_cast<std::size_t>(k)] != priority) continue;
            std::swap(selectResultArray[static_cast<std::size_t>(k)], selectResultArray[0]);
            break;
        }
    }
    return n;
}

void SelectHelp::BoxSelect(std::vector<BaseObject*>& selects, engine::Vector3 pos, engine::Vector3 halfExtents,
                           int mask, int count, const engine::Collider* priority) {
    selects.clear();
    if (count <= 0) return;
    int n = Collect(pos, halfExtents, mask, priority);
    // The limit counts accepted objects, not colliders: a rejected one uses up no place.
    for (int j = 0; j < n && static_cast<int>(selects.size()) < count; ++j) {
        BaseObject* o = selectResultArray[static_cast<std::size_t>(j)]->GetComponentInParent<BaseObject>(true);
        if (o && o->CanBeAttacked()) selects.push_back(o);
    }
}

void SelectHelp::BoxSelect(std::vector<BaseObject*>& selects, const std::unordered_set<BaseObject*>& exclude,
                           engine::Vector3 pos, engine::Vector3 halfExtents, int mask, int count,
                           const engine::Collider* priority) {
    selects.clear();
    if (count <= 0) return;
    int n = Collect(pos, halfExtents, mask, priority);
    for (int j = 0; j < n && static_cast<int>(selects.size()) < count; ++j) {
        BaseObject* o = selectResultArray[static_cast<std::size_t>(j)]->GetComponentInParent<BaseObject>(true);
        if (o && o->CanBeAttacked() && !exclude.contains(o)) selects.push_back(o);
    }
}
