/*
 * Drives one bond through a mine built in code: its level gains, its boost, its diamond timer and
 * what death, restart and revival do to it. Each test sets the player's progress first, then
 * builds the mine and calls Begin, because the running lines are chosen from that stored progress.
 * Frames then advance the timer, and results are read from the bond, its lines and PlayerData.
 */
#include "mine/FetterLine.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "mine/MineTestSupport.h"

namespace {

using HT = ProduceLine::HandleType;

class FetterLineTest : public minetest::MineWorld {
protected:
    void SetUp() override {
        minetest::MineWorld::SetUp();
        for (int id = 1; id <= 4; ++id) AddLine(id, 12, [](int) { return minetest::Level{1, 0, 0, 0}; });
        AddFetter(1, 1, 3, {5, 10}, 10, 4);
        AddFetter(2, 4, 4, {99});
    }
    PlayerData& Begin(int highest) {
        PlayerData& pd = Start();
        pd.AddGold(1e6);
        pd.SetHighestUnlockLevel(highest, false);
        mine = &Build();
        mine->Begin();
        return pd;
    }
    // Buys one level per pass, so Begin's gold and the line's own levels must suffice to reach the
    // target.
    void UpTo(int line, int level) {
        while (mine->GetLine(line)->Summonerlevel() < level) mine->GetLine(line)->UpgradeLine(HT::Gold);
    }
    FetterLine& Bond() { return *mine->Fetters()[0]; }
    LineManager* mine = nullptr;
};

TEST_F(FetterLineTest, LevelsWhenEveryLineReachesTheRecordAndBoostsItsLinesWhileActive) {
    Begin(3);
    FetterLine& f = Bond();
    EXPECT_TRUE(f.Active());
    EXPECT_EQ(f.Level(), 0);
    UpTo(1, 5);
    UpTo(2, 5);
    EXPECT_EQ(f.Level(), 0);
    UpTo(3, 5);
    EXPECT_EQ(f.Level(), 1);
    EXPECT_EQ(PlayerData::Instance().GetFetterLevel(1), 1);
    for (int id = 1; id <= 3; ++id) EXPECT_FLOAT_EQ(mine->GetLine(id)->FetterMineTurbo(), 0.5f);
    EXPECT_FLOAT_EQ(mine->GetLine(4)->FetterMineTurbo(), 0.0f);
    UpTo(1, 10);
    UpTo(2, 10);
    UpTo(3, 10);
    EXPECT_EQ(f.Level(), 2);
    // At the last level more upgrades change nothing.
    UpTo(1, 12);
    EXPECT_EQ(f.Level(), 2);
}

TEST_F(FetterLineTest, StaysInactiveWhileItsLastLineIsLocked) {
    PlayerData& pd = Start();
    pd.SetFetterLevel(1, 1);
    pd.SetHighestUnlockLevel(2, false);
    mine = &Build();
    mine->Begin();
    EXPECT_FALSE(Bond().Active());
    EXPECT_FLOAT_EQ(mine->GetLine(1)->FetterMineTurbo(), 0.0f);
    int output = 0, collect = 0;
    // A frame lasts 1/30 s here, so 400 of them take over 13 s, longer than the 10 s timer, yet an
    // inactive bond gathers nothing.
    Frames(400);
    mine->GetLinesDiamodOutput(output, collect);
    EXPECT_EQ(collect, 0);
}

TEST_F(FetterLineTest, DiamondTimerSurvivesDeathAndRestartAndPaysWhenFull) {
    PlayerData& pd = Start();
    pd.SetFetterLevel(1, 1);
    pd.SetHighestUnlockLevel(4, false);
    mine = &Build();
    mine->Begin();
    ASSERT_TRUE(Bond().Active());
    Frames(121);  // just past 4 s
    const float before = Bond().Time();
    EXPECT_NEAR(before, 4.0f, 0.05f);
    EXPECT_EQ(Bond().DiamondTimeText(), "00:06");

    // Death stores the elapsed 4 s in PlayerData, and the revival goes on from there instead of
    // from zero.
    mine->Dead();
    EXPECT_FALSE(Bond().Active());
    EXPECT_FLOAT_EQ(pd.GetFetterDiamodTime(1), before);
    mine->Revive(true);
    EXPECT_TRUE(Bond().Active());
    EXPECT_FLOAT_EQ(Bond().Time(), before);

    Frames(30);
    // The time has to be stored before the shutdown, as the rebuilt mine can only take it from the
    // saved data.
    mine->FetterLinesSave();
    const float saved = Bond().Time();
    engine::Application::Shutdown();
    Restart();
    MineTemplates::Register();
    mine = &Build();
    mine->Begin();
    EXPECT_FLOAT_EQ(Bond().Time(), saved);

    // About 5 s have passed by now; 6 s more make 11 and fill the 10 s timer.
    Frames(30 * 6);
    EXPECT_TRUE(Bond().CanCollect());
    EXPECT_EQ(Bond().DiamondTimeText(), "Ready");
    int output = 0, collect = 0;
    mine->GetLinesDiamodOutput(output, collect);
    EXPECT_EQ(output, 4);
    EXPECT_EQ(collect, 4);
    const int diamonds = PlayerData::Instance().GetDiamond();
    MsgCenter::Instance().SendMsg(MsgType::FetterAutoCollect);
    EXPECT_EQ(PlayerData::Instance().GetDiamond(), diamonds + 4);
    EXPECT_FALSE(Bond().CanCollect());
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetFetterDiamodTime(1), 0.0f);
    // A second collect-all finds nothing ready.
    MsgCenter::Instance().SendMsg(MsgType::FetterAutoCollect);
    EXPECT_EQ(PlayerData::Instance().GetDiamond(), diamonds + 4);
}

TEST_F(FetterLineTest, ARevivalThatTookAMemberLineAwayDropsTheLevel) {
    PlayerData& pd = Start();
    pd.SetFetterLevel(1, 1);
    pd.SetHighestUnlockLevel(3, false);
    mine = &Build();
    mine->Begin();
    mine->Dead();
    pd.SetHighestUnlockLevel(2, true);
    mine->Revive(false);
    EXPECT_EQ(Bond().Level(), 0);
    EXPECT_EQ(pd.GetFetterLevel(1), 0);
}

}  // namespace
