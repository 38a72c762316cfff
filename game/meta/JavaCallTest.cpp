/*
 * Tests the path from the game through the Java bridge to the simulated publisher SDK and back,
 * together with analytics, the event log and vibration. Most tests act, let frames run so that
 * queued work reaches the main thread, and then compare results with the SDK's statistics or the
 * logged events. Outcome, log and vibration state live outside the test objects, so some tests
 * reset them first.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/JavaInterop.h"
#include "meta/Misc.h"
#include "meta/MetaTestWorld.h"
#include "meta/UtilsJava.h"

namespace {

using engine::AdOutcome;
using engine::PublisherSdk;

class JavaCallTest : public metatest::MetaWorld {};

// Keeps each callback's value with the thread it ran on, so a repeated call or a wrong thread
// shows up.
struct Result {
    std::vector<bool> values;
    std::vector<std::thread::id> threads;
};

TEST_F(JavaCallTest, EachAdvertGivesOneResultOnTheMainThread) {
    struct Case {
        bool rewarded;
        AdOutcome outcome;
        bool expected;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {true, AdOutcome::Reward, true, {"iaa_rwdall_show", "iaa_rwdall_reward"}},
        {true, AdOutcome::Close, false, {"iaa_rwdall_show"}},
        {true, AdOutcome::Fail, false, {"iaa_rwdall_adfail"}},
        {true, AdOutcome::None, false, {"iaa_rwdall_adfail"}},  // shown anyway: the SDK reports the failure
        {false, AdOutcome::Reward, false, {}},                   // an interstitial always reports false
        {false, AdOutcome::Fail, false, {}},
    };
    const std::thread::id main = std::this_thread::get_id();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PublisherSdk::OutcomeName(c.outcome)) + (c.rewarded ? " rewarded" : " interstitial"));
        // Events() is compared with the whole expected list, so the events of the previous case
        // have to go first.
        std::filesystem::remove(engine::AnalyticsLog::Path());
        PublisherSdk::SetOutcome(c.outcome);
        Result r;
        auto cb = [&r](bool ret) {
            r.values.push_back(ret);
            r.threads.push_back(std::this_thread::get_id());
        };
        // Taken before the advert is shown; a higher count afterwards proves that the SDK's worker
        // was involved and that the result really changed threads.
        const std::uint64_t workerCalls = PublisherSdk::GetStats().workerCalls;
        if (c.rewarded) AD::Instance().ShowVideo("video_UpGold", cb);
        else AD::Instance().ShowInterstitial("video_UpGold", cb);
        EXPECT_TRUE(r.values.empty());  // never at once
        Deliver();
        Frames(2);
        ASSERT_EQ(r.values.size(), 1u);
        EXPECT_EQ(r.values[0], c.expected);
        EXPECT_EQ(r.threads[0], main);
        EXPECT_GT(PublisherSdk::GetStats().workerCalls, workerCalls);  // the SDK called from its worker
        EXPECT_EQ(Events(), c.events);
    }
}

TEST_F(JavaCallTest, OnlyTheFirstResultOfAProxyIsDelivered) {
    int trues = 0, falses = 0;
    auto cb = std::make_shared<AdRewardedCallBack>();
    // The action is set once and counted by value: the reward takes it, so trues ends at 1 and
    // falses at 0.
    cb->SetOnRewardAction([&](bool ret) { (ret ? trues : falses)++; });
    cb->Invoke("onReward", {});
    cb->Invoke("onClose", {});
    cb->Invoke("onShowError", {std::string("late")});  // still reported, delivers nothing
    EXPECT_FALSE(cb->HasAction());
    Frames(2);
    EXPECT_EQ(trues, 1);
    EXPECT_EQ(falses, 0);
    // Events do not depend on the action: onReward and onShowError each record theirs, while
    // onClose has none.
    EXPECT_EQ(Events(), (std::vector<std::string>{"iaa_rwdall_reward", "iaa_rwdall_adfail"}));
}

TEST_F(JavaCallTest, EventsFromOtherThreadsAreSentOnceEachInQueueOrderPerThread) {
    constexpr int kPerThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kPerThread; ++i) Analytics::AddEvent("t" + std::to_string(t) + "_" + std::to_string(i));
        });
    // The main thread adds events while the three workers do, giving 4 x 200 = 800 in total.
    // Joining before the frame makes sure that all of them are queued.
    for (int i = 0; i < kPerThread; ++i) Analytics::AddEvent("main_" + std::to_string(i));
    for (auto& th : threads) th.join();
    Frames(1);
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 4u * kPerThread);
    std::map<std::string, int> next;
    for (const std::string& e : events) {
        const std::string who = e.substr(0, e.find('_'));
        // Each source must continue with its own next number: after "t1_36" the next from t1 has
        // to be "t1_37". A lost, doubled or swapped event breaks the match, while mixing between
        // sources is allowed.
        EXPECT_EQ(e, who + "_" + std::to_string(next[who]++));
    }
    EXPECT_EQ(Analytics::Pending(), 0u);
}

TEST_F(JavaCallTest, ReportsQueueTheirNamesInOrder) {
    // With true this call queues three names, the two advert events and then the unlock; with
    // false, as in the next call, only the unlock. With the six later calls that send one name
    // each, the list has ten.
    Analytics::MineLineEvent(7, true);
    Analytics::MineLineEvent(8, false);
    Analytics::TurntableEventReward(1);
    Analytics::TurntableEventReward(2);
    Analytics::Fuben(AFAct::silenMarsh, AFfubenState::lost);
    Analytics::Fuben(12, AFfubenState::enter);
    Analytics::Fuben(AFAct::goldMiner, AFfubenState::enter_first);
    Analytics::MineLineMax(3);
    Analytics::DeathEvent(1, 2, 3);  // sends nothing
    Frames(1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"iaa_lineunlock_reward", "iaa_lineunlock_show", "act_line_7_unlock",
                                                  "act_line_8_unlock", "iaa_turntable_show", "iaa_turntable_reward",
                                                  "act_silen_marsh_lost", "act_stage_12_enter",
                                                  "act_gold_miner_enter_first", "act_line_3_max"}));
}

TEST_F(JavaCallTest, AttributionParametersCrossAsJavaValues) {
    // One entry for each supported kind, plus a vector that has no Java form here. 1 << 40 does
    // not fit in 32 bits, so it shows that the wide type survives, and 1.5 is exact in binary, so
    // it can be compared directly.
    EventParams params{{"flag", true}, {"off", false}, {"n", std::int32_t{5}}, {"big", std::int64_t{1} << 40},
                       {"f", 1.5f}, {"name", std::string("x")}, {"odd", std::vector<int>{1}}};
    JavaCall::AppsflyerEvent("with_params", &params);
    EventParams none;
    JavaCall::AppsflyerEvent("no_params", &none);
    JavaCall::AppsflyerEvent("null_params", nullptr);
    std::ifstream in(engine::AnalyticsLog::Path());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    const nlohmann::json expected = {{"flag", 1}, {"off", 0}, {"n", 5}, {"big", 1LL << 40}, {"f", 1.5}, {"name", "x"}};
    EXPECT_EQ(lines[0]["params"], expected);  // the unsupported entry is dropped, the rest sent
    EXPECT_FALSE(lines[1].contains("params"));
    EXPECT_FALSE(lines[2].contains("params"));
    // The sequence number must grow from the first call to the last.
    EXPECT_LT(lines[0]["seq"].get<int>(), lines[2]["seq"].get<int>());

    engine::JavaObjectPtr hash = UtilsJava::ToJavaHashMap(&params);
    // Seven entries go in and six come out, as the vector is left out.
    EXPECT_EQ(std::get<std::int32_t>(hash->Call("size", {})), 6);
    EXPECT_EQ(UtilsJava::ToJavaHashMap(static_cast<const EventParams*>(nullptr)), nullptr);
    EXPECT_EQ(UtilsJava::ToJavaObject({}), nullptr);
}

TEST_F(JavaCallTest, AnalyticsLogRotatesPastItsSize) {
    engine::AnalyticsLog::SetRotateBytes(200);
    for (int i = 0; i < 10; ++i) engine::AnalyticsLog::Append("event_" + std::to_string(i));
    engine::AnalyticsLog::SetRotateBytes(0);
    std::filesystem::path old = engine::AnalyticsLog::Path();
    // Appends to the file name itself, so the rotated log lies beside the current one with ".1" at
    // the end.
    old += ".1";
    ASSERT_TRUE(std::filesystem::exists(old));
    // The bound is looser than the 200 bytes set above, so the test does not depend on the exact
    // size at which the log rotates.
    EXPECT_LE(std::filesystem::file_size(engine::AnalyticsLog::Path()), 300u);
    const std::vector<std::string> current = Events();
    ASSERT_FALSE(current.empty());
    // The newest event has to be in the current file, not in the rotated one.
    EXPECT_EQ(current.back(), "event_9");
}

TEST_F(JavaCallTest, AVibrationStartsOnlyAfterThePreviousOneEnded) {
    SDK::Misc::ResetForTests();
    SDK::Misc::Vibrator(0.5f);
    Frames(3);  // 0.1 s
    SDK::Misc::Vibrator(0.5f);
    // Only 0.1 s of the 0.5 s has passed, so the second request is dropped and the count stays at
    // 1.
    EXPECT_EQ(PublisherSdk::GetStats().vibrations, 1);
    EXPECT_EQ(PublisherSdk::GetStats().lastVibrationMs, 500);
    // 3 + 15 = 18 frames make 0.6 s, which is past the end of the first vibration.
    Frames(15);
    SDK::Misc::Vibrator(0.25f);
    EXPECT_EQ(PublisherSdk::GetStats().vibrations, 2);
    const std::vector<float> one{0.5f};
    SDK::Misc::ContinueVibrator(&one, 1);
    // A single entry does not reach the SDK as a pattern; the two entries below do, turned from
    // seconds into milliseconds.
    EXPECT_TRUE(PublisherSdk::GetStats().lastPattern.empty());
    const std::vector<float> pattern{0.1f, 0.25f};
    SDK::Misc::ContinueVibrator(&pattern, 2);
    EXPECT_EQ(PublisherSdk::GetStats().lastPattern, (std::vector<std::int64_t>{100, 250}));
}

TEST_F(JavaCallTest, AMissingBridgeStillAnswersTheAdvert) {
    // Destroyed at once, so JavaCall::ins() is already empty when the advert is requested.
    engine::Object::DestroyImmediate(bridge->GetComponent<JavaCall>());
    int falses = 0;
    AD::Instance().ShowVideo("video_UpGold", [&](bool ret) { falses += !ret; });
    // The false comes from the game's own queue without the SDK's worker, so one frame is enough.
    Frames(1);
    EXPECT_EQ(falses, 1);
    EXPECT_FALSE(AD::Instance().CanVideoAd("video_UpGold"));
}

}  // namespace
