// Animations started and queued on track 0 through the tool, and skeleton clips of a sequencer.
#include "skills/SpineAnimationTool.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Timeline.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "skills/SpineTrack.h"

namespace {

// The tests below count on these lengths: attack and run last 1 s, idle lasts 3 s, and the hit
// event sits half way through attack.
const char* kSkeleton = R"({"animations": {
    "attack": {"duration": 1.0, "events": [{"name": "hit", "time": 0.5}]},
    "idle":   {"duration": 3.0, "loop": true},
    "run":    {"duration": 1.0}}})";

// Parses the skeleton data afresh for each test and hands it to every skeleton the helper makes.
class SpineAnimationToolTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = engine::SkeletonData::FromJson(nlohmann::json::parse(kSkeleton), "hero");
    }
    // Name and parent matter to the sequencer test, whose tracks are bound by object name under
    // the director's object; the other tests take the defaults.
    template <class T>
    T* Skeleton(const char* name = "Hero", engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->transform().SetParent(&parent->transform(), false);
        T* s = go->AddComponent<T>();
        s->SetSkeletonData(data);
        return s;
    }
    std::shared_ptr<engine::SkeletonData> data;
};

// One body for both skeleton kinds, so each overload pair is held to the same results. As a free
// function it cannot see the fixture's error list, hence the parameter.
template <class T>
void PlaysAndQueuesOnTrackZero(T* s, std::vector<std::string>& errors) {
    EXPECT_FLOAT_EQ(SpineAnimationTool::PlayAnimation(s, "attack", false, 0.5f, 0.2f), 1.0f);
    auto e = s->animationState().GetCurrent(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->animationName(), "attack");
    EXPECT_FALSE(e->loop());
    EXPECT_FLOAT_EQ(e->timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(e->mixDuration(), 0.2f);
    EXPECT_FLOAT_EQ(e->trackTime(), 0.0f);  // no skip: the first pose waits for the next update

    EXPECT_FLOAT_EQ(SpineAnimationTool::AddAnimation(s, "idle", true, 0.1f), 3.0f);
    EXPECT_EQ(s->animationState().GetCurrent(0), e);  // queued, not started
    ASSERT_NE(e->next(), nullptr);
    EXPECT_EQ(e->next()->animationName(), "idle");
    EXPECT_TRUE(e->next()->loop());
    EXPECT_FLOAT_EQ(e->next()->mixDuration(), 0.1f);
    // At 30 frames a second, attack needs 1 / 0.5 = 2 s, which is 60 frames; the 61st carries the
    // track past its end and into idle.
    engine::Application::RunFrames(61);  // 1 s of animation at half speed
    EXPECT_EQ(s->animationState().GetCurrent(0)->animationName(), "idle");

    // A replacement drops what was queued; a name the skeleton lacks lasts 0 s (logged).
    SpineAnimationTool::PlayAnimation(s, "run", true);
    // Gives the looping run a follower, so that the next play has something to drop.
    SpineAnimationTool::AddAnimation(s, "attack");
    SpineAnimationTool::PlayAnimation(s, "run", false);
    EXPECT_EQ(s->animationState().GetCurrent(0)->next(), nullptr);
    EXPECT_FLOAT_EQ(SpineAnimationTool::PlayAnimation(s, "nope"), 0.0f);
    EXPECT_FALSE(errors.empty());
    // The cast chooses the overload: a bare nullptr would fit both pointer types and not compile.
    EXPECT_FLOAT_EQ(SpineAnimationTool::PlayAnimation(static_cast<T*>(nullptr), "run"), 0.0f);
    EXPECT_FLOAT_EQ(SpineAnimationTool::AddAnimation(static_cast<T*>(nullptr), "run"), 0.0f);
}

TEST_F(SpineAnimationToolTest, WorldSkeletonPlaysAndQueuesOnTrackZero) {
    PlaysAndQueuesOnTrackZero(Skeleton<engine::SkeletonAnimation>(), errors);
}

TEST_F(SpineAnimationToolTest, InterfaceSkeletonPlaysAndQueuesOnTrackZero) {
    PlaysAndQueuesOnTrackZero(Skeleton<engine::SkeletonGraphic>(), errors);
}

TEST_F(SpineAnimationToolTest, SkipShowsTheFirstPoseInTheSameFrameAndTimeScaleZeroFreezes) {
    auto* s = Skeleton<engine::SkeletonAnimation>();
    Frames(1);
    int hits = 0;
    s->animationState().onEvent.Add([&](engine::TrackEntry&, const engine::AnimationEventData& ev) { hits += ev.name == "hit"; });
    SpineAnimationTool::PlayAnimation(s, "attack", false, 1.0f, 0.0f, true);
    // Exactly one frame's time has been added, without any frame having run since the play.
    EXPECT_FLOAT_EQ(s->animationState().GetCurrent(0)->trackTime(), engine::Time::deltaTime());
    EXPECT_EQ(s->animationName(), "attack");

    SpineAnimationTool::SetTimeScale(s, 0.0f);
    EXPECT_FLOAT_EQ(SpineAnimationTool::TimeScale(s), 0.0f);
    // Thirty frames are 1 s, enough to pass the hit at 0.5 s if the entry were not frozen.
    Frames(30);
    EXPECT_EQ(hits, 0);
    SpineAnimationTool::SetTimeScale(s, 1.0f);
    // The skip already gave one frame, so 15 more bring the track to 16 / 30 = 0.53 s: past the
    // hit, yet short of the 1 s end, so the event fires once.
    Frames(15);
    EXPECT_EQ(hits, 1);
}

// Covers the clip cases side by side: a long clip and a short one on Hero, a nameless one on Npc,
// and a binding without a skeleton on Box.
TEST_F(SpineAnimationToolTest, SequencerClipsLoopWhenLongerThanTheAnimationAndForceTheFirstPose) {
    engine::GameObject* root = engine::GameObject::Create("Story");
    auto* hero = Skeleton<engine::SkeletonAnimation>("Hero", root);
    auto* npc = Skeleton<engine::SkeletonAnimation>("Npc", root);
    // Box gets no skeleton component, so Bind answers null for it and its clip must pass without
    // effect.
    engine::GameObject::Create("Box")->transform().SetParent(&root->transform(), false);
    SpineTrack::Register();
    SpineTrack::Register();  // once is enough, twice is harmless
    // The second Hero clip gives only "name", which exercises the fallback used when
    // "animationName" is absent.
    auto asset = engine::TimelineAsset::FromJson(nlohmann::json::parse(R"({"tracks": [
        {"kind": "SpineTrack", "binding": "Hero", "clips": [
            {"start": 0, "duration": 3, "animationName": "run", "force": true},
            {"start": 3, "duration": 1, "name": "idle"}]},
        {"kind": "SpineTrack", "binding": "Npc", "clips": [{"start": 0, "duration": 1, "name": ""}]},
        {"kind": "SpineTrack", "binding": "Box", "clips": [{"start": 0, "duration": 1, "name": "run"}]}]})"), "story");
    ASSERT_NE(asset, nullptr);
    auto* director = root->AddComponent<engine::PlayableDirector>();
    director->Play(asset);
    Frames(1);
    auto run = hero->animationState().GetCurrent(0);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->animationName(), "run");
    EXPECT_TRUE(run->loop());          // 3 s clip over a 1 s animation
    EXPECT_GT(run->trackTime(), 0.0f);  // forced
    EXPECT_EQ(npc->animationState().GetCurrent(0), nullptr);  // no name: nothing

    // With the frame above this makes 92, about 3.07 s, just past the 3 s mark where the second
    // Hero clip takes over.
    Frames(91);
    auto idle = hero->animationState().GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->animationName(), "idle");
    EXPECT_FALSE(idle->loop());  // 1 s clip over a 3 s animation: played once and cut
    // The empty name and the missing skeleton are both passed over before any animation is asked
    // for, so neither logs an error.
    EXPECT_TRUE(errors.empty());
}

}  // namespace
