// The swipe: even sampling of the finger's path, one hit per pass per monster at checkpoint x
// attack (saturated), and the trail's point counts, including two points of one frame.
#include "skills/SkillHandle.h"

#include <gtest/gtest.h>

#include <climits>

#include "battle/BattleTestSupport.h"
#include "engine/base/Ray.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "player/PlayerTestWorld.h"
#include "skills/MouseTrail.h"

namespace {

using battletest::TestBattleScene;
using battletest::TestFighter;
using engine::Vector2;
using engine::Vector3;

class SwipeTest : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        tables.Add("SkillConfig", {1, 1, {{"atk", 7}, {"res", std::string("Skills/swipe")}}});
        Start();
        PlayerData::Instance().SetCheckpoint(12);
        handle = engine::GameObject::Create("Swipe")->AddComponent<SkillHandle>();
        handle->skillID = 1;
        handle->OnHit = [this] { ++samples; };
    }
    // A ray down the z axis through (x, 0.8).
    static engine::Ray At(float x) { return engine::Ray({x, 0.8f, -10.0f}, {0, 0, 1}); }

    SkillHandle* handle = nullptr;
    int samples = 0;
};

TEST_F(SwipeTest, SamplesEvenlyAtMostTenPerCall) {
    struct Case {
        float drag;
        int samples;
    } cases[] = {{0.5f, 0}, {5.0f, 1}, {50.0f, 5}, {300.0f, 10}, {1000.0f, 10}};
    for (const Case& c : cases) {
        samples = 0;
        handle->OnBeginDrag({100.0f, 100.0f});
        handle->Slider({100.0f + c.drag, 100.0f});
        EXPECT_EQ(samples, c.samples) << c.drag;
        EXPECT_EQ(handle->LastPos().x, 100.0f + c.drag);
    }
}

TEST_F(SwipeTest, HitsAMonsterOncePerPassAtCheckpointTimesAttack) {
    TestBattleScene* scene = TestBattleScene::Create();
    TestFighter* m = scene->Spawn(ObjectGroup::Monster, {0, 0, 0}, 1000, 0, 0.0f);
    ASSERT_TRUE(m);
    Frames(1);
    handle->Hit(At(0));
    handle->Hit(At(0.1f));  // still under the finger: no second hit
    EXPECT_EQ(m->HP(), 1000 - 84);
    handle->Hit(At(5));  // a sample that misses
    handle->Hit(At(0));
    EXPECT_EQ(m->HP(), 1000 - 2 * 84);
    handle->Stop();  // the end of a swipe forgets the last sample
    handle->Hit(At(0));
    EXPECT_EQ(m->HP(), 1000 - 3 * 84);

    PlayerData::Instance().SetCheckpoint(13);
    MsgCenter::Instance().SendMsg(MsgType::PassLevel);
    EXPECT_EQ(handle->Level(), 13);

    // The product cannot wrap around to a heal.
    EXPECT_EQ(SkillHandle::Damage(12, 7), 84);
    EXPECT_EQ(SkillHandle::Damage(INT_MAX, 3), INT_MAX);
    EXPECT_EQ(SkillHandle::Damage(-2, INT_MAX), INT_MIN);
}

TEST_F(SwipeTest, NoSwipeBeforeTheAreaIsMeasured) {
    EXPECT_EQ(handle->Range().width, 0.0f);
    handle->OnUpdate();
    EXPECT_FALSE(handle->IsDown());
}

TEST_F(SwipeTest, TrailPointCountsAndTwoPointsInOneFrame) {
    auto* go = engine::GameObject::Create("Trail");
    go->AddComponent<engine::LineRenderer>();
    MouseTrail* trail = go->AddComponent<MouseTrail>();
    trail->Begin({0, 0});
    trail->Draw();
    EXPECT_EQ(trail->LinePointCount(), 0);
    trail->Drag({50, 0});
    trail->Draw();
    EXPECT_EQ(trail->LinePointCount(), 2);
    trail->Drag({100, 20});
    trail->Draw();
    EXPECT_EQ(trail->LinePointCount(), 1 + 2 * 5);
    EXPECT_TRUE(trail->IsDrag());  // begun from code: the automatic state

    // Points added in one frame share an expiry time: drawn while alive, gone together.
    trail->End();
    trail->Begin({0, 0});
    trail->Drag({10, 0});
    trail->Drag({20, 0});
    Frames(3);  // 0.1 s: nothing expired yet
    trail->Draw();
    EXPECT_EQ(trail->LinePointCount(), 11);
    Frames(9);  // 0.4 s: all three expired at once
    trail->Draw();
    EXPECT_EQ(trail->LinePointCount(), 0);
    trail->Begin({0, 0});
    for (const Vector3& p : trail->Points()) EXPECT_FALSE(std::isnan(p.x));
}

}  // namespace
