/*
 * Drives the button and its no-advert companions through scripted advert outcomes, and checks the
 * saved counts, the texts, the message bus and the analytics events together. Press only starts an
 * advert; Deliver brings its result, and a frame must pass before Update shows the new state. The
 * companion cases reach the same results through OnNoAd, without a video.
 */
#include <gtest/gtest.h>

#include "engine/base/Time.h"
#include "engine/io/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/FrameworkPanels.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/Toast.h"
#include "meta/ADButton.h"
#include "meta/AdPlus.h"
#include "meta/AdPlusShop.h"
#include "meta/AdPlusShopGift.h"
#include "engine/platform/Device.h"
#include "framework/time/GameTime.h"
#include "meta/MetaTestWorld.h"
#include "meta/MetaText.h"
#include "player/TaskType.h"

namespace {

using engine::AdOutcome;
using engine::GameObject;
using engine::PublisherSdk;
using engine::UiFactory;

// Each button made here reports to played, so a case can read the owner's results in the order
// they came.
class ADButtonTest : public metatest::MetaWorld {
protected:
    void SetUp() override {
        MetaWorld::SetUp();
        canvas = UiFactory::CreateCanvas("Canvas");
    }

    // A button built inactive, set up by `configure`, then enabled (as a panel template is).
    ADButton* Make(const std::function<void(ADButton&)>& configure = {}, const std::string& key = "video_Task") {
        GameObject* go = UiFactory::CreateObject("AdButton", &canvas->transform());
        // Inactive while it is set up, because OnEnable reads the key, the limit and the interval
        // table.
        go->SetActive(false);
        auto* b = go->AddComponent<ADButton>();
        b->ADKey = key;
        b->timesText = UiFactory::CreateText("Times", &go->transform(), "");
        b->timeText = UiFactory::CreateText("Time", &go->transform(), "");
        b->onPlayed = [this](bool ret) { played.push_back(ret); };
        if (configure) configure(*b);
        go->SetActive(true);
        return b;
    }
    // Filters by task type, since other task events may share the bus.
    int WatchAdEvents() const {
        int n = 0;
        for (const auto& h : heard)
            if (h.type == MsgType::TaskEvent && std::any_cast<TaskType>(h.args.at(0)) == TaskType::WatchAD) ++n;
        return n;
    }

