#pragma once
// The rewarded-advert button panels embed: plays a video when pressed, counts its uses per
// advert position in the save (renewed by the daily reset), enforces a use limit and a
// cool-down, shows both, and hands each result to its owner once. A result that arrives after
// the button is gone is dropped; owners that may go first guard their own onPlayed the same way
// (capture an engine::Ref of themselves).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ADButton : public engine::Button {
public:
    std::function<void(bool)> onPlayed;
    std::function<bool()> clickCheck;
    std::string ADKey;
    int dailyTimes = 3;
    std::string style = "今日剩余{0}次数";
    std::vector<float> interval;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> timesText;
    engine::Event<> onCompleteAD;

    // One advert result; also the no-advert companions' way to complete at once.
    void Callback(bool ret);
    void OnClickNoAd() { Callback(true); }
    void Refresh(bool refresh);
    // Only a button with a limit can reach it.
    bool IsDailyTimesLimit() const { return dailyTimes > 0 && cutTimes >= dailyTimes; }
    const std::string& GetAdKey() const { return ADKey; }
    const std::string& TimeTextStr() const;
    // Reads the count from the save again (the daily reset renewed it).
    void ReloadTimes();

    // State, for the owner and tests.
    int CutTimes() const { return cutTimes; }
    bool Playing() const { return playing; }
    float LastPlayTime() const { return lastPlayTime; }
    bool CdFlag() const { return cdFlag; }
    bool IsShowed() const { return isShowed; }
    bool Two() const { return two; }

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnClick();
    void LoadTimes();
    bool Counts() const { return dailyTimes > 0 || !interval.empty(); }

    bool two = false;
    float lastPlayTime = -1;
    int cutTimes = -1;
    int lastT = 0;
    bool playing = false;
    bool cdFlag = true;
    bool isShowed = false;
};
