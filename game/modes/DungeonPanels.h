#pragma once
// Templates of the dungeon panels (the hub, the hero line-up, the dungeon HUD and the
// settlement) under the panel manager's template prefix, built in code in the 1080x1920
// reference space.
#include <string_view>

namespace DungeonPanels {

void Register(std::string_view uiPath = "UI");

}  // namespace DungeonPanels