    engine::Canvas* canvas = nullptr;
    std::vector<bool> played;
};

// The limit is the default 3 and the style shows what is left, so the text goes from "3" to "2"
// after the one reward. The failed and the closed advert still reach the owner and the task event,
// but leave the count alone.
TEST_F(ADButtonTest, RewardCountsAndSavesOneUseFailureAndCloseCountNothing) {
    ADButton* b = Make([](ADButton& x) { x.style = "{0}"; });
    EXPECT_EQ(b->TimeTextStr(), "3");
    for (AdOutcome o : {AdOutcome::Fail, AdOutcome::Close, AdOutcome::Reward}) {
        PublisherSdk::SetOutcome(o);
        b->Press();
        EXPECT_TRUE(b->Playing());
        b->Press();  // ignored while its video shows
        Deliver();
        EXPECT_FALSE(b->Playing());
    }
    EXPECT_EQ(played, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(b->CutTimes(), 1);
    EXPECT_EQ(PlayerData::Instance().GetAdTimes("video_Task"), 1);
    EXPECT_EQ(b->TimeTextStr(), "2");
    EXPECT_EQ(WatchAdEvents(), 3);  // the task credit comes with every result
    // Seven events from three presses: a failure gives click and adfail, a close gives click and
    // show, and a reward gives click, show and reward. The ignored second presses add none.
    EXPECT_EQ(Events(), (std::vector<std::string>{"iaa_rwdall_click", "iaa_rwdall_adfail", "iaa_rwdall_click",
                                                  "iaa_rwdall_show", "iaa_rwdall_click", "iaa_rwdall_show",
                                                  "iaa_rwdall_reward"}));
}

// All cases use the default limit of 3. The one-mark style shows the limit minus the uses, so 1
// saved use reads as 2; the two-mark style shows the uses themselves until the limit, where a
// fixed text takes over.
TEST_F(ADButtonTest, RemainingUsesTextAndLimit) {
    struct Case {
        std::string style;
        int saved;
        std::string text;
        bool interactable;
    };
    const std::vector<Case> cases = {
        {"{0}", 3, "0", false},
        {"{0}", 5, "0", false},  // more than the limit reads as the limit
        {"{0}/{1}", 2, "2/3", true},
        {"{0}/{1}", 3, MetaText(195), false},
        {"今日剩余{0}次数", 1, "今日剩余2次数", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style + " " + std::to_string(c.saved));
        PlayerData::Instance().SetAdTimes("video_Task", c.saved);
        ADButton* b = Make([&](ADButton& x) { x.style = c.style; });
        // Enabling already set the text, but interactable is decided in Update.
        Frames(1);
        EXPECT_EQ(b->TimeTextStr(), c.text);
        EXPECT_EQ(b->interactable(), c.interactable);
        EXPECT_EQ(b->IsDailyTimesLimit(), !c.interactable);
        // Removes the button so that each case starts with a single one that loads its own saved
        // count.
        engine::Object::DestroyImmediate(&b->gameObject());
    }
}

// The table alone makes uses count here, as there is no limit. The first lock takes entry 0, 30
// seconds; the first use moves to entry 1, 60 seconds, and the second use stays there because the
// index is held to the end of the table.
TEST_F(ADButtonTest, CoolDownTableLocksFromStartThenAfterEveryUse) {
    ADButton* b = Make([](ADButton& x) {
        x.interval = {30, 60};
        x.dailyTimes = 0;
    });
    EXPECT_FALSE(b->timesText->gameObject().activeSelf());  // no limit: no remaining-uses text
    Frames(1);
    EXPECT_FALSE(b->interactable());
    // One frame after the start slightly less than 30 seconds remain, which is cut to 29.
    EXPECT_EQ(b->timeText->text(), TextFormat::Format(MetaText(133), 29));
    Frames(30 * 30);  // 30 s after the start
    EXPECT_TRUE(b->interactable());
    EXPECT_TRUE(b->timeText->text().empty());
    for (int use = 1; use <= 2; ++use) {
        b->Press();
        Deliver();
        const float start = engine::Time::time();
        EXPECT_EQ(b->CutTimes(), use);
        EXPECT_NEAR(b->LastPlayTime() - start, 60.0f, 1e-3f);  // the result arrived in this frame
        Frames(1);
        EXPECT_FALSE(b->interactable());
        Frames(60 * 30);
        EXPECT_TRUE(b->interactable());
    }
}

// With neither a limit nor a table the count is never loaded, so it stays -1 after a reward and no
// key appears in the save, yet the owner still gets the result.
TEST_F(ADButtonTest, NoLimitAndNoCoolDownCountsNothing) {
    ADButton* b = Make([](ADButton& x) { x.dailyTimes = 0; });
    b->Press();
    Deliver();
    EXPECT_EQ(played, std::vector<bool>{true});
    EXPECT_EQ(b->CutTimes(), -1);
    EXPECT_FALSE(PlayerData::Instance().KeyExists(std::string(PlayerData::ad_times_pos) + "video_Task"));
}

// A press the owner refuses ends before the click event and the toast, while a press without a
// ready video produces both.
TEST_F(ADButtonTest, RefusedPressesSendNothing) {
    engine::Templates::Clear();
    FrameworkPanels::Register();
    ADButton* b = Make([](ADButton& x) { x.clickCheck = [] { return false; }; });
    b->Press();
    Frames(1);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Toast::Shown(), nullptr);
    // No video ready: the tip and the click event, no state change.
    b->clickCheck = nullptr;
    PublisherSdk::SetOutcome(AdOutcome::None);
    b->Press();
    Frames(1);
    EXPECT_FALSE(b->Playing());
    EXPECT_NE(Toast::Shown(), nullptr);
    EXPECT_EQ(Events(), std::vector<std::string>{"iaa_rwdall_click"});
}

// The button starts at its limit and must open again without being rebuilt.
TEST_F(ADButtonTest, DailyResetRenewsSavedAndShownCounts) {
    PlayerData::Instance().SetAdTimes("video_Task", 3);
    PlayerData::Instance().SetAdTimes("video_Offline", 2);
    // This key is not in the AD position table; it is renewed all the same, because the reset goes
    // by the key's prefix in the save.
    PlayerData::Instance().SetAdTimes("scene_key", 1);
    ADButton* b = Make([](ADButton& x) { x.style = "{0}"; });
    Frames(1);
    ASSERT_FALSE(b->interactable());
    AD::Instance().CheckAdTimes();
    // The reset rewrites the text at once, but the lock is lifted by the next Update.
    Frames(1);
    EXPECT_EQ(b->CutTimes(), 0);
    EXPECT_EQ(b->TimeTextStr(), "3");
    EXPECT_TRUE(b->interactable());
    for (const char* key : {"video_Task", "video_Offline", "scene_key"}) EXPECT_EQ(PlayerData::Instance().GetAdTimes(key), 0) << key;
}

// The pending callback holds only a Ref, which is empty by the time the result comes. Callback
// then never runs, so nothing is counted, the owner hears nothing and no task event goes out.
TEST_F(ADButtonTest, AResultForADestroyedButtonIsDropped) {
    ADButton* b = Make();
    b->Press();
    engine::Object::DestroyImmediate(&b->gameObject());
    Deliver();
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(WatchAdEvents(), 0);
    EXPECT_EQ(PlayerData::Instance().GetAdTimes("video_Task"), 0);
}

// Two free completions use up a limit of 2, and each goes through the wrapped button, so its owner
// and its saved count see them as rewards.
TEST_F(ADButtonTest, AdPlusCompletesAtOnceWithinTheLimit) {
    ADButton* b = Make([](ADButton& x) {
        x.style = "{0}/{1}";
        x.dailyTimes = 2;
        x.interval = {100};
    });
    GameObject* host = UiFactory::CreateObject("AdPlus", &canvas->transform());
    // Held inactive until the button and the marks are assigned.
    host->SetActive(false);
    engine::Button* noAd = UiFactory::CreateButton("NoAd", &host->transform(), "Free", {200, 80});
    GameObject* limitMark = UiFactory::CreateObject("Limit", &host->transform());
    engine::Text* mirror = UiFactory::CreateText("Times", &host->transform(), "");
    auto* plus = host->AddComponent<AdPlus>();
    plus->adBtn = b;
    plus->noAdTrans = &noAd->gameObject();
    plus->timesLimitShowTrans = limitMark;
    plus->noAdTimesText = mirror;
    host->SetActive(true);
    Frames(1);
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_FALSE(limitMark->activeSelf());
    plus->OnNoAd();
    plus->OnNoAd();  // the wrapped button's cool-down does not gate it
    EXPECT_EQ(played, (std::vector<bool>{true, true}));
    // The limit mark, the lock and the copied text are checked after a frame, not straight after
    // the call.
    Frames(1);
    EXPECT_EQ(PlayerData::Instance().GetAdTimes("video_Task"), 2);
    EXPECT_TRUE(limitMark->activeSelf());
    EXPECT_FALSE(noAd->interactable());
    // The wrapped button's two-mark style has reached 2 of 2, so the copy shows the limit text in
    // place of the numbers.
    EXPECT_EQ(mirror->text(), MetaText(195));
    plus->SetInteractable(false);
    plus->OnNoAd();
    EXPECT_EQ(played.size(), 2u);
}

// Three uses buy the item: the first two only move the text to "2/3", and the third fires the
// callback and swaps the advert node for the sold-out one.
TEST_F(ADButtonTest, AdPlusShopSellsOnTheLastAdvertAndStaysSoldOut) {
    GameObject* host = UiFactory::CreateObject("Shop", &canvas->transform());
    GameObject* soldOut = UiFactory::CreateObject("Sold", &host->transform());
    GameObject* noAd = UiFactory::CreateObject("NoAd", &host->transform());
    auto* shop = host->AddComponent<AdPlusShop>();
    shop->noTrans = soldOut;
    shop->noAdTrans = noAd;
    shop->noAdTimesInfo = UiFactory::CreateText("Info", &noAd->transform(), "");
    int bought = 0;
    shop->onBuyCallback.Add([&] { ++bought; });
    shop->Init(4, 3, 20);
    shop->OnNoAd();
    shop->OnNoAd();
    EXPECT_EQ(shop->noAdTimesInfo->text(), "2/3");
    EXPECT_EQ(bought, 0);
    shop->OnNoAd();
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(soldOut->activeSelf());
    EXPECT_FALSE(noAd->activeSelf());
    PublisherSdk::SetOutcome(AdOutcome::Reward);
    // A rewarded advert after the sale must neither buy again nor raise the saved count past 3.
    shop->OnAd();
    Deliver();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(PlayerData::Instance().GetShopAdInfo(4), 3);
}

// The cool-down is 600000 ms. At 599999 ms the text already shows 0, since the last millisecond is
// less than a whole second, but the gift stays locked until that millisecond has passed.
TEST_F(ADButtonTest, ShopGiftCoolsDownForTenMinutesToTheMillisecond) {
    engine::FakeClock clock(1'700'000'000'000);
    // Time now moves only when the test advances this clock, which makes the single-millisecond
    // step exact.
    engine::Device::SetClock(&clock);
    GameTime::InitTime(1'700'000'000'000, "08:00");
    GameObject* host = UiFactory::CreateObject("Gift", &canvas->transform());
    host->SetActive(false);
    GameObject* mark = UiFactory::CreateObject("Cooling", &host->transform());
    GameObject* noAd = UiFactory::CreateObject("NoAd", &host->transform());
    auto* gift = host->AddComponent<AdPlusShopGift>();
    gift->adID = "gift1";
    gift->noTrans = mark;
    gift->noAdTrans = noAd;
    gift->tipsText = UiFactory::CreateText("Tips", &host->transform(), "");
    int granted = 0;
    gift->onBuyCallback = [&] { ++granted; };
    host->SetActive(true);
    EXPECT_TRUE(noAd->activeSelf());
    EXPECT_FALSE(mark->activeSelf());
    gift->OnNoAd();
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(noAd->activeSelf());
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(gift->tipsText->text(), TextFormat::Format(MetaText(133), 600));
    clock.AdvanceMs(599'999);
    Frames(1);
    EXPECT_EQ(gift->tipsText->text(), TextFormat::Format(MetaText(133), 0));
    EXPECT_FALSE(noAd->activeSelf());
    clock.AdvanceMs(1);
    Frames(1);
    EXPECT_TRUE(noAd->activeSelf());
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_TRUE(gift->tipsText->text().empty());
    // A failed advert grants nothing and reports its failure.
    PublisherSdk::SetOutcome(AdOutcome::Fail);
    gift->OnAd();
    Deliver();
    Frames(1);  // what the result queued goes out a frame later
    EXPECT_EQ(granted, 1);
    // The free grant above left no events; these four belong to the failed advert, a general pair
    // and then the shop's own pair.
    EXPECT_EQ(Events(), (std::vector<std::string>{"iaa_rwdall_click", "iaa_rwdall_adfail", "iaa_shoop_click",
                                                  "iaa_shoop_adfail"}));
    // The device was given a pointer to a clock local to this test, so it must be released before
    // the clock is destroyed.
    engine::Device::SetClock(nullptr);
    GameTime::ResetForTests();
}

}  // namespace
