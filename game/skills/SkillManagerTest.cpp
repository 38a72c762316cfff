/*
 * Exercises SkillManager's creation and return paths for castable skills, sub-skills and the buff
 * skill. The fixture registers small inline templates, installs three config rows and makes a
 * scene and an owner, so each test can compare a made skill with known values. Time moves only
 * when a test sets it or steps a skill by hand, which lets cooldown stamps be compared exactly.
 * Many tests return a skill and then create another, using pointer equality to prove that the copy
 * went back to its pool.
 */
#include "skills/SkillManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "data/ConfigTestSupport.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "framework/pool/ResourcesBuilder.h"
#include "framework/scene/GameScene.h"
#include "skills/SkillTemplates.h"
#include "skills/SkillTestSupport.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using Skill::MainSkill;
using Skill::SkillManager;

// Writes the engine clock directly, without running a frame, so no Update runs between two set
// times.
void SetNow(double t) { engine::detail::g_time.time = t; }

class ArenaScene : public GameScene {};

// A template built from inline JSON, registered by path.
void Template(const std::string& path, nlohmann::json data) {
    // path and data are captured by value because the builder can run long after this call's
    // arguments are gone.
    engine::Templates::Register(path, [path, data](engine::GameObject& root) {
        Skill::SkillTemplates::Build(root, data, path);
    });
}

class SkillManagerTest : public mktest::EngineTest {
protected:
    // Rows 1 to 3 each lead down a different path: a castable template, a path with no template,
    // and a plain skill that serves both as the wrong kind for CreateMainSkill and as the right
    // one for CreateBuffSkill.
    void SetUp() override {
        EngineTest::SetUp();
        skilltest::RegisterTestActions();
        datatest::ErrorCapture::Get().Clear();
        Template("Skills/t_cast", {{"class", "MainSkill"}, {"finishDestory", false}});
        // With no class named, the template yields a plain Skill. finishDestory is left at its
        // default, which the buff test needs for Finish to hand the skill back.
        Template("Skills/t_plain", nlohmann::json::object());
        Template("Skills/t_bolt", {{"activeEvent", {{{"time", 0.1}, {"ations", {{{"type", "Tests.FinishSkill"}}}}}}}});
        rows.Add({{"id", 1}, {"atk", 40}, {"cd", 2.0f}, {"rangLength", 3.0f}, {"speed", 6.0f}, {"res", std::string("Skills/t_cast")}})
            .Add({{"id", 2}, {"res", std::string("Skills/nowhere")}})
            .Add({{"id", 3}, {"speed", 4.5f}, {"res", std::string("Skills/t_plain")}})
            .Install();
        scene = engine::GameObject::Create("scene")->AddComponent<ArenaScene>();
        // Each axis has its own range, so limits copied to the wrong axis would show.
        scene->m_sceneRangeX = {-1, 1};
        scene->m_sceneRangeY = {-2, 2};
        scene->m_sceneRangeZ = {-3, 3};
        owner = skilltest::MakeCreature("owner");
        owner->SetGameScene(scene);
        SetNow(1.0);
    }
    void TearDown() override {
        // The castle source is static and outlives the fixture. Left in place, it would hand the
        // next test a pointer to this test's castle.
        SkillManager::SetCastleSource({});
        SetNow(0.0);
        EngineTest::TearDown();
    }
    // Lines logged by the manager itself are read here, while the resource spawner's message turns
    // up in the base fixture's errors.
    std::vector<std::string> Errors() { return datatest::ErrorCapture::Get().Lines(); }
    SkillManager& M() { return SkillManager::Instance(); }

    skilltest::SkillRows rows;
    ArenaScene* scene = nullptr;
    skilltest::TestCreature* owner = nullptr;
};

