#pragma once
// What the skill actions ask of the battle world, gathered in one place: target masks and box
// selection, aim prediction, summons, the creature and castle views, buffs, effects and
// one-shot sounds. The actions call nothing of the battle world but this.
//
// The active castle comes from a hook until the main scene is in (default: none); tests replace
// the summon, buff, effect and sound hooks to watch what the actions ask for.
#include <functional>
#include <string_view>
#include <vector>

#include "battle/ObjectGroup.h"
#include "engine/base/Vector3.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class BaseObject;
namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace Skill {

class Skill;

// Whom a skill selects, relative to its owner's side (flags).
enum class SelectTargets : int {
    Friendly = 1,
    FriendlySummon = 2,
    Self = 4,
    Neutral = 8,
    Hostile = 16,
    HostileSummon = 32,
};

using Selection = std::vector<engine::Ref<BaseObject>>;

// Objects already hit, by id: a recycled object's memory never answers for the old one. A flat
// list (a selection holds a few objects) that keeps its room when cleared, so a warm pass
// allocates nothing.
class ExcludeSet {
public:
    bool contains(engine::ObjectId id) const {
        for (const engine::ObjectId& x : ids_)
            if (x == id) return true;
        return false;
    }
    void insert(engine::ObjectId id) {
        if (!contains(id)) ids_.push_back(id);
    }
    void clear() { ids_.clear(); }
    std::size_t size() const { return ids_.size(); }
    bool empty() const { return ids_.empty(); }

private:
    std::vector<engine::ObjectId> ids_;
};

class ActionWorld {
public:
    // The creature side of an object: scale, shoot point, alive.
    struct CreatureView {
        bool creature = false;
        float scale = 1.0f;
        engine::Transform* shoot = nullptr;
        bool dead = false;
    };
    // Empty hooks take the defaults: creatures by their class, the castle by its group, summons
    // through CreatureManager.
    struct Hooks {
        std::function<CreatureView(const BaseObject&)> describe;
        std::function<bool(const BaseObject&)> isCastle;
        std::function<BaseObject*()> castle;
        std::function<void(BaseObject* owner, int id, float life, engine::Vector3 position)> summon;
        std::function<void(std::string_view clip)> sound;
        // Seen by tests; the defaults go to the target's BuffControl and to EffectHelp.
        std::function<bool(BaseObject& target, int buffId, BaseObject* attacker, engine::Vector3 at)> addBuff;
        std::function<void(std::string_view path, engine::Vector3 pos, engine::Vector3 right, float life,
                           engine::Transform* parent, float size)>
            effect;
    };
    // Replaced by the battle world (and by tests); Reset restores the defaults.
    static Hooks& hooks();
    static void ResetHooks();

    static int GetMask(int targets, ObjectGroup group);
    static int GetMask(SelectTargets targets, ObjectGroup group) { return GetMask(static_cast<int>(targets), group); }
    // Clears selects, then the attackable objects owning the colliders the box overlaps on
    // mask (at most 99 examined; priority's collider first when it is among them), up to count,
    // skipping those in exclude.
    static void BoxSelect(Selection& selects, engine::Vector3 center, engine::Vector3 halfExtents, int mask, int count,
                          const BaseObject* priority, const ExcludeSet* exclude = nullptr);

    // Aim points: the target while it can be attacked, else the skill's SelectPos.
    static engine::Vector3 Judge(const Skill& skill);
    // speed starts as the row's speed and stays so.
    static engine::Vector3 JudgeSpeed(const Skill& skill, float& speed);
    static engine::Vector3 JudgeAfter(const Skill& skill, float time);

    static void SummonCreature(BaseObject* owner, int id, float life, engine::Vector3 position);

    static CreatureView Describe(const BaseObject* obj);
    static bool IsCreature(const BaseObject* obj) { return obj && Describe(obj).creature; }
    static bool IsCastle(const BaseObject* obj);
    // The castle of the active main scene, or null.
    static BaseObject* Castle();
    static void PlaySound(std::string_view clip);
    static bool AddBuff(BaseObject& target, int buffId, BaseObject* attacker, engine::Vector3 at);
    static void PlayEffect(std::string_view path, engine::Vector3 pos, engine::Vector3 right, float life,
                           engine::Transform* parent, float size);
};

}  // namespace Skill
