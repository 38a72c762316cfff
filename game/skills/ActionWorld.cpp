/*
 * Serves the skill actions' requests to the battle world. Calls that have a hook use it when it is
 * set and otherwise fall back to the battle, sound and effect classes, or to null for the castle;
 * masks, selection and aim prediction have no hook. The hooks are one shared set, so a replacement
 * holds for the whole program until ResetHooks. For selection, GetMask turns the owner's group and
 * target flags into group bits, which BoxSelect takes as its filter.
 */
#include "skills/ActionWorld.h"

#include "battle/BaseObject.h"
#include "battle/Creature.h"
#include "battle/CreatureManager.h"
#include "battle/PreJudge.h"
#include "battle/SelectHelp.h"
#include "engine/physics/BoxCollider.h"
#include "framework/log/Log.h"
#include "skills/BuffControl.h"
#include "skills/EffectHelp.h"
#include "skills/Skill.h"
#include "skills/SoundManager.h"

namespace Skill {

ActionWorld::Hooks& ActionWorld::hooks() {
    static Hooks h;
    return h;
}

void ActionWorld::ResetHooks() { hooks() = Hooks{}; }

namespace {

constexpr int Bit(ObjectGroup g) { return 1 << static_cast<int>(g); }

bool Has(int targets, SelectTargets flag) { return (targets & static_cast<int>(flag)) != 0; }

}  // namespace

// Sides are relative to group: for a Hero, Friendly gives the Battlefiled and Hero bits and
// Hostile the Monster bit; for a Monster the two swap. Neutral adds no bit, and a group on neither
// side gets 0 even with Self.
int ActionWorld::GetMask(int targets, ObjectGroup group) {
    bool monsterSide = group == ObjectGroup::Monster || group == ObjectGroup::MonsterSummmon;
    bool heroSide = group == ObjectGroup::Battlefiled || group == ObjectGroup::Hero || group == ObjectGroup::HeroSummmon;
    if (!monsterSide && !heroSide) return 0;
    const int heroes = Bit(ObjectGroup::Battlefiled) | Bit(ObjectGroup::Hero);
    const int monsters = Bit(ObjectGroup::Monster);
    int mask = 0;
    if (Has(targets, SelectTargets::Self)) mask |= 1 << static_cast<int>(group);
    if (Has(targets, SelectTargets::Friendly)) mask |= monsterSide ? monsters : heroes;
    if (Has(targets, SelectTargets::FriendlySummon))
        mask |= Bit(monsterSide ? ObjectGroup::MonsterSummmon : ObjectGroup::HeroSummmon);
    if (Has(targets, SelectTargets::Hostile)) mask |= monsterSide ? heroes : monsters;
    if (Has(targets, SelectTargets::HostileSummon))
        mask |= Bit(monsterSide ? ObjectGroup::HeroSummmon : ObjectGroup::MonsterSummmon);
    return mask;
}

void ActionWorld::BoxSelect(Selection& selects, engine::Vector3 center, engine::Vector3 halfExtents, int mask,
                            int count, const BaseObject* priority, const ExcludeSet* exclude) {
    selects.clear();
    // Everything in the box, then the exclusions by id: a set of raw pointers kept over a run
    // could take a new object in a recycled slot for an old one.
    static std::vector<BaseObject*> found;
    const engine::Collider* first = priority ? static_cast<const engine::Collider*>(priority->Collider()) : nullptr;
    // Asks for the whole result capacity instead of count, because exclusions come afterwards:
    // with count 1 and the first hit excluded, the second must still be in the list to take its
    // place.
    SelectHelp::BoxSelect(found, center, halfExtents, mask, static_cast<int>(SelectHelp::selectResultArray.size()), first);
    for (std::size_t i = 0; i < found.size() && static_cast<int>(selects.size()) < count; ++i) {
        BaseObject* obj = found[i];
        if (exclude && exclude->contains(obj->id())) continue;
        selects.emplace_back(obj);
    }
    // The static list outlives the call, so it is emptied to hold no raw pointers between calls;
    // its capacity stays for the next one.
    found.clear();
}

engine::Vector3 ActionWorld::Judge(const Skill& skill) { return PreJudge::Judge(skill); }

namespace {
// The speed comes back through a pointer or a reference, whichever the aim prediction offers.
template <class J>
engine::Vector3 JudgeWithSpeed(const Skill& skill, float& speed) {
    if constexpr (requires(const Skill& s, float* p) { J::Judge(s, p); }) {
        return J::Judge(skill, &speed);
    } else {
        // The pointer's type picks the reference overload by name; a direct call with a float
        // variable would be ambiguous beside an overload taking float by value.
        engine::Vector3 (*judge)(const Skill&, float&) = &J::Judge;
        return judge(skill, speed);
    }
}
}  // namespace

engine::Vector3 ActionWorld::JudgeSpeed(const Skill& skill, float& speed) { return JudgeWithSpeed<PreJudge>(skill, speed); }

engine::Vector3 ActionWorld::JudgeAfter(const Skill& skill, float time) {
    // The cast yields a temporary, which cannot bind to a non-const float reference, so time is
    // never taken for a speed to be written.
    return PreJudge::Judge(skill, static_cast<float>(time));
}

void ActionWorld::SummonCreature(BaseObject* owner, int id, float life, engine::Vector3 position) {
    if (hooks().summon) {
        hooks().summon(owner, id, life, position);
        return;
    }
    // Only the default path needs a Creature; a hook gets the owner unchecked. A null owner also
    // fails the cast and ends in the error below.
    auto* creature = dynamic_cast<Creature*>(owner);
    if (!creature) {
        Log::Error("召唤物的主人不是角色 " + std::to_string(id));
        return;
    }
    CreatureManager::Instance().SummonCreature(creature, id, life, position);
}

ActionWorld::CreatureView ActionWorld::Describe(const BaseObject* obj) {
    if (!obj) return {};
    if (hooks().describe) return hooks().describe(*obj);
    auto* c = dynamic_cast<const Creature*>(obj);
    // The empty view has scale 1 and dead false, so callers must check creature before reading
    // dead as "alive".
    if (!c) return {};
    return {true, c->Scale(), c->Shoot(), c->IsDead()};
}

bool ActionWorld::IsCastle(const BaseObject* obj) {
    if (!obj) return false;
    if (hooks().isCastle) return hooks().isCastle(*obj);
    // The castle is the only object of its group.
    return obj->Group() == ObjectGroup::Battlefiled;
}

BaseObject* ActionWorld::Castle() { return hooks().castle ? hooks().castle() : nullptr; }

void ActionWorld::PlaySound(std::string_view clip) {
    if (hooks().sound) {
        hooks().sound(clip);
        return;
    }
    SoundManager::Instance().PlayEffectOneShot(clip);
}

bool ActionWorld::AddBuff(BaseObject& target, int buffId, BaseObject* attacker, engine::Vector3 at) {
    if (hooks().addBuff) return hooks().addBuff(target, buffId, attacker, at);
    BuffControl* buffs = target.buffControl();
    // An object without a BuffControl refuses the buff with false.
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
