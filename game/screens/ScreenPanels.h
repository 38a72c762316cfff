#pragma once
// Templates of this folder's panels (reward pop-up, item tips, chest preview, level rewards, castle stages,
// resurrection, boss preview, second-scene confirmation, battle HUD, castle and the hero screens)
// under the panel manager's template prefix, and the script command "ui show|hide <Panel>".
#include <string_view>

#include "engine/base/Vector2.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine
struct UpgradeButtonSet;

namespace ScreenPanels {

void Register(std::string_view uiPath = "UI");

// Gold, diamond and advert buttons side by side under a node at pos, and the gate text in their
// place; gold and diamond call back on owner.
void BuildUpgradeButtons(UpgradeButtonSet& set, engine::Transform* t, engine::Vector2 pos, const char* adKey,
                         engine::Component* owner, void (*gold)(engine::Component&), void (*diamond)(engine::Component&));

}  // namespace ScreenPanels
