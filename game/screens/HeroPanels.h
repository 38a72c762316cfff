#pragma once
// Templates of the hero screens (roster, details, slot picker) under the panel manager's
// template prefix.
#include <string_view>

namespace HeroPanels {

void Register(std::string_view uiPath = "UI");

}  // namespace HeroPanels
