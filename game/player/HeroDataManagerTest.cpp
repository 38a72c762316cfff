/*
 * Runs the hero roster against a table set of two heroes and checks it from three sides: the live
 * records, the keys saved in PlayerData and the messages gathered in heard. Tests that need a live
 * roster call Start() first and reach it through Roster(). Restart() then shows which changes got
 * as far as the store. Time is the variable now, set by hand before the calls whose result depends
 * on it.
 */
#include "player/HeroDataManager.h"

#include <gtest/gtest.h>

#include "PlayerTestWorld.h"

namespace {

class HeroRosterTest : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // Hero 1 starts at star 1, hero 2 at star 2; both can rise to star 3.
        tables.Add("HeroConfig", {1, 1, {{"baseStar", 1}, {"starConfig", 1}, {"growthConfig", 1}}});
        tables.Add("HeroConfig", {2, 1, {{"baseStar", 2}, {"starConfig", 2}, {"growthConfig", 1}}});
        // The row ids come out as 11 to 13 for hero 1 and 21 to 23 for hero 2, so no two star rows
        // share an id.
        for (int hero = 1; hero <= 2; ++hero) {
            for (int s = 1; s <= 3; ++s) tables.Add("StarConfig", {hero * 10 + s, hero, {}});
        }
    }
    HeroDataManager& Roster() { return HeroDataManager::Instance(); }
};

TEST_F(HeroRosterTest, NewFileHasEveryHeroLockedAtItsStartingLevel) {
    PlayerData& pd = Start();
    ASSERT_EQ(Roster().GetHeroList().size(), 2u);
    EXPECT_EQ(Roster().GetHero(1)->level, 1);
    EXPECT_EQ(Roster().GetHero(2)->level, 50);
    EXPECT_EQ(Roster().GetHero(2)->star, 2);
    EXPECT_EQ(Roster().GetHeroUnlockCount(), 0);
    EXPECT_EQ(Roster().LoadHeroUseList(), std::vector<std::int32_t>(6, 0));
    // Building the roster from the tables must not write a hero list on its own; the key appears
    // only after a real change.
    EXPECT_FALSE(pd.KeyExists(PlayerData::key_hero_list));
}

// The two overloads share a name but answer different questions: given a record it is the level
// cap, given a bare star it is the starting level. For star 2 that is 300 against 50, so passing
// data.star instead of data compiles and gives the wrong number. Star 0 gets the same values as
// star 5 in both.
TEST_F(HeroRosterTest, LevelTables) {
    const std::pair<int, int> caps[] = {{0, 2000}, {1, 100}, {2, 300}, {3, 500}, {4, 1000}, {5, 2000}};
    for (auto [star, cap] : caps) {
        HeroData d;
        d.star = star;
        EXPECT_EQ(HeroDataManager::GetHeroMaxLevel(d), cap) << "star " << star;
    }
    const std::pair<int, int> starts[] = {{1, 1}, {2, 50}, {3, 100}, {4, 200}, {5, 300}, {0, 300}};
    for (auto [star, level] : starts) EXPECT_EQ(HeroDataManager::GetHeroMaxLevel(star), level) << "star " << star;
}

TEST_F(HeroRosterTest, DeathTimerAndRevivePrice) {
    Start();
    Roster().UnlockHero(2);
    now = 1000;
    Roster().SetHeroHP(2, 0);
    HeroData& h = *Roster().GetHero(2);
    // The wait for star 2 is 2 * 30 + 90 = 150 seconds, so a death at 1000 ends at 1150.
    EXPECT_EQ(h.reviveTime, 1150);
    // Hit points are full again right at death: reviveTime marks the hero as dead, not a zero in
    // hp.
    EXPECT_EQ(h.hp, HeroDataManager::kFullHp);
    // At 1000 there are 150 seconds left, which cost 15; at 1149 the single second left still
    // costs 1.
    const std::pair<int, int> prices[] = {{1000, 15}, {1100, 5}, {1149, 1}, {1150, 0}, {1151, 0}};
    for (auto [at, price] : prices) EXPECT_EQ(HeroDataManager::GetRevivalCoast(h, at), price) << "at " << at;
    // The end is inclusive: at 1150 the hero still counts as dead although the price is already 0.
    EXPECT_TRUE(h.IsDead(1150));
    EXPECT_FALSE(h.IsDead(1151));

    Roster().SetHeroHP(2, 77);
    EXPECT_EQ(h.hp, 77);
    Roster().RevivalHero(2);
    EXPECT_EQ(h.reviveTime, 0);
    EXPECT_EQ(h.hp, HeroDataManager::kFullHp);
}

