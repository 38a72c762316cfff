#include "skills/ActionWorld.h"

#include <algorithm>
#include <array>
#include <span>

#include "battle/BaseObject.h"
#include "data/ConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "skills/BuffControl.h"
#include "skills/EffectHelp.h"
#include "skills/Skill.h"

namespace Skill {

namespace {

constexpr int Bit(ObjectGroup g) { return 1 << static_cast<int>(g); }

bool Has(int targets, SelectTargets flag) { return (targets & static_cast<int>(flag)) != 0; }

// The selected object while it can be attacked, else null.
const BaseObject* LiveTarget(const Skill& skill) {
    const BaseObject* t = skill.SelectObject.Get();
    return t && t->CanBeAttacked() ? t : nullptr;
}

engine::Vector3 AimAt(const BaseObject& t) {
    if (engine::Transform* node = t.AttackedNode()) return node->position();
    return t.AttackedPos();
}

}  // namespace

ActionWorld::Hooks& ActionWorld::hooks() {
    static Hooks h;
    return h;
}

void ActionWorld::ResetHooks() { hooks() = Hooks{}; }

int ActionWorld::GetMask(int targets, ObjectGroup group) {
    const int layer = static_cast<int>(group);
    int mask = 0;
    if (Has(targets, SelectTargets::Self)) mask |= 1 << layer;
    switch (group) {
        case ObjectGroup::Monster:
        case ObjectGroup::MonsterSummmon:
            if (Has(targets, SelectTargets::Friendly)) mask |= Bit(ObjectGroup::Monster);
            if (Has(targets, SelectTargets::FriendlySummon)) mask |= Bit(ObjectGroup::MonsterSummmon);
            if (Has(targets, SelectTargets::Hostile)) mask |= Bit(ObjectGroup::Battlefiled) | Bit(ObjectGroup::Hero);
            if (Has(targets, SelectTargets::HostileSummon)) mask |= Bit(ObjectGroup::HeroSummmon);
            return mask;
        case ObjectGroup::Battlefiled:
        case ObjectGroup::Hero:
        case ObjectGroup::HeroSummmon:
            if (Has(targets, SelectTargets::Friendly)) mask |= Bit(ObjectGroup::Battlefiled) | Bit(ObjectGroup::Hero);
            if (Has(targets, SelectTargets::FriendlySummon)) mask |= Bit(ObjectGroup::HeroSummmon);
            if (Has(targets, SelectTargets::Hostile)) mask |= Bit(ObjectGroup::Monster);
            if (Has(targets, SelectTargets::HostileSummon)) mask |= Bit(ObjectGroup::MonsterSummmon);
            return mask;
    }
    return 0;
}

void ActionWorld::BoxSelect(Selection& selects, engine::Vector3 center, engine::Vector3 halfExtents, int mask,
                            int count, const BaseObject* priority, const ExcludeSet* exclude) {
    selects.clear();
    static std::array<engine::Collider*, 99> buffer;
    int n = engine::Physics::OverlapBox(center, halfExtents, std::span<engine::Collider*>(buffer), mask);
    if (n <= 0) return;
    if (engine::Collider* first = priority ? static_cast<engine::Collider*>(priority->Collider()) : nullptr) {
        auto end = buffer.begin() + n;
        auto it = std::find(buffer.begin(), end, first);
        if (it != end) std::iter_swap(buffer.begin(), it);
    }
    for (int i = 0; i < n && static_cast<int>(selects.size()) < count; ++i) {
        BaseObject* obj = buffer[static_cast<std::size_t>(i)]->GetComponentInParent<BaseObject>(true);
        if (!obj || !obj->CanBeAttacked()) continue;
        if (exclude && exclude->contains(obj->id())) continue;
        selects.emplace_back(obj);
    }
}

engine::Vector3 ActionWorld::Judge(const Skill& skill) {
    const BaseObject* t = LiveTarget(skill);
    return t ? AimAt(*t) : skill.SelectPos;
}

engine::Vector3 ActionWorld::JudgeSpeed(const Skill& skill, float& speed) {
    speed = skill.Cfg ? skill.Cfg->speed() : skill.Speed;
    return Judge(skill);
}

engine::Vector3 ActionWorld::JudgeAfter(const Skill& skill, float /*time*/) { return Judge(skill); }

void ActionWorld::SummonCreature(BaseObject* owner, int id, float life, engine::Vector3 position) {
    if (hooks().summon) hooks().summon(owner, id, life, position);
}

ActionWorld::CreatureView ActionWorld::Describe(const BaseObject* obj) {
    if (!obj || !hooks().describe) return {};
    return hooks().describe(*obj);
}

bool ActionWorld::IsCastle(const BaseObject* obj) { return obj && hooks().isCastle && hooks().isCastle(*obj); }

BaseObject* ActionWorld::Castle() { return hooks().castle ? hooks().castle() : nullptr; }

void ActionWorld::PlaySound(std::string_view clip) {
    if (hooks().sound) hooks().sound(clip);
}

bool ActionWorld::AddBuff(BaseObject& target, int buffId, BaseObject* attacker, engine::Vector3 at) {
    if (hooks().addBuff) return hooks().addBuff(target, buffId, attacker, at);
    BuffControl* buffs = target.buffControl();
    return buffs && buffs->AddBuff(buffId, &target, attacker, at);
}

void ActionWorld::PlayEffect(std::string_view path, engine::Vector3 pos, engine::Vector3 right, float life,
                             engine::Transform* parent, float size) {
    if (hooks().effect) {
        hooks().effect(path, pos, right, life, parent, size);
        return;
    }
    EffectHelp::PlayEffect(path, pos, right, life, parent, size);
}

}  // namespace Skill
