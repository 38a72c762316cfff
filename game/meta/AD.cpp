/*
 * Passes advert requests to the Java bridge and keeps the counters around them. Readiness checks
 * ask the bridge directly, while showing wraps the caller's callback in a shared object that
 * travels with the request. The frame update feeds an online-time tick, and the reset walks the
 * save's keys before it tells the buttons to read their counts again.
 */
#include "meta/AD.h"

#include <memory>

#include "engine/base/Time.h"
#include "framework/log/Log.h"
#include "meta/ADButton.h"
#include "meta/Analytics.h"
#include "meta/JavaCall.h"
#include "player/PlayerData.h"

AD::AD() {
    for (const char* pos : {"video_UpGold", "video_Offline", "video_LineUnlock", "video_Home_Buff", "video_Resurrection",
                            "video_Turntable", "video_Turntable_ag", "video_LineUpgrade", "video_HotBallAward",
                            "video_BossDropped", "video_shoop", "video_Castleskill", "video_Hero", "video_ChestAward",
                            "video_Task", "video_RebornTips"})
        idsMap.emplace_back(pos, pos);
}

void AD::Awake() { MonoSingleton<AD>::Awake(); }

void AD::Start() { Analytics::AFActivity(); }

// Time past deailTimer is dropped, not carried into the next round.
void AD::LateUpdate() {
    timer += engine::Time::fixedDeltaTime();
    if (timer >= deailTimer) {
        timer = 0;
        Analytics::OnLineTime();
    }
}

// The position is ignored: the bridge gives one answer whatever the caller names.
bool AD::CanVideoAd(std::string_view) { return JavaCall::isAdRewarded(); }

void AD::ShowVideo(std::string_view, std::function<void(bool)> callback) {
    auto cb = std::make_shared<AdRewardedCallBack>();
    cb->SetOnRewardAction(std::move(callback));
    JavaCall::ShowRewardVideo(std::move(cb));
}

bool AD::CanInterstitialAd(std::string_view) { return JavaCall::isAdInterstitial(); }

void AD::ShowInterstitial(std::string_view, std::function<void(bool)> callback) {
    auto cb = std::make_shared<AdInterstitialCallBack>();
    cb->SetOnRewardAction(std::move(callback));
    JavaCall::ShowInterstitial(std::move(cb));
}

std::string AD::GetAdId(std::string_view pos) const {
    for (const auto& [k, v] : idsMap)
        if (k == pos) return v;
    return {};
}

void AD::CheckAdTimes() {
    PlayerData& pd = PlayerData::Instance();
    const std::string_view prefix = PlayerData::ad_times_pos;
    int reset = 0;
    for (const std::string& key : pd.ES3File().GetKeys()) {
        // A key that is only the prefix names no position, so it must be strictly longer.
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) continue;
        pd.SetAdTimes(std::string_view(key).substr(prefix.size()), 0);
        ++reset;
    }
    // Must follow the writes above, because each button takes its count from the save again.
    for (ADButton* b : engine::Object::FindObjectsOfType<ADButton>(true)) b->ReloadTimes();
    Log::Info("广告次数已重置:" + std::to_string(reset));
}

// func is taken by value so the coroutine holds its own copy across both waits.
engine::Routine AD::Func(std::function<void(bool)> func) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (func) func(true);
}
