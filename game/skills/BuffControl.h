#pragma once
// The buff list of a battle object; folds its attributes and incoming damage through its buffs.
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"

class BaseObject;

class BuffControl : public engine::Behaviour {
public:
    int GetMaxHP(int value) const;
    int GetDefend(int value) const;
    float GetMoveSpeed(float value) const;
    int GetAtk(int value) const;
    float GetSkillCD(float value) const;
    int OnDamage(int damage) const;
    void OnUpgrade();
    bool AddBuff(int buffId, BaseObject* target, BaseObject* attacker, engine::Vector3 attackerPos);
    void Clear();
};
