// The shared states: beaten back, frozen, frightened, dead.
#include "battle/CreatureStates.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "battle/BattleTestSupport.h"
#include "battle/GameProperty.h"
#include "data/GameOtherConfig.h"
#include "engine/anim/SkeletonAnimation.h"

namespace {

using battletest::TestBattleScene;
using battletest::TestFighter;
using engine::Vector3;

class CreatureStatesTest : public mktest::EngineTest {
protected:
    // The base class is set up first because the scene and the hero are built on the engine it
    // starts.
    void SetUp() override {
        EngineTest::SetUp();
        // Fight rect x -20..20, z -5..5; no battle camera, so the visible ground is all of it.
        scene = TestBattleScene::Create();
        // A hero with nobody to fight stands in its idle animation.
        m = scene->Spawn(ObjectGroup::Hero, {0, 0, 0}, 100, 1, 0.0f);
        sm = m->stateMachine();
        // One update by hand makes the idle state current before a test begins. Some tests cast
        // currentState() on their first line and would otherwise have nothing to work with.
        sm->OnUpdate();
    }
    // Yields null when the machine is in some other state afterwards, so a refused request fails
    // the caller's pointer comparison. Callers that drop the result check the state's fields or
    // currentType() instead.
    template <class T>
    T* Request(std::string_view name) {
        sm->TryEnter(name);
        sm->OnUpdate();  // carried out after the idle state's update
        return dynamic_cast<T*>(sm->currentState());
    }
    TestBattleScene* scene = nullptr;
    TestFighter* m = nullptr;
    StateMachine* sm = nullptr;
};

TEST_F(CreatureStatesTest, BeatBackSlidesAwayClampedToTheFightAreaAndReturnsToIdle) {
    // This is the same object the machine later makes current, as the comparison with Request's
    // result shows. Its fields therefore have to be filled in before the request, because the
    // target is worked out on entry.
    auto* s = sm->GetState<CreatureBeatBackState>("CreatureBeatBackState");
    ASSERT_NE(s, nullptr);
    m->transform().SetPosition({15, 0, 4});
    s->centerPos = {10, 3, 0};  // height ignored
    s->distance = 100;
    // 0.7 rather than 1, so that the check after the slide tells a restored time scale from one
    // merely reset to the default.
    m->ani->SetTimeScale(0.7f);
    ASSERT_EQ(Request<CreatureBeatBackState>("CreatureBeatBackState"), s);
    EXPECT_EQ(m->ani->timeScale(), 0.0f);
    // Pushed along (5, 0, 4) normalised by 100, clamped in x and z separately.
    EXPECT_FLOAT_EQ(s->target.x, 20.0f);
    // The direction (5, 0, 4) has length 6.40, so 100 units of push lead from (15, 4) to about
    // (93, 66). The clamp then gives x 20 and z 5.
    EXPECT_FLOAT_EQ(s->target.z, 5.0f);
    // From (15, 4) to (20, 5) is about 5.1 units, and a frame of 1/30 s covers 0.667. Eight frames
    // reach the target and the other two leave room for the change back to idle.
    Frames(10);  // 20 units per second
    EXPECT_EQ(sm->currentType(), "TestIdleState");
    EXPECT_FLOAT_EQ(m->ani->timeScale(), 0.7f);
    EXPECT_NEAR(m->transform().position().x, 20.0f, 1e-4f);
}

TEST_F(CreatureStatesTest, BeatBackFromItsOwnPositionDoesNotMoveAndOutsideSlidesToTheBorder) {
    auto* s = sm->GetState<CreatureBeatBackState>("CreatureBeatBackState");
    m->transform().SetPosition({3, 0, 1});
    // Centre and creature coincide, so there is no direction to push along. The target must then
    // be the creature's own position, whatever the distance.
    s->centerPos = {3, 0, 1};
    s->distance = 5;
    Request<CreatureBeatBackState>("CreatureBeatBackState");
    EXPECT_EQ(s->target, (Vector3{3, 0, 1}));
    sm->OnUpdate();
    EXPECT_EQ(sm->currentType(), "TestIdleState");

    m->transform().SetPosition({3, 0, 9});  // beyond the far edge
    // Even with no push the target passes through the clamp, which brings z from 9 back to 5.
    s->distance = 0;
    Request<CreatureBeatBackState>("CreatureBeatBackState");
    EXPECT_FLOAT_EQ(s->target.z, 5.0f);
}

TEST_F(CreatureStatesTest, FrozenAndFearWithTimeZeroEndOnTheFirstUpdate) {
    auto* frozen = sm->GetState<CreatureFrozenState>("CreatureFrozenState");
    frozen->time = 0;
    m->ani->SetTimeScale(1.0f);
    Request<CreatureFrozenState>("CreatureFrozenState");
    EXPECT_EQ(m->ani->timeScale(), 0.0f);
    Frames(1);
    EXPECT_EQ(sm->currentType(), "TestIdleState");
    EXPECT_EQ(m->ani->timeScale(), 1.0f);

    auto* fear = sm->GetState<CreatureFearState>("CreatureFearState");
    // A time of zero must not mean "for ever": the first update already finds the time used up.
    fear->time = 0;
    Request<CreatureFearState>("CreatureFearState");
    Frames(1);
    EXPECT_EQ(sm->currentType(), "TestIdleState");
}

TEST_F(CreatureStatesTest, FearRunsAtBaseSpeedInsideTheAreaAndAsksForIdleOnce) {
    auto* fear = sm->GetState<CreatureFearState>("CreatureFearState");
    fear->time = 1.0f;
    m->gameProperty()->moveSpeed = 3.0f;
    Request<CreatureFearState>("CreatureFearState");
    Vector3 before = m->transform().position();
    Frames(1);
    // One frame of 1/30 s at speed 3 is a step of 0.1 units, measured as a length because the
    // direction is random.
    EXPECT_NEAR((m->transform().position() - before).magnitude(), 3.0f / 30.0f, 1e-4f);
    EXPECT_EQ(fear->m_step, 1);
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        Vector3 p = m->transform().position();
        EXPECT_TRUE(p.x >= -20 && p.x <= 20 && p.z >= -5 && p.z <= 5);
    }
    // With the 21 frames above this makes 36, or 1.2 s, which outlasts the 1 s of fear. The loop
    // before it ends at 0.7 s, while the creature is still running.
    Frames(15);
    EXPECT_EQ(sm->currentType(), "TestIdleState");
}

