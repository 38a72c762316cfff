// Clip animation, the animator state machine, the timeline director and curves, with fixed dt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Timeline.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Shared by the event receiver and the state behaviours, so events and state changes land in one
// list and a test can compare their order as a whole. It outlives the fixture, which is why SetUp
// clears it before each test.
std::vector<std::string> g_log;

// Logs each clip event as "frame function:string", for example "6 OnHalf:x". The frame prefix lets
// a test check when an event fired and not just that it did; an event without a string parameter
// still ends in a colon, as in "15 OnEnd:".
class Listener : public Behaviour, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const AnimationEvent& e) override {
        g_log.push_back(std::to_string(Time::frameCount()) + " " + e.functionName + ":" + e.stringParameter);
    }
};

// Logs entering and leaving without a frame number, unlike Listener. Clearing hurtDone from
// OnStateEnter checks that a behaviour can write a parameter of the animator that is just entering
// its state.
class Counting : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& a, const AnimatorStateInfo& s, int) override {
        g_log.push_back("enter " + s.name);
        if (s.IsName("hurt")) a.SetBool("hurtDone", false);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { g_log.push_back("exit " + s.name); }
};

class ClipAnimationTest : public mktest::EngineTest {
protected:
    // The base set-up comes first, before any object is created. Listener sits on the same object
    // the tests animate because clip events go to the receivers on that object.
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        go = GameObject::Create("panel");
        go->AddComponent<Listener>();
    }
    GameObject* go = nullptr;
};

