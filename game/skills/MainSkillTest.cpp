/*
 * Two fixtures drive one skill by setting the engine clock by hand. The first has a row but no
 * owner, so the getters show the configured values and the bare cooldown arithmetic. The second
 * gives the skill an owner with buffs and checks the same getters after folding. Both put the
 * clock back to 0 on teardown, since it is shared by the whole process.
 */
#include "skills/MainSkill.h"

#include <gtest/gtest.h>

#include "BuffTestSupport.h"
#include "EngineTest.h"
#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "skills/SkillTestSupport.h"

namespace {

// Writes the engine's global time directly, so a test can jump to any moment without running
// frames.
void SetNow(double t) { engine::detail::g_time.time = t; }

class MainSkillTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        skilltest::RegisterTestActions();
        rows.Add({{"id", 1}, {"atk", 40}, {"atkSpeed", 1.5f}, {"cd", 2.0f}, {"rangLength", 3.0f}, {"rangWidth", 1.25f},
                  {"speed", 6.0f}, {"type", 1}})
            .Install();
        skill = engine::GameObject::Create("cast")->AddComponent<Skill::MainSkill>();
        // A null owner keeps buffs out of the results. lastPlayTime is still 0, so the row's 2
        // second cooldown first runs out just after time 2.
        skill->Init(rows.Row(1), nullptr);
        SetNow(0.0);
    }
    void TearDown() override {
        SetNow(0.0);
        EngineTest::TearDown();
    }
    skilltest::SkillRows rows;
    Skill::MainSkill* skill = nullptr;
};

TEST_F(MainSkillTest, CooldownCountsStrictlyFromTheLastFinish) {
    // The cooldown ends at 0 + 2 = 2. At exactly 2.0 nothing is left, yet the skill is not ready,
    // because 2 < 2 is false. At 2.01 the remainder of -0.01 is clamped to 0.
    struct Case {
        double now;
        bool ready;
        float left;
    } cases[] = {{1.5, false, 0.5f}, {2.0, false, 0.0f}, {2.01, true, 0.0f}};
    for (const Case& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(skill->IsReady(), c.ready) << c.now;
        EXPECT_NEAR(skill->GetCD(), c.left, 1e-5f) << c.now;
        EXPECT_EQ(skill->GetPlayTime(), 2.0f);
    }
}

TEST_F(MainSkillTest, RunningSkillIsNotReadyAndItsFinishStampsTheTime) {
    SetNow(5.0);
    auto* target = skilltest::MakeCreature("target", {1, 0, 0});
    skill->Play(target);
    ASSERT_TRUE(skill->IsPlaying());
    EXPECT_EQ(skill->SelectObject.Get(), target);
    // This Play was given no point, so the position comes from the target.
    EXPECT_EQ(skill->SelectPos, (engine::Vector3{1, 0, 0}));
    EXPECT_FALSE(skill->IsReady()) << "cooldown long past, but running";
    SetNow(6.0);
    skill->Break();
    EXPECT_FALSE(skill->IsPlaying());
    // The stamp is the time of the break, 6, and not of the cast at 5, so the next cooldown runs
    // until 8.
    EXPECT_EQ(skill->lastPlayTime, 6.0f);
    EXPECT_FALSE(skill->enabled());
}

TEST_F(MainSkillTest, BreakOnAnIdleSkillRestartsItsCooldown) {
    SetNow(10.0);
    ASSERT_TRUE(skill->IsReady());
    // Nothing is running, but the stamp still moves to 10, so the skill has to wait until after
    // 12.
    skill->Break();
    EXPECT_FALSE(skill->IsReady());
    EXPECT_NEAR(skill->GetCD(), 2.0f, 1e-5f);
    SetNow(12.01);
    EXPECT_TRUE(skill->IsReady());
}

TEST_F(MainSkillTest, ResetCDMakesItReadyAtOnce) {
    SetNow(0.001);
    // The cooldown would end at 2.001. ResetCD moves the stamp to -2 and the end to 0, which lies
    // before the present 0.001; the clock has to stand above 0 for the strict comparison to pass.
    skill->lastPlayTime = 0.001f;
    ASSERT_FALSE(skill->IsReady());
    skill->ResetCD();
    EXPECT_TRUE(skill->IsReady());
    EXPECT_EQ(skill->GetCD(), 0.0f);
}

TEST_F(MainSkillTest, PlayDoesNothingWithoutTargetOrBeforeItIsReady) {
    SetNow(1.0);
    // The cast picks the overload for targets, which returns on null before it looks at the
    // cooldown.
    skill->Play(static_cast<BaseObject*>(nullptr));
    // The overload for points passes a null target on purpose and is not refused for it. Here the
    // cooldown stops it: time 1 is before 2.
    skill->Play(engine::Vector3{1, 1, 1});
    EXPECT_FALSE(skill->IsPlaying()) << "cooling down";
    SetNow(3.0);
    skill->Play(engine::Vector3{1, 1, 1});
    EXPECT_TRUE(skill->IsPlaying());
    EXPECT_EQ(skill->SelectObject.Get(), nullptr);
    EXPECT_EQ(skill->SelectPos, (engine::Vector3{1, 1, 1}));
}

