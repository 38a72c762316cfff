#pragma once
// Templates of the framework's own panels (Toast, QuitPanel, LoginPanel), registered under the
// panel manager's template prefix. Built in code in the 1080x1920 reference space.
#include <cstdint>
#include <string>
#include <string_view>

namespace FrameworkPanels {

// The panels' texts by language-table key, looked up when a panel is built (the framework does
// not read the game's tables itself). Unset, a text shows as "#<key>".
using TextSource = std::string (*)(std::int32_t key);

void Register(std::string_view uiPath = "UI", TextSource text = nullptr);

}  // namespace FrameworkPanels
