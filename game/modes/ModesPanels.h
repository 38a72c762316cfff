#pragma once
// Templates of the side-mode panels (hook mining game, digging game, their results, the prize
// wheel, the pass chest) under the panel manager's template prefix, built in code in the
// 1080x1920 reference space.
#include <string_view>

namespace ModesPanels {

void Register(std::string_view uiPath = "UI");

}  // namespace ModesPanels
