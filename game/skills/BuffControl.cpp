#include "skills/BuffControl.h"

// Pass-through until the buffs land.
int BuffControl::GetMaxHP(int value) const { return value; }
int BuffControl::GetDefend(int value) const { return value; }
float BuffControl::GetMoveSpeed(float value) const { return value; }
int BuffControl::GetAtk(int value) const { return value; }
float BuffControl::GetSkillCD(float value) const { return value; }
int BuffControl::OnDamage(int damage) const { return damage; }
void BuffControl::OnUpgrade() {}
bool BuffControl::AddBuff(int, BaseObject*, BaseObject*, engine::Vector3) { return false; }
void BuffControl::Clear() {}
