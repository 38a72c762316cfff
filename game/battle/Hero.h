#pragma once
// A castle hero: one of up to six fighters on the castle's slots. Its kind on the field is the
// slot's kind: a warrior walks in front of the castle and guards a box around its place, an
// archer stands on the wall, shoots from there and cannot be hit. Numbers come from the roster
// record (level, star), the hero formulas and the game-wide modifiers; its hit points live in
// the record, and a fall frees the slot and starts the revive timer.
//
// Skills: index 0 is the general skill, index 1 the manual one. Heroes play the last ready
// skill, so a ready manual skill wins.
#include <functional>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "battle/CastleHero.h"

class HeroData;
namespace Skill {
class MainSkill;
}

class Hero : public CastleHero {
public:
    static constexpr int kKnight = 15;
    static constexpr int kVampire = 16;

    Hero() = default;
    // What a fallen castle hero brings beyond the battle, by its hero type; set by a layer above.
    static inline std::function<void(int heroType)> onFallen;
    Hero(const Hero&) = default;

    int id = 0;
    int type = 0;
    HeroType isFixedType = HeroType::Warrior;
    std::shared_ptr<HeroData> heroData;

    int ID() const { return id; }
    HeroType heroType() const { return isFixedType; }
    // The skill at index 1, or null.
    Skill::MainSkill* ManualSkill() const;

    // ---- CastleHero
    int HeroId() const override { return id; }
    HeroType isFixed() const override { return isFixedType; }
    void UpdateAttribute() override;
    void OnStarUpgrade() override;
    void UpdatePos(engine::Vector3 pos) override;

    // ---- BaseObject / Creature
    int HP() const override;
    // Also written into the record; 0 or less records the death through the roster.
    void SetHP(int value) override;
    ObjectGroup Group() const override { return ObjectGroup::Hero; }
    bool CanBeAttacked() const override;
    void OnInjured(int atk, int flag) override;
    void Begin() override;
    std::string_view GetIdleState() const override;
    std::string_view GetAttackState() const override;
    void Dead() override;

    void Init(GameScene* scene, float size, int heroId, int heroType, HeroType fixed);
    using Creature::Init;
    void InitState();
    // Once a second with the heroes' heal modifier; only while alive.
    void Heal(float ratio) override;

    // The factory of the castle and the buffs' hero hooks; idempotent.
    static void Install();

private:
    // MaxHP from the record and the modifiers, then HP from the record capped to it.
    void ComputeHp();
};
