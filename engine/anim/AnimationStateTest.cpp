// Skeletal tracks with a fixed frame time: events, completion, queueing, mixing, callbacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"

using namespace engine;

namespace {

// As a float this lies slightly above one thirtieth, so 30 steps summed in double come to just
// over 1.0, not just under. Times that are whole multiples of a step are therefore reached in the
// expected frame: 0.5 s in frame 15, 1.0 s in frame 30.
constexpr float kDt = 1.0f / 30.0f;

// At 30 steps a second attack lasts 30 frames, idle 15 and die 6; the frame numbers expected below
// follow from these lengths. The tests pass their own loop flag when they play an entry. The skins
// are there for the component test at the end.
const char* kSkeleton = R"({
  "skins": ["default", "gold"],
  "animations": {
    "attack": {"duration": 1.0, "events": [{"name": "swing", "time": 0.0}, {"name": "hit", "time": 0.5, "int": 3}]},
    "idle":   {"duration": 0.5, "loop": true, "events": [{"name": "blink", "time": 0.25}]},
    "die":    {"duration": 0.2}
  }})";

// Records the state-wide callbacks as text lines, each with the frame it came in, so that one
// comparison checks both the order and the timing. Listeners are attached before anything plays,
// so the start of the first entry is recorded too.
class AnimationStateTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = SkeletonData::FromJson(nlohmann::json::parse(kSkeleton), "orc");
        state = std::make_unique<AnimationState>(data);
        state->onStart.Add([this](TrackEntry& e) { Log("start " + e.animationName()); });
        state->onInterrupt.Add([this](TrackEntry& e) { Log("interrupt " + e.animationName()); });
        state->onEnd.Add([this](TrackEntry& e) { Log("end " + e.animationName()); });
        state->onComplete.Add([this](TrackEntry& e) { Log("complete " + e.animationName()); });
        state->onEvent.Add([this](TrackEntry&, const AnimationEventData& ev) { Log(ev.name); });
    }
    // What is logged before the first Run carries frame 0, such as the start that SetAnimation
    // reports at once.
    void Log(const std::string& what) { log.push_back(std::to_string(frame) + " " + what); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the update, so callbacks from the first update read 1 and those from
            // the thirtieth read 30.
            ++frame;
            state->Update(kDt);
        }
    }
    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> log;
    int frame = 0;
};

using Lines = std::vector<std::string>;

TEST_F(AnimationStateTest, EventsAndCompletionFireInTheFrameThatCrossesTheirTime) {
    auto e = state->SetAnimation(0, "attack", false);
    EXPECT_EQ(e->duration(), 1.0f);
    // Ten frames more than attack needs, to show that a finished entry that does not loop stays
    // current and reports neither its completion nor its events again.
    Run(40);
    EXPECT_EQ(log, (Lines{"0 start attack", "1 swing", "15 hit", "30 complete attack"}));
    EXPECT_TRUE(e->isComplete());
    EXPECT_EQ(e->animationTime(), 1.0f);
    EXPECT_EQ(state->GetCurrent(0), e);  // holds the last pose
}

TEST_F(AnimationStateTest, LoopsCompleteEveryCycleAndRepeatTheirEvents) {
    state->SetAnimation(0, "idle", true);
    // Blink at 0.25 s is 7.5 steps, so it fires in frame 8; in the second pass it is due at 0.75
    // s, 22.5 steps, so in frame 23. Frame 31 is one step into the third pass, which gives the
    // animation time of one kDt below.
    Run(31);
    EXPECT_EQ(log, (Lines{"0 start idle", "8 blink", "15 complete idle", "23 blink", "30 complete idle"}));
    EXPECT_NEAR(state->GetCurrent(0)->animationTime(), kDt, 1e-5f);
}

TEST_F(AnimationStateTest, QueuedEntryStartsAtTheEndAndMixesTheOldOneOut) {
    state->SetAnimation(0, "die", false);
    auto next = state->AddAnimation(0, "idle", true, 0.0f);
    // The mix length is set on the entry that comes in. Idle takes over in frame 6 (0.2 s), and a
    // mix of 0.1 s takes three more frames, so die ends in frame 9. Idle has then not yet reached
    // its first blink.
    next->SetMixDuration(0.1f);
    EXPECT_FLOAT_EQ(next->delay(), 0.2f);
    Run(10);
    EXPECT_EQ(log, (Lines{"0 start die", "6 complete die", "6 interrupt die", "6 start idle", "9 end die"}));
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "idle");
    EXPECT_EQ(next->mixingFrom(), nullptr);
    EXPECT_FLOAT_EQ(next->mixAlpha(), 1.0f);
}

