/*
 * Tests the castle skill manager in a battle world with two skill types, and the icon's fill
 * calculation without a world. The world cases open the scene, then step frames, send messages or
 * call the manager, and check the skills, the saved levels and the recorded messages.
 */
#include "battle/BattlefieldSkillManager.h"

#include <cmath>

#include "battle/BattleWorldTestSupport.h"
#include "battle/BattlefieldSkillIcon.h"
#include "player/TaskType.h"
#include "skills/MainSkill.h"

namespace {

using battleworld::BattleWorld;

class BattlefieldSkillManagerTest : public BattleWorld {
protected:
    void SetUp() override {
        BattleWorld::SetUp();
        // Type 1 has two levels and is open from castle level 1; type 2 has a single level.
        CastleSkill(1, 2, 1, 1);  // skills 1, 2
        CastleSkill(2, 1, 2, 3);  // unlocked at castle level 2
    }
    static BattlefieldSkillManager& M() { return BattlefieldSkillManager::Instance(); }
};

TEST_F(BattlefieldSkillManagerTest, TypesUnlockWithTheCastleLevelAndReloadToOneEntryEach) {
    Open();
    ASSERT_EQ(M().Skills().size(), 2u);
    ASSERT_NE(M().GetSkill(1), nullptr);
    EXPECT_EQ(M().GetSkill(2), nullptr) << "locked at castle level 1";
    EXPECT_EQ(M().GetSkill(3), nullptr);
    // Each Resume loads the skills again, so two in a row would leave six entries if the old ones
    // were not released first.
    M().Resume();
    M().Resume();
    EXPECT_EQ(M().Skills().size(), 2u);
    // The level has to be saved before the message goes out, because the unlock check reads it
    // from PlayerData and ignores the message's arguments.
    PlayerData::Instance().SetBattlefieldLevel(2);
    MsgCenter::Instance().SendMsg(MsgType::BattlefieldUpgrade);
    ASSERT_NE(M().GetSkill(2), nullptr);
    EXPECT_EQ(M().GetSkill(2)->Owner.Get(), castle);
}

TEST_F(BattlefieldSkillManagerTest, AnUpgradeKeepsTheTargetAndStartsAFullCooldown) {
    Open();
    Frames(30 * 5);  // cast once the first cooldown is over
    Skill::MainSkill* old = M().GetSkill(1);
    ASSERT_NE(old, nullptr);
    EXPECT_GT(old->lastPlayTime, 0.0f) << "the running manager cast it";
    old->SelectPos = {1.0f, 2.0f, 3.0f};
    // Drops what the earlier casts sent, so the counts below belong to the upgrade alone.
    heard.clear();
    ASSERT_TRUE(M().UpgradeSkill(1));
    Skill::MainSkill* next = M().GetSkill(1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Cfg->id(), 2);
    EXPECT_EQ(next->SelectPos, engine::Vector3(1.0f, 2.0f, 3.0f));
    // Break ends the old skill at this moment, and UpgradeBySkill carries that time over to the
    // new one.
    EXPECT_FLOAT_EQ(next->lastPlayTime, Now()) << "the ended skill's cooldown starts now";
    EXPECT_FALSE(next->IsReady());
    EXPECT_EQ(PlayerData::Instance().GetBattlefieldSkillLevel(1), 2);
    ASSERT_EQ(Count(MsgType::BattlefieldSkillUpgrade), 1);
    EXPECT_EQ(heard[Where(MsgType::BattlefieldSkillUpgrade)[0]].Int(0), 1);
    ASSERT_EQ(Count(MsgType::TaskEvent), 1);
    EXPECT_EQ(std::any_cast<TaskType>(heard[Where(MsgType::TaskEvent)[0]].args.at(0)), TaskType::UpSkill);
    // The last level and a locked type are refused and change nothing.
    EXPECT_FALSE(M().UpgradeSkill(1));
    EXPECT_EQ(PlayerData::Instance().GetBattlefieldSkillLevel(1), 2);
    // Type 2 still has no skill at castle level 1, so the call returns before the saved level is
    // touched.
    EXPECT_FALSE(M().UpgradeSkill(2));
    EXPECT_EQ(PlayerData::Instance().GetBattlefieldSkillLevel(2), 1);
    EXPECT_EQ(Count(MsgType::BattlefieldSkillUpgrade), 1);
}

TEST_F(BattlefieldSkillManagerTest, APausedSceneAndAFallenCastleCastNothing) {
    Open();
    Skill::MainSkill* skill = M().GetSkill(1);
    ASSERT_NE(skill, nullptr);
    // Paused before any frame has run, so a play time of 0 below means that no cast was finished.
    scene->Pause(true);  // a dungeon is played
    Frames(30 * 6);
    EXPECT_FLOAT_EQ(skill->lastPlayTime, 0.0f);
    EXPECT_FALSE(skill->isActiveAndEnabled()) << "its skills do not step either";
    scene->Pause(false);
    EXPECT_TRUE(WaitFor([&] { return skill->lastPlayTime > 0.0f; }, 0.5f)) << "cast and finished once resumed";
    // Far more than the castle's hit points, so this one hit is the fall.
    castle->OnInjured(100000, 0);
    EXPECT_FALSE(M().isRunning());
    EXPECT_TRUE(M().Skills().empty());
}

}  // namespace

namespace {

// Row by row: 4 / 8 is 0.5, -2 / 8 is clamped to 0 and 10 / 5 is clamped to 1; the last two rows
// have no positive cooldown and return 0 before the division.
TEST(BattlefieldSkillIconTest, TheFillIsTheCooldownLeftAndEmptyWithoutOne) {
    struct Case {
        float readyAt, now, cd, fill;
    } cases[] = {
        {10.0f, 6.0f, 8.0f, 0.5f},
        {10.0f, 12.0f, 8.0f, 0.0f},  // ready
        {10.0f, 0.0f, 5.0f, 1.0f},   // never above full
        {10.0f, 6.0f, 0.0f, 0.0f},   // no cooldown: empty, not NaN
        {10.0f, 6.0f, -1.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(BattlefieldSkillIcon::CooldownFill(c.readyAt, c.now, c.cd), c.fill) << c.cd;
}

}  // namespace
