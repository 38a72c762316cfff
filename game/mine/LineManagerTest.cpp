/*
 * Checks which lines run, wait or stand still as progress changes, and where the stack places
 * them. Each test configures lines and bonds, calls Start for a player, sets the unlock level and
 * only then builds the mine and calls Begin. The expected states are listed from the top down, and
 * unlocks collects the positions reported for lines that have begun.
 */
#include "mine/LineManager.h"

#include <gtest/gtest.h>

#include "mine/MineTestSupport.h"

namespace {

using State = ProduceLine::State;

class LineManagerTest : public minetest::MineWorld {
protected:
    void Lines(int first, int last) {
        for (int id = first; id <= last; ++id) AddLine(id, 3);
    }
    // Asks for lines by id, so the range has to lie within the ones the scene created.
    std::vector<State> States(LineManager& m, int first, int last) {
        std::vector<State> s;
        for (int id = first; id <= last; ++id) s.push_back(m.GetLine(id)->currentState());
        return s;
    }
};

TEST_F(LineManagerTest, ANewPlayerHasNoRunningLineAndTheFirstWaitsForItsUnlock) {
    Lines(1, 3);
    AddFetter(1, 1, 3, {5});
    Start();
    LineManager& m = Build();
    m.Begin();
    EXPECT_FALSE(m.lineRunning());
    // Only the line after the running ones waits; those further down stay stopped.
    EXPECT_EQ(States(m, 1, 3), (std::vector<State>{State::Unlock, State::Stop, State::Stop}));
    EXPECT_EQ(m.GetLinesGoldOutput(), 0.0);
    EXPECT_TRUE(unlocks.empty());
}

TEST_F(LineManagerTest, AllUnlockedRunInOrderStackedDownwardsWithTheBondBelowItsLastLine) {
    Lines(1, 4);
    AddFetter(1, 1, 2, {5});
    AddFetter(2, 3, 4, {5});
    Start().SetHighestUnlockLevel(4, false);
    LineManager& m = Build();
    m.Begin();
    EXPECT_EQ(States(m, 1, 4), std::vector<State>(4, State::Run));
    EXPECT_EQ(unlocks, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(m.GetUnlockLineLength(), m.GetLineLength());
    // Lines 3 high, bonds 1.2: line 1, line 2, bond 1, line 3, line 4, bond 2.
    EXPECT_FLOAT_EQ(m.GetLineLength(), 4 * 3.0f + 2 * 1.2f);
    const float top = m.transform().position().y;
    EXPECT_FLOAT_EQ(m.GetLine(1)->transform().position().y, top - 1.5f);
    EXPECT_FLOAT_EQ(m.GetLine(3)->transform().position().y, top - 6.0f - 1.2f - 1.5f);
    EXPECT_FLOAT_EQ(m.Fetters()[0]->transform().position().y, top - 6.0f - 0.6f);
}

TEST_F(LineManagerTest, UnlockLengthCountsFromTheScenesFirstLine) {
    Lines(1, 18);
    AddFetter(1, 16, 18, {5});
    Start().SetHighestUnlockLevel(16, false);
    LineManager& m = Build(16, 30, 1, 10);  // bond 1 over lines 16-18 is the scene's
    m.Begin();
    ASSERT_EQ(m.LineCountCreated(), 3);
    EXPECT_EQ(States(m, 16, 18), (std::vector<State>{State::Run, State::Unlock, State::Stop}));
    // The first locked line is 17: down to its bottom edge, two lines.
    EXPECT_FLOAT_EQ(m.GetUnlockLineLength(), 6.0f);
    EXPECT_EQ(m.GetLine(15), nullptr);
}

TEST_F(LineManagerTest, AnUnlockHeardTwiceBeginsTheLineOnce) {
    Lines(1, 3);
    AddFetter(1, 1, 3, {5});
    PlayerData& pd = Start();
    LineManager& m = Build();
    m.Begin();
    pd.SetHighestUnlockLevel(1, false);
    MsgCenter::Instance().SendMsg(MsgType::UnlockLine, {1});
    MsgCenter::Instance().SendMsg(MsgType::UnlockLine, {1});
    EXPECT_EQ(unlocks, std::vector<int>{1});
    EXPECT_EQ(States(m, 1, 3), (std::vector<State>{State::Run, State::Unlock, State::Stop}));
}

TEST_F(LineManagerTest, DeathStopsEveryLineAndRevivalsBringThemBack) {
    Lines(1, 4);
    AddFetter(1, 1, 4, {5});
    PlayerData& pd = Start();
    pd.SetHighestUnlockLevel(3, false);
    LineManager& m = Build();
    m.Begin();
    // Forgets the three reports from Begin, so that only those after the revival are compared.
    unlocks.clear();
    m.Dead();
    EXPECT_FALSE(m.lineRunning());
    EXPECT_EQ(States(m, 1, 4), std::vector<State>(4, State::Stop));  // the waiting line too
    EXPECT_EQ(pd.GetReviveLine(), 0);

    m.Revive(true);
    EXPECT_EQ(pd.GetReviveLine(), 1000);
    EXPECT_EQ(States(m, 1, 4), (std::vector<State>{State::Run, State::Run, State::Run, State::Unlock}));
    EXPECT_EQ(unlocks, (std::vector<int>{1, 2, 3}));

    // Without an advert the main scene has taken line 3 away first; lines come back one tap at a time.
    m.Dead();
    pd.SetHighestUnlockLevel(2, true);
    unlocks.clear();
    m.Revive(false);
    EXPECT_EQ(States(m, 1, 4), (std::vector<State>{State::WaitRevive, State::Stop, State::Stop, State::Stop}));
    m.GetLine(1)->Revive();
    EXPECT_EQ(States(m, 1, 3), (std::vector<State>{State::Run, State::WaitRevive, State::Stop}));
    m.GetLine(2)->Revive();
    EXPECT_EQ(pd.GetReviveLine(), 1000);
    EXPECT_EQ(States(m, 1, 3), (std::vector<State>{State::Run, State::Run, State::Unlock}));
    EXPECT_EQ(unlocks, (std::vector<int>{1, 2}));
}

TEST_F(LineManagerTest, ConfigurationBeyondTheBoundsOrOverMissingLinesIsCut) {
    Lines(1, 4);
    AddFetter(1, 1, 2, {5});
    AddFetter(2, 3, 5, {5});  // line 5 does not exist
    Start();
    LineManager& m = Build(1, 3);
    EXPECT_EQ(m.LineCountCreated(), 3);
    EXPECT_EQ(m.Fetters().size(), 1u);
}

}  // namespace
