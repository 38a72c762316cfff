#include "skills/MagicProperty.h"

// Neutral until the modifiers land.
float MagicProperty::maxHp = 0.0f;
float MagicProperty::skillHurt = 0.0f;
float MagicProperty::atkSpeed = 0.0f;
float MagicProperty::expTurbo = 0.0f;

void MagicProperty::Begin() {}
void MagicProperty::Run() {}
void MagicProperty::RebronModify(int) {}
void MagicProperty::FetterLineModify(int, int) {}
void MagicProperty::PayModifyProperty(int, GlobalProperty, int) {}
void MagicProperty::CancelPay(int) {}
float MagicProperty::GetPropertyValue(GlobalProperty) { return 0.0f; }
void MagicProperty::UpdateAtt() {}
