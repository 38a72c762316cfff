#pragma once
// A small panel to try adverts on: one advert button that grants a test reward, with its
// remaining uses and cool-down. Opened by the "panel AdTestPanel" command.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "meta/ADButton.h"

class AdTestPanel : public BaseUI {
public:
    static constexpr const char* kRewardKey = "ad_test_panel_rewards";
    static constexpr const char* kFailKey = "ad_test_panel_failures";

    engine::Ref<ADButton> button;
    engine::Ref<engine::Text> result;

    void OnPlayed(bool ret);

protected:
    void OnCreate(const std::any& arg) override;
};