TEST_F(ClipAnimationTest, CurvesInterpolateAndHoldTheirEnds) {
    auto lin = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(lin.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(lin.Evaluate(3.0f), 2.0f);
    // Straight lines between the points: 0.05 is halfway from 0 to 1, giving 0.5, and 0.25 is
    // halfway from 0 to 0.8, giving 0.4.
    AnimationCurve shake = AnimationCurve::Polyline({{0, 0}, {0.1f, 1}, {0.2f, 0}, {0.3f, 0.8f}});
    EXPECT_NEAR(shake.Evaluate(0.05f), 0.5f, 1e-5f);
    EXPECT_NEAR(shake.Evaluate(0.25f), 0.4f, 1e-5f);
    auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    // The keys span 0.3 s, so with looping 0.35 wraps round to 0.05.
    shake.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(shake.Evaluate(0.35f), shake.Evaluate(0.05f), 1e-5f);
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

// Frames step by 1/30 s. The exit clip lasts 0.5 s, or 15 frames, and the queued idle clip loops
// every 30 frames.
TEST_F(ClipAnimationTest, ClipPlaysCurvesFiresItsEventAndRunsTheQueue) {
    auto exitClip = AnimationClip::FromJson(nlohmann::json::parse(R"({"length": 0.5, "wrapMode": "Once",
        "events": [{"time": 0.2, "function": "OnHalf", "string": "x"}, {"time": 0.5, "function": "OnEnd"}],
        "curves": [{"property": "localScale.x", "keys": [[0, 1], [0.5, 0]]}]})"), "A_StoryPanel_Exit");
    auto idle = AnimationClip::FromJson(nlohmann::json::parse(R"({"length": 1, "wrapMode": "Loop",
        "events": [{"time": 0, "function": "Tick"}]})"), "idle");
    auto* anim = go->AddComponent<Animation>();
    anim->SetPlayAutomatically(false);
    anim->AddClip(exitClip);
    anim->AddClip(idle);
    EXPECT_FLOAT_EQ((*anim)["A_StoryPanel_Exit"]->length(), 0.5f);
    ASSERT_TRUE(anim->Play("A_StoryPanel_Exit"));
    anim->PlayQueued("idle");
    Frames(8);
    // Eight frames are 8/30 s of a 0.5 s fall from 1 to 0, so 8/15 of the way is done.
    EXPECT_NEAR(go->transform().localScale().x, 1.0f - 8.0f / 15.0f, 1e-4f);
    Frames(7);
    // The scale stays at the exit clip's last key, since idle has no curve that would write it.
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.0f);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_FALSE(anim->IsPlaying("A_StoryPanel_Exit"));
    Frames(30);
    // OnHalf at 0.2 s is frame 6 and OnEnd at 0.5 s is frame 15. The queued clip starts in that
    // same frame, so its event at time 0 fires there too, after OnEnd, and again one loop later at
    // frame 45.
    EXPECT_EQ(g_log, (std::vector<std::string>{"6 OnHalf:x", "15 OnEnd:", "15 Tick:", "45 Tick:"}));
    EXPECT_FALSE(anim->Play("missing"));
    EXPECT_EQ(warnings.size(), 1u);
}

// Walks one controller through idle, hurt, idle, run and idle again, covering a trigger from any
// state, an exit time, a float condition and a direct Play.
TEST_F(ClipAnimationTest, AnimatorStatesEventsTransitionsAndBehaviours) {
    auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
        "default": "idle",
        "parameters": [{"name": "hit", "type": "trigger"}, {"name": "hurtDone", "type": "bool", "default": true},
                       {"name": "speed", "type": "float"}],
        "states": [{"name": "idle", "length": 1, "loop": true,
                    "events": [{"time": 0.5, "function": "AnimationStringEvent", "string": "blink"}]},
                   {"name": "hurt", "length": 0.4},
                   {"name": "run", "length": 0.5, "loop": true}],
        "transitions": [{"from": "", "to": "hurt", "conditions": [{"param": "hit", "mode": "If"}]},
                        {"from": "hurt", "to": "idle", "exitTime": 1.0},
                        {"from": "idle", "to": "run", "conditions": [{"param": "speed", "mode": "Greater", "threshold": 0.1}]},
                        {"from": "nowhere", "to": "ghost"}]})"),
                                          "Monster");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(errors.size(), 1u);  // the transition to an unknown state
    // The factories have to be in place before SetController, which enters the default state at
    // once; otherwise "enter idle" would be missing from the log.
    for (auto& s : c->states) s.behaviours.push_back([] { return std::make_unique<Counting>(); });

    auto* animator = go->AddComponent<Animator>();
    animator->SetController(c);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle"));
    Frames(15);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter idle", "15 AnimationStringEvent:blink"}));
    animator->SetTrigger("hit");
    // One frame is enough: the transition with an empty "from" applies in whatever state is
    // current, and the trigger satisfies its only condition.
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("hurt"));
    // The parameter's default is true, so false here can only come from Counting.
    EXPECT_FALSE(animator->GetBool("hurtDone"));  // set by the state's behaviour
    Frames(12);  // 0.4 s, then back to idle at its exit time
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle"));
    animator->SetFloat("speed", 1.0f);
    // The value 1.0 is above the threshold of 0.1, so idle gives way to run on the next step.
    Frames(1);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("run"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("run"));
    animator->Play("idle", 0, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6f);
    // Play enters the state immediately, without a frame in between. The blink event at 0.5 has
    // not been logged by then, so the entry is still the last line.
    EXPECT_EQ(g_log.back(), "enter idle");
    animator->SetBool("nothing", true);
    // Setting an undeclared parameter warns and does not create it.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ClipAnimationTest, DirectorPlaysSkeletalClipsInTimeAndRaisesStopped) {
    auto data = SkeletonData::FromJson(nlohmann::json::parse(
        R"({"animations": {"run": {"duration": 1.0}, "jump": {"duration": 3.0}}})"), "hero");
    GameObject* hero = GameObject::Create("Hero", &go->transform());
    auto* skel = hero->AddComponent<SkeletonAnimation>();
    skel->SetSkeletonData(data);
    GameObject* smoke = GameObject::Create("Smoke", &go->transform());
    // Starts inactive so that the activation clip, not the initial state, accounts for the object
    // being shown later.
    smoke->SetActive(false);
    auto timeline = TimelineAsset::FromJson(nlohmann::json::parse(R"({"duration": 2,
        "tracks": [{"kind": "Skeleton", "binding": "Hero",
                    "clips": [{"start": 0, "duration": 2.5, "name": "run"}, {"start": 2.5, "duration": 1, "name": "jump"}]},
                   {"kind": "Activation", "binding": "Smoke", "clips": [{"start": 1, "duration": 0.5}]},
                   {"kind": "Confetti", "clips": [{"start": 0, "duration": 1}]}]})"), "Tl_Plot_01");
    ASSERT_NE(timeline, nullptr);
    // The document says 2, but the last clip ends at 2.5 + 1 = 3.5, and the longer value wins.
    EXPECT_DOUBLE_EQ(timeline->duration, 3.5);

    auto* director = go->AddComponent<PlayableDirector>();
    int stops = 0;
    director->stopped.Add([&](PlayableDirector& d) {
        ++stops;
        EXPECT_EQ(&d, director);
    });
    director->Play(timeline);
    EXPECT_EQ(skel->animationName(), "run");
    EXPECT_TRUE(skel->animationState().GetCurrent(0)->loop());  // the clip is longer than the animation
    EXPECT_EQ(errors.size(), 1u);                                 // the unknown track kind, once
    // 31 frames are about 1.03 s, inside the activation clip's span of 1 to 1.5 s; 15 more reach
    // about 1.53 s, just past it.
    Frames(31);
    EXPECT_TRUE(smoke->activeSelf());
    Frames(15);
    EXPECT_FALSE(smoke->activeSelf());
    Frames(30);
    EXPECT_EQ(skel->animationName(), "jump");
    // The clip lasts 1 s and the animation 3 s, so there is nothing to repeat.
    EXPECT_FALSE(skel->animationState().GetCurrent(0)->loop());  // cut short
    // The total is now 105 frames, or 3.5 s, where the director stops by itself and raises its
    // event once.
    Frames(29);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
