#include "battle/SelectHelp.h"

#include <utility>

#include "battle/BaseObject.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

std::array<engine::Collider*, 99> SelectHelp::selectResultArray{};

namespace {

constexpr int Bit(int layer) { return 1 << layer; }

}  // namespace

int SelectHelp::GetMask(Skill::SelectTargets t, ObjectGroup group) {
    using Skill::HasFlag;
    using ST = Skill::SelectTargets;
    const int g = static_cast<int>(group);
    bool monsterSide = group == ObjectGroup::Monster || group == ObjectGroup::MonsterSummmon;
    bool heroSide = group == ObjectGroup::Battlefiled || group == ObjectGroup::Hero || group == ObjectGroup::HeroSummmon;
    if (!monsterSide && !heroSide) return 0;
    const int hero = Bit(9) | Bit(10), monster = Bit(11), heroSummon = Bit(16), monsterSummon = Bit(15);
    int mask = 0;
    if (HasFlag(t, ST::Friendly)) mask |= monsterSide ? monster : hero;
    if (HasFlag(t, ST::FriendlySummon)) mask |= monsterSide ? monsterSummon : heroSummon;
    if (HasFlag(t, ST::Self)) mask |= Bit(g);
    if (HasFlag(t, ST::Hostile)) mask |= monsterSide ? hero : monster;
    if (HasFlag(t, ST::HostileSummon)) mask |= monsterSide ? heroSummon : monsterSummon;
    return mask;
}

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
