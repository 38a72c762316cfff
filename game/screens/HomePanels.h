#pragma once
// The templates of the home screen, the boost panel and the line panels, registered under the
// panel manager's path.
#include <functional>
#include <string_view>

namespace engine {
class Transform;
}

namespace HomePanels {
void Register(std::string_view uiPath = "UI");
// Puts the mine's bonus balls under the home screen's layer for them; set by the side modes.
std::function<void(engine::Transform*)>& BonusBallMount();
}
