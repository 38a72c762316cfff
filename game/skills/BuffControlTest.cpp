#include "skills/BuffControl.h"

#include <gtest/gtest.h>

#include "BuffTestSupport.h"
#include "skills/BuffKinds.h"

namespace {

using bufftest::MakeFighter;
using bufftest::TestFighter;

// Types used as probes: 6 (DoubleGold) adds its Atk to a static value on OnActive and takes it
// off on OnDie, 7 (ED) folds attack, 11 (AddHpBuff) heals once on OnActive.
class BuffControlTest : public bufftest::BuffWorldTest {
protected:
    static float Gold() { return MagicProperty::BuffDoudleGold; }
    static bool Add(TestFighter* f, int id) { return f->buffControl()->AddBuff(id, f, nullptr, {}); }
};

TEST_F(BuffControlTest, GroupFlagsDecideRefuseMergeReplaceOrStack) {
    Buff(1, 6, 1, {{"keepOld", 1}, {"atk", 1.0}});
    Buff(2, 6, 2, {{"isMix", 1}, {"atk", 1.0}});
    Buff(3, 6, 3, {{"isOnlyOne", 1}, {"atk", 1.0}});
    Buff(4, 6, 3, {{"isOnlyOne", 1}, {"atk", 2.0}});
    Buff(5, 7, 4, {{"atk", 0.5}});
    Buff(6, 6, 5, {{"isMix", 1}, {"isOnlyOne", 1}, {"atk", 4.0}});
    Buff(7, 6, 2, {{"isMix", 2}, {"atk", 1.0}});  // isMix 2 counts as false
    Start();
    TestFighter* f = MakeFighter();
    BuffControl& bc = *f->buffControl();

    // keepOld: refused while the first is there, even when it is already marked dead.
    EXPECT_TRUE(Add(f, 1));
    bc.RemoveBuffId(1);
    EXPECT_FALSE(Add(f, 1));
    EXPECT_EQ(bc.Count(), 1u);
    Step();
    EXPECT_EQ(bc.Count(), 0u);
    EXPECT_TRUE(Add(f, 1));

    // isMix: the newcomer's whole duration goes to the old buff; its unique id is spent.
    ASSERT_TRUE(Add(f, 2));
    BaseBuff* mixed = bc.FindEffect(2);
    mixed->ModifyRemainTime(10.0f, 4.0f);
    const int before = BaseBuff::GetUniqueNum();
    EXPECT_TRUE(Add(f, 2));
    EXPECT_TRUE(Add(f, 7));  // same group, merged too
    EXPECT_EQ(bc.Count(), 2u);
    EXPECT_FLOAT_EQ(mixed->Remain(), 24.0f);
    EXPECT_EQ(BaseBuff::GetUniqueNum(), before + 3);

    // isOnlyOne: the old one dies in the next pass, the new one activates in the same pass.
    ASSERT_TRUE(Add(f, 3));
    Step();
    const float base = Gold();
    ASSERT_TRUE(Add(f, 4));
    EXPECT_TRUE(bc.FindEffect(3)->IsDie());
    EXPECT_FLOAT_EQ(Gold(), base);
    Step();
    EXPECT_FLOAT_EQ(Gold(), base - 1.0f + 2.0f);
    EXPECT_FALSE(bc.CheckHasSuchBuff(3));

    // Both flags: marked dead and still absorbs the newcomer.
    ASSERT_TRUE(Add(f, 6));
    BaseBuff* both = bc.FindEffect(6);
    EXPECT_TRUE(Add(f, 6));
    EXPECT_TRUE(both->IsDie());
    EXPECT_FLOAT_EQ(both->Duration(), 20.0f);

    // No flags: both stay and fold in arrival order.
    EXPECT_TRUE(Add(f, 5));
    EXPECT_TRUE(Add(f, 5));
    EXPECT_EQ(bc.GetAtk(100), 225);
}

TEST_F(BuffControlTest, UnknownIdsAndTypesAddNothing) {
    Buff(1, 3, 1);
    Buff(2, 20, 1);
    Buff(3, 0, 1);
    Start();
    TestFighter* f = MakeFighter();
    for (int id : {1, 2, 3, 4, -1}) EXPECT_FALSE(Add(f, id)) << id;
    EXPECT_EQ(f->buffControl()->Count(), 0u);
    EXPECT_FALSE(Errors().empty());
}

TEST_F(BuffControlTest, FoldsPassThroughEveryBuffInOrder) {
    Buff(1, 7, 1, {{"atk", 0.25}});
    Buff(2, 15, 2, {{"maxHp", 150.9}, {"moveSpeed", -3.0}});
    Buff(3, 15, 3, {{"maxHp", -20.5}});
    Buff(4, 14, 4, {{"moveSpeed", -3.0}});
    Buff(5, 2, 5, {{"atkSpeed", 0.5}});
    Buff(6, 1, 6);
    Start();
    TestFighter* f = MakeFighter();
    BuffControl& bc = *f->buffControl();
    EXPECT_EQ(bc.GetAtk(10), 10);
    EXPECT_EQ(bc.OnDamage(-7), -7);
    EXPECT_FLOAT_EQ(bc.GetMoveSpeed(2.0f), 2.0f);

    Add(f, 1);
    EXPECT_EQ(bc.GetAtk(10), 13);
    Add(f, 2);
    EXPECT_EQ(bc.GetMaxHP(100), 250);
    EXPECT_FLOAT_EQ(bc.GetMoveSpeed(2.0f), -1.0f);  // not clamped
    Add(f, 3);
    EXPECT_EQ(bc.GetMaxHP(100), 230);
    Add(f, 4);
    EXPECT_FLOAT_EQ(bc.GetMoveSpeed(2.0f), 0.0f);  // -1 - 3 clamped at 0
    Add(f, 5);
    EXPECT_FLOAT_EQ(bc.GetSkillCD(4.0f), 2.0f);
    EXPECT_FLOAT_EQ(bc.GetAtkSpeed(2.0f), 3.0f);
    EXPECT_EQ(bc.OnDamage(50), 50);
    Add(f, 6);
    EXPECT_EQ(bc.OnDamage(50), 0);
    EXPECT_EQ(bc.GetDefend(9), 9);
    // The object's own reads go through the folds.
    EXPECT_EQ(f->MaxHP(), 230);

    // Buffs that leave, by any way, leave the folds.
    bc.RemoveEffect(6);
    EXPECT_EQ(bc.OnDamage(50), 50);
    bc.RemoveBuffId(2);
    EXPECT_EQ(bc.GetMaxHP(100), 230);  // dead but not yet dropped: still folds
    Step();
    EXPECT_EQ(bc.GetMaxHP(100), 80);
    bc.Clear();
    EXPECT_EQ(bc.GetAtk(10), 10);
    EXPECT_FLOAT_EQ(bc.GetSkillCD(4.0f), 4.0f);
}

TEST_F(BuffControlTest, ClockActivationAndDeathInOnePass) {
    Buff(1, 11, 1, {{"hp", 0.1}, {"duration", 0.0}});
    Buff(2, 6, 2, {{"atk", 1.0}, {"duration", 0.25}});
    Start();
    TestFighter* f = MakeFighter(100, 50);
    BuffControl& bc = *f->buffControl();

    // Duration 0: active and dead in its first pass, so a one-shot heal still happens once.
    Add(f, 1);
    Step();
    EXPECT_EQ(f->injuries, std::vector<int>{-10});
    EXPECT_EQ(bc.Count(), 0u);

    // Lives through the frame whose gathered time reaches its duration.
    Add(f, 2);
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(Gold(), 1.0f);
    EXPECT_EQ(bc.Count(), 1u);
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(Gold(), 0.0f);
    EXPECT_EQ(bc.Count(), 0u);
}

TEST_F(BuffControlTest, ClearEndsAllButThePersistentOnes) {
    Buff(1, 6, 1, {{"atk", 1.0}});
    Buff(2, 6, 2, {{"atk", 2.0}, {"persist", 1}});
    Buff(3, 6, 3, {{"atk", 4.0}});
    Start();
    TestFighter* f = MakeFighter();
    BuffControl& bc = *f->buffControl();
    for (int id : {1, 2, 3}) Add(f, id);
    Step();
    EXPECT_FLOAT_EQ(Gold(), 7.0f);
    bc.Clear();
    EXPECT_FLOAT_EQ(Gold(), 2.0f);  // both OnDie ran before Clear returned
    ASSERT_EQ(bc.Count(), 1u);
    EXPECT_EQ(bc.At(0)->ID(), 2);
    EXPECT_FALSE(bc.At(0)->IsDie());
}

TEST_F(BuffControlTest, HooksThatChangeTheListDuringAPassAreSafe) {
    Buff(1, 11, 1, {{"hp", -0.6}});   // "heals" a negative amount: a hit that kills
    Buff(2, 6, 2, {{"atk", 1.0}});
    Buff(3, 6, 3, {{"atk", 2.0}, {"persist", 1}});
    Buff(4, 6, 4, {{"atk", 4.0}});
    Start();
    TestFighter* f = MakeFighter(100, 50);
    BuffControl& bc = *f->buffControl();
    // Dying clears the list from inside the activation of the first buff, and adds one more.
    f->onInjured = [&](TestFighter& self) {
        if (self.HP() > 0) return;
        bc.Clear();
        Add(&self, 4);
    };
    for (int id : {1, 2, 3}) Add(f, id);
    Step();
    EXPECT_EQ(f->HP(), -10);
    // Buff 2 was ended by Clear before its activation, 3 and 4 activated in the same pass.
    EXPECT_FLOAT_EQ(Gold(), 6.0f);
    ASSERT_EQ(bc.Count(), 2u);
    EXPECT_EQ(bc.At(0)->ID(), 3);
    EXPECT_EQ(bc.At(1)->ID(), 4);

    // Foreach stops on false; removal calls.
    int seen = 0;
    bc.Foreach([&](BaseBuff&) { return ++seen < 1; });
    EXPECT_EQ(seen, 1);
    bc.Foreach({});
    EXPECT_TRUE(bc.RemoveEffect(3));
    EXPECT_FALSE(bc.RemoveEffect(3));
    EXPECT_FLOAT_EQ(Gold(), 6.0f);  // no OnDie
    bc.RemoveBuff(4);               // not only-one: stays
    Step();
    EXPECT_EQ(bc.Count(), 1u);
}

// ---- save

TEST_F(BuffControlTest, SaveRoundTripKeepsRemainingTimes) {
    Buff(1, 6, 1, {{"persist", 1}, {"duration", 60.0}});
    Buff(2, 7, 2, {{"persist", 1}, {"duration", 30.0}});
    Buff(3, 7, 3, {{"duration", 30.0}});
    PlayerData& pd = Start();
    TestFighter* f = MakeFighter();
    BuffControl& bc = *f->buffControl();
    bc.SerializeBuff();
    EXPECT_EQ(pd.GetPlayerBuffs(), "");

    for (int id : {1, 3, 2}) Add(f, id);
    Step(10, 0.25f);
    bc.SerializeBuff();
    EXPECT_EQ(pd.GetPlayerBuffs(), "1#57.5#60#2#27.5#30");

    TestFighter* g = MakeFighter();
    g->buffControl()->UnSerializeBuff(g);
    ASSERT_EQ(g->buffControl()->Count(), 2u);
    EXPECT_FLOAT_EQ(g->buffControl()->FindEffect(1)->Remain(), 57.5f);
    EXPECT_FLOAT_EQ(g->buffControl()->FindEffect(2)->Remain(), 27.5f);
    BuffControl::ClearSerialize();
    EXPECT_EQ(pd.GetPlayerBuffs(), "");
}

TEST_F(BuffControlTest, CorruptSavedTriplesAreSkippedTheRestRestored) {
    Buff(1, 7, 1, {{"duration", 60.0}});
    Buff(2, 7, 2, {{"duration", 60.0}, {"keepOld", 1}});
    Buff(3, 7, 3, {{"duration", 60.0}});
    Start();
    struct Case {
        const char* text;
        std::vector<std::pair<int, float>> restored;  // id, remain
        bool logged;
    };
    const Case cases[] = {
        {"1#5#10##3#4#8#", {{1, 5}, {3, 4}}, false},         // empty pieces skipped
        {"x#5#10#3#4#8", {{3, 4}}, true},                    // id not a number
        {"1#nan#10#3#4#8", {{3, 4}}, true},                  // not finite
        {"1#inf#10#3#4e0#8", {{3, 4}}, true},
        {"1#5.5x#10#3#1,5#8#2#2#9", {{2, 2}}, true},         // trailing garbage, decimal comma
        {"1.0#5#10#3#4", {}, true},                          // then an incomplete triple
        {"2#1#9#2#7#9", {{2, 7}}, false},                    // refused by keepOld: the first gets the times
        {"9#1#9#3#2#5", {{3, 2}}, true},                     // no such row
        {"", {}, false},
    };
    for (const Case& c : cases) {
        datatest::ErrorCapture::Get().Clear();
        TestFighter* f = MakeFighter();
        BuffControl& bc = *f->buffControl();
        EXPECT_NO_THROW(bc.Restore(c.text, f));
        ASSERT_EQ(bc.Count(), c.restored.size()) << c.text;
        for (std::size_t i = 0; i < c.restored.size(); ++i) {
            EXPECT_EQ(bc.At(i)->ID(), c.restored[i].first) << c.text;
            EXPECT_FLOAT_EQ(bc.At(i)->Remain(), c.restored[i].second) << c.text;
        }
        EXPECT_EQ(!Errors().empty(), c.logged) << c.text;
    }
}

TEST_F(BuffControlTest, BuffItemFromTheBagLandsOnTheServedObjectAndSurvivesARestart) {
    Buff(1, 6, 1, {{"persist", 1}, {"duration", 120.0}, {"atk", 1.0}});
    tables.Add("ItemConfig", {1, 1, {{"type", static_cast<int>(ItemType::Buff)}, {"value", 1}, {"maxMum", -1}}});
    Start();
    TestFighter* castle = MakeFighter(1000, 1000, "Castle");
    BuffControl::ServeItemBuffs(*castle);
    EXPECT_TRUE(ItemHelp::Instance().UseItem(1, 2, OutPutChannel::None, true));
    // Two units of a group without flags: two buffs.
    ASSERT_EQ(castle->buffControl()->Count(), 2u);
    Step(20, 0.25f);
    castle->buffControl()->SerializeBuff();

    Restart();  // the save file is written and read back by a new player data
    TestFighter* next = MakeFighter(1000, 1000, "Castle");
    next->buffControl()->UnSerializeBuff(next);
    ASSERT_EQ(next->buffControl()->Count(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(next->buffControl()->At(i)->Remain(), 115.0f);

    // The object is gone: the item is logged, nothing breaks.
    BuffControl::ServeItemBuffs(*next);
    engine::Object::DestroyImmediate(&next->gameObject());
    EXPECT_TRUE(ItemHelp::Instance().UseItem(1, 1, OutPutChannel::None, true));
    BuffControl::StopItemBuffs();
}

} // namespace
