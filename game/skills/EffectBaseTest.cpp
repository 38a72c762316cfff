/*
 * Steps components through frames of 1/30 s and checks when their script calls happen. The first
 * fixture uses a recording subclass of EffectBase to cover delay, completion tasks and early
 * disabling. The second plays HitEffect on a sprite and reads the colours back from the renderer's
 * property block, where an absent block means that the flash has cleared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/EffectBase.h"
#include "skills/HitEffect.h"

namespace {

using engine::GameObject;
using Task = EffectBase::ComplateTask;

// Records its script calls by frame.
class Probe : public EffectBase {
public:
    std::vector<std::string> calls;
    std::vector<float> stays;
    int enterFrame = -1, exitFrame = -1, initializes = 0;

protected:
    void OnInitialize() override { ++initializes; }
    void OnEnter() override {
        calls.push_back("enter");
        enterFrame = engine::Time::frameCount();
    }
    void OnStay(float selfTime) override { stays.push_back(selfTime); }
    void OnExit() override {
        calls.push_back("exit");
        exitFrame = engine::Time::frameCount();
    }
};

class EffectBaseTest : public mktest::EngineTest {
protected:
    // Built while inactive, so that the delay, duration and task are in place before the component
    // is first enabled and updated.
    Probe* Make(float delayed, float duration, Task task) {
        GameObject* go = GameObject::Create("Fx");
        go->SetActive(false);
        Probe* p = go->AddComponent<Probe>();
        p->delayed = delayed;
        p->duration = duration;
        p->complateTask = task;
        go->SetActive(true);
        return p;
    }
};

TEST_F(EffectBaseTest, DelayThenScriptThenCompletionOneFrameLate) {
    Probe* p = Make(0.5f, 1.0f, Task::Disable);
    // Delay and script take 1.5 s, about 45 frames; the rest shows that nothing is called again
    // after the exit.
    Frames(80);
    EXPECT_EQ(p->initializes, 1);
    ASSERT_EQ(p->calls, (std::vector<std::string>{"enter", "exit"}));
    // Frame 1 is the first update (Start ran in it): 0.5 s have gathered after 15 frames.
    EXPECT_NEAR(p->enterFrame, 16, 1);
    EXPECT_NEAR(p->exitFrame - p->enterFrame, 31, 1);
    EXPECT_EQ(p->stays.front(), 0.0f);
    // Exact, not near: the script clock is clamped to the duration, so the last stay sees
    // precisely 1.
    EXPECT_EQ(p->stays.back(), 1.0f);
    EXPECT_FALSE(p->enabled());
    EXPECT_TRUE(p->isComplate);

    // Enabled again it runs again from its entry.
    p->calls.clear();
    // Enabling has to clear isComplate and both clocks, or Update would return at once and no call
    // would be recorded.
    p->SetEnabled(true);
    Frames(80);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(EffectBaseTest, CompletionTasks) {
    Probe* restart = Make(0.0f, 0.2f, Task::Restart);
    Probe* none = Make(0.0f, 0.2f, Task::None);
    // Held through a Ref because the object is gone by the end; the reference then tests false,
    // where a raw pointer would dangle.
    engine::Ref<Probe> destroyed = Make(0.0f, 0.2f, Task::Destory);
    // One second holds several runs of 0.2 s, enough for the restarting probe to exit at least
    // twice.
    Frames(30);
    // A restarted run begins without a second entry.
    EXPECT_EQ(restart->calls.front(), "enter");
    EXPECT_EQ(std::count(restart->calls.begin(), restart->calls.end(), "enter"), 1);
    EXPECT_GE(std::count(restart->calls.begin(), restart->calls.end(), "exit"), 2);
    EXPECT_TRUE(none->enabled());
    EXPECT_TRUE(none->isComplate);
    EXPECT_EQ(none->calls.size(), 2u);
    EXPECT_FALSE(destroyed);
}

TEST_F(EffectBaseTest, DisabledMidScriptExitsOnceAndNotBeforeItStarted) {
    Probe* running = Make(0.0f, 5.0f, Task::Disable);
    // Still inside its 5 s delay when disabled, so its script clock is zero and OnDisable owes it
    // no exit.
    Probe* waiting = Make(5.0f, 1.0f, Task::Disable);
    Frames(5);
    running->SetEnabled(false);
    waiting->SetEnabled(false);
    EXPECT_EQ(running->calls, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_TRUE(waiting->calls.empty());
}

class HitEffectTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Body");
        sprite = go->AddComponent<engine::SpriteRenderer>();
        hit = go->AddComponent<HitEffect>();
    }
    engine::Color Emission() const { return sprite->propertyBlock().GetColor(HitEffect::kEmissionColor); }
    engine::SpriteRenderer* sprite = nullptr;
    HitEffect* hit = nullptr;
};

TEST_F(HitEffectTest, IdleUntilPlayedThenFlashesAlongTheCurveAndClears) {
    EXPECT_FALSE(hit->enabled());
    hit->color = engine::Color(1.0f, 0.5f, 0.0f, 0.8f);
    hit->time = 1.0f;
    hit->curve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    hit->Play();
    Frames(15);  // half way
    const engine::Color e = Emission();
    // After 0.5 s of a curve falling from 1 to 0 the strength is about 0.5: red 1.0 becomes 0.5
    // and green 0.5 becomes 0.25.
    EXPECT_NEAR(e.r, 0.5f, 0.05f);
    EXPECT_NEAR(e.g, 0.25f, 0.03f);
    EXPECT_EQ(e.a, 0.8f);  // alpha not scaled
    EXPECT_EQ(sprite->propertyBlock().GetColor(HitEffect::kEmission), e);
    Frames(20);
    EXPECT_FALSE(hit->enabled());
    EXPECT_FALSE(sprite->HasPropertyBlock());
}

TEST_F(HitEffectTest, AnEmptyOrDefaultCurveFlashesAtFullStrength) {
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty curve" : "default curve");
        if (empty) hit->curve = engine::AnimationCurve();
        hit->time = 0.5f;
        hit->Play();
        Frames(3);
        EXPECT_EQ(Emission(), engine::Color::white);
        // With the 3 frames before, 23 frames outlast the 0.5 s flash, so the next case starts
        // from an idle effect.
        Frames(20);
    }
}

TEST_F(HitEffectTest, PlayingAgainRestartsTheFlash) {
    hit->time = 0.2f;
    hit->Play();
    Frames(3);  // 0.1 s
    hit->Play();
    // Only 5 frames, 0.17 s, have passed since the second Play, under the 0.2 s flash; without the
    // restart it would be over. Two more frames make 0.23 s and end it.
    Frames(5);  // 0.27 s in all: still flashing
    EXPECT_TRUE(hit->enabled());
    Frames(2);  // 0.33 s
    EXPECT_FALSE(hit->enabled());
}

}  // namespace
