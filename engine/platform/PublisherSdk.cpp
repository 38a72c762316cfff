/*
 * Plays the phone SDK's part on the desktop: calls arrive by Java method name, and adverts are
 * answered later through the proxy passed with them. An advert goes from Show to the answered
 * list, directly or by way of the asking slot and Resolve, then at the end of the frame to the
 * work queue, where the worker thread calls its proxy. One mutex guards the lists, the mode and
 * the counters, and it is released before foreign code such as a proxy or the presenter runs.
 * Install has to come first, since it registers the classes and the frame hook.
 */
#include "engine/platform/PublisherSdk.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/Debug.h"
#include "engine/core/Application.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/JavaInterop.h"

namespace engine {

namespace {

struct Advert {
    AdRequest request;
    AdOutcome outcome = AdOutcome::Reward;
    JavaProxyPtr proxy;
};

// The mutex covers the fields shared with the worker; hook and presenter are used without it on
// the installing and presenting side. wake tells the worker about new work or a stop, idle tells
// Flush that the queue has run dry.
struct State {
    std::mutex mutex;
    std::condition_variable wake, idle;
    AdOutcome mode = AdOutcome::Reward;
    std::uint64_t nextId = 1;
    std::optional<Advert> asking;       // Ask mode: waits for Resolve
    std::vector<Advert> answered;       // released at the end of the frame
    std::deque<Advert> work;            // the worker's
    // True while the worker delivers an advert outside the lock. The queue may already be empty
    // then, so Flush has to test this as well.
    bool busy = false;
    bool stop = false;
    std::thread worker;
    PublisherSdk::Stats stats;
    int hook = 0;
    PublisherSdk::Presenter presenter;  // main thread only

    ~State() { Stop(); }
    // Ends the worker after it has drained its queue. The flag is set under the lock so the worker
    // cannot miss it between testing its condition and going to sleep.
    void Stop() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        // Joined without the lock, because the worker needs the mutex to finish. Afterwards the
        // flag is cleared and the thread is no longer joinable, so a later release can start a new
        // worker.
        if (worker.joinable()) worker.join();
        std::lock_guard lock(mutex);
        stop = false;
    }
};

State& S() {
    static State s;
    return s;
}

// Runs on the worker without the lock, so a callback may call back into PublisherSdk, whose mutex
// is not recursive. A call is counted before it is made, and if a callback throws, the remaining
// ones for that advert are skipped.
void Deliver(const Advert& ad) {
    JavaProxy& p = *ad.proxy;
    auto call = [&](std::string_view method, JavaArgs args = {}) {
        {
            std::lock_guard lock(S().mutex);
            ++S().stats.workerCalls;
        }
        p.Invoke(method, args);
    };
    if (ad.request.rewarded) {
        switch (ad.outcome) {
        case AdOutcome::Reward: call("onShow"); call("onReward"); call("onClose"); break;
        case AdOutcome::Close: call("onShow"); call("onClose"); break;
        default: call("onShowError", {std::string("no advert could be shown (desktop stand-in)")}); break;
        }
    } else {
        // An interstitial has no reward, so Reward and Close give the same two calls here.
        if (ad.outcome == AdOutcome::Fail) {
            call("onShowAdError", {std::string("no advert could be shown (desktop stand-in)")});
        } else {
            call("onShow");
            call("onClose");
        }
    }
}

void WorkerLoop() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    for (;;) {
        // A stop does not cut the queue short: with two adverts queued, both are delivered, and
        // the loop returns when it next finds the queue empty.
        s.wake.wait(lock, [&] { return s.stop || !s.work.empty(); });
        if (s.work.empty()) {  // stop with nothing left
            s.busy = false;
            s.idle.notify_all();
            return;
        }
        Advert ad = std::move(s.work.front());
        s.work.pop_front();
        s.busy = true;
        lock.unlock();
        // An exception leaving a thread function would end the program, so it is logged and the
        // loop goes on with the next advert.
        try {
            Deliver(ad);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("advert stand-in: a callback threw: ") + e.what());
        }
        lock.lock();
        s.busy = false;
        if (s.work.empty()) s.idle.notify_all();
    }
}

// Under the lock: hands the answered adverts to the worker.
void ReleaseLocked(State& s) {
    if (s.answered.empty()) return;
    for (Advert& ad : s.answered) s.work.push_back(std::move(ad));
    s.answered.clear();
    // The worker is started on the first release, or the first after a Stop. It takes the same
    // mutex, so it cannot look at the queue until the caller lets go of the lock.
    if (!s.worker.joinable()) s.worker = std::thread(WorkerLoop);
    s.wake.notify_all();
}

// End of frame. A headless run steps frames far faster than the clock, so it waits for the
// worker's callbacks: the results then reach the next frame's dispatch, run after run alike.
void Release() {
    if (Application::isHeadless()) {
        PublisherSdk::Flush();
        return;
    }
    State& s = S();
    std::lock_guard lock(s.mutex);
    ReleaseLocked(s);
}

