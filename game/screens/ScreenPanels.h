#pragma once
// Templates of this folder's panels (reward pop-up, item tips, chest preview, level rewards, castle stages,
// resurrection, boss preview, second-scene confirmation, battle HUD)
// under the panel manager's template prefix, and the script command "ui show|hide <Panel>".
#include <string_view>

namespace ScreenPanels {

void Register(std::string_view uiPath = "UI");

}  // namespace ScreenPanels
