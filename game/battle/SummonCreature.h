#pragma once
// A creature summoned by a skill: fights for its owner's side (owner's group and layer), lives
// Life seconds or until its owner's hit points are gone.
//
// CreatureManager::SummonCreature begins it at once with its owner's fight range and updates
// it every frame, so a summon acts, expires and is swept without its scene's wave driver
// knowing of it.
#include <array>
#include <string>
#include <vector>

#include "battle/Creature.h"

namespace DezureduzE {
class MonsterCfg;
}

class SummonCreature : public Creature {
public:
    // What a summon takes from its monster record.
    struct Stats {
        float size = 1.0f;
        float baseSpeed = 0.0f;
        int baseAtk = 0;
        int baseHP = 0;
        std::vector<int> skillIDs;
    };
    static Stats FromConfig(const DezureduzE::MonsterCfg& cfg);

    SummonCreature() = default;
    SummonCreature(const SummonCreature&) = default;

    engine::Ref<Creature> Owner;
    float Life = 0.0f;
    engine::Ref<BaseObject> attackTarget;
    ObjectGroup objectGroup = ObjectGroup::Monster;
    float passLife = 0.0f;

    // The state list; entry 0 is rewritten with the idle state before every Reload.
    static std::vector<std::string>& monsterState();

    ObjectGroup Group() const override { return objectGroup; }
    bool CanBeAttacked() const override;
    void OnInjured(int atk, int flag) override;
    void Begin() override;
    void OnUpdate() override;
    std::string_view GetIdleState() const override;
    std::string_view GetAttackState() const override { return "MonsterAttackState"; }
    void Dead() override;
    virtual void Init(GameScene* scene, Creature* owner, const Stats& stats, float life);
    using Creature::Init;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};
