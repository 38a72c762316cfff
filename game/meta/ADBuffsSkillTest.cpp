/*
 * Checks the attack formula on its own, then drives the whole offer through the message bus, a
 * real ADButton and a scripted advert outcome. Time moves by whole frames, and a result reaches
 * the button only when the test delivers it, which lets a case put a timeout between the press and
 * the reward.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Time.h"
#include "engine/io/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "meta/ADBuffsSkill.h"
#include "meta/MetaTestWorld.h"
#include "player/TaskType.h"
#include "skills/SkillManager.h"
#include "skills/SkillTemplates.h"
#include "skills/SkillTestSupport.h"

namespace {

using engine::AdOutcome;
using engine::GameObject;
using engine::PublisherSdk;
using engine::UiFactory;

// The pair 463 and 464 brackets the limit: 464 * 464 * 10000 is 2152960000, above the int32
// maximum of 2147483647, so it is held there.
TEST(ADBuffsSkillAttack, GrowsWithTheCheckpointSquaredAndSaturates) {
    struct Case {
        std::int32_t c, atk;
        float hurt;
        std::int32_t expected;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (const Case& k : std::vector<Case>{
             {10, 5, 0.0f, 500},
             {10, 5, 0.5f, 750},
             {3, 7, 0.1f, 70},        // (float)1.1 * 63 = 69.3..., up to 70
             {463, 10000, 0.0f, 2143689984},  // float-rounded, still below the int32 limit
             {464, 10000, 0.0f, kMax},        // wrapped to a negative (a heal) before
             {kMax, kMax, 1.0f, kMax},
             {0, 5, 0.0f, 0},
         }) {
        EXPECT_EQ(ADBuffsSkill::SkillAttack(k.c, k.atk, k.hurt), k.expected) << k.c << " " << k.atk;
    }
}

// Builds a home screen with a single offer whose button has neither a use limit nor a cool-down,
// so only the offer's own rules decide what happens.
class ADBuffsSkillTest : public metatest::MetaWorld {
protected:
    void SetUp() override {
        MetaWorld::SetUp();
        skilltest::RegisterTestActions();
        engine::Templates::Register("Skills/t_plain", [](GameObject& root) {
            Skill::SkillTemplates::Build(root, nlohmann::json::object(), "Skills/t_plain");
        });
        tables.Add("SkillConfig", ptest::Row{1, 1, {{"atk", 5}, {"res", std::string("Skills/t_plain")}}});
        // The item's value 1 is the skill id that PlaySkill looks up, which leads to the
        // SkillConfig row above.
        tables.Add("ItemConfig", ptest::Row{1, 1, {{"tips", std::string("3045")}, {"icon", std::string("UI/buff")}, {"value", 1}}});
        Start();
        PlayerData::Instance().SetCheckpoint(10);
        castle = skilltest::MakeCreature("castle");
        // The source captures this fixture, so TearDown replaces it before the fixture goes away.
        Skill::SkillManager::SetCastleSource([this] { return castle; });

        engine::Canvas* canvas = UiFactory::CreateCanvas("Canvas");
        GameObject* host = UiFactory::CreateObject("Home", &canvas->transform());
        // Kept inactive until the fields are filled, because OnEnable installs its hooks on the
        // button it finds at that moment.
        host->SetActive(false);
        bubble = UiFactory::CreateObject("Bubble", &host->transform());
        bubble->SetActive(false);
        GameObject* btn = UiFactory::CreateObject("Ad", &bubble->transform());
        auto* ad = btn->AddComponent<ADButton>();
        ad->ADKey = ADBuffsSkill::kAdPosition;
        ad->dailyTimes = 0;
        fill = UiFactory::CreateImage("Fill", &bubble->transform());
        offer = host->AddComponent<ADBuffsSkill>();
        offer->buffNode = bubble;
        offer->buttton = ad;
        offer->iconTime = fill;
        offer->buffList = {ADBuffsSkill::Info{1, 100, 0}};
        host->SetActive(true);
    }
    void TearDown() override {
        Skill::SkillManager::SetCastleSource({});
        MetaWorld::TearDown();
    }
    // Thirty frames make a second, and the added half rounds to the nearest frame: 101 seconds are
    // 3030 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }
    void Hit(int index = 1) { MsgCenter::Instance().SendMsg(MsgType::BuffEvent, MsgArgs{std::any(index)}); }

    skilltest::TestCreature* castle = nullptr;
    GameObject* bubble = nullptr;
    engine::Image* fill = nullptr;
    ADBuffsSkill* offer = nullptr;
};

// Covers the spacing, the refusal of a second offer, a failed advert and then a rewarded one,
// which must cast once, close the bubble and send a single UseSkill task event.
TEST_F(ADBuffsSkillTest, OffersAfterItsIntervalAndOneRewardIsOneCast) {
    Hit();  // within the first interval after the home screen appears
    EXPECT_FALSE(offer->Current());
    // One second over the interval of 100, since Trigger wants strictly more.
    Seconds(101);
    Hit();
    ASSERT_TRUE(offer->Current());
    EXPECT_TRUE(bubble->activeSelf());
    Hit();  // one offer at a time
    PublisherSdk::SetOutcome(AdOutcome::Fail);
    offer->buttton->Press();
    Deliver();
    EXPECT_TRUE(offer->Current()) << "a failed advert leaves the offer up";
    EXPECT_EQ(offer->Casts(), 0);
    PublisherSdk::SetOutcome(AdOutcome::Reward);
    offer->buttton->Press();
    Deliver();
    EXPECT_EQ(offer->Casts(), 1) << ::testing::PrintToString(errors);
    EXPECT_FALSE(offer->Current());
    EXPECT_FALSE(bubble->activeSelf());
    int useSkill = 0;
    for (const auto& h : heard)
        if (h.type == MsgType::TaskEvent && std::any_cast<TaskType>(h.args.at(0)) == TaskType::UseSkill) ++useSkill;
    EXPECT_EQ(useSkill, 1);
}

// Halfway through a life of 300 the fill is 0.5; another 151 seconds bring the offer to 301, just
// past its deadline.
TEST_F(ADBuffsSkillTest, TimerDrainsAndTheOfferEndsAfterItsLife) {
    Seconds(101);
    Hit();
    ASSERT_TRUE(offer->Current());
    Seconds(150);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.01f);
    Seconds(151);
    EXPECT_FALSE(offer->Current());
    EXPECT_FALSE(bubble->activeSelf());
}

// The refused trigger at about 101 seconds restarts the spacing, so the one 50 seconds later is
// too early even though a video is ready. After 51 more seconds the spacing has passed, and the
// index alone stops the last trigger.
TEST_F(ADBuffsSkillTest, ATriggerWithoutVideoStillStartsTheSpacingAndABadIndexShowsNothing) {
    Seconds(101);
    PublisherSdk::SetOutcome(AdOutcome::None);
    Hit();
    EXPECT_FALSE(offer->Current());
    PublisherSdk::SetOutcome(AdOutcome::Reward);
    Seconds(50);
    Hit();
    EXPECT_FALSE(offer->Current());
    Seconds(51);
    // Index 2 would be the second entry of a list that has one.
    Hit(2);  // outside the list
    EXPECT_FALSE(offer->Current());
    EXPECT_FALSE(bubble->activeSelf());
}

// The press notes item 1 in playingItem, and closing the offer leaves that note alone. When the
// reward arrives after 301 seconds the cast therefore still finds its item, though current is
// empty.
TEST_F(ADBuffsSkillTest, ARewardArrivingAfterTheOfferTimedOutStillCasts) {
    Seconds(101);
    Hit();
    PublisherSdk::SetOutcome(AdOutcome::Ask);  // the video stays on screen
    offer->buttton->Press();
    Seconds(301);
    EXPECT_FALSE(offer->Current());
    ASSERT_TRUE(PublisherSdk::Resolve(AdOutcome::Reward));
    Deliver();
    EXPECT_EQ(offer->Casts(), 1);
}

}  // namespace
