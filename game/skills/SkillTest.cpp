/*
 * Drives a skill by hand through Use, Step and Finish and checks what its actions were told and in
 * which order. The events hold Probe actions, which write "<tag>:<call>" lines to a shared
 * journal, and a test compares or counts those lines. The journal is one static list for the whole
 * process, so SetUp empties it before a test, and Start empties it again after Use. A second
 * fixture gives the skill an owner with a skeleton, so that animation playback fills the message
 * queue as SendEvent does.
 */
#include "skills/Skill.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTest.h"
#include "data/ConfigTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "skills/SkillTestSupport.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Skill::ActiveEvent;
using Skill::AnimaEvent;
using skilltest::Journal;
using skilltest::Probe;

// Probe::Start sends its message before it finishes the skill, so P("stop", "m", true) leaves m
// queued at the moment of Finish.
std::unique_ptr<Probe> P(std::string tag, std::string sendOnStart = {}, bool finishOnStart = false) {
    auto p = std::make_unique<Probe>();
    p->tag = std::move(tag);
    p->sendOnStart = std::move(sendOnStart);
    p->finishOnStart = finishOnStart;
    return p;
}

// The event takes ownership of the probe; a test that needs it later reaches it through ations[0].
ActiveEvent Timed(float time, std::unique_ptr<Probe> p) {
    ActiveEvent e;
    e.time = time;
    e.ations.push_back(std::move(p));
    return e;
}

// An empty ani matches messages sent with SendEvent, which carry no animation name.
AnimaEvent OnMsg(std::string ani, std::string msg, std::unique_ptr<Probe> p, bool canRepeat = false) {
    AnimaEvent e;
    e.aniName = std::move(ani);
    e.eventName = std::move(msg);
    e.canRepeat = canRepeat;
    e.ations.push_back(std::move(p));
    return e;
}

// Compares whole entries, so "m:Start" does not count "msg:Start".
int Count(const std::string& entry) {
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
}

class SkillTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered again for each test, since the type registry may have been reset in between.
        skilltest::RegisterTestActions();
        datatest::ErrorCapture::Get().Clear();
        Journal().clear();
        skill = engine::GameObject::Create("skill")->AddComponent<Skill::Skill>();
        // With the flag off, a finished skill keeps its object active, so a test can still inspect
        // it and use it again.
        skill->finishDestory = false;
    }
    // Use, with the journal of Use itself dropped.
    void Start() {
        // Use writes Reset lines. Dropping them lets a test count just the resets that its steps
        // cause.
        skill->Use();
        Journal().clear();
    }
    // Not owned: it belongs to its game object and dangles once a test destroys that object.
    Skill::Skill* skill = nullptr;
};

TEST_F(SkillTest, OneStepRunsTimeEventsMessagesThenUpdatesInOrder) {
    skill->activeEvent.push_back(Timed(0.0f, P("a", "m")));
    skill->animaEvent.push_back(OnMsg("", "m", P("b")));
    skill->Use();
    // Use resets the time events' actions before those of the message events and starts neither.
    EXPECT_THAT(Journal(), ElementsAre("a:Reset", "b:Reset"));
    Journal().clear();
    // The step adds its time first, so the run time is 1/30 s and already past the event at 0.
    skill->Step(1.0f / 30);
    // A message sent by a Start in step 2 fires its event in step 3; both update in this step.
    EXPECT_THAT(Journal(), ElementsAre("a:Init", "a:Start", "b:Init", "b:Start", "a:Update", "b:Update"));
    EXPECT_EQ(skill->PendingMessages(), 0);
}

// An event fires when its time is less than the run time, and the step's time is added before that
// check. The run time here goes 0, 0.5, 0.51, 1.51.
TEST_F(SkillTest, TimeEventFiresOnlyOnceTheRunTimeIsStrictlyPast) {
    skill->activeEvent.push_back(Timed(0.0f, P("zero")));
    skill->activeEvent.push_back(Timed(0.5f, P("half")));
    Start();
    skill->Step(0.0f);
    EXPECT_EQ(Count("zero:Start"), 0) << "0 < 0 is false";
    skill->Step(0.5f);
    EXPECT_EQ(Count("zero:Start"), 1);
    EXPECT_EQ(Count("half:Start"), 0) << "time equal to the run time waits";
    skill->Step(0.01f);
    EXPECT_EQ(Count("half:Start"), 1);
    // At 1.51 s the condition 0.5 < run time still holds, so the event must remember that it has
    // fired.
    skill->Step(1.0f);
    EXPECT_EQ(Count("half:Start"), 1) << "fires once per run";
}

