/*
 * Plays checkpoints in a battle world and checks the driver's wave timing, formation slots,
 * checkpoint pass, pause, sweep and retreat. A test that needs its own waves calls Groups before
 * Open, then starts them with Play and runs frames until a game time just past the due time. Kills
 * become visible in the counters only after a sweep, so the tests wait for the result instead of
 * checking it straight after the hit.
 */
#include "battle/FightControl.h"

#include <cmath>

#include "battle/BattleWorldTestSupport.h"
#include "player/TaskType.h"

namespace {

using battleworld::BattleWorld;

class FightControlTest : public BattleWorld {};

TEST_F(FightControlTest, GroupsComeOnTheirIntervalsOrAtOnceWhenTheFieldIsClear) {
    // Intervals 2, 10, 10: group 1 after 2 s; killed 4 s later, group 2 comes at once; group 3
    // 10 s after group 2 while group 2 lives.
    Open();
    fc->Play();
    // Taken right after Play, where the first due time is set, so the 2 s interval counts from
    // here. The checks sit 0.1 s to either side because a group is sent on a frame, not at the
    // exact time.
    const float t0 = Now();
    Until(t0 + 1.9f);
    EXPECT_EQ(fc->CurrentGourp(), 0);
    Until(t0 + 2.1f);
    ASSERT_EQ(fc->CurrentGourp(), 1);
    EXPECT_EQ(fc->MonsterCount(), 3);
    Until(t0 + 6.0f);
    KillAll(*fc);
    ASSERT_TRUE(WaitFor([&] { return fc->CurrentGourp() == 2; })) << "once the fallen are swept away";
    // Sending group 2 early also resets the due time, so the 10 s for group 3 count from this
    // moment and not from t0.
    const float second = Now();
    EXPECT_EQ(fc->MonsterCount(), 2);
    Until(second + 9.8f);
    EXPECT_EQ(fc->CurrentGourp(), 2) << "a living group holds the next one until its interval";
    Until(second + 10.2f);
    EXPECT_EQ(fc->CurrentGourp(), 3);
    // The 2 survivors of group 2 plus the 4 of group 3.
    EXPECT_EQ(fc->MonsterCount(), 6);
}

TEST_F(FightControlTest, MonstersStandOnTheirFormationSlots) {
    Groups({10}, {0.5f});
    Open();
    GridData grid;
    grid.col = 4;
    grid.spacing = {1.2f, 1.0f};
    // Cells are numbered row by row over 4 columns: slot 4 holds cell 9, which is row 2, column 1,
    // so x = 4 + 2 * 1.2 = 6.4 and z = 1 - 1.5 = -0.5.
    grid.pos = {0, 1, 2, 5, 9};
    struct Case {
        int slot;
        float x, z;
    } cases[] = {
        {0, 4.0f, -1.5f}, {1, 4.0f, -0.5f}, {2, 4.0f, 0.5f}, {3, 5.2f, -0.5f}, {4, 6.4f, -0.5f},
        {5, 4.0f, -1.5f},  // past the table: row 0, column 0
    };
    for (const Case& c : cases) {
        const engine::Vector3 p = fc->GetPos(grid, c.slot);
        EXPECT_FLOAT_EQ(p.x, c.x) << "slot " << c.slot;
        EXPECT_FLOAT_EQ(p.z, c.z) << "slot " << c.slot;
        EXPECT_FLOAT_EQ(p.y, scene->GroundHeight());
    }
    // Spawned on the scene's formation 1 (cells 0..7), within the random half unit.
    fc->Play();
    Until(Now() + 0.6f);
    ASSERT_EQ(fc->MonsterCount(), 10);
    const GridData& formation = GameOtherConfig::Instance().GetFormation(1);
    // Ten monsters on eight cells: slots 8 and 9 fall back to row 0, column 0, and asking GetPos
    // for the expected place covers them as well.
    for (int i = 0; i < 10; ++i) {
        const engine::Vector3 want = fc->GetPos(formation, i);
        const engine::Vector3 at = fc->FindMonster(i)->transform().position();
        EXPECT_LE(std::fabs(at.z - want.z), 0.5f) << "monster " << i;
        EXPECT_LE(std::fabs(at.x - want.x), 0.5f + 0.2f) << "monster " << i << " (it walked a little)";
    }
}

TEST_F(FightControlTest, AClearedLastGroupPassesTheCheckpointAndTheNextStartsOnItsInterval) {
    Groups({2}, {1.0f});
    Open();
    fc->Play();
    Until(Now() + 1.1f);
    ASSERT_EQ(fc->MonsterCount(), 2);
    // Drops what was recorded during the spawn, so the single PassLevel and its order against the
    // task event belong to this pass.
    heard.clear();
    KillAll(*fc);
    ASSERT_TRUE(WaitFor([&] { return fc->CurrentCheckpoint() == 2; }));
    EXPECT_EQ(PlayerData::Instance().GetCheckpoint(), 2);
    const auto tasks = Where(MsgType::TaskEvent);
    const auto passes = Where(MsgType::PassLevel);
    ASSERT_EQ(passes.size(), 1u);
    ASSERT_FALSE(tasks.empty());
    EXPECT_LT(tasks.back(), passes[0]) << "the task event comes first";
    EXPECT_EQ(std::any_cast<TaskType>(heard[tasks.back()].args.at(0)), TaskType::PassLevel);
    // Checkpoint 2 is past the table: it uses the last record, one second after the pass.
    EXPECT_EQ(fc->CurrentGourp(), 0);
    // The driver sends only when the time is strictly greater than the due time, hence the small
    // margin.
    Until(fc->MonsterCreateTime() + 0.05f);
    EXPECT_EQ(fc->CurrentGourp(), 1);
}

TEST_F(FightControlTest, ABossHoldsTheCheckpointUntilItDiesAndRaisesTheChallengeLevel) {
    Groups({2}, {0.5f});
    Open();
    PlayerData::Instance().SetChallengeBossLevel(2);
    fc->Play();
    Until(Now() + 0.6f);
    Monster* boss = fc->CreateBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(fc->BossCount(), 1);
    KillAll(*fc);  // the boss with them
    ASSERT_TRUE(WaitFor([&] { return fc->CurrentCheckpoint() == 2; }));

    // Again with the boss alive while the group is cleared.
    PlayerData::Instance().SetCheckpoint(1);
    // Play reads the stored checkpoint, so it had to be set back first. The field is clear at this
    // point, since the pass needed both counters at 0.
    fc->Play();
    Until(Now() + 0.6f);
    boss = fc->CreateBoss();
    ASSERT_NE(boss, nullptr);
    for (const auto& ref : fc->Creatures())
        if (auto* m = dynamic_cast<Monster*>(ref.Get()); m && m != boss) m->OnInjured(1000000, -2);
    ASSERT_TRUE(WaitFor([&] { return fc->MonsterCount() == 0; }));
    // The pass is tested a frame after the sweep that brings the count to 0, so a few more frames
    // are needed before its absence means anything.
    Frames(5);
    EXPECT_EQ(fc->CurrentCheckpoint(), 1) << "a living boss holds the pass";
    EXPECT_EQ(fc->MonsterCount(), 0);
    heard.clear();
    // Read before the kill, because the death raises it. A drop looked up after the raise would be
    // 77 + level and fail the check below.
    const int level = PlayerData::Instance().GetChallengeBossLevel();
    boss->OnInjured(1000000, -2);
    EXPECT_EQ(PlayerData::Instance().GetChallengeBossLevel(), level + 1);
    const auto dead = Where(MsgType::MonsterDead);
    ASSERT_EQ(dead.size(), 1u);
    const auto& args = heard[dead[0]].args;
    EXPECT_EQ(std::any_cast<int>(args.at(3)), 76 + level) << "the drop of the level it died at";
    EXPECT_EQ(std::any_cast<int>(args.at(4)), 1);
    EXPECT_TRUE(std::any_cast<bool>(args.at(6)));
    EXPECT_TRUE(WaitFor([&] { return fc->CurrentCheckpoint() == 2; }));
}

TEST_F(FightControlTest, AfterPauseAClearedFieldNeitherSendsNorPasses) {
    Open();
    fc->Play();
    Until(Now() + 2.1f);
    fc->Pause();
    // Without the pause this would bring group 2 at once, as in the first test.
    KillAll(*fc);
    Frames(30);
    EXPECT_EQ(fc->CurrentGourp(), 1);
    EXPECT_EQ(fc->CurrentCheckpoint(), 1);
    EXPECT_EQ(Count(MsgType::PassLevel), 0);
}

TEST_F(FightControlTest, AFighterRecycledBeforeTheSweepIsStillUncounted) {
    Groups({3}, {0.5f});
    Open();
    fc->Play();
    Until(Now() + 0.6f);
    ASSERT_EQ(fc->MonsterCount(), 3);
    // Destroyed after the driver's walk of this frame: the creature manager disposes it at the
    // end of the frame, before the driver sees the mark.
    fc->FindMonster(0)->Destroy();
    // After this the handle no longer resolves, so CheckCreature can't ask the fighter what it was
    // and has to rely on the kind stored beside it.
    CreatureManager::Instance().Sweep();
    fc->CheckCreature();
    EXPECT_EQ(fc->MonsterCount(), 2);
    EXPECT_EQ(fc->Count(), 2);
}

TEST_F(FightControlTest, CastleFallSendsTheLivingMonstersHomeWhereTheyVanish) {
    Open();
    fc->Play();
    Until(Now() + 2.1f);
    ASSERT_EQ(fc->MonsterCount(), 3);
    fc->MonsterWin();
    for (const auto& ref : fc->Creatures()) {
        auto* m = dynamic_cast<Monster*>(ref.Get());
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->state, Creature::State::Finish);
        const int hp = m->HP();
        m->OnInjured(1000000, -2);  // a swipe on a monster walking home does nothing
        EXPECT_EQ(m->HP(), hp);
    }
    // Leaves time for the walk home and for the sweep that follows it.
    Frames(30 * 5);
    EXPECT_EQ(fc->Count(), 0);
    EXPECT_EQ(fc->MonsterCount(), 0);
    EXPECT_EQ(Count(MsgType::MonsterDead), 0) << "walking home pays nothing";
}

}  // namespace
