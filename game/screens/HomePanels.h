#pragma once
// The templates of the home screen, the boost panel and the line panels, registered under the
// panel manager's path.
#include <string_view>

namespace HomePanels {
void Register(std::string_view uiPath = "UI");
}
