/*
 * Runs an interstitial advert between an opening and a closing clip. OnShow takes the names, notes
 * the player's levels and, if the advert is ready, sets a timer for the length of the opening
 * clip. The timer calls ShowInterstitial, and the advert's result comes back through CallBack,
 * which uses the names and levels stored at opening.
 */
#include "meta/InterstitialAdPanel.h"

#include <any>
#include <vector>

#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "framework/time/Timer.h"
#include "meta/AD.h"
#include "meta/Analytics.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"

void InterstitialAdPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // argument ends in the log.
    const auto* names = std::any_cast<std::vector<std::string>>(&arg);
    if (!names || names->size() < 2) {
        Log::Error("InterstitialAdPanel: 需要 {面板名, 广告位}");
        return;
    }
    panelName = (*names)[0];
    adName = (*names)[1];
    level = PlayerData::Instance().GetPlayerLevel();
    historyHighestUnlockLevel = PlayerData::Instance().GetHistoryHighestUnlockLevel();
    const bool ready = AD::Instance().CanInterstitialAd(adName);
    if (ready) {
        // Stays 0 without an animation or clip, so the advert then follows with no delay.
        float length = 0;
        if (engine::Animation* a = animation.Get()) {
            a->Play("ad_panel_open");
            if (const auto* state = (*a)["ad_panel_open"]) length = state->length();
        }
        engine::Ref<InterstitialAdPanel> self(this);
        Timer::Instance().AddTimer(length, [self] {
            if (InterstitialAdPanel* p = self.Get()) p->ShowInterstitial();
        });
    }
    // Reported whether or not an advert is ready; the flag carries the difference.
    Analytics::IntOpportunityEvent(panelName, ready, level, historyHighestUnlockLevel);
}

void InterstitialAdPanel::ShowInterstitial() {
    engine::Ref<InterstitialAdPanel> self(this);
    AD::Instance().ShowInterstitial(adName, [self](bool ret) {
        if (InterstitialAdPanel* p = self.Get()) p->CallBack(ret);
    });
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, MsgArgs{std::any(TaskType::WatchIntAD)});
}

void InterstitialAdPanel::CallBack(bool ret) {
    if (engine::Animation* a = animation.Get()) a->Play("ad_panel_close");
    if (ret) Analytics::IntAdShowEvent(panelName, level, historyHighestUnlockLevel);
}
