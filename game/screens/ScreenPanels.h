#pragma once
// The panel templates of the main screens, registered under the panel manager's path.
#include <string_view>

namespace ScreenPanels {
void Register(std::string_view uiPath = "UI");
}
