// The bonus balls: cool-downs, one ball in the air at a time, the mining ball's tap, and the
// diamond ball coming back after the daily reset while the game runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Time.h"

#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"
#include "mine/HotBall.h"
#include "modes/MiningGame.h"
#include "modes/ModesTestWorld.h"

namespace {

class HotBallTest : public modestest::ModesWorld {
protected:
    HotBallLayer* Balls() { return UIManager::Instance().Show<HotBallLayer>(3, false, true, false); }
};

TEST_F(HotBallTest, TheMiningBallFliesAfterItsCoolDownAndOpensTheHookGame) {
    Begin();
    HotBallLayer* layer = Balls();
    ASSERT_NE(layer, nullptr);
    GameHotBall& ball = *layer->gameHotBall;
    HotBall& diamond = *layer->hotBall;
    Seconds(ball.cd - 1.0);
    EXPECT_FALSE(ball.Flying());
    Seconds(1.5);
    ASSERT_TRUE(ball.Flying());
    EXPECT_TRUE(diamond.stop) << "the other ball waits";
    EXPECT_TRUE(ball.btn->gameObject().activeSelf());
    const float next = ball.t;
    // The flight began within the last half second.
    EXPECT_NEAR(next - engine::Time::time(), ball.cd + std::max(ball.pathTime, ball.duration), 0.6f);

    ball.OnBtn();
    EXPECT_FALSE(ball.Flying());
    EXPECT_FALSE(diamond.stop);
    EXPECT_NE(UIManager::Instance().FindUI<MiningGamePanel>(), nullptr);
}

TEST_F(HotBallTest, TheDiamondBallComesBackAfterTheDailyResetWhileRunning) {
    PlayerData& pd = Begin();
    pd.SetHotBallTimes(3);
    HotBall& diamond = *Balls()->hotBall;
    EXPECT_FALSE(diamond.showing);
    pd.SetHotBallTimes(0);  // the daily reset
    Seconds(1.5);
    EXPECT_TRUE(diamond.showing);
}

TEST_F(HotBallTest, APathPointRunsThroughItsPoints) {
    const std::vector<engine::Vector3> p{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
    const auto l = HotBallBase::Lengths(p);
    EXPECT_FLOAT_EQ(HotBallBase::PathPoint(p, l, 0.0f).x, 0.0f);
    EXPECT_FLOAT_EQ(HotBallBase::PathPoint(p, l, 0.5f).x, 100.0f);
    EXPECT_FLOAT_EQ(HotBallBase::PathPoint(p, l, 1.0f).y, 100.0f);
}

}  // namespace