// Both names must be equal. An empty animation name is no wildcard: it matches just another empty
// one.
TEST_F(SkillTest, MessagesMatchByAnimationAndEventName) {
    struct Case {
        const char *eventAni, *eventName, *msgAni, *msg;
        bool match;
    } cases[] = {
        {"attack", "effects", "attack", "effects", true},
        {"attack", "ani_complate", "attack", "ani_complate", true},
        {"", "finish", "", "finish", true},         // what actions send
        {"", "finish", "attack", "finish", false},  // an animation's event is not an action's
        {"attack", "effects", "", "effects", false},
        {"attack", "effects", "skill", "effects", false},
        {"", "", "", "", true},
    };
    for (const Case& c : cases) {
        AnimaEvent e;
        e.aniName = c.eventAni;
        e.eventName = c.eventName;
        // Msg takes the event name first and the animation second, the reverse of the table's
        // columns.
        EXPECT_EQ((Skill::Skill::Msg{c.msg, c.msgAni}.IsEqual(e)), c.match)
            << c.eventAni << "/" << c.eventName << " vs " << c.msgAni << "/" << c.msg;
    }
    // A fresh AnimaEvent matches effects from attack, so these two names are its defaults.
    AnimaEvent defaults;
    EXPECT_TRUE((Skill::Skill::Msg{"effects", "attack"}.IsEqual(defaults)));
    // The animation part is left out of the text when the name is empty.
    EXPECT_EQ((Skill::Skill::Msg{"finish", ""}.ToString()), "event:finish");
    EXPECT_EQ((Skill::Skill::Msg{"effects", "attack"}.ToString()), "ani:attack , event:effects");
}

TEST_F(SkillTest, OneMessageFiresEveryMatchingEventAndRepeatsOnlyWithCanRepeat) {
    skill->animaEvent.push_back(OnMsg("", "go", P("once")));
    skill->animaEvent.push_back(OnMsg("", "go", P("again"), true));
    // Start has dropped the Reset written by Use, so the single Reset counted below comes from the
    // second firing.
    Start();
    skill->SendEvent("go");
    skill->SendEvent("go");
    // One step takes both messages. The first fires both events; the second passes "once" by, as
    // it has fired and may not repeat, which gives 1 and 2 starts.
    skill->Step(0.1f);
    EXPECT_EQ(Count("once:Start"), 1);
    EXPECT_EQ(Count("again:Start"), 2);
    EXPECT_EQ(Count("again:Init"), 1) << "a re-firing does not initialise again";
    EXPECT_EQ(Count("again:Reset"), 1) << "reset before the second firing";
}

// Updates run after the queue has been worked off, so what they send stays queued until the next
// step.
TEST_F(SkillTest, MessageSentFromAnUpdateWaitsForTheNextStep) {
    auto sender = P("s");
    sender->sendOnUpdate = "late";
    skill->activeEvent.push_back(Timed(0.0f, std::move(sender)));
    skill->animaEvent.push_back(OnMsg("", "late", P("r")));
    Start();
    skill->Step(0.1f);
    EXPECT_EQ(Count("r:Start"), 0);
    EXPECT_EQ(skill->PendingMessages(), 1);
    // The waiting message is taken first and starts r. The sender's update then queues another
    // one, which this test leaves alone.
    skill->Step(0.1f);
    EXPECT_EQ(Count("r:Start"), 1);
}

TEST_F(SkillTest, ActionFinishingTheSkillStopsTheRestOfTheStep) {
    skill->activeEvent.push_back(Timed(0.0f, P("stop", "m", true)));
    skill->activeEvent.push_back(Timed(0.0f, P("later")));
    skill->animaEvent.push_back(OnMsg("", "m", P("msg")));
    Start();
    skill->Step(0.1f);
    EXPECT_FALSE(skill->IsExecute());
    EXPECT_FALSE(skill->enabled());
    EXPECT_TRUE(skill->gameObject().activeSelf()) << "Finish leaves the object active";
    // "later" was due as well and m was queued before the Finish, so nothing but the end of the
    // run holds these two back.
    EXPECT_EQ(Count("later:Start"), 0);
    EXPECT_EQ(Count("msg:Start"), 0);
    EXPECT_EQ(Count("stop:Update"), 0);
    EXPECT_EQ(skill->PendingMessages(), 0) << "the queue is cleared even when stopped";
    // Finish reaches every action, fired or not, time events first.
    EXPECT_THAT(Journal(), ElementsAre("stop:Init", "stop:Start", "stop:Finish", "later:Finish", "msg:Finish"));
}

