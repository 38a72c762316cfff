#pragma once
// Plays its opening clip, then an interstitial advert. Nothing in the game opens it yet.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"

class InterstitialAdPanel : public BaseUI {
public:
    engine::Ref<engine::Animation> animation;
    std::string panelName;
    std::string adName;
    int level = 0;
    int historyHighestUnlockLevel = 0;

    void ShowInterstitial();
    void CallBack(bool ret);

protected:
    // {panel name, advert position} as a std::vector<std::string>.
    void OnShow(const std::any& arg) override;
};
