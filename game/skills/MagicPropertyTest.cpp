/*
 * Checks the modifier sums against a few config rows: adding up by source, one recompute per Run,
 * saved levels with the perks, and the timed heals. SetUp provides the rows on which many of the
 * expected numbers rest. Each test calls Start first, then registers modifiers and recomputes,
 * either directly with UpdateAtt or through Run on the singleton.
 */
#include "skills/MagicProperty.h"

#include <gtest/gtest.h>

#include "BuffTestSupport.h"

namespace {

using V = std::vector<std::int32_t>;
using GP = GlobalProperty;

class MagicPropertyTest : public bufftest::BuffWorldTest {
protected:
    void SetUp() override {
        // The base comes first because tables is inherited from it and filled here.
        BuffWorldTest::SetUp();
        // attribute lists one value per level; level 2 gives 300 / 10000 = 0.03.
        tables.Add("RebornConfig", {1, 1, {{"type_id", static_cast<int>(GP::MaxHp)}, {"attribute", V{100, 300}}}});
        tables.Add("RebornConfig", {2, 1, {{"type_id", static_cast<int>(GP::GoldTurbo)}, {"attribute", V{5000}}}});
        tables.Add("RebornConfig", {3, 1, {{"type_id", static_cast<int>(GP::AtkSpeed)}, {"attribute", V{1000, 2000}}}});
        tables.Add("FetterLineAttConfig", {1, 1, {{"type_id", static_cast<int>(GP::GoldTurbo)}, {"attribute", 10000}}});
        tables.Add("FetterLineAttConfig", {2, 1, {{"type_id", static_cast<int>(GP::Offline)}, {"attribute", 6000}}});
    }
    MagicProperty& Mp() { return MagicProperty::Instance(); }
};

TEST_F(MagicPropertyTest, SumsByPropertyOverEverySource) {
    Start();
    MagicProperty::PayModifyProperty(1, GP::GoldTurbo, 2500);
    MagicProperty::FetterLineModify(4, 1);  // GoldTurbo 10000
    MagicProperty::FetterLineModify(5, 2);  // Offline 6000, raw
    MagicProperty::PayModifyProperty(2, GP::HP, 10000);
    MagicProperty::PayModifyProperty(3, GP::HeroHeal, 100);
    MagicProperty::FetterLineModify(6, 99);  // no row: nothing
    MagicProperty::UpdateAtt();
    // 2500 from the pay key plus 10000 from bond 4, divided by 10000.
    EXPECT_FLOAT_EQ(MagicProperty::RebornGoldTurbo(), 1.25f);
    EXPECT_FLOAT_EQ(MagicProperty::GetPropertyValue(GP::GoldTurbo), 1.25f);
    EXPECT_FLOAT_EQ(MagicProperty::Offline(), 6000.0f);
    EXPECT_FLOAT_EQ(MagicProperty::HeroHeal(), 0.01f);
    EXPECT_EQ(MagicProperty::GetPropertyValue(GP::HP), 0.0f);
    // Pay keys 1, 2 and 3 and bonds 4 and 5; bond 6 found no row.
    EXPECT_EQ(MagicProperty::Atts().size(), 5u);  // the HP one is kept, not summed

    // A key holds one modifier; removing and recomputing again.
    MagicProperty::PayModifyProperty(1, GP::GoldTurbo, 5000);
    MagicProperty::FetterLineModify(4, -1);
    MagicProperty::CancelPay(3);
    MagicProperty::UpdateAtt();
    // Key 1 now holds 5000 in place of 2500, and the 10000 of bond 4 is gone.
    EXPECT_FLOAT_EQ(MagicProperty::RebornGoldTurbo(), 0.5f);
    EXPECT_FLOAT_EQ(MagicProperty::Offline(), 6000.0f);
    EXPECT_EQ(MagicProperty::HeroHeal(), 0.0f);
}

TEST_F(MagicPropertyTest, AllChangesOfAFrameMakeOneRecomputeOnTheNextRun) {
    Start();
    MagicProperty& mp = Mp();
    // Uses up any change still pending, so the messages counted below come from this test's own
    // calls.
    mp.Run();
    heard.clear();
    MagicProperty::PayModifyProperty(1, GP::SkillHurt, 5000);
    MagicProperty::PayModifyProperty(2, GP::SkillHurt, 5000);
    MagicProperty::CancelPay(2);
    EXPECT_EQ(MagicProperty::SkillHurt(), 0.0f);  // not before the next Run
    EXPECT_EQ(Count(MsgType::MagicPropertyChange), 0);
    mp.Run();
    EXPECT_EQ(Count(MsgType::MagicPropertyChange), 1);
    // Key 2 was cancelled before the Run, so only the 5000 of key 1 counts.
    EXPECT_FLOAT_EQ(MagicProperty::SkillHurt(), 0.5f);
    mp.Run();
    EXPECT_EQ(Count(MsgType::MagicPropertyChange), 1);

    // Removing a bond that has no modifier still recomputes and announces.
    MagicProperty::FetterLineModify(7, -1);
    mp.Run();
    EXPECT_EQ(Count(MsgType::MagicPropertyChange), 2);

    // A change made by a listener of the message waits for the next Run instead of being lost.
    MsgCenter::Instance().RegisterObserver(MsgType::MagicPropertyChange,
                                           EventListenerDelegate::Callable(this, &heard, [](MsgType, const MsgArgs&) {
                                               // Without this check the listener would raise the
                                               // flag at each message, and each Run would send
                                               // another.
                                               if (!MagicProperty::Atts().contains(9 + MagicProperty::kPayKey))
                                                   MagicProperty::PayModifyProperty(9, GP::AtkSpeed, 10000);
                                           }));
    MagicProperty::CancelPay(1);
    mp.Run();
    // Run cleared the flag before it sent the message, so what the listener raised is still there.
    EXPECT_TRUE(MagicProperty::Changed());
    mp.Run();
    EXPECT_FLOAT_EQ(MagicProperty::AtkSpeed(), 1.0f);
}

TEST_F(MagicPropertyTest, BeginAppliesSavedRebornLevelsAndThePerks) {
    PlayerData& pd = Start();
    pd.SaveRebornBuffList({1, 2, 3, 4});
    pd.SetRebornLevel(1, 2);
    pd.SetRebornLevel(2, 0);
    pd.SetRebornLevel(3, 7);  // past the row's last value: the last one
    pd.SetRebornLevel(4, 1);  // no row
    MagicProperty& mp = Mp();
    mp.Begin();
    mp.Run();
    EXPECT_FLOAT_EQ(MagicProperty::MaxHp(), 0.03f);
    // Level 7 of a row with two values reads 2000, which makes 0.2.
    EXPECT_FLOAT_EQ(MagicProperty::AtkSpeed(), 0.2f);
    EXPECT_FLOAT_EQ(MagicProperty::RebornGoldTurbo(), 1.0f);  // the perk only
    EXPECT_FLOAT_EQ(MagicProperty::ExpTurbo(), 1.0f);
    // Two perks of 1 each: 2 / 10000.
    EXPECT_FLOAT_EQ(MagicProperty::BattlefieldHeal(), 0.0002f);
    EXPECT_FLOAT_EQ(MagicProperty::SkillHurt(), 0.0002f);

    // A reborn purchase announces itself; a message without an int is ignored.
    pd.SetRebornLevel(2, 1);
    // Holds a string, so the cast to int finds nothing and the flag stays down.
    MsgCenter::Instance().SendMsg(MsgType::RebornChange, {std::any(std::string("2"))});
    EXPECT_FALSE(MagicProperty::Changed());
    MsgCenter::Instance().SendMsg(MsgType::RebornChange, {std::any(2)});
    mp.Run();
    // The perk's 1.0 plus 5000 / 10000 from level 1 of reborn 2.
    EXPECT_FLOAT_EQ(MagicProperty::RebornGoldTurbo(), 1.5f);
}

TEST_F(MagicPropertyTest, HealsOnceASecondWhileTheirSumIsAboveZero) {
    Start();
    std::vector<float> castle, heroes;
    MagicProperty::SetHealers({[&](float f) { castle.push_back(f); }, [&](float f) { heroes.push_back(f); }});
    MagicProperty& mp = Mp();
    MagicProperty::PayModifyProperty(1, GP::BattlefieldHeal, 100);
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step(1, 0.25f);
            mp.Run();
        }
    };
    run(1);  // 0.25 s: the first heal, before the recompute of this Run
    EXPECT_TRUE(castle.empty());
    // The sum is now 100 / 10000 = 0.01. At 1.0 s nothing happens, as the time must be past the
    // second; 1.25 s heals.
    run(4);  // 1.25 s
    EXPECT_EQ(castle, std::vector<float>{0.01f});
    run(3);  // 2.0 s: not after 2
    EXPECT_EQ(castle.size(), 1u);
    run(1);
    EXPECT_EQ(castle.size(), 2u);
    // No HeroHeal modifier was set, so that hook is not called.
    EXPECT_TRUE(heroes.empty());
}

} // namespace