TEST_F(SkillTest, UseAndFinishChangeNothingTwiceAndIdleMessagesAreDropped) {
    skill->animaEvent.push_back(OnMsg("", "m", P("m")));
    skill->Use();
    // arg serves as a mark: Use sets it to 0 when it begins a run, so a 7 that survives the second
    // call shows that Use did nothing.
    skill->arg = 7;
    skill->Use();
    EXPECT_EQ(Count("m:Reset"), 1);
    EXPECT_EQ(skill->arg, 7);
    skill->Finish();
    skill->Finish();
    EXPECT_EQ(Count("m:Finish"), 1);
    // Sent between two runs, this must not reach the next one: nothing is pending after Use, and
    // the step starts nothing.
    skill->SendEvent("m");
    skill->Use();
    EXPECT_EQ(skill->arg, 0);
    EXPECT_EQ(skill->PendingMessages(), 0);
    skill->Step(0.1f);
    EXPECT_EQ(Count("m:Start"), 0);
}

// The action's Start sends the very message that fires it, so the queue would never run empty. The
// step gives up at kMaxMessagesPerStep, logs an error and drops what is left.
TEST_F(SkillTest, EventThatResendsItsOwnMessageStopsAtTheCap) {
    skill->animaEvent.push_back(OnMsg("", "loop", P("loop", "loop"), true));
    Start();
    skill->SendEvent("loop");
    skill->Step(0.1f);
    // The message sent above counts towards the cap, so the number of starts equals it exactly.
    EXPECT_EQ(Count("loop:Start"), Skill::Skill::kMaxMessagesPerStep);
    EXPECT_EQ(skill->PendingMessages(), 0);
    EXPECT_THAT(datatest::ErrorCapture::Get().Lines(), ::testing::Contains(HasSubstr("messages in one step")));
    skill->Step(0.1f);
    EXPECT_EQ(Count("loop:Start"), Skill::Skill::kMaxMessagesPerStep) << "nothing carried into the next step";
}

TEST_F(SkillTest, CopiesHoldTheirOwnEventsAndActions) {
    skill->activeEvent.push_back(Timed(0.25f, P("a")));
    skill->animaEvent.push_back(OnMsg("attack", "hit", P("b"), true));
    skill->finishDestory = true;
    skill->gameObject().SetActive(false);
    engine::GameObject* go = engine::Object::Instantiate(skill->gameObject());
    auto* copy = go->GetComponent<Skill::Skill>();
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->activeEvent.size(), 1u);
    ASSERT_EQ(copy->animaEvent.size(), 1u);
    // A shared action would mix the state of two running skills, so the copy needs objects of its
    // own.
    EXPECT_NE(copy->activeEvent[0].ations[0].get(), skill->activeEvent[0].ations[0].get());
    EXPECT_EQ(copy->activeEvent[0].time, 0.25f);
    EXPECT_EQ(copy->animaEvent[0].aniName, "attack");
    EXPECT_TRUE(copy->animaEvent[0].canRepeat);
    EXPECT_TRUE(copy->finishDestory);
    // The cast is valid only because the copy keeps the Probe type instead of being cut down to
    // SkillAction.
    EXPECT_EQ(static_cast<Probe&>(*copy->activeEvent[0].ations[0]).tag, "a");

    copy->finishDestory = false;
    copy->Use();
    // 0.5 s is past the copied time of 0.25 s, so the copy's action starts and is initialised.
    copy->Step(0.5f);
    EXPECT_TRUE(copy->activeEvent[0].ations[0]->isInit());
    EXPECT_FALSE(skill->activeEvent[0].ations[0]->isInit()) << "the template's actions are untouched";
}

