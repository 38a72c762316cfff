/*
 * Passes calls from the game to the SDK's Java listener and turns the SDK's advert callbacks into
 * one bool for each advert. The Show methods hand a proxy to the listener, which later calls
 * Invoke with a method name. Invoke maps that name to a result, and Deliver queues the stored
 * action for the main thread. An action must therefore be set on the proxy before the advert is
 * shown.
 */
#include "meta/JavaCall.h"

#include "engine/platform/PublisherSdk.h"
#include "framework/log/Log.h"
#include "framework/time/MainTherd.h"
#include "meta/Analytics.h"

using engine::JavaArgs;
using engine::JavaObjectPtr;

void AdResultProxy::SetOnRewardAction(std::function<void(bool)> action) {
    std::lock_guard lock(mutex_);
    onRewardAction = std::move(action);
}

bool AdResultProxy::HasAction() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(onRewardAction);
}

void AdResultProxy::Deliver(bool ret) {
    std::function<void(bool)> action;
    {
        // Taking and clearing the action under one lock lets only one of several competing
        // callbacks get it. The lock ends before queueing, so it is not held while other code
        // runs.
        std::lock_guard lock(mutex_);
        action = std::exchange(onRewardAction, nullptr);
    }
    MainTherd::QueueOnMainThread(std::move(action), ret);  // a cleared action delivers nothing
}

namespace {
std::string MessageOf(const JavaArgs& args) {
    if (!args.empty())
        if (auto* s = std::get_if<std::string>(&args[0])) return *s;
    return {};
}
}  // namespace

AdRewardedCallBack::AdRewardedCallBack() : AdResultProxy(engine::PublisherSdk::kRewardedInterface) {}

void AdRewardedCallBack::Invoke(std::string_view method, const JavaArgs& args) {
    if (method == "onShow") {
        Analytics::VideoADAllEvent("iaa_rwdall_show");
    } else if (method == "onReward") {
        // When onClose follows a reward, its false finds no action left. A close gives false only
        // if no reward came before it.
        Deliver(true);
        Analytics::VideoADAllEvent("iaa_rwdall_reward");
    } else if (method == "onClose") {
        Deliver(false);
    } else if (method == "onShowError") {
        Log::Error("奖励广告出错：" + MessageOf(args));
        Deliver(false);
        Analytics::VideoADAllEvent("iaa_rwdall_adfail");
    }
}

AdInterstitialCallBack::AdInterstitialCallBack() : AdResultProxy(engine::PublisherSdk::kInterstitialInterface) {}

void AdInterstitialCallBack::Invoke(std::string_view method, const JavaArgs& args) {
    // Both handled endings give false; other method names are ignored.
    if (method == "onClose") {
        Deliver(false);
    } else if (method == "onShowAdError") {
        Log::Error("插页广告出错：" + MessageOf(args));
        Deliver(false);
    }
}

void JavaCall::Awake() { s_ins = this; }

JavaObjectPtr JavaCall::jo() {
    // There is no lock around this lazy fetch, so it relies on calls from the main thread only.
    if (!Jo) Jo = engine::JavaClass(kListenerClass).CallStaticObject("getInstance");
    return Jo;
}

namespace {
// The bridge component must be placed before adverts run; without it the call is logged and an
// advert's caller still gets its one (false) result, so no button waits forever.
JavaCall* Bridge(const char* what) {
    JavaCall* j = JavaCall::ins();
    if (!j) Log::Error(std::string("JavaCall is not in the scene: ") + what);
    return j;
}
}  // namespace

bool JavaCall::IsAdRewarded() {
    JavaCall* j = Bridge("queryRewardVideo");
    // Without a bridge the answer is false and the listener is not touched.
    return j && j->jo()->CallBool("queryRewardVideo");
}

bool JavaCall::IsAdInterstitial() {
    JavaCall* j = Bridge("queryInterstitial");
    return j && j->jo()->CallBool("queryInterstitial");
}

void JavaCall::ShowRewardVideo(std::shared_ptr<AdRewardedCallBack> cb) {
    // With no proxy there is nobody to answer, so not even the log is written.
    if (!cb) return;
    JavaCall* j = Bridge("showReward");
    if (!j) {
        // Takes the same path as a real SDK error, so the caller's action is queued, not run
        // inside this call, and the failure event is recorded too.
        cb->Invoke("onShowError", {std::string("no bridge")});
        return;
    }
    j->jo()->Call("showReward", {engine::JavaProxyPtr(cb)});
}

void JavaCall::ShowInterstitial(std::shared_ptr<AdInterstitialCallBack> cb) {
    if (!cb) return;
    JavaCall* j = Bridge("showInterstitial");
    if (!j) {
        cb->Invoke("onShowAdError", {std::string("no bridge")});
        return;
    }
    j->jo()->Call("showInterstitial", {engine::JavaProxyPtr(cb)});
}

void JavaCall::AppsflyerEvent(const std::string& eventKey, const EventParams* map) {
    JavaCall* j = Bridge("appsflyerEvent");
    if (!j) return;
    // A null map and an empty one both use the form without parameters.
    if (!map || map->empty()) j->jo()->Call("appsflyerEvent", {eventKey});
    else j->jo()->Call("appsflyerEvent", {eventKey, UtilsJava::ToJavaHashMap(map)});
}

void JavaCall::EvokeFaceBookeApp() {
    if (JavaCall* j = Bridge("evokeFaceBookeApp")) j->jo()->Call("evokeFaceBookeApp", {});
}
