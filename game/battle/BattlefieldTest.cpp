/*
 * Tests the castle's hit points, fall, revive, upgrade, hero slots and saved buffs in a battle
 * world. Each case opens the scene, drives the castle by direct calls or bus messages, and
 * compares its state with the saved player data and the messages heard. Expected hit points are
 * built on kCastleHp, the maximum at castle level 1.
 */
#include "battle/Battlefield.h"

#include "battle/BattleWorldTestSupport.h"
#include "battle/GameProperty.h"
#include "engine/core/Application.h"
#include "skills/BuffControl.h"

namespace {

using battleworld::BattleWorld;
using battleworld::kCastleHp;

class BattlefieldTest : public BattleWorld {
protected:
    // The castle-message names heard since the last call, in order.
    std::string Said() {
        std::string out;
        // Other message types are left out, so the exact string comparison is not upset by
        // unrelated traffic.
        for (const auto& h : heard) {
            if (h.type == MsgType::HpChange) out += "Hp" + std::to_string(h.Int(0)) + " ";
            if (h.type == MsgType::BuffEvent) out += "Buff ";
            if (h.type == MsgType::BattlefieldDead) out += "Dead ";
        }
        heard.clear();
        return out;
    }
};

TEST_F(BattlefieldTest, HitsAndHealsAnnounceInTheirOrder) {
    Open();
    ASSERT_EQ(castle->MaxHP(), kCastleHp);
    ASSERT_EQ(castle->HP(), kCastleHp);
    // Forgets the messages of the opening, which would otherwise show up in the first step.
    heard.clear();
    struct Step {
        int hurt;
        const char* said;
        int saved;
    } steps[] = {
        {390, "Hp610 ", 610},           // 61 %
        {10, "Hp600 Buff ", 600},       // to 60 %: the line is crossed
        {100, "Hp500 ", 500},           // below it already
        {0, "", 500},                   // nothing changes, nothing is said or saved
        {-2000, "Hp1000 ", 1000},       // a heal stops at the maximum
        {-5, "", 1000},                 // full already
        {5000, "Dead Hp0 Buff ", 0},    // the fall: dead first, then the HP, then the line
        {10, "", 0},                    // a dead castle at 0 stays there
    };
    // The steps share one castle, so each row starts from the hit points the row before left: 1000
    // - 390 = 610, then 600, then 500. The heal of 2000 would give 2500 and is cut to 1000.
    for (const Step& s : steps) {
        castle->OnInjured(s.hurt, 0);
        EXPECT_EQ(Said(), s.said) << "hurt " << s.hurt;
        EXPECT_EQ(PlayerData::Instance().GetBattlefieldHP(), s.saved) << "hurt " << s.hurt;
    }
}

TEST_F(BattlefieldTest, AFallIsActedOnOnceUntilTheRevive) {
    Open();
    castle->OnInjured(kCastleHp, 0);
    EXPECT_EQ(Count(MsgType::BattlefieldDead), 1);
    // The game-wide heal lifts a fallen castle (its dead model stays), and a hit drops it again.
    castle->Heal(0.1f);
    // A tenth of the maximum, 100 of 1000, although the castle has fallen and was not revived.
    EXPECT_EQ(castle->HP(), kCastleHp / 10);
    castle->OnInjured(kCastleHp, 0);
    EXPECT_EQ(castle->HP(), 0);
    // Still one: the second drop to 0 comes before a revive, so it is not acted on as a new fall.
    EXPECT_EQ(Count(MsgType::BattlefieldDead), 1);
    castle->Revive();
    EXPECT_EQ(castle->HP(), castle->MaxHP());
    EXPECT_EQ(PlayerData::Instance().GetBattlefieldHP(), kCastleHp);
    castle->OnInjured(kCastleHp, 0);
    // The revive made the castle able to fall again, so this drop is announced.
    EXPECT_EQ(Count(MsgType::BattlefieldDead), 2);
}

TEST_F(BattlefieldTest, AnUpgradeCarriesTheHpDifferenceAndStopsAtTheMaximumLevel) {
    Open();
    castle->OnInjured(400, 0);
    PlayerData::Instance().SetBattlefieldLevel(2);
    MsgCenter::Instance().SendMsg(MsgType::BattlefieldUpgrade);
    EXPECT_EQ(castle->MaxHP(), 2 * kCastleHp);
    // The upgrade raises the maximum from 1000 to 2000 and adds the same 1000 to the 600 left,
    // giving 1600; the 400 lost before stay lost.
    EXPECT_EQ(castle->HP(), 600 + kCastleHp);
    // Lowered from its default so that the very next upgrade reaches the maximum level.
    castle->maxLevel = 3;
    PlayerData::Instance().SetBattlefieldLevel(3);
    MsgCenter::Instance().SendMsg(MsgType::BattlefieldUpgrade);
    EXPECT_EQ(castle->battlefieldLevel(), 3);
    EXPECT_EQ(castle->MaxHP(), 2 * kCastleHp) << "at the maximum level the running castle keeps its model";
    castle->Revive();
    // The revive takes up what the upgrade held back: the maximum goes from 2000 to level 3's
    // 3000, and the hit points are filled to it.
    EXPECT_EQ(castle->MaxHP(), 3 * kCastleHp);
    EXPECT_EQ(castle->HP(), 3 * kCastleHp);
}

TEST_F(BattlefieldTest, BadSlotsAndAnEmptyMaximumAreRefusedNotFollowed) {
    Open();
    heard.clear();
    MsgCenter::Instance().SendMsg(MsgType::ChooseHero, {std::any(3), std::any(9)});
    EXPECT_FALSE(Errors().empty()) << "a slot past the slots is logged";
    EXPECT_EQ(castle->GetHeroPos(7), castle->transform().position());
    // Slots count from 1 here and children from 0, so slot 1 is child 0.
    EXPECT_EQ(castle->GetHeroPos(1), castle->heroPos()->GetChild(0)->position());
    // A ratio of a zero maximum would divide by zero; HpRatio has to return 0 instead, and the hit
    // below must not announce a crossing of the 60 % line.
    castle->gameProperty()->maxHp = 0;
    EXPECT_EQ(castle->HpRatio(), 0.0f);
    castle->OnInjured(10, 0);  // no ratio is taken of a zero maximum
    EXPECT_EQ(Count(MsgType::BuffEvent), 0);
}

TEST_F(BattlefieldTest, SavedBuffsReturnToTheRunningCastleNotTheFrozenOne) {
    tables.Add("BuffConfig", {1, 1, {{"type", 5}, {"persist", 1}, {"duration", 300.0}}});
    PlayerData& pd = Start();
    pd.SetPlayerBuffs("1#120#300");
    // The buffs must be in the save before Open, since the castle takes them up while the scene
    // opens.
    ASSERT_TRUE(pd.SaveAllData());
    MainScene& main = Open();
    ASSERT_NE(castle->buffControl(), nullptr);
    ASSERT_EQ(castle->buffControl()->Count(), 1u);
    // The buff goes on with the 120 it had left in the save, not with its full duration of 300.
    EXPECT_NEAR(castle->buffControl()->At(0)->Remain(), 120.0f, 0.01f);
    EXPECT_EQ(PlayerData::Instance().GetPlayerBuffs(), "") << "taken out of the save until the next pause";
    // A pause writes them back.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    // Compares only the start of the text, because the remaining time that follows may have run
    // on.
    EXPECT_EQ(PlayerData::Instance().GetPlayerBuffs().substr(0, 2), "1#");
    (void)main;
}

}  // namespace
