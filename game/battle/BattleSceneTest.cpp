// A headless fight of the two test kinds, and the churn of many spawn-kill cycles.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "battle/BattleTestSupport.h"
#include "battle/CreatureManager.h"
#include "engine/anim/SkeletonAnimation.h"

namespace {

using battletest::TestBattleScene;
using battletest::TestFighter;

// Counts the occupied slots of the engine's object table, leaving one slot out of the count: 101
// slots with 20 on the free list give 80.
std::size_t LiveObjects() {
    const auto& t = engine::detail::g_objects;
    return t.slots.size() - 1 - t.freeList.size();
}

class BattleSceneTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = TestBattleScene::Create();
    }
    TestBattleScene* scene = nullptr;
};

TEST_F(BattleSceneTest, AMonsterWalksUprightTakesHitsDiesAndIsSweptAndRecycled) {
    auto& manager = CreatureManager::Instance();
    TestFighter* hero = scene->Spawn(ObjectGroup::Hero, {-6, 0, 0}, 1000, 10);
    TestFighter* monster = scene->Spawn(ObjectGroup::Monster, {6, 0, 0.5f}, 35, 3, 2.0f);
    // The two references part ways at the sweep: the fighter's goes null, while its model object
    // must survive for reuse.
    engine::Ref<TestFighter> m(monster);
    engine::Ref<engine::GameObject> model(&monster->gameObject());
    EXPECT_EQ(manager.MonsterCount(), 1);
    EXPECT_EQ(manager.HeroCount(), 1);

    bool walked = false, upright = true, attacked = false, sawDie = false;
    int hitsTaken = 0;
    int frames = 0;
    // Runs until the fighter is gone, with 300 frames as the limit so that a fighter that never
    // dies fails the test instead of hanging it.
    for (; frames < 300 && m; ++frames) {
        TestFighter* f = m.Get();
        const engine::Transform& t = f->transform();
        upright = upright && t.up().y > 0.999f && f->HUD()->position().y > t.position().y + 1.5f;
        // The monster starts at x = 6 and the hero at x = -6, so facing the hero turns its right
        // axis to -x.
        if (f->stateMachine()->currentType() == "TestIdleState" && f->transform().right().x < -0.999f) walked = true;
        if (f->stateMachine()->currentType() == "TestAttackState") attacked = true;
        if (f->ani->animationName() == "die") sawDie = true;
        // Copied before each frame, because the fighter can no longer be read once a frame has
        // swept it.
        hitsTaken = f->hits;
        Frames(1);
    }
    EXPECT_TRUE(walked);
    EXPECT_TRUE(upright);
    EXPECT_TRUE(attacked);
    EXPECT_TRUE(sawDie);
    EXPECT_EQ(hitsTaken, 4);  // 35 hit points, 10 a hit
    EXPECT_FALSE(m) << "swept within " << frames << " frames";
    EXPECT_LT(hero->HP(), 1000);  // the monster hit back
    EXPECT_EQ(manager.MonsterCount(), 0);
    EXPECT_EQ(manager.Count(), 1);
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->activeSelf());

    hero->Destroy();
    Frames(1);
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_EQ(manager.HeroCount(), 0);
    TestFighter* next = scene->Spawn(ObjectGroup::Monster, {6, 0, 0}, 35, 3);
    // The pool must hand back the very same object, with hit points, life state and collider layer
    // fit for a new fight.
    EXPECT_EQ(&next->gameObject(), model.Get());
    EXPECT_EQ(next->HP(), 35);
    EXPECT_EQ(next->state, Creature::State::Alive);
    EXPECT_EQ(next->Collider()->gameObject().layer(), 11);
}

TEST_F(BattleSceneTest, TenThousandSpawnKillCyclesDoNotGrowTheObjectCount) {
    auto& manager = CreatureManager::Instance();
    std::size_t warm = 0;
    for (int i = 0; i < 10000; ++i) {
        // The start x runs through -10 to 9 and repeats every 20 cycles.
        TestFighter* f = scene->Spawn(ObjectGroup::Monster, {static_cast<float>(i % 20) - 10.0f, 0, 0}, 10, 1);
        ASSERT_NE(f, nullptr);
        f->OnInjured(1000, -2);  // dies: "die" plays for 18 frames, then swept
        Frames(1);
        // The baseline is taken after 100 cycles, when the pools have filled. It also counts the
        // fighters still playing their death, so the final count, with none left, may be lower but
        // not higher.
        if (i == 100) warm = LiveObjects();
    }
    // Thirty frames outlast the 18 of the death animation, so the last fighters are swept too.
    Frames(30);
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_EQ(manager.MonsterCount(), 0);
    EXPECT_EQ(scene->fighters.size(), 0u);
    EXPECT_LE(LiveObjects(), warm);
}

}  // namespace

#include "skills/SkillTestSupport.h"

namespace {

TEST_F(BattleSceneTest, AHeroKillsAMonsterWithATemplateSkill) {
    skilltest::SkillRows rows;
    rows.Add({{"id", 1}, {"res", std::string(battletest::kMeleeSkill)}, {"atk", 12}, {"cd", 0.3f}, {"num", 3}});
    // The row has to be installed and the skill's template registered before the hero is spawned
    // with skill id 1.
    rows.Install();
    battletest::RegisterMeleeSkill();
    auto& manager = CreatureManager::Instance();
    // Both fighters have an attack of 0, so the damage comes from the skill row's 12, and the hero
    // must end with full hit points.
    TestFighter* hero = scene->Spawn(ObjectGroup::Hero, {-3, 0, 0}, 1000, 0, 2.0f, {1});
    TestFighter* monster = scene->Spawn(ObjectGroup::Monster, {3, 0, 0}, 30, 0, 2.0f);
    ASSERT_NE(hero->generalSkill(), nullptr);
    engine::Ref<TestFighter> m(monster);
    int hitsTaken = 0;
    for (int i = 0; i < 300 && m; ++i) {
        hitsTaken = m->hits;
        Frames(1);
    }
    EXPECT_FALSE(m);
    EXPECT_EQ(hitsTaken, 3);  // 12, 12, then the 6 left
    EXPECT_EQ(hero->HP(), 1000);
    EXPECT_EQ(manager.MonsterCount(), 0);
    hero->Destroy();  // its skill goes back to the skill pools
    Frames(1);
    EXPECT_EQ(manager.Count(), 0);
}

}  // namespace
