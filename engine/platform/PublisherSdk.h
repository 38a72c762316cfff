#pragma once
// Desktop stand-in of the publisher's phone SDK, reached only through the Java interop layer
// (JavaInterop.h) under the SDK's class names, so the game's bridge code is the same as on the
// phone. It offers the activity listener's advert, attribution and social calls and the
// vibration helper; attribution events go to AnalyticsLog; nothing leaves the machine.
//
// Adverts: a show call is answered like the real SDK, later and on a worker thread, through
// the proxy the game passed: a rewarded advert calls onShow, onReward and onClose when watched,
// onShow and onClose when closed early, onShowError when it fails; an interstitial calls onShow
// and onClose, or onShowAdError. The outcome is the current mode (SetOutcome): fixed outcomes
// for headless runs and scripts, or Ask, which hands the advert to the presenter (the window's
// Watch / Close / Fail modal) and waits for Resolve. An answered advert is released to the
// worker at the end of the frame, as a video takes at least that long; a headless run waits
// there for the worker's callbacks, so its results arrive on the same frame every run. Mode
// None makes both readiness queries answer false.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AdOutcome { Reward, Close, Fail, None, Ask };

struct AdRequest {
    std::uint64_t id = 0;
    bool rewarded = true;
};

class PublisherSdk {
public:
    static constexpr const char* kListenerClass = "com.vomu.mirel.MirelActivityListener";
    static constexpr const char* kMiscClass = "com.vomu.Misc.MiscHelp";
    static constexpr const char* kRewardedInterface = "com.tamberly.fybersdk.callBack.AdRewardedCallBack";
    static constexpr const char* kInterstitialInterface = "com.tamberly.fybersdk.callBack.AdInterstitialCallBack";

    // Registers the SDK's classes and the end-of-frame hook; again is harmless.
    static void Install();
    // Waits for the worker and forgets adverts not yet delivered (tests, exit).
    static void Shutdown();

    static void SetOutcome(AdOutcome outcome);
    static AdOutcome Outcome();
    // "reward" "close" "fail" "none" "ask" (also "watch" for reward).
    static std::optional<AdOutcome> ParseOutcome(std::string_view word);
    static const char* OutcomeName(AdOutcome outcome);

    // Main thread. Called when an advert waits for a choice in Ask mode.
    using Presenter = std::function<void(const AdRequest&)>;
    static void SetPresenter(Presenter presenter);
    // The advert waiting for a choice, if any.
    static std::optional<AdRequest> Asking();
    // Answers it with Reward, Close or Fail; false when none waits or the outcome is not one of those.
    static bool Resolve(AdOutcome outcome);

    // Releases answered adverts to the worker now and waits until it has called every proxy
    // (tests; the frame hook releases them otherwise).
    static void Flush();

    struct Stats {
        int rewardedShown = 0;
        int interstitialShown = 0;
        int vibrations = 0;
        std::int64_t lastVibrationMs = 0;
        std::vector<std::int64_t> lastPattern;
        int patternLoop = 0;
        int cancels = 0;
        int socialOpened = 0;
        std::uint64_t workerCalls = 0;  // proxy methods called from the worker
    };
    static Stats GetStats();
    static void ResetStats();
};

}  // namespace engine
