#pragma once
// Opens a link with the device's handler, or the social app through the bridge.
#include <string_view>

#include "engine/core/Behaviour.h"

class OpenUrl : public engine::Behaviour {
public:
    void OnClickOpenUrl(std::string_view url);
    void EvokeFaceBookeApp();
};