TEST_F(AnimationStateTest, QueueAfterALoopWaitsForTheEndOfTheCurrentPass) {
    state->SetAnimation(0, "idle", true);
    Run(20);  // 0.667 s: in the second pass
    auto die = state->AddAnimation(0, "die", false);
    // The delay counts from the start of the looping entry, not from the moment of queueing: at
    // 0.667 s the running pass ends at 2 x 0.5 = 1.0 s. With no mix, idle ends in the same update
    // that starts die.
    EXPECT_FLOAT_EQ(die->delay(), 1.0f);
    log.clear();
    Run(10);
    EXPECT_EQ(log, (Lines{"23 blink", "30 complete idle", "30 interrupt idle", "30 start die", "30 end idle"}));
}

TEST_F(AnimationStateTest, SetAnimationDropsTheQueueAndEntryCallbacksCanBeRemoved) {
    state->SetAnimation(0, "attack", false);
    state->AddAnimation(0, "die", false);
    Run(1);
    log.clear();
    auto idle = state->SetAnimation(0, "idle", true);
    int calls = 0;
    int id = idle->onEvent.Add([&](TrackEntry&, const AnimationEventData&) { ++calls; });
    int done = idle->onComplete.Add([&](TrackEntry&) { ++calls; });
    // Eight frames reach blink at 0.25 s but not the completion at 0.5 s, so one call is due from
    // the two listeners.
    Run(8);
    EXPECT_EQ(calls, 1);
    idle->onEvent.Remove(id);
    idle->onComplete.Remove(done);
    // In these frames idle blinks and completes twice more, which would raise the count if a
    // listener were still attached. It is also long enough for attack to have ended and die to
    // have started, had the queue survived.
    Run(30);
    EXPECT_EQ(calls, 1);
    for (const auto& line : log) EXPECT_EQ(line.find("die"), std::string::npos) << line;
}

TEST_F(AnimationStateTest, CallbacksMayPlayTheNextAnimation) {
    auto attack = state->SetAnimation(0, "attack", false);
    // The callback replaces the track's entry while its own entry is being reported, in frame 30.
    attack->onComplete.Add([this](TrackEntry&) { state->SetAnimation(0, "idle", true); });
    Run(31);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "idle");
    EXPECT_EQ(log.back(), "31 end attack");  // mix 0: the old entry ends in the next update
}

TEST_F(AnimationStateTest, MissingAnimationLogsAndCompletesAtOnce) {
    auto e = state->SetAnimation(0, "fly", false);
    state->AddAnimation(0, "idle", true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("fly"), std::string::npos);
    EXPECT_EQ(e->duration(), 0.0f);
    // One update is enough: the empty entry completes at length 0, and the queued idle, whose
    // delay is then 0 as well, starts in the same frame.
    Run(1);
    EXPECT_EQ(log, (Lines{"0 start fly", "1 complete fly", "1 interrupt fly", "1 start idle", "1 end fly"}));
}

// Compares addresses to see when an entry's memory comes back. The raw pointer serves for
// comparison and is not dereferenced; the weak pointer tells whether the entry is still alive.
TEST_F(AnimationStateTest, AnEndedEntryIsReusedOnlyOnceNoWeakReferenceToItIsLeft) {
    std::weak_ptr<TrackEntry> watched = state->SetAnimation(0, "attack", false);
    const TrackEntry* old = watched.lock().get();
    int heard = 0;
    watched.lock()->onEvent.Add([&](TrackEntry&, const AnimationEventData&) { ++heard; });
    Run(1);
    EXPECT_EQ(heard, 1);
    // Replaced, mixed out and dropped by the state: the weak reference expires, and while it is
    // held the entry's memory never comes back as a new entry it could be mistaken for.
    for (int i = 0; i < 20; ++i) {
        // The returned pointer goes out of scope with each pass, so the test itself keeps no entry
        // alive. The update after it lets the replaced entry finish its mix of length 0.
        auto e = state->SetAnimation(0, i % 2 ? "idle" : "die", true);
        EXPECT_NE(e.get(), old) << i;
        Run(1);
    }
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(watched.lock(), nullptr);
    // Once nothing refers to it, the next change reuses it.
    watched.reset();
    auto next = state->SetAnimation(0, "attack", false);
    EXPECT_EQ(next.get(), old);
    EXPECT_EQ(next->animationName(), "attack");
    EXPECT_EQ(next->trackTime(), 0.0f);
    EXPECT_TRUE(next->onComplete.empty());
    EXPECT_TRUE(next->onEvent.empty());  // the old entry's listener went with it
    log.clear();
    const int heardBefore = heard;
    // The reused entry passes both swing and hit here, so an old listener left on it would raise
    // the count.
    Run(30);
    EXPECT_EQ(log.back(), std::to_string(frame) + " complete attack");
    EXPECT_EQ(heard, heardBefore);
}

