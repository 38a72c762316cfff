#pragma once
// Templates of the framework's own panels (Toast, QuitPanel, LoginPanel), registered under the
// panel manager's template prefix. Built in code in the 1080x1920 reference space.
#include <string_view>

namespace FrameworkPanels {

void Register(std::string_view uiPath = "UI");

}  // namespace FrameworkPanels