TEST_F(CreatureStatesTest, DeadRefusesEverySuccessorAndDestroysWhenDieEnds) {
    m->Dead();
    sm->OnUpdate();
    ASSERT_EQ(sm->currentType(), "CreatureDeadState");
    EXPECT_EQ(m->ani->animationName(), "die");
    EXPECT_FALSE(sm->CanEnterState("CreatureFrozenState"));
    // A refused request leaves nothing queued, so the dead state cannot be replaced on a later
    // update.
    sm->TryEnter("CreatureFearState");
    EXPECT_EQ(sm->nextState(), nullptr);
    // The reference turns false once the creature is gone, when the plain pointer m may no longer
    // be used.
    engine::Ref<TestFighter> ref(m);
    // 17 frames are 0.567 s, just short of the clip's end. The three further frames below bring it
    // to 0.667 s.
    Frames(17);  // "die" lasts 0.6 s
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->IsDestroy);
    Frames(3);  // destroyed, then swept and recycled at the end of that frame
    EXPECT_FALSE(ref);
    EXPECT_EQ(CreatureManager::Instance().Count(), 0);
}

TEST_F(CreatureStatesTest, MoveTowardsReportsArrivalOnTheCallAfterReachingTheGoal) {
    auto* idle = dynamic_cast<CreatureState*>(sm->currentState());
    // Faces the creature along -x first, so that a turn made by a move without any distance would
    // show.
    m->Forward({-1, 0, 0});
    engine::Application::Step(1.0f / 30.0f);
    EXPECT_TRUE(idle->MoveTowards(m->transform().position(), 1.0f));
    EXPECT_NEAR(m->transform().right().x, -1.0f, 1e-6f);  // not turned
    // A speed of 100 covers 3.3 units in 1/30 s, far more than the 0.5 needed. The call stops
    // exactly on the goal and still returns false; only the next call, which starts there, returns
    // true.
    EXPECT_FALSE(idle->MoveTowards({0.5f, 5, 0}, 100.0f));
    EXPECT_EQ(m->transform().position(), (Vector3{0.5f, 0, 0}));  // own height kept
    EXPECT_TRUE(idle->MoveTowards({0.5f, 5, 0}, 100.0f));
    EXPECT_FALSE(idle->MoveTowards({0.0f, 0, 0}, 1.0f));
    EXPECT_NEAR(m->transform().right().x, -1.0f, 1e-6f);
}

}  // namespace

