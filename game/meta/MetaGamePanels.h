#pragma once
// Templates of the meta-game panels (sign-in, tasks, bag, use-and-sell, fusion, exchange,
// leaderboard, cash-out, battle-pass rewards) under the panel manager's template prefix, built
// in code in the 1080x1920 reference space.
#include <string_view>

namespace MetaGamePanels {

void Register(std::string_view uiPath = "UI");

}  // namespace MetaGamePanels
