/*
 * Carries a summon from its record to its death. FromConfig copies the record's numbers, Init
 * applies them and takes the owner's side, Begin arms the skills and zeroes the clock, and
 * OnUpdate counts towards the end. Init has to come before Begin, which reads the attack value and
 * skills set there.
 */
#include "battle/SummonCreature.h"

#include "battle/StateMachine.h"
#include "data/ConfigRecords.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "framework/scene/GameScene.h"
#include "skills/MainSkill.h"

SummonCreature::Stats SummonCreature::FromConfig(const DezureduzE::MonsterCfg& cfg) {
    Stats s;
    s.size = cfg.size();
    s.baseSpeed = cfg.baseSpeed();
    s.baseAtk = cfg.baseAtk();
    s.baseHP = cfg.baseHP();
    s.skillIDs.assign(cfg.skillIDs().begin(), cfg.skillIDs().end());
    return s;
}

std::vector<std::string>& SummonCreature::monsterState() {
    static std::vector<std::string> states{"MonsterIdleState",      "MonsterAttackState",  "CreatureDeadState",
                                           "CreatureBeatBackState", "CreatureFrozenState", "CreatureFearState"};
    return states;
}

bool SummonCreature::CanBeAttacked() const {
    return state == State::Alive && isActiveAndEnabled() && IsInFightRange();
}

std::string_view SummonCreature::GetIdleState() const {
    GameScene* scene = gameScene();
    return scene && scene->isMainScene() ? std::string_view("MonsterIdleState") : std::string_view("MonsterCopyIdleState");
}

void SummonCreature::Init(GameScene* scene, Creature* owner, const Stats& stats, float life) {
    Creature::Init(scene, stats.size);
    Owner = owner;
    Life = life;
    SetSpeed(stats.baseSpeed);
    SetAtk(stats.baseAtk);
    SetHP(stats.baseHP);
    SetMaxHP(stats.baseHP);
    // Without an owner the group falls back to Monster, but OnUpdate then ends the summon on its
    // first living update.
    objectGroup = owner ? owner->Group() : ObjectGroup::Monster;
    Forward({-1.0f, 0.0f, 0.0f});
    // The layer number is the group number, so a mask built as 1 << group finds the summon.
    SetColliderLayer(static_cast<int>(objectGroup));
    LoadSkills(stats.skillIDs);
    auto& names = monsterState();
    names[0].assign(GetIdleState());
    if (StateMachine* sm = stateMachine()) sm->Reload(names, GetIdleState());
}

void SummonCreature::Begin() {
    Creature::Begin();
    // A skill gets the summon's attack plus its own: attack 10 and a record value of 5 give 15. A
    // skill without a record adds 0.
    for (auto& ref : skills)
        if (Skill::MainSkill* s = ref.Get()) s->SetAtk(Atk() + (s->Cfg ? s->Cfg->atk() : 0));
    if (StateMachine* sm = stateMachine()) sm->Begin();
    passLife = 0.0f;
}

void SummonCreature::OnUpdate() {
    Creature::OnUpdate();
    // Read after the base update, which may itself have changed the state.
    if (state != State::Alive) return;
    // With Life 3 the summon dies on the first update that brings the total to 3 s or more; with
    // Life 0, on its first living update.
    passLife += engine::Time::deltaTime();
    Creature* owner = Owner.Get();
    // An owner that is gone (recycled) counts as dead.
    if (passLife >= Life || !owner || owner->IsDestroy || owner->IsDead()) Dead();
}

void SummonCreature::Dead() {
    Creature::Dead();
    if (StateMachine* sm = stateMachine()) sm->TryEnter("CreatureDeadState");
}

void SummonCreature::OnInjured(int atk, int flag) {
    Creature::OnInjured(atk, flag);
    InjureAsMonster(atk, flag);
}

void SummonCreature::OnCloned(const engine::CloneMap& map) {
    Creature::OnCloned(map);
    Owner = map.Map(Owner);
    attackTarget = map.Map(attackTarget);
}
