#pragma once
// Game-wide modifiers (reborn bonuses, bonds, perks) summed into static values that the mine,
// the heroes, the skills and the offline earnings read.
#include "engine/core/Behaviour.h"
#include "skills/GlobalProperty.h"

class MagicProperty : public engine::Behaviour {
public:
    static float maxHp;
    static float skillHurt;
    static float atkSpeed;
    static float expTurbo;

    void Begin();
    void Run();
    void RebronModify(int id);
    static void FetterLineModify(int fetterID, int id);
    static void PayModifyProperty(int key, GlobalProperty property, int value);
    static void CancelPay(int key);
    static float GetPropertyValue(GlobalProperty property);
    static void UpdateAtt();
};
