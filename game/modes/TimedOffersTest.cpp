// Timed offers and the result panel: the pass chest claimed once, an empty box list offering
// nothing, the hero gift's daily count and choice; the result's chest contents and its
// callback run once.
#include <gtest/gtest.h>

#include <functional>

#include "framework/time/GameTime.h"
#include "framework/ui/UIManager.h"
#include "modes/LimitedBoxPanel.h"
#include "modes/LimitedGiftPanel.h"
#include "modes/ModesTestWorld.h"
#include "modes/StatisticsPanel.h"
#include "player/HeroDataManager.h"

namespace {

class TimedOffersTest : public modestest::ModesWorld {};

TEST_F(TimedOffersTest, ThePassChestIsClaimedOnceAcrossReopenings) {
    PlayerData& pd = Begin();
    const std::int32_t claim = GameTime::CurrentTimeToSeconds() - 5;
    pd.SetPassChestTime(claim);
    auto* box = Open<LimitedBoxPanel>(4, std::any(claim));
    box->ids = {20};
    box->Hide();
    box = Open<LimitedBoxPanel>(4, std::any(claim));
    EXPECT_EQ(box->Shown(), (std::vector<std::int32_t>{10, 11})) << "a chest lists its contents";
    // A second showing of the same pending box (reopened before the claim went through).
    auto* twin = box;
    box->OnGetBtn();
    EXPECT_EQ(pd.GetPassChestTime(), -1);
    EXPECT_EQ(Num(10), 2);
    EXPECT_EQ(Num(11), 3);
    Frames(2);
    twin = Open<LimitedBoxPanel>(4, std::any(claim));
    twin->ids = {20};
    twin->OnGetBtn();
    EXPECT_EQ(Num(10), 2);

    // No box configured: nothing is offered or granted.
    pd.SetPassChestTime(claim);
    auto* empty = Open<LimitedBoxPanel>(4, std::any(claim));
    empty->ids.clear();
    empty->Hide();
    empty = Open<LimitedBoxPanel>(4, std::any(claim));
    EXPECT_TRUE(empty->Shown().empty());
    empty->OnGetBtn();
    EXPECT_EQ(Num(10), 2);
}

TEST_F(TimedOffersTest, TheHeroGiftOpensAFewTimesADayForALockedHero) {
    for (int id = 1; id <= 21; ++id) tables.Add("HeroConfig", {id, 1, {}});
    PlayerData& pd = Begin();
    LimitedGiftPanel::s_openTime = 0.0f;
    HeroDataManager::Instance().UnlockHero(19);
    HeroDataManager::Instance().UnlockHero(21);
    for (int death = 0; death < 4; ++death) {
        Seconds(1.0);
        LimitedGiftPanel::CheckOpen(0);
        LimitedGiftPanel::s_openTime = 0.0f;  // as if the interval had passed
    }
    EXPECT_EQ(pd.GetLimitedGiftTimes(), 3);
    Seconds(2.5);
    auto* gift = UIManager::Instance().FindUI<LimitedGiftPanel>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Shown(), 20);
}

TEST_F(TimedOffersTest, TheResultListsChestContentsAndRunsItsCallbackOnce) {
    Begin();
    int closed = 0;
    std::function<void()> close = [&] { ++closed; };
    std::vector<std::any> args{std::any(std::vector<std::int32_t>{20, 2, 10, 1}), std::any(close), std::any(std::int32_t{1}),
                               std::any(5000.0)};
    auto* result = UIManager::Instance().Show<StatisticsPanel>(4, true, true, false, std::any(args));
    ASSERT_EQ(result->Cells().size(), 4u);
    EXPECT_EQ(result->Cells()[0].text, "2") << "the chest's own count, not the count of chests";
    EXPECT_EQ(result->Cells()[1].text, "3");
    EXPECT_EQ(result->Cells()[3].id, 1);
    EXPECT_FALSE(result->Cells()[3].tappable);
    result->Hide();
    EXPECT_EQ(closed, 1);
    result = UIManager::Instance().Show<StatisticsPanel>(4, true, true, false, std::any(std::vector<std::any>{std::any(std::vector<std::int32_t>{})}));
    EXPECT_TRUE(result->Cells().empty());
    EXPECT_TRUE(result->emptyNode->activeSelf());
    result->Hide();
    EXPECT_EQ(closed, 1);
}

}  // namespace
