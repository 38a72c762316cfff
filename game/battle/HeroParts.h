#pragma once
// What the heroes' folder adds to the battle world at start-up: the hero factory and hooks, the
// component classes of the main scenes' display, swipe and towers (found by class name by the
// scene builder), the drops with a pickup template for every droppable item type, the tower
// model and the hint finger. Idempotent.
#include <array>

#include "player/ItemType.h"

class DropManager;

namespace HeroParts {

// The item types the tables drop; each has a pickup.
inline constexpr std::array<ItemType, 6> kDropTypes{ItemType::Gold,       ItemType::Diamond,
                                                    ItemType::HeroDebris, ItemType::Chest,
                                                    ItemType::MaterialDebrisKey, ItemType::FusionDebris};

void Register();
// The game's one drop display (drops of both main scenes go through it), made on first use.
DropManager* Drops();

}  // namespace HeroParts
