#include "mine/MineTurbo.h"

#include "skills/MagicProperty.h"

MineTurbo MineTurbo::Current() {
    MineTurbo t;
    // The boost and double-gold factors are not published by the modifiers yet: they stay 0.
    t.minerTurbo = MagicProperty::GetPropertyValue(GlobalProperty::MinerTurbo);
    t.rebornGoldTurbo = MagicProperty::GetPropertyValue(GlobalProperty::GoldTurbo);
    t.diamondTurbo = MagicProperty::GetPropertyValue(GlobalProperty::DiamondTurbo);
    return t;
}