TEST_F(SkillManagerTest, CastableSkillComesInactiveWithItsRowOwnerAndSceneLimits) {
    MainSkill* s = M().CreateMainSkill(1, owner);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->gameObject().activeSelf());
    // Spawn moves the object under the manager whatever its parent was in the resource pool.
    EXPECT_EQ(s->transform().parent(), &M().transform());
    EXPECT_EQ(s->Cfg, rows.Row(1));
    EXPECT_EQ(s->Owner.Get(), owner);
    EXPECT_EQ(s->Speed, 6.0f);
    EXPECT_EQ(s->RangLength(), 3.0f);
    EXPECT_EQ(s->sceneLimitX, (engine::Vector2{-1, 1}));
    EXPECT_EQ(s->sceneLimitZ, (engine::Vector2{-3, 3}));
    EXPECT_FALSE(s->finishDestory);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(SkillManagerTest, MissingRowTemplateOrComponentGivesNoneAndIsLogged) {
    EXPECT_EQ(M().CreateMainSkill(99, owner), nullptr);
    EXPECT_THAT(Errors(), Contains(HasSubstr("no SkillConfig row 99")));
    // Row 2 exists, so the lookup succeeds and the failure comes from its resource path.
    EXPECT_EQ(M().CreateMainSkill(2, owner), nullptr);
    EXPECT_THAT(errors, Contains(HasSubstr("Skills/nowhere 资源不存在!"))) << "logged by the resource spawner";
    EXPECT_EQ(M().CreateMainSkill(3, owner), nullptr) << "a plain skill is not castable";
    EXPECT_THAT(Errors(), Contains(HasSubstr("holds no MainSkill")));
    EXPECT_EQ(M().GetTemplate("Skills/nowhere"), nullptr);
    // A null template is refused before the parent is looked at, so both may be null here.
    EXPECT_EQ(M().CreateSubSkill(nullptr, nullptr), nullptr);
    M().DestorySkill(nullptr);
}

TEST_F(SkillManagerTest, ReusedCastableCopyKeepsItsOwnState) {
    MainSkill* s = M().CreateMainSkill(1, owner);
    ASSERT_NE(s, nullptr);
    s->atk = 55;
    s->atkSpeed = 0.5f;
    // Moves the clock off the fixture's 1.0, so the 4.0 expected below can only come from the
    // Finish inside DestorySkill.
    SetNow(4.0);
    M().DestorySkill(s);
    EXPECT_EQ(s->lastPlayTime, 4.0f) << "DestorySkill finishes the skill";
    EXPECT_FALSE(s->gameObject().activeSelf());
    MainSkill* again = M().CreateMainSkill(1, owner);
    ASSERT_EQ(again, s) << "the resource pool hands the copy out again";
    EXPECT_EQ(again->atk, 55);
    EXPECT_EQ(again->atkSpeed, 0.5f);
    EXPECT_EQ(again->lastPlayTime, 4.0f);
}

// The order of the two calls decides the result. UpgradeBySkill takes over the old skill's
// lastPlayTime, and DestorySkill overwrites that time with the current one through Finish.
TEST_F(SkillManagerTest, UpgradeKeepsTheCooldownOnlyWhenTheOldSkillEndsLast) {
    MainSkill* old = M().CreateMainSkill(1, owner);
    ASSERT_NE(old, nullptr);
    old->lastPlayTime = 0.5f;  // cooling down until 2.5
    SetNow(1.0);
    MainSkill* next = M().CreateMainSkill(1, owner);
    // Takes 0.5 while the old skill still holds it, so with the row's 2 s cooldown the new skill
    // is ready after 2.5. The later DestorySkill changes only the old skill.
    next->UpgradeBySkill(old);
    M().DestorySkill(old);
    EXPECT_EQ(next->lastPlayTime, 0.5f);

    MainSkill* third = M().CreateMainSkill(1, owner);
    // Finishing stamps 1.0 on this skill before the upgrade reads it, so the cooldown now runs
    // until 3.0.
    M().DestorySkill(next);
    third->UpgradeBySkill(next);
    EXPECT_EQ(third->lastPlayTime, 1.0f) << "destroyed first: a full cooldown from now";
}

