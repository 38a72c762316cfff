#pragma once
// The bridge to the publisher's SDK: JavaCall calls the SDK's activity listener by method name
// (main thread); the two advert proxies receive the SDK's callbacks on its threads and hand the
// one result of each advert to the main thread through MainTherd.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/JavaInterop.h"
#include "meta/UtilsJava.h"

class AdRewardedCallBack;
class AdInterstitialCallBack;

// One advert's result callback, taken once by whichever SDK callback comes first.
class AdResultProxy : public engine::JavaProxy {
public:
    using engine::JavaProxy::JavaProxy;
    void SetOnRewardAction(std::function<void(bool)> action);
    bool HasAction() const;

protected:
    // Hands the callback (if still held) to the main thread with ret and drops it.
    void Deliver(bool ret);

private:
    mutable std::mutex mutex_;
    std::function<void(bool)> onRewardAction;
};

class AdRewardedCallBack final : public AdResultProxy {
public:
    AdRewardedCallBack();
    void Invoke(std::string_view method, const engine::JavaArgs& args) override;
};

class AdInterstitialCallBack final : public AdResultProxy {
public:
    AdInterstitialCallBack();
    void Invoke(std::string_view method, const engine::JavaArgs& args) override;
};

class JavaCall : public engine::Behaviour {
public:
    static constexpr const char* kListenerClass = "com.vomu.mirel.MirelActivityListener";

    static JavaCall* ins() { return s_ins.Get(); }

    // The SDK's activity listener, fetched once ("getInstance") and kept.
    engine::JavaObjectPtr jo();

    static bool IsAdRewarded();
    static bool IsAdInterstitial();
    static bool isAdRewarded() { return IsAdRewarded(); }
    static bool isAdInterstitial() { return IsAdInterstitial(); }
    static void ShowRewardVideo(std::shared_ptr<AdRewardedCallBack> cb);
    static void ShowInterstitial(std::shared_ptr<AdInterstitialCallBack> cb);
    static void AppsflyerEvent(const std::string& eventKey, const EventParams* map);
    static void EvokeFaceBookeApp();

protected:
    void Awake() override;

private:
    static inline engine::Ref<JavaCall> s_ins;
    static inline engine::JavaObjectPtr Jo;  // for the life of the process, as the SDK's singleton is
};
