/*
 * Runs a main scene in the shared battle world and checks its death and revive rules: what each
 * kind of revive costs, when the resurrection step is announced, and that inactive or frozen
 * scenes stay out of the battle. The tests hurt the castle or send bus messages, then read
 * PlayerData, the fight control and the recorded messages.
 */
#include "battle/MainScene.h"

#include "battle/BattleWorldTestSupport.h"

namespace {

using battleworld::BattleWorld;
using battleworld::kCastleHp;

class MainSceneTest : public BattleWorld {};

TEST_F(MainSceneTest, AFreeReviveTakesItsCostsAndAnAdvertReviveNone) {
    struct Case {
        const char* name;
        bool ad;
        int checkpoint, boss, gold, highest;
        int wantCheckpoint, wantBoss, wantGold, wantHighest;
    } cases[] = {
        {"checkpoint 15, boss 2", false, 15, 2, 7, 1, 1, 1, 4, 1},  // -3.5 gold truncates to -3
        {"checkpoint 50, boss 10", false, 50, 10, 1000, 1, 30, 7, 500, 1},
        {"a line above the first loses its unlock", false, 5, 1, 0, 3, 1, 1, 0, 2},
        {"advert", true, 50, 10, 1000, 3, 50, 10, 1000, 3},
    };
    // Each case opens its own world and shuts it down at the end, so no costs carry over to the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        PlayerData& pd = PlayerData::Instance();
        pd.SetCheckpoint(c.checkpoint);
        pd.SetChallengeBossLevel(c.boss);
        // Adding the difference sets the gold to the case's amount, whatever the world started
        // with.
        pd.AddGold(c.gold - pd.GetGold2());
        pd.SetHighestUnlockLevel(c.highest, true);
        // Level 9 makes a reset to 1 visible.
        pd.SetSummonerLevel(c.highest, 9);
        castle->OnInjured(kCastleHp, 0);
        ASSERT_TRUE(pd.IsPlayerDead());
        // Forgets the messages of the set-up and the fall, so that the GoldChange count covers the
        // revive alone.
        heard.clear();
        MsgCenter::Instance().SendMsg(MsgType::Revive, {std::any(c.ad)});
        EXPECT_FALSE(pd.IsPlayerDead());
        EXPECT_EQ(pd.GetCheckpoint(), c.wantCheckpoint);
        EXPECT_EQ(pd.GetChallengeBossLevel(), c.wantBoss);
        EXPECT_EQ(pd.GetGold2(), c.wantGold);
        EXPECT_EQ(pd.GetHighestUnlockLevel(), c.wantHighest);
        EXPECT_EQ(pd.GetSummonerLevel(c.highest), c.wantHighest == c.highest ? 9 : 1);
        EXPECT_EQ(Count(MsgType::GoldChange), c.ad ? 0 : 1);
        EXPECT_EQ(castle->HP(), castle->MaxHP());
        EXPECT_TRUE(BattlefieldSkillManager::Instance().isRunning());
        engine::Application::Shutdown();
    }
}

TEST_F(MainSceneTest, TheFallWaitsForTheFieldToClearBeforeTheResurrectionOffer) {
    Open();
    fc->Play();
    Until(Now() + 2.1f);
    ASSERT_EQ(fc->MonsterCount(), 3);
    PlayerData& pd = PlayerData::Instance();
    const int deaths = pd.GetPlayerDeadTimes();
    const float fell = Now();
    castle->OnInjured(kCastleHp, 0);
    EXPECT_TRUE(pd.IsPlayerDead());
    EXPECT_EQ(pd.GetPlayerDeadTimes(), deaths + 1);
    EXPECT_FALSE(fc->isCreating());
    // A second fall message while dead changes nothing.
    MsgCenter::Instance().SendMsg(MsgType::BattlefieldDead);
    EXPECT_EQ(pd.GetPlayerDeadTimes(), deaths + 1);
    // Still inside the delay that DeadRoutine waits before MonsterWin.
    Until(fell + 0.9f);
    EXPECT_EQ(Count(MsgType::DeadComplete), 0);
    EXPECT_EQ(fc->MonsterCount(), 3) << "the monsters win only after the castle-dead interval";
    // The time limit ends the loop even if a monster never leaves; the count check below then
    // fails.
    while (fc->Count() > 0 && Now() < fell + 30.0f) {
        EXPECT_EQ(Count(MsgType::DeadComplete), 0) << "not while a monster still walks";
        Frames(1);
    }
    Frames(2);
    EXPECT_EQ(fc->Count(), 0);
    EXPECT_EQ(Count(MsgType::DeadComplete), 1);
    // Sixty more frames show that the message is not repeated.
    Frames(60);
    EXPECT_EQ(Count(MsgType::DeadComplete), 1);
}

TEST_F(MainSceneTest, OnlyTheActiveSceneActsOnRevive) {
    // Opened without becoming the active scene.
    Open(false);
    castle->OnInjured(kCastleHp, 0);
    EXPECT_FALSE(PlayerData::Instance().IsPlayerDead()) << "an inactive scene ignores the fall";
    // Set by hand, since the ignored fall did not do it; a revive wrongly acted on would clear it.
    PlayerData::Instance().SetPlayerDead(true);
    MsgCenter::Instance().SendMsg(MsgType::Revive, {std::any(false)});
    EXPECT_TRUE(PlayerData::Instance().IsPlayerDead());
}

TEST_F(MainSceneTest, AFrozenSceneRunsNoBattle) {
    Open();
    fc->Play();
    Until(Now() + 2.1f);
    ASSERT_GT(fc->Count(), 0);
    scene->Freeze();
    EXPECT_EQ(scene->state(), MainScene::State::Freeze);
    EXPECT_EQ(fc->Count(), 0) << "every fighter is gone";
    EXPECT_FALSE(castle->isActiveAndEnabled());
    // Long enough for a running fight to move on, yet the group must still be the first.
    Frames(30 * 5);
    EXPECT_EQ(fc->CurrentGourp(), 1);
}

}  // namespace