// SelectPos is the fallback: GetTarget gives the selected object's position only while that object
// exists and can be attacked.
TEST_F(SkillTest, TargetIsTheSelectedObjectWhileItCanBeAttacked) {
    skill->SelectPos = {1, 2, 3};
    EXPECT_EQ(skill->GetTarget(), (engine::Vector3{1, 2, 3}));
    auto* target = skilltest::MakeCreature("target", {5, 0, 0});
    skill->SelectObject = target;
    EXPECT_EQ(skill->GetTarget(), (engine::Vector3{5, 0, 0}));
    target->attackable = false;
    EXPECT_EQ(skill->GetTarget(), (engine::Vector3{1, 2, 3}));
    // SelectObject is not cleared by hand, so GetTarget has to notice that the creature is gone.
    engine::Object::DestroyImmediate(&target->gameObject());
    EXPECT_EQ(skill->GetTarget(), (engine::Vector3{1, 2, 3}));
}

// Adds a creature whose skeleton knows one animation, attack, 0.3 s long with the event effects at
// 0.1 s. One probe waits for that event and one for the animation's end.
class SkillAnimationTest : public SkillTest {
protected:
    void SetUp() override {
        // Must run first: it makes the skill that gets the owner and the events below.
        SkillTest::SetUp();
        auto data = std::make_shared<engine::SkeletonData>();
        data->name = "test";
        engine::SkeletonAnimationData attack;
        attack.name = "attack";
        attack.duration = 0.3f;
        attack.events.push_back({"effects", 0.1f, 0, 0.0f, {}});
        data->animations.push_back(attack);
        owner = skilltest::MakeCreature("owner");
        skeleton = owner->gameObject().AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        skill->Owner = owner;
        skill->animaEvent.push_back(OnMsg("attack", "effects", P("hit")));
        // The skeleton data holds no event of this name; the message comes from playback reaching
        // the end.
        skill->animaEvent.push_back(OnMsg("attack", "ani_complate", P("end")));
    }
    skilltest::TestCreature* owner = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkillAnimationTest, AnimationEventsAndTheEndReachTheQueue) {
    Start();
    // At time scale 2 an Advance of 0.1 s moves the track by 0.2 s. The first passes the event at
    // 0.1 s, the second brings the track to 0.4 s, past the end at 0.3 s.
    auto entry = skill->PlayAnimation("attack", false, 2.0f);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->timeScale(), 2.0f);
    skeleton->Advance(0.1f);  // 0.2 s of track time: the event
    ASSERT_EQ(skill->PendingMessages(), 1);
    EXPECT_EQ(skill->PendingMessage(0).ToString(), "ani:attack , event:effects");
    // Advance merely queues the message; the action starts when the skill steps.
    skill->Step(0.1f);
    EXPECT_EQ(Count("hit:Start"), 1);
    skeleton->Advance(0.1f);
    skill->Step(0.1f);
    EXPECT_EQ(Count("end:Start"), 1);
}

TEST_F(SkillAnimationTest, HandlersOfAFinishedOrGoneSkillStaySilent) {
    Start();
    skill->PlayAnimation("attack", false, 1.0f);
    skill->Finish();
    // 0.15 s is past the event at 0.1 s, so a running skill would have queued a message here.
    skeleton->Advance(0.15f);
    EXPECT_EQ(skill->PendingMessages(), 0) << "finished: nothing queued";

    // A new run does not hear the entry of the old one.
    skill->Use();
    // The old entry reaches 0.15 + 0.2 = 0.35 s, past its end at 0.3 s, while the skill is running
    // again. Its end must still not count for the new run.
    skeleton->Advance(0.2f);
    EXPECT_EQ(skill->PendingMessages(), 0);

    skill->PlayAnimation("attack", false, 1.0f);
    engine::Object::DestroyImmediate(&skill->gameObject());
    skeleton->Advance(0.5f);  // the entry outlives the skill; its handlers must not touch it
    SUCCEED();
}

TEST_F(SkillAnimationTest, NoSkeletonOrNoOwnerGivesNoEntry) {
    skill->Owner = {};
    EXPECT_EQ(skill->PlayAnimation("attack", false, 1.0f), nullptr);
    // This creature has no skeleton component, so its Animation() finds nothing to play on.
    skill->Owner = skilltest::MakeCreature("bare");
    EXPECT_EQ(skill->PlayAnimation("attack", false, 1.0f), nullptr);
}

}  // namespace