// Accepts exactly one non-null proxy of the named interface. The null test must come before
// InterfaceName is called on it.
JavaProxyPtr ProxyArg(const JavaArgs& args, const char* interfaceName) {
    if (args.size() != 1 || !std::holds_alternative<JavaProxyPtr>(args[0]) || !std::get<JavaProxyPtr>(args[0]))
        throw JavaError("the advert call needs one callback proxy");
    JavaProxyPtr p = std::get<JavaProxyPtr>(args[0]);
    if (p->InterfaceName() != interfaceName)
        throw JavaError("the callback does not implement " + std::string(interfaceName));
    return p;
}

// Counts the request and then either queues an answer or parks the advert in the asking slot. No
// callback is made from here, so the game gets its results after the show call has returned.
void Show(JavaProxyPtr proxy, bool rewarded) {
    State& s = S();
    PublisherSdk::Presenter presenter;
    AdRequest request;
    {
        std::lock_guard lock(s.mutex);
        request = AdRequest{s.nextId++, rewarded};
        (rewarded ? s.stats.rewardedShown : s.stats.interstitialShown)++;
        Advert ad{request, s.mode, std::move(proxy)};
        // If advert 1 is waiting for a choice and advert 2 is shown, 2 is queued as failed
        // whatever the mode, and Resolve still answers 1. Both count as shown.
        if (s.asking) {  // one advert on screen at a time: the second fails at once
            ad.outcome = AdOutcome::Fail;
            s.answered.push_back(std::move(ad));
            return;
        }
        if (ad.outcome == AdOutcome::Ask) {
            s.asking = std::move(ad);
            // Copied under the lock but called after it is released, so the presenter may call
            // Resolve or Asking at once without deadlocking.
            presenter = s.presenter;
        } else {
            // Deliver works with a definite result, so showing an advert in None mode ends in the
            // error callback.
            if (ad.outcome == AdOutcome::None) ad.outcome = AdOutcome::Fail;
            s.answered.push_back(std::move(ad));
            return;
        }
    }
    if (presenter) presenter(request);
    else Debug::Log("advert stand-in: advert " + std::to_string(request.id) + " waits for a choice (Resolve)");
}

// Boxes are unwrapped to their value and a long[] becomes a JSON array. Other objects, null
// pointers, proxies and empty values become null.
nlohmann::json ToJson(const JavaValue& v) {
    if (auto* o = std::get_if<JavaObjectPtr>(&v)) {
        if (auto* box = dynamic_cast<JavaBox*>(o->get())) return ToJson(box->Value());
        return nullptr;
    }
    return std::visit(
        [](const auto& x) -> nlohmann::json {
            using V = std::decay_t<decltype(x)>;
            // std::visit compiles this lambda for each alternative, so object pointers need a
            // branch here although they were handled above.
            if constexpr (std::is_same_v<V, std::monostate> || std::is_same_v<V, JavaProxyPtr> ||
                          std::is_same_v<V, JavaObjectPtr>)
                return nullptr;
            else return x;
        },
        v);
}

class ActivityListener final : public JavaObject {
public:
    ActivityListener() : JavaObject(PublisherSdk::kListenerClass) {}
    JavaValue Call(std::string_view method, const JavaArgs& args) override {
        // Ready in Fail mode too, which lets a caller pass the query and then meet the error
        // callback.
        if (method == "queryRewardVideo" || method == "queryInterstitial") return PublisherSdk::Outcome() != AdOutcome::None;
        if (method == "showReward") {
            Show(ProxyArg(args, PublisherSdk::kRewardedInterface), true);
            return {};
        }
        if (method == "showInterstitial") {
            Show(ProxyArg(args, PublisherSdk::kInterstitialInterface), false);
            return {};
        }
        // A wrong count or a name that is not text falls through to NoMethod, while a second
        // argument that is no HashMap, or a null one, gets its own error.
        if (method == "appsflyerEvent" && !args.empty() && args.size() <= 2 && std::holds_alternative<std::string>(args[0])) {
            nlohmann::json params = nlohmann::json::object();
            if (args.size() == 2) {
                auto* map = std::get_if<JavaObjectPtr>(&args[1]);
                auto* hash = map ? dynamic_cast<JavaHashMap*>(map->get()) : nullptr;
                if (!hash) throw JavaError("appsflyerEvent: the parameters must be a java.util.HashMap");
                for (const auto& [k, val] : hash->Entries()) params[k] = ToJson(val);
            }
            AnalyticsLog::Append(std::get<std::string>(args[0]), params);
            return {};
        }
        if (method == "evokeFaceBookeApp" && args.empty()) {
            {
                std::lock_guard lock(S().mutex);
                ++S().stats.socialOpened;
            }
            Debug::Log("social app: not on this machine (desktop stand-in)");
            return {};
        }
        NoMethod(method);
    }
};

