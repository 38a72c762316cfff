#pragma once
// Templates of this folder's panels (settings, the advert stand-in, the advert test panel, the
// interstitial panel) under the panel manager's template prefix, built in code in the 1080x1920
// reference space.
#include <string_view>

namespace MetaPanels {

void Register(std::string_view uiPath = "UI");

}  // namespace MetaPanels
