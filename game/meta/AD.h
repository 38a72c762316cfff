#pragma once
// The advert service: readiness and showing through the bridge, the launch and online-time
// analytics ticks, and the daily renewal of the advert buttons' use counts.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/MonoSingleton.h"

class AD : public DezureduzE::MonoSingleton<AD> {
public:
    AD();

    float timer = 0;
    float deailTimer = 60;
    // Positions in insertion order, each mapped to itself.
    std::vector<std::pair<std::string, std::string>> idsMap;

    bool CanVideoAd(std::string_view pos);
    // callback runs once, on the main thread, after the advert: true when its reward was earned.
    void ShowVideo(std::string_view pos, std::function<void(bool)> callback);
    bool CanInterstitialAd(std::string_view pos);
    // callback always receives false.
    void ShowInterstitial(std::string_view pos, std::function<void(bool)> callback);
    std::string GetAdId(std::string_view pos) const;
    // Called by the daily reset: every advert position's use count starts again at 0 (the
    // buttons speak of uses left today), and live buttons show it at once.
    void CheckAdTimes();
    void LoadVideo(std::string_view) {}
    void ShowBanner() {}
    void SetAutoLoad() {}
    // An advert substitute for trying things: true after two frames.
    engine::Routine Func(std::function<void(bool)> func);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};
