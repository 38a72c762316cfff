#pragma once
// Look-ups and actions shared by the hero screens (roster, details, slot picker).
#include <string>

namespace DezureduzE {
class GrowthConfig;
class HeroConfig;
}  // namespace DezureduzE

namespace HeroViews {

// The hero's growth record of a level (the cost of leaving it), or null past its table.
const DezureduzE::GrowthConfig* Growth(const DezureduzE::HeroConfig* cfg, int level);
// The hero's icon at a star (the last one past the list; empty without any).
std::string Icon(const DezureduzE::HeroConfig* cfg, int star);
// How many of an item the player holds; 0 for no item (id 0 or below).
int ItemCount(int item);
// Early revival for diamonds: refused (false, nothing charged) while the hero is not dead or the
// balance is below cost; else pays, revives and announces the diamond change.
bool ReviveEarly(int heroId, int cost);

}  // namespace HeroViews
