/*
 * Holds plain attribute values in public fields, with unchecked accessors over most of them:
 * nothing here clamps hp to maxHp or reports a change, so callers keep the values consistent, and
 * heal and skillHurt are reached as fields.
 */
#pragma once
#include "engine/core/Component.h"

// The raw attributes of one battle object, written by its owner's initialisation.
class GameProperty : public engine::Component {
public:
    int maxHp = 0;
    int hp = 0;
    int defend = 0;
    int atk = 0;
    float atkSpeed = 0.0f;
    float moveSpeed = 0.0f;
    float heal = 0.0f;
    float skillHurt = 0.0f;

    int Defend() const { return defend; }
    void SetDefend(int v) { defend = v; }
    int Atk() const { return atk; }
    void SetAtk(int v) { atk = v; }
    int HP() const { return hp; }
    void SetHP(int v) { hp = v; }
    int MaxHp() const { return maxHp; }
    void SetMaxHp(int v) { maxHp = v; }
    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float v) { moveSpeed = v; }
    float AtkSpeed() const { return atkSpeed; }
    void SetAtkSpeed(float v) { atkSpeed = v; }
};