namespace {

TEST_F(CreatureStatesTest, AVisibleGroundAwayFromTheFightFallsBackToTheFightRectAndBaseSpeedZeroIsSafe) {
    auto* fear = sm->GetState<CreatureFearState>("CreatureFearState");
    engine::Rect area = fear->GetFightArea({500, 500, 10, 10});
    EXPECT_EQ(area, scene->fightRect());
    // GetRandomPos must cope with a limit rect that misses the fight area as well. It is random,
    // hence the twenty draws.
    fear->m_limitRect = {500, 500, 10, 10};
    for (int i = 0; i < 20; ++i) {
        Vector3 p = fear->GetRandomPos();
        EXPECT_TRUE(p.x >= -20 && p.x <= 20 && p.z >= -5 && p.z <= 5);
    }
    // The overlap of x 0..100, z 0..100 with the fight area is x 0..20, z 0..5. A Rect holds
    // corner and size, with its y standing for the ground's z.
    EXPECT_EQ(fear->GetFightArea({0, 0, 100, 100}), (engine::Rect{0, 0, 20, 5}));

    GameOtherConfig::Instance().monsterBaseMoveSpeed = 0.0f;
    // The factor is move speed over base speed, 3 / 2 = 1.5 below. With a base of 0 there is no
    // ratio, and the animation keeps its normal speed.
    EXPECT_EQ(MoveAnimationSpeed(3.0f), 1.0f);
    GameOtherConfig::Instance().monsterBaseMoveSpeed = 2.0f;
    EXPECT_EQ(MoveAnimationSpeed(3.0f), 1.5f);
}

}  // namespace

#include "skills/BaseBuff.h"

namespace {

TEST_F(CreatureStatesTest, BuffRequestsReachTheStatesWithTheirValues) {
    auto& world = BaseBuff::World();
    ASSERT_TRUE(world.enterState);
    world.enterState(*m, {"CreatureFrozenState", 2.5f, {}, 0.0f});
    sm->OnUpdate();
    ASSERT_EQ(sm->currentType(), "CreatureFrozenState");
    EXPECT_FLOAT_EQ(sm->GetState<CreatureFrozenState>("CreatureFrozenState")->time, 2.5f);

    // The hero stands at the origin, so a push from x -3 with distance 4 sends it along +x to x 4.
    world.enterState(*m, {"CreatureBeatBackState", 0.0f, {-3, 0, 0}, 4.0f});
    sm->OnUpdate();
    auto* back = sm->GetState<CreatureBeatBackState>("CreatureBeatBackState");
    ASSERT_EQ(sm->currentState(), back);
    EXPECT_EQ(back->centerPos, (Vector3{-3, 0, 0}));
    EXPECT_FLOAT_EQ(back->target.x, 4.0f);

    world.enterState(*m, {"NoSuchState", 1.0f, {}, 0.0f});  // ignored
    EXPECT_EQ(sm->nextState(), nullptr);

    ASSERT_TRUE(world.creatureScale && world.setCreatureScale);
    world.setCreatureScale(*m, 1.5f);
    EXPECT_EQ(world.creatureScale(*m), 1.5f);
    EXPECT_FLOAT_EQ(m->transform().localScale().y, 1.5f);
}

}  // namespace

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "skills/CameraControl.h"

namespace {

TEST_F(CreatureStatesTest, TheVisibleGroundComesFromTheBattleCameraAndADegenerateViewFallsBack) {
    engine::Screen::SetSize(540, 960);
    auto* go = engine::GameObject::Create("Main Camera");
    go->transform().SetPosition({2, 10, 1});
    go->transform().SetEulerAngles({90, 0, 0});  // straight down
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5.0f);
    auto* control = go->AddComponent<CameraControl>();
    auto* idle = dynamic_cast<CreatureState*>(sm->currentState());

    // A view along the ground never meets it, so no visible area can be computed and the whole
    // fight rect is used.
    control->viewDir = {0, 0, 1};  // parallel to the ground
    EXPECT_EQ(idle->GetScreenRect(), scene->fightRect());

    control->viewDir = {0, -1, 0};
    engine::Rect r = idle->GetScreenRect();
    EXPECT_NEAR(r.center().x, 2.0f, 1e-3f);
    EXPECT_NEAR(r.center().y, 1.0f, 1e-3f);
    // The orthographic size is half the height, so 5 gives 10, and the 540 by 960 screen makes the
    // width 5.625. Around z 1 this spans -4..6, past the fight area's edge at 5: GetScreenRect
    // does not cut its result to that area.
    EXPECT_NEAR(r.height, 10.0f, 1e-3f);
    EXPECT_NEAR(r.width, 10.0f * 540.0f / 960.0f, 1e-3f);
}

}  // namespace