TEST_F(MainSkillTest, DamageAndSpeedFallBackToTheRowOnlyForTheirMarkers) {
    // Only -1 stands for the row's 40, so -2 and 0 come back as given, and isAtkZero beats an
    // explicit 75.
    struct Case {
        int atk;
        bool zero;
        int expected;
    } atkCases[] = {{-1, false, 40}, {-2, false, -2}, {0, false, 0}, {75, false, 75}, {75, true, 0}};
    for (const Case& c : atkCases) {
        skill->atk = c.atk;
        skill->isAtkZero = c.zero;
        EXPECT_EQ(skill->Atk(), c.expected) << c.atk << (c.zero ? " zero" : "");
    }
    // For speed the whole negative range falls back to the row's 1.5, while 0 is a real value and
    // stays 0.
    struct SpeedCase {
        float set, expected;
    } speedCases[] = {{-1.0f, 1.5f}, {-0.5f, 1.5f}, {0.0f, 0.0f}, {0.75f, 0.75f}};
    for (const SpeedCase& c : speedCases) {
        skill->SetAniScale(c.set);
        EXPECT_EQ(skill->AniScale(), c.expected) << c.set;
    }
    EXPECT_EQ(skill->CD(), 2.0f);
    EXPECT_EQ(skill->RangLength(), 3.0f);
    EXPECT_EQ(skill->RangWidth(), 1.25f);
    EXPECT_EQ(skill->Speed, 6.0f);
    EXPECT_EQ(skill->skillType(), Skill::SkillType::Active);
}

TEST_F(MainSkillTest, WithoutARowEverythingReadsZero) {
    skill->Init(nullptr, nullptr);
    EXPECT_EQ(skill->Atk(), 0);
    EXPECT_EQ(skill->CD(), 0.0f);
    EXPECT_EQ(skill->SelectNum(), 0);
    // Without a row the cooldown is 0, so 0 + 0 < 0.5 makes the skill ready.
    SetNow(0.5);
    EXPECT_TRUE(skill->IsReady());
}

}  // namespace

namespace {

// The owner's buffs: ED (7) raises attack by its atk share, AttackSpeed (2) halves cooldowns
// and raises animation speed by its atkSpeed share.
class MainSkillBuffTest : public bufftest::BuffWorldTest {
protected:
    void SetUp() override {
        BuffWorldTest::SetUp();
        Buff(1, 7, 1, {{"atk", 0.25}});
        Buff(2, 2, 2, {{"atkSpeed", 0.5}});
        tables.Add("SkillConfig", {1, 1, {{"atk", 40}, {"cd", 4.0}, {"atkSpeed", 2.0}}});
        Start();
        owner = bufftest::MakeFighter();
        skill = engine::GameObject::Create("cast")->AddComponent<Skill::MainSkill>();
        skill->Init(GameDataHelp::Instance().GetSkillConfig(1), owner);
        // At 3 the plain cooldown, ending at 4, is still running, while the halved one, ending at
        // 2, is over. The same moment therefore tells the two apart.
        SetNow(3.0);
    }
    void TearDown() override {
        SetNow(0.0);
        BuffWorldTest::TearDown();
    }
    void Add(int id) { ASSERT_TRUE(owner->buffControl()->AddBuff(id, owner, nullptr, {})); }
    bufftest::TestFighter* owner = nullptr;
    Skill::MainSkill* skill = nullptr;
};

TEST_F(MainSkillBuffTest, DamageCooldownAndSpeedFoldThroughTheOwnersBuffs) {
    ASSERT_NE(skill->Cfg, nullptr);
    EXPECT_EQ(skill->Atk(), 40);
    EXPECT_FALSE(skill->IsReady()) << "0 + 4 s is still ahead";
    Add(1);
    Add(2);
    // The 0.25 share gives 40 * 1.25 = 50. Below, the cooldown of 4 halves to 2 and the speed
    // becomes 2.0 * 1.5 = 3.
    EXPECT_EQ(skill->Atk(), 50);
    EXPECT_TRUE(skill->IsReady()) << "a cooldown buff acts on the cooldown in progress";
    EXPECT_FLOAT_EQ(skill->GetPlayTime(), 2.0f);
    EXPECT_FLOAT_EQ(skill->AniScale(), 3.0f);
    // The share is applied to the value set on the skill and not to the row: 0 stays 0, and 8 *
    // 1.25 = 10.
    skill->atk = 0;
    EXPECT_EQ(skill->Atk(), 0);
    skill->atk = 8;
    EXPECT_EQ(skill->Atk(), 10);
    skill->isAtkZero = true;
    EXPECT_EQ(skill->Atk(), 0);
}

}  // namespace
