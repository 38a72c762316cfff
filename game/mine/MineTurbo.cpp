/*
 * Copies the current buff fields and global property sums into a plain struct; later changes to
 * them do not reach a snapshot already taken.
 */
#include "mine/MineTurbo.h"

#include "skills/MagicProperty.h"

MineTurbo MineTurbo::Current() {
    MineTurbo t;
    t.buffTurbo = MagicProperty::BuffTurbo;
    t.buffDoudleGold = MagicProperty::BuffDoudleGold;
    t.minerTurbo = MagicProperty::GetPropertyValue(GlobalProperty::MinerTurbo);
    t.rebornGoldTurbo = MagicProperty::GetPropertyValue(GlobalProperty::GoldTurbo);
    t.diamondTurbo = MagicProperty::GetPropertyValue(GlobalProperty::DiamondTurbo);
    return t;
}
