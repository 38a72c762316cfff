#pragma once
// A dungeon hero: one of the heroes the player brought into a dungeon. Its numbers are computed
// once by the creator; its hit points live in the creature only (nothing is saved, a fall sends
// nothing). It marches towards the scene's hero end point, engages monsters it meets with its
// general skill (announcing every general attack with HeroAttack) and plays its manual skill
// only when the player asks through ManualPlay.
//
// Heroes of configuration type 2 reach 2.5 shorter with every skill.
#include <string>
#include <string_view>
#include <vector>

#include "battle/Creature.h"
#include "battle/CreatureState.h"
#include "battle/HeroStates.h"

namespace Skill {
class MainSkill;
}

class CopyHero : public Creature {
public:
    static constexpr int kKnight = 15;
    static constexpr int kVampire = 16;
    static constexpr float kShortReach = 2.5f;

    CopyHero() = default;
    CopyHero(const CopyHero&) = default;

    int id = 0;
    int ID() const { return id; }
    Skill::MainSkill* ManualSkill() const { return GetSkill(1); }

    ObjectGroup Group() const override { return ObjectGroup::Hero; }
    bool CanBeAttacked() const override;
    void OnInjured(int atk, int flag) override;
    void Begin() override;
    std::string_view GetIdleState() const override { return "HeroCopyIdleState"; }
    std::string_view GetAttackState() const override;
    void Dead() override;
    CountKind countKind() const override { return CountKind::Hero; }

    void Init(GameScene* scene, float size, int heroId, int maxHP, int atk, float speed, const std::vector<int>& skillIDs);
    using Creature::Init;
    void InitState();
    // The manual state of this hero's kind.
    std::string_view ManualState() const;
    // True when the hero is alive, its manual state can play and has been asked for.
    bool ManualPlay();
    void Heal(float ratio);
};

// Spawns hero id's model at its star in the scene, adds a CopyHero and initialises it with the
// hero's numbers (size + sizeOffset); registered, not begun, no fight range. Null (logged) for a
// hero that has no record or that the player does not own.
CopyHero* CreateCopyHero(GameScene* scene, int heroId, float sizeOffset, engine::Vector3 pos);

class HeroCopyIdleState : public CreatureIdleState {
public:
    static constexpr std::string_view kName = "HeroCopyIdleState";
    static constexpr float interval = 0.2f;
    static constexpr float searchRange = 5.0f;
    float attackLengthRange = 0.0f;
    float attackWidthRange = 0.0f;
    float z = 0.0f;
    float curTime = 0.0f;
    engine::Ref<Skill::MainSkill> curSkill;

    std::string_view stateType() const override { return kName; }
    void Init(StateMachine* machine) override;
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

class HeroCopyAttackState : public HeroSkillState {
public:
    static constexpr std::string_view kName = "HeroCopyAttackState";

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

class HeroCopyManualAttackState : public HeroSkillState {
public:
    static constexpr std::string_view kName = "HeroCopyManualAttackState";
    engine::Vector3 targetPos;

    std::string_view stateType() const override { return kName; }
    bool IsValidNextStateWhenNext(State* next) override;
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
    virtual bool CanPlay();

protected:
    // The knight's and the vampire's test: target := the nearest monster in the box (range, range),
    // which must be attackable.
    bool AimAtNearest(float range);
};

// The knight follows its target at double pace and picks a random other monster after each hit.
class KnightCopyAttackState : public HeroCopyAttackState {
public:
    static constexpr std::string_view kName = "KnightCopyAttackState";
    static constexpr float searchRange = 5.0f;
    static std::array<engine::Collider*, 100> results;

    std::string_view stateType() const override { return kName; }
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
};

// The knight's manual skill: run at the nearest monster, then roam the visible fight area.
class KnightCopyManualAttackState : public HeroCopyManualAttackState {
public:
    static constexpr std::string_view kName = "KnightCopyManualAttackState";
    static constexpr float searchRange = 5.0f;
    bool random = false;
    engine::Rect m_limitRect;
    engine::Vector3 randPos;

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    bool CanPlay() override;

private:
    engine::Vector3 RandomPos() const;
};

// The vampire's manual skill: cannot be hit while it runs, and hops around its target after a
// delay.
class VampireCopyManualAttackState : public VampireHopState<HeroCopyManualAttackState> {
public:
    static constexpr std::string_view kName = "VampireCopyManualAttackState";

    std::string_view stateType() const override { return kName; }
    void DidEnter(State* previous) override;
    void Update(float dt) override;
    void WillExit(State* next, bool disposed) override;
    bool CanPlay() override;
};

// Registers the dungeon hero states by class name; idempotent.
void RegisterCopyHeroStates();