TEST_F(AnimationStateTest, TimeScalesAndDelaysStretchTheTimeline) {
    auto e = state->SetAnimation(0, "attack", false);
    // The step is 0 at this scale, yet swing at time 0 still fires in the first update, because
    // the entry has not been advanced before.
    e->SetTimeScale(0.0f);  // a frozen creature
    Run(50);
    EXPECT_EQ(log, (Lines{"0 start attack", "1 swing"}));
    e->SetTimeScale(2.0f);
    // At scale 2 a frame moves the entry by 2/30 s, so hit at 0.5 s takes 7.5 frames and fires in
    // the eighth, frame 58.
    Run(8);
    EXPECT_EQ(log.back(), "58 hit");
    state->ClearTrack(0);
    EXPECT_EQ(log.back(), "58 end attack");
    EXPECT_EQ(state->GetCurrent(0), nullptr);

    log.clear();
    // The start is reported at once, in frame 58, though the delay has yet to run; the completion
    // comes at 58 + 15 + 6 = 79.
    state->AddAnimation(1, "die", false, 0.5f);  // empty track: waits half a second
    Run(21);  // 15 frames of delay, then 6 of playing
    EXPECT_EQ(log, (Lines{"58 start die", "79 complete die"}));
}

TEST_F(AnimationStateTest, BadDataIsLoggedAndSkipped) {
    // Four faults in one document: a negative duration, an event without a name, an event past the
    // end and an animation that is not an object. The first and third are corrected, the other two
    // dropped.
    auto bad = SkeletonData::FromJson(nlohmann::json::parse(R"({"animations": {"a": {"duration": -1,
        "events": [{"time": 1}, {"name": "late", "time": 9}]}, "b": 5}})"), "bad");
    ASSERT_NE(bad, nullptr);
    ASSERT_EQ(bad->animations.size(), 1u);
    EXPECT_EQ(bad->animations[0].duration, 0.0f);
    ASSERT_EQ(bad->animations[0].events.size(), 1u);
    EXPECT_EQ(bad->animations[0].events[0].time, 0.0f);  // clamped into the animation
    EXPECT_GE(errors.size(), 3u);

    // An event int the int type cannot hold reads as 0 (logged); one it can hold is kept.
    errors.clear();
    // The second value is one below the smallest 32-bit int, the third is the largest. A fraction
    // is cut toward zero, so -7.9 reads as -7 without an error.
    auto ints = SkeletonData::FromJson(nlohmann::json::parse(R"({"animations": {"a": {"duration": 1, "events": [
        {"name": "big", "int": 1e30}, {"name": "low", "int": -2147483649}, {"name": "top", "int": 2147483647},
        {"name": "cut", "int": -7.9}]}}})"), "ints");
    ASSERT_NE(ints, nullptr);
    std::vector<int> values;
    for (const auto& e : ints->animations.at(0).events) values.push_back(e.intValue);
    EXPECT_EQ(values, (std::vector<int>{0, 0, 2147483647, -7}));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(SkeletonData::FromJson(nlohmann::json::array(), "x"), nullptr);
}

TEST_F(AnimationStateTest, ComponentLoadsItsSkeletonByResourceAndAdvancesEachFrame) {
    mktest::TempDir dir;
    std::filesystem::create_directories(dir / "skeletons");
    std::ofstream(dir / "skeletons/orc.json") << kSkeleton;
    // The resource root is shared by the whole process, so it is kept here and put back at the end
    // for later tests.
    auto oldRoot = Resources::root();
    Resources::SetRoot(dir.path());

    GameObject* go = GameObject::Create("orc");
    auto* skel = go->AddComponent<SkeletonAnimation>();
    skel->SetSkeletonDataPath("orc");
    ASSERT_TRUE(skel->valid());
    skel->SetLoop(true);
    skel->SetAnimationName("idle");
    EXPECT_EQ(skel->animationName(), "idle");
    EXPECT_EQ(skel->spritePath(), "orc/idle");
    EXPECT_TRUE(skel->SetSkin("gold"));
    EXPECT_FALSE(skel->SetSkin("silver"));
    int completes = 0;
    skel->animationState().GetCurrent(0)->onComplete.Add([&](TrackEntry&) { ++completes; });
    Frames(15);
    EXPECT_EQ(completes, 1);
    // The entry is just past 0.5 s, so a step of another 0.5 s crosses the second multiple of its
    // length and completes it once more.
    skel->Advance(0.5f);  // a skip step
    EXPECT_EQ(completes, 2);

    auto* lost = GameObject::Create("lost")->AddComponent<SkeletonAnimation>();
    size_t before = errors.size();
    lost->SetSkeletonDataPath("nobody");
    EXPECT_FALSE(lost->valid());
    EXPECT_EQ(errors.size(), before + 1);  // one clear line naming the path
    lost->SetAnimationName("idle");        // no data: logged, nothing plays forever
    EXPECT_EQ(lost->animationState().GetCurrent(0)->duration(), 0.0f);

    // The copy has usable skeleton data without loading by path again here, but it does not take
    // over the animation that the source is playing.
    GameObject* copy = Object::Instantiate(*go);
    auto* skel2 = copy->GetComponent<SkeletonAnimation>();
    EXPECT_TRUE(skel2->valid());
    EXPECT_EQ(skel2->animationName(), "");
    Resources::SetRoot(oldRoot);
}

}  // namespace