// Hits on a hero change its hit points many times a second: the list goes into the store when the
// store is next read or written, and a restart still finds the last value.
TEST_F(HeroRosterTest, HitPointsReachTheStoreWhenItIsReadOrSaved) {
    PlayerData& pd = Start();
    Roster().UnlockHero(2);
    Roster().SetHeroHP(2, 500);
    Roster().SetHeroHP(2, 400);
    const auto saved = pd.Load<std::vector<HeroData>>(PlayerData::key_hero_list, {});
    // Only the owned hero is in the saved list; hero 1 is still locked and leaves no entry.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].hp, 400);

    Roster().SetHeroHP(2, 300);
    EXPECT_EQ(pd.ES3File().Load(PlayerData::key_hero_list, std::vector<HeroData>{}).at(0).hp, 300);
    // Nothing reads the store after this hit, so the restart itself has to carry the pending 200
    // over.
    Roster().SetHeroHP(2, 200);
    Restart();
    EXPECT_EQ(Roster().GetHero(2)->hp, 200);
}

TEST_F(HeroRosterTest, UnlockStarsAndRestart) {
    Start();
    now = 500;
    heard.clear();
    EXPECT_TRUE(Roster().UnlockHero(2));
    // The order matters: the unlock message comes first, then the two task events, so the checks
    // below go by index.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].type, MsgType::UnlockHero);
    EXPECT_EQ(heard[0].Int(), 2);
    EXPECT_EQ(std::any_cast<TaskType>(heard[1].args.at(0)), TaskType::UnlockHero);
    EXPECT_EQ(std::any_cast<TaskType>(heard[2].args.at(0)), TaskType::UpHero2LvX);

    EXPECT_TRUE(Roster().UpStar(2));
    EXPECT_FALSE(Roster().UpStar(2)); // star 3 is the top
    EXPECT_EQ(Count(MsgType::UpHeroStar), 1);
    EXPECT_TRUE(Roster().UpHero(2));
    EXPECT_EQ(Count(MsgType::UpHeroLevel), 1);

    // Unlocking an owned hero again keeps what it has earned.
    now = 900;
    heard.clear();
    EXPECT_FALSE(Roster().UnlockHero(2));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Roster().GetHero(2)->star, 3);
    EXPECT_EQ(Roster().GetHero(2)->unlockTime, 500);

    Restart();
    const auto list = Roster().GetHeroList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->id, 2); // owned heroes come before locked ones
    EXPECT_TRUE(list[0]->isUnlock);
    EXPECT_EQ(list[0]->star, 3);
    // Hero 2 starts at level 50 and UpHero adds one; the star rise leaves the level alone.
    EXPECT_EQ(list[0]->level, 51);
    EXPECT_FALSE(Roster().IsHeroUnlock(1));
}

TEST_F(HeroRosterTest, BattleSlots) {
    PlayerData& pd = Start();
    EXPECT_EQ(Roster().GetHeroUseList(6), -1);
    EXPECT_EQ(Roster().GetHeroUseList(-1), -1);
    Roster().SetHeroUseList(-1, 1);
    Roster().RemoveHeroUseList(1);
    EXPECT_FALSE(pd.KeyExists(PlayerData::key_hero_use_list)); // nothing changed, nothing saved

    Roster().SetHeroUseList(0, 1);
    Roster().SetHeroUseList(5, 2);
    EXPECT_TRUE(Roster().IsHeroUse(2));
    Restart();
    // Ids keep their slot positions over a restart, and 0 marks an empty slot; the list is not
    // packed together.
    EXPECT_EQ(Roster().LoadHeroUseList(), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 2}));
    Roster().RemoveHeroUseList(1);
    EXPECT_EQ(Roster().GetHeroUseList(0), 0);
    Roster().ResetHeroUseList();
    EXPECT_FALSE(Roster().IsHeroUse(2));
}

TEST_F(HeroRosterTest, UnknownHeroIsLoggedAndChangesNothing) {
    PlayerData& pd = Start();
    EXPECT_EQ(Roster().GetHero(99), nullptr);
    EXPECT_FALSE(Roster().UnlockHero(99));
    EXPECT_FALSE(Roster().UpHero(99));
    Roster().SetHeroHP(99, 0);
    EXPECT_FALSE(pd.KeyExists(PlayerData::key_hero_list));
    bool logged = false;
    for (const auto& line : Errors()) logged |= line.find("英雄ID：99不存在列表中") != std::string::npos;
    EXPECT_TRUE(logged);
}

// A stored list of two ids keeps them in front and is filled with empty slots up to kSlotCount, so
// slot access by index stays in range.
TEST_F(HeroRosterTest, DamagedSlotListIsSixSlotsAgain) {
    PlayerData& pd = Start();
    pd.SaveHeroUseList({3, 4});
    Restart();
    EXPECT_EQ(Roster().LoadHeroUseList(), (std::vector<std::int32_t>{3, 4, 0, 0, 0, 0}));
}

} // namespace
