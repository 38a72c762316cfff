#pragma once
// Templates of the offline earnings, shop, shop tips, reborn and reborn tips panels under the
// panel manager's template prefix, built in code in the 1080x1920 reference space.
#include <string_view>

namespace StorePanels {

void Register(std::string_view uiPath = "UI");

}  // namespace StorePanels
