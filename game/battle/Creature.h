#pragma once
// Base of every fighter that walks the battle lane (heroes, dungeon heroes, monsters, bosses,
// summons): life state, fight range along the lane, skeleton and named child points of the
// model, castable skills, scale and footprint, and the shared steps of beginning, updating,
// dying and being destroyed, with the hit flash and the floating damage number.
//
// Life: Init -> (creator sets FightRange and calls Begin) -> Alive, updated once per frame by
// its driver -> Dead (the dead state plays "die") -> Destroy. Nothing is removed at Destroy:
// every list holding the creature drops it on its next sweep; CreatureManager disposes and
// recycles it at the end of the frame.
#include <string_view>
#include <vector>

#include "battle/BaseObject.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "engine/core/Ref.h"

namespace engine {
class Drawable;
class SkeletonAnimation;
}  // namespace engine
namespace Skill {
class MainSkill;
}
class HitEffect;

class Creature : public BaseObject {
public:
    enum class State : int { Init = 0, Alive = 1, Dead = 2, Finish = 3, Destroy = 4 };
    // Which count of CreatureManager a kind adds to (summons count nowhere).
    enum class CountKind : int { None = 0, Monster = 1, Boss = 2, Hero = 3 };

    static constexpr std::string_view kFlyWord1 = "Effect/UiEffect/P_FlyWord_01";
    static constexpr std::string_view kFlyWord2 = "Effect/UiEffect/P_FlyWord_02";

    // Set when destroyed; owners drop it on their next sweep.
    bool IsDestroy = false;
    // x = lower, y = upper bound of the lane band in which it fights and can be attacked.
    engine::Vector2 FightRange;
    State state = State::Init;
    // Set in the template only: while true the state machine is not updated.
    bool stop = false;
    engine::Ref<HitEffect> hitEffect;
    engine::Ref<engine::Transform> hud;    // "root/hud"
    engine::Ref<engine::Transform> hit;    // "hit"
    engine::Ref<engine::Transform> shoot;  // "root/shoot"
    engine::Ref<engine::SkeletonAnimation> ani;
    std::vector<engine::Ref<Skill::MainSkill>> skills;
    float scale = 1.0f;
    engine::Vector2 size;  // hit box footprint (x, z) at scale 1
    engine::Ref<engine::Drawable> renderer;

    bool IsDead() const { return HP() <= 0; }
    float Scale() const { return scale; }
    void SetScale(float value);
    engine::Vector2 Size() const { return size * scale; }
    engine::Transform* HUD() const { return hud.Get(); }
    engine::Transform* Shoot() const { return shoot.Get(); }
    // The first skill; null (logged) when none is loaded.
    Skill::MainSkill* generalSkill() const;

    engine::SkeletonAnimation* Animation() const override;
    // The "hit" point; the own position when the model has none.
    engine::Vector3 AttackedPos() const override;
    // Null when the model has no "hit" point.
    engine::Transform* AttackedNode() const override;
    engine::Transform* Root() const override { return &transform(); }
    bool CanBeAttacked() const override { return false; }
    void OnInjured(int atk, int flag) override { (void)atk, (void)flag; }

    virtual void Begin() { state = State::Alive; }
    virtual void OnUpdate();
    virtual std::string_view GetIdleState() const = 0;
    virtual std::string_view GetAttackState() const = 0;
    virtual void Dead();
    virtual CountKind countKind() const { return CountKind::None; }

    // Every kind's initialisation calls it, with the creature's size as scale.
    void Init(GameScene* scene, float scale);
    using BaseObject::Init;
    void LoadSkills(const std::vector<int>& ids);
    void UnloadSkills();
    Skill::MainSkill* GetSkill(int index) const;
    const std::vector<engine::Ref<Skill::MainSkill>>& GetSkillEnumerator() const { return skills; }
    // FightRange.x < x < FightRange.y.
    bool IsInFightRange() const;
    // Faces +x when target.x >= own x, else -x.
    void Towards(engine::Vector3 target);
    void Forward(engine::Vector3 direction);
    void Hide(bool active);
    void Destroy();
    void PlayHitEffect();
    void PlayAtkInfoEffect(int amount, int flag);

    // The hit handling every fighting kind shares once its own gate let a hit through: a hit
    // at or past the remaining hit points kills (the shown amount is what was left); a heal
    // adds in 64 bits and stops at MaxHP. atk becomes the amount to show; false (nothing done)
    // once the creature is dying or gone.
    bool ApplyHit(int& atk);
    // The defence step of monsters, bosses and summons: max(1, atk - Defend) for damage; heals
    // and 0 pass unchanged.
    int ReduceByDefend(int atk) const;
    // The whole hit rule of monsters, bosses and summons: damage reduced by defence and folded
    // through the buffs; a swipe (-2) lands even while not attackable, any other hit does not.
    void InjureAsMonster(int atk, int flag);

protected:
    Creature() = default;
    Creature(const Creature&) = default;
    void OnCloned(const engine::CloneMap& map) override;
    // The hit box's scene object to layer.
    void SetColliderLayer(int layer);

private:
    // The last facing set and the local rotation it gave: walking states face every step, and
    // an unchanged facing need not be solved again.
    engine::Vector3 facing_;
    engine::Quaternion facingRotation_;
    bool facingKnown_ = false;
};
