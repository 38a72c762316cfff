/*
 * Hooks the advert button's result to two running counts in the preferences, one for rewards and
 * one for failures, and reports each result in the log and on the panel.
 */
#include "meta/AdTestPanel.h"

#include "engine/io/Preferences.h"
#include "framework/log/Log.h"
#include "player/PlayerData.h"

void AdTestPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    if (ADButton* b = button.Get()) {
        // The button's callback may outlive the panel, so it holds a checkable reference.
        engine::Ref<AdTestPanel> self(this);
        b->onPlayed = [self](bool ret) {
            if (AdTestPanel* p = self.Get()) p->OnPlayed(ret);
        };
    }
}

void AdTestPanel::OnPlayed(bool ret) {
    // The test reward: counted in the preferences so a run can be checked from outside.
    engine::Preferences& prefs = engine::Preferences::Shared();
    const char* key = ret ? kRewardKey : kFailKey;
    // A missing key reads as 0, so the first result stores 1.
    const int n = prefs.GetInt(key, 0) + 1;
    prefs.SetInt(key, n);
    Log::Info(std::string("测试广告结果:") + (ret ? "奖励" : "无奖励") + " " + std::to_string(n));
    if (engine::Text* t = result.Get()) t->SetText(ret ? "Reward x" + std::to_string(n) : "No reward");
    PlayerData::Instance().SaveAllData();
}
