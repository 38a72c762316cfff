#pragma once
// The buff kinds, one per BuffConfig type (the number after each name). Healing goes through the
// target's OnInjured with a negative amount and flag 0; disabling kinds ask the battle world for a
// creature state (BuffWorld::enterState).
#include "skills/BaseBuff.h"

// 1: incoming damage becomes 0.
class InvincibleBuff final : public BaseBuff {
public:
    InvincibleBuff() : BaseBuff(kDamage) {}
    int OnDamage(int) override { return 0; }
};

// 2: cooldown x (1 - AtkSpeed), attack speed x (1 + AtkSpeed).
class AttackSpeed final : public BaseBuff {
public:
    AttackSpeed() : BaseBuff(kSkillCD | kAtkSpeed) {}
    float OnSkillCD(float cd) override;
    float GetAtkSpeed(float atkSpeed) override;
};

// 4: holds MagicProperty::StopMonsterCreate while it lives.
class StopMonsterCreate final : public BaseBuff {
public:
    StopMonsterCreate() : BaseBuff(0) {}
    void OnUpdate() override;
    void OnDie() override;
};

// 5: production speed factor MagicProperty::BuffTurbo = Atk while it lives (set, not added).
class ProuduceLineTurbo final : public BaseBuff {
public:
    ProuduceLineTurbo() : BaseBuff(0) {}
    void OnActive() override;
    void OnUpdate() override;
    void OnDie() override;
};

// 6: MagicProperty::BuffDoudleGold += Atk while it lives (several stack).
class DoubleGold final : public BaseBuff {
public:
    DoubleGold() : BaseBuff(0) {}
    void OnActive() override;
    void OnDie() override;
};

// 7: attack = ceil((1 + Atk) x attack).
class ED final : public BaseBuff {
public:
    ED() : BaseBuff(kAtk) {}
    int GetAtk(int atk) override;
};

// 9: a creature grows and gains HP, maximum HP, attack and attack speed. On anything else only
// attack and attack speed, and the HP bonus on upgrades.
class BigBuff final : public BaseBuff {
public:
    BigBuff() : BaseBuff(kAtk | kMaxHP | kAtkSpeed) {}
    void OnUpgrade() override;
    int GetAtk(int atk) override;
    int GetMaxHP(int maxHp) override;
    float GetAtkSpeed(float atkSpeed) override;
    void OnActive() override;
    void OnDie() override;

    float addS = 0.0f;  // scale added
    int addH = 0;       // HP and maximum HP added
    int remainH = 0;    // HP before the addition

private:
    void AddHp();
    // The target's size when it is a creature.
    std::optional<float> CreatureScale() const;
    void Resize(float scale);
};

// 10: heals ceil(Hp x maximum HP) each time more than Interval seconds have gathered.
class RespondHealth final : public BaseBuff {
public:
    RespondHealth() : BaseBuff(0) {}
    void OnActive() override;
    void OnUpdate() override;

    float t = 0.0f;  // seconds since the last heal
};

// 11: heals ceil(Hp x maximum HP) once, when it becomes active.
class AddHpBuff final : public BaseBuff {
public:
    AddHpBuff() : BaseBuff(0) {}
    void OnActive() override;
};

// 12: gives the hero buff kHeroBuffId to every hero of the battle.
class CastleAtkSpeedBuff final : public BaseBuff {
public:
    CastleAtkSpeedBuff() : BaseBuff(0) {}
    static constexpr int kHeroBuffId = 21;
    static constexpr const char* kSound = "Audio/Sound_CastleBuff_KuangBao_01";
    void OnActive() override;
};

// 13: as AttackSpeed on a hero, with the first effect on warriors and the second on archers (the
// first when the row lists one). On anything that is not a hero it does nothing.
class HeroAttackSpeed final : public BaseBuff {
public:
    HeroAttackSpeed() : BaseBuff(kSkillCD | kAtkSpeed) {}
    float OnSkillCD(float cd) override;
    float GetAtkSpeed(float atkSpeed) override;
    void Init(BaseObject* target, BaseObject* attacker, engine::Vector3 attackPos) override;
    void OnActive() override;
    void OnDie() override;

    engine::GameObject* effect() const { return effect_.Get(); }

private:
    engine::Ref<engine::GameObject> effect_;
    bool released_ = false;
    bool onHero_ = false;
};

// 14: speed = max(0, speed + MoveSpeed).
class MoveSpeed final : public BaseBuff {
public:
    MoveSpeed() : BaseBuff(kMoveSpeed) {}
    float GetMoveSpeed(float moveSpeed) override;
};

// 15: maximum HP + MaxHp cut toward zero; speed + MoveSpeed (not clamped).
class MaxHP final : public BaseBuff {
public:
    MaxHP() : BaseBuff(kMaxHP | kMoveSpeed) {}
    int GetMaxHP(int maxHp) override;
    float GetMoveSpeed(float moveSpeed) override;
};

// 16: "CreatureFrozenState" for Duration seconds.
class Frozen final : public BaseBuff {
public:
    Frozen() : BaseBuff(0) {}
    static constexpr const char* kState = "CreatureFrozenState";
    void OnActive() override;
};

// 17: heals ceil(Hp x maximum HP) once and shows "+amount" in its effect's text.
class CastleAddHpBuff final : public BaseBuff {
public:
    CastleAddHpBuff() : BaseBuff(0) {}
    void OnActive() override;
};

// 18: "CreatureBeatBackState" away from the attack position by Interval.
class BeatBack final : public BaseBuff {
public:
    BeatBack() : BaseBuff(0) {}
    static constexpr const char* kState = "CreatureBeatBackState";
    void OnActive() override;
};

// 19: "CreatureFearState" for Duration seconds.
class Fear final : public BaseBuff {
public:
    Fear() : BaseBuff(0) {}
    static constexpr const char* kState = "CreatureFearState";
    void OnActive() override;
};