TEST_F(SkillManagerTest, SubSkillCarriesItsParentsContextAndGoesBackToItsPoolWhenDone) {
    MainSkill* parent = M().CreateMainSkill(1, owner);
    ASSERT_NE(parent, nullptr);
    auto* target = skilltest::MakeCreature("target", {2, 0, 0});
    // The parent gets values that differ from a fresh skill's, so each check below proves a copy
    // was made. arg and the animation scale are set for the opposite reason: they must not reach
    // the sub-skill.
    parent->atk = 70;
    parent->SelectObject = target;
    parent->SelectPos = {2, 1, 0};
    parent->arg = 9;
    parent->SetAniScale(3.0f);
    Skill::Skill* tpl = M().GetTemplate("Skills/t_bolt");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(M().GetTemplate("skills/T_BOLT"), tpl) << "one template per path however it is spelled";

    Skill::Skill* bolt = M().CreateSubSkill(tpl, parent);
    ASSERT_NE(bolt, nullptr);
    EXPECT_NE(bolt, tpl);
    EXPECT_FALSE(bolt->gameObject().activeSelf());
    EXPECT_EQ(bolt->Atk(), 70);
    EXPECT_EQ(bolt->SelectObject.Get(), target);
    EXPECT_EQ(bolt->SelectPos, (engine::Vector3{2, 1, 0}));
    EXPECT_EQ(bolt->Owner.Get(), owner);
    EXPECT_EQ(bolt->Cfg, rows.Row(1));
    EXPECT_EQ(bolt->Speed, 6.0f);
    EXPECT_EQ(bolt->sceneLimitY, (engine::Vector2{-2, 2}));
    EXPECT_EQ(bolt->arg, 0) << "arg is not passed on";
    EXPECT_EQ(bolt->AniScale(), 0.0f) << "nor the animation speed";
    EXPECT_EQ(M().SubSkillsOut(), 1u);

    bolt->Use();
    // One step of 0.2 s passes the event's time of 0.1 s, so the action fires within this call.
    bolt->Step(0.2f);  // its FinishSkill fires: finishDestory hands it back
    EXPECT_FALSE(bolt->IsExecute());
    EXPECT_FALSE(bolt->gameObject().activeSelf());
    // The manager keeps its record of the copy and only marks it as in, so the count of copies out
    // falls to 0 while the pool remains.
    EXPECT_EQ(M().SubSkillsOut(), 0u);
    EXPECT_EQ(M().PoolCount(), 1u);
    EXPECT_EQ(M().CreateSubSkill(tpl, parent), bolt) << "the pooled copy is used again";
}

TEST_F(SkillManagerTest, DestroyingARunningSubSkillReturnsItOnceWithItsSkill) {
    Skill::Skill* tpl = M().GetTemplate("Skills/t_bolt");
    // Without a parent the copy comes with no context, which is enough to follow its way through
    // the pool.
    Skill::Skill* bolt = M().CreateSubSkill(tpl, nullptr);
    ASSERT_NE(bolt, nullptr);
    bolt->Use();
    M().DestorySkill(bolt);  // its Finish hands it back too
    // The nested call from Finish stops at the returning_ flag, so the pool receives the copy
    // once.
    EXPECT_THAT(Errors(), ::testing::Not(Contains(HasSubstr("not belong to pool"))));
    EXPECT_EQ(bolt->gameObject().GetComponent<Skill::Skill>(), bolt);
    EXPECT_EQ(M().SubSkillsOut(), 0u);
    // The record already says the copy is in, so this call ends before the pool's Recycle. Were
    // the copy pooled twice, the two creations below could both hand out the same object.
    M().DestorySkill(bolt);  // a second return changes nothing
    EXPECT_EQ(M().CreateSubSkill(tpl, nullptr), bolt);
    EXPECT_EQ(M().CreateSubSkill(tpl, nullptr) != bolt, true) << "the pool grows on demand";
}

TEST_F(SkillManagerTest, BuffSkillFliesAtItsRowSpeedAndGoesBackWhole) {
    // SetUp installs no castle source, so the overload without a castle argument has no owner to
    // give and stops before the row lookup.
    EXPECT_EQ(M().CreateBuffSkill(3), nullptr) << "no castle yet";
    EXPECT_THAT(Errors(), Contains(HasSubstr("no castle")));
    auto* castle = skilltest::MakeCreature("castle");
    castle->SetGameScene(scene);
    SkillManager::SetCastleSource([castle] { return castle; });
    Skill::Skill* buff = M().CreateBuffSkill(3);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->Owner.Get(), castle);
    EXPECT_EQ(buff->Cfg, rows.Row(3));
    EXPECT_EQ(buff->Speed, 4.5f);
    EXPECT_EQ(buff->sceneLimitX, (engine::Vector2{-1, 1}));
    buff->SetAtk(12);
    buff->Use();
    // The buff skill is neither a MainSkill nor in the sub-skill records, so DestorySkill falls
    // through to its last branch and recycles the whole object.
    buff->Finish();  // finishDestory: back to the resource pool, not destroyed
    EXPECT_FALSE(buff->gameObject().activeSelf());
    EXPECT_EQ(buff->gameObject().GetComponent<Skill::Skill>(), buff);
    // Getting the same pointer again shows that the object went back with its Skill component
    // still on it.
    EXPECT_EQ(M().CreateBuffSkill(3), buff);
}

}  // namespace