// The argument kinds must match exactly, as with Java signatures: Vibrator with a 32-bit value
// instead of a 64-bit one ends in the JavaError below.
JavaValue MiscStatic(std::string_view method, const JavaArgs& args) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (method == "Vibrator" && args.size() == 1 && std::holds_alternative<std::int64_t>(args[0])) {
        ++s.stats.vibrations;
        s.stats.lastVibrationMs = std::get<std::int64_t>(args[0]);
        return {};
    }
    if (method == "ContinueVibrator" && args.size() == 2 && std::holds_alternative<std::vector<std::int64_t>>(args[0]) &&
        std::holds_alternative<std::int32_t>(args[1])) {
        s.stats.lastPattern = std::get<std::vector<std::int64_t>>(args[0]);
        s.stats.patternLoop = std::get<std::int32_t>(args[1]);
        return {};
    }
    if (method == "CancelVibrator" && args.empty()) {
        ++s.stats.cancels;
        return {};
    }
    throw JavaError("no static method " + std::string(method) + " on " + PublisherSdk::kMiscClass);
}

}  // namespace

void PublisherSdk::Install() {
    State& s = S();
    JavaClassDef listener;
    listener.callStatic = [](std::string_view method, const JavaArgs& args) -> JavaValue {
        if (method != "getInstance" || !args.empty()) throw JavaError("no static method " + std::string(method));
        // Created on the first getInstance call and shared from then on, also after a repeated
        // Install.
        static JavaObjectPtr instance = std::make_shared<ActivityListener>();
        return instance;
    };
    JavaRuntime::RegisterClass(kListenerClass, std::move(listener));
    JavaClassDef misc;
    misc.callStatic = &MiscStatic;
    JavaRuntime::RegisterClass(kMiscClass, std::move(misc));
    // The classes are registered again on each call, but the hook and the quit handler are added
    // once; a second hook would release twice per frame.
    if (!s.hook) {
        s.hook = Application::AddHook(FramePhase::EndOfFrame, &Release);
        // The worker must not outlive what its callbacks reach.
        Application::onQuit().Add([] { PublisherSdk::Shutdown(); });
    }
}

// Adverts already handed to the worker are still delivered by Stop; those waiting for a choice or
// for the end of the frame are dropped without a callback.
void PublisherSdk::Shutdown() {
    State& s = S();
    s.Stop();
    std::lock_guard lock(s.mutex);
    s.asking.reset();
    s.answered.clear();
    s.work.clear();
}

// Affects later show calls. An advert takes its outcome from the mode when shown, so one already
// asking keeps waiting for Resolve.
void PublisherSdk::SetOutcome(AdOutcome outcome) {
    std::lock_guard lock(S().mutex);
    S().mode = outcome;
}

AdOutcome PublisherSdk::Outcome() {
    std::lock_guard lock(S().mutex);
    return S().mode;
}

std::optional<AdOutcome> PublisherSdk::ParseOutcome(std::string_view w) {
    if (w == "reward" || w == "watch") return AdOutcome::Reward;
    if (w == "close") return AdOutcome::Close;
    if (w == "fail") return AdOutcome::Fail;
    if (w == "none") return AdOutcome::None;
    if (w == "ask") return AdOutcome::Ask;
    return std::nullopt;
}

const char* PublisherSdk::OutcomeName(AdOutcome o) {
    switch (o) {
    case AdOutcome::Reward: return "reward";
    case AdOutcome::Close: return "close";
    case AdOutcome::Fail: return "fail";
    case AdOutcome::None: return "none";
    case AdOutcome::Ask: return "ask";
    }
    return "?";
}

void PublisherSdk::SetPresenter(Presenter presenter) { S().presenter = std::move(presenter); }

std::optional<AdRequest> PublisherSdk::Asking() {
    std::lock_guard lock(S().mutex);
    if (!S().asking) return std::nullopt;
    return S().asking->request;
}

bool PublisherSdk::Resolve(AdOutcome outcome) {
    if (outcome != AdOutcome::Reward && outcome != AdOutcome::Close && outcome != AdOutcome::Fail) return false;
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.asking) return false;
    s.asking->outcome = outcome;
    // Moving from the optional's content leaves it engaged, so without the reset the next Show
    // would still see an advert on screen. The callbacks follow at the next release, not here.
    s.answered.push_back(std::move(*s.asking));
    s.asking.reset();
    return true;
}

// An advert still waiting for a choice does not hold this up. It must not be called from a proxy
// callback, since busy stays true until that callback returns.
void PublisherSdk::Flush() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    ReleaseLocked(s);
    s.idle.wait(lock, [&] { return s.work.empty() && !s.busy; });
}

PublisherSdk::Stats PublisherSdk::GetStats() {
    std::lock_guard lock(S().mutex);
    return S().stats;
}

void PublisherSdk::ResetStats() {
    std::lock_guard lock(S().mutex);
    S().stats = Stats{};
}

}  // namespace engine
