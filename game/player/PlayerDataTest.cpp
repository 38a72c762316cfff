/*
 * Exercises the player save hub against real files in a temporary folder, with two fake clocks and
 * a log listener that collects errors. The fixture hands a test either an unopened hub or one
 * opened on the real save file, and taking a new one gives up the previous hub together with its
 * caches. Tests then change values through setters or raw saves and read them back through
 * getters, the underlying store or a reopened hub. Files are written on a worker, so a test that
 * looks at the folder has to wait for saves first. One test writes in a forked child and reads in
 * the parent.
 */
#include "player/PlayerData.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/base/Debug.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Clock.h"
#include "engine/base/Debug.h"
#include "framework/bus/MsgCenter.h"
#include "player/TaskType.h"

namespace fs = std::filesystem;
using Status = PlayerData::CurrencyChange::Status;

namespace {

// Each test gets its own folder, clocks and error list. The hub is a process-wide singleton, so it
// has to be dropped between tests or values from one would show up in the next.
class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::Set(dir.path());
        // The callback captures this fixture and appends to errors, so it must be unregistered
        // before the fixture goes away; the returned id is kept for that. Lower log levels are
        // ignored.
        listener = engine::Debug::AddListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Debug::RemoveListener(listener);
        // Dropped while the data folder still points at the temporary directory, and before the
        // fixture dies, because the hub's time source captures the fixture. HasInstance is asked
        // first so that a hub isn't created merely to be destroyed.
        if (PlayerData::HasInstance()) PlayerData::Instance().Destory();
        engine::DataFolder::Set({});
    }

    // A hub as a new process would have it: nothing read yet, not opened.
    PlayerData& Fresh() {
        // References from an earlier Fresh() or Open() must not be used after this; callers take
        // the new one.
        if (PlayerData::HasInstance()) PlayerData::Instance().Destory();
        PlayerData& pd = PlayerData::Instance();
        // The first function is the network time, the second the device time. The order matters:
        // the day change and prize wheel tests move one clock and expect the other to have no
        // effect.
        pd.SetTimeSource({[this] { return DateTime::FromUnixMs(net.LocalNowMs()); },
                          [this] { return DateTime::FromUnixMs(device.LocalNowMs()); }});
        return pd;
    }
    // Calling this again in the same test is how a restart is simulated: memory is dropped and
    // values have to come from what was saved.
    PlayerData& Open() {
        PlayerData& pd = Fresh();
        pd.SetES3Setting(PlayerData::kSaveFileName);
        return pd;
    }
    bool FileThere(const char* name) const {
        // Without the wait a file could be reported absent merely because its write is still
        // queued, which would also let the "no file" checks pass for the wrong reason.
        PlayerData::WaitForSaves();  // saves land on the worker
        return fs::exists(dir.path() / name);
    }

    mktest::TempDir dir;
    // Error texts in the order they were logged. The list grows over the whole test, so a test
    // that checks one step has to clear it before that step.
    std::vector<std::string> errors;
    int listener = 0;
    // 2026-12-26 08:43:06 UTC on both clocks unless a test moves one.
    engine::FakeClock net{engine::Clock::CivilToMs(2026, 12, 26, 8, 43, 6)};
    // Separate from net so that a test can move one clock alone and prove which of the two a
    // reader follows.
    engine::FakeClock device{engine::Clock::CivilToMs(2026, 12, 26, 8, 43, 6)};
};

// ---- the hub --------------------------------------------------------------------------------

TEST_F(PlayerDataTest, NewPlayerDefaults) {
    // No save file exists in the new folder, so each getter below has to come up with its own
    // fallback.
    PlayerData& pd = Open();
    EXPECT_EQ(BigIntegerUtil::ToString(pd.GetGold()), "1000");
    EXPECT_EQ(pd.GetGold2(), 1000.0);
    EXPECT_EQ(pd.GetDiamond(), 0);
    EXPECT_EQ(pd.GetCream(), 0);
    EXPECT_EQ(pd.GetPlayerExp(), 0);
    EXPECT_EQ(pd.GetPlayerLevel(), 1);
    EXPECT_EQ(pd.GetPlayerHighestLevel(), 1);
    EXPECT_EQ(pd.GetCheckpoint(), 1);
    EXPECT_EQ(pd.GetBattlefieldLevel(), 1);
    // An unset battlefield HP reads as INT_MAX, not 0, so a new player isn't taken for one with no
    // health left.
    EXPECT_EQ(pd.GetBattlefieldHP(), INT_MAX);
    EXPECT_EQ(pd.GetChallengeBossLevel(), 1);
    for (int i : {1, 7, 30}) {
        EXPECT_EQ(pd.GetSummonerLevel(i), 1);
        EXPECT_EQ(pd.GetBattlefieldSkillLevel(i), 1);
        EXPECT_EQ(pd.GetBattlefieldTowerLevel(i), 1);
        EXPECT_EQ(pd.GetBattlefieldSkillUnlock(i), 0);
        EXPECT_EQ(pd.GetItem(i), 0);
        // The fallback is -1, which keeps "no time stored" distinct from a stored time of 0.
        EXPECT_EQ(pd.GetPlayerUpgradeTime(i), -1);
        EXPECT_FALSE(pd.GetPlayerUpgradeGetFlag(i));
        EXPECT_FALSE(pd.GetButtonUnlock(i));
        EXPECT_EQ(pd.GetFetterDiamodTime(i), 0.0f);
    }
    EXPECT_EQ(pd.GetHighestUnlockLevel(), 0);
    EXPECT_EQ(pd.GetReviveLine(), 1000);
    EXPECT_EQ(pd.GetLastOnlineTime(), -1);
    EXPECT_EQ(pd.GetCurrNoobTask(), "0-0");
    // An unset line-up is six zeros, not an empty list, so callers can index the six slots at
    // once.
    EXPECT_EQ(pd.LoadHeroUseList(), std::vector<std::int32_t>(6, 0));
    EXPECT_TRUE(pd.LoadHeroList().empty());
    EXPECT_FALSE(pd.GetTasks(PlayerData::DailyTask));
    EXPECT_FALSE(pd.GetTasks(PlayerData::AchievementTask));
    // The caller's own list comes back when nothing is stored; a stored empty list behaves
    // differently, as the cross-process test shows.
    EXPECT_EQ(pd.GetRebornBuffList({4, 5}), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(pd.GetPlayerBuffs(), "");
    EXPECT_FALSE(pd.IsPlayerDead());
    EXPECT_FALSE(pd.IsSecondSceneStart());
    EXPECT_TRUE(pd.IsSign());
    EXPECT_EQ(pd.PlayerDeadTimes(), 0);
    EXPECT_EQ(pd.GetDollarEveUsetime(), 1);
    EXPECT_EQ(pd.GetDollarAllUsetime(), 1);
    EXPECT_EQ(pd.GetSusbDungeonAward(), 0.0f);
    EXPECT_EQ(pd.GetInstallDay(), 0);
    EXPECT_EQ(pd.GetLastTurnRItemTimes(), "0001-01-01T00:00:00");
    // Reading defaults writes nothing.
    EXPECT_EQ(pd.ES3File().Size(), 0u);
    EXPECT_TRUE(pd.SaveAllData());
    // Saving with no keys counts as success yet creates no file, so a player who changed nothing
    // leaves no trace on disk.
    EXPECT_FALSE(FileThere(PlayerData::kSaveFileName));
}

TEST_F(PlayerDataTest, SavingBeforeTheRealFileLandsInTheSentinelOnly) {
    PlayerData& pd = Fresh();
    EXPECT_FALSE(pd.IsOpened());
    EXPECT_TRUE(pd.SaveAllData()); // empty cache: no file at all
    EXPECT_FALSE(FileThere(PlayerData::kSentinelFileName));

    // The hub accepts writes before it is opened, but they belong to the sentinel file and must
    // not reach the player's real save.
    pd.SetCheckpoint(9);
    EXPECT_TRUE(pd.SaveAllData());
    EXPECT_TRUE(FileThere(PlayerData::kSentinelFileName));
    EXPECT_FALSE(FileThere(PlayerData::kSaveFileName));

    pd.SetES3Setting(PlayerData::kSaveFileName);
    EXPECT_TRUE(pd.IsOpened());
    EXPECT_EQ(pd.GetCheckpoint(), 1); // the early value stays behind
    pd.SetCheckpoint(3);
    EXPECT_TRUE(pd.SaveAllData());
    EXPECT_TRUE(FileThere(PlayerData::kSaveFileName));
    // Open() drops the hub that held the 3 in memory, so the value can only come from the save
    // made above.
    EXPECT_EQ(Open().GetCheckpoint(), 3);
}

TEST_F(PlayerDataTest, EarlyReadsDoNotLeakIntoTheRealSave) {
    {
        PlayerData& writer = Open();
        // Starts from the new-player balance: 1000 + 4000 = 5000, the amount the later steps have
        // to find again.
        writer.AddGold(4000); // 5000
        writer.AddPlayerDeadTimes();
        writer.AddPlayerDeadTimes();
        ASSERT_TRUE(writer.SaveAllData());
    }
    PlayerData& pd = Fresh();
    // A manager created before the file is opened sees new-player values, and is told so.
    EXPECT_EQ(pd.GetGold2(), 1000.0);
    EXPECT_EQ(pd.PlayerDeadTimes(), 0);
    ASSERT_FALSE(errors.empty());
    // The logged error names the key that was read too early, which lets a maintainer find the
    // caller.
    EXPECT_NE(errors.front().find("key_gold_num"), std::string::npos);

    pd.SetES3Setting(PlayerData::kSaveFileName);
    // The death count is cached as well: the early read left 0 in memory, and opening the file
    // must replace it with the stored 2.
    EXPECT_EQ(pd.PlayerDeadTimes(), 2);
    pd.AddGold(1); // adds to the stored 5000, not to the early 1000
    EXPECT_EQ(pd.Load<std::string>(PlayerData::key_gold, ""), "5001");

    // Naming the open file again keeps what was saved since.
    pd.SetCheckpoint(12);
    // Checkpoint 12 has not been written to disk, so rereading the file here would lose it.
    // Opening the same name twice must leave the cache alone.
    pd.SetES3Setting(PlayerData::kSaveFileName);
    EXPECT_EQ(pd.GetCheckpoint(), 12);
    EXPECT_EQ(BigIntegerUtil::ToString(pd.GetGold()), "5001");
}

TEST_F(PlayerDataTest, DamagedSaveFileFallsBackToItsBackupAndIsKept) {
    {
        PlayerData& pd = Open();
        pd.SetCheckpoint(40);
        ASSERT_TRUE(pd.SaveAllData());
        ASSERT_TRUE(PlayerData::WaitForSaves()); // on disk before the next one replaces it
        pd.SetCheckpoint(41);
        ASSERT_TRUE(pd.SaveAllData()); // the 40 file is now the backup
        ASSERT_TRUE(PlayerData::WaitForSaves());
    }
    { std::ofstream(dir.path() / PlayerData::kSaveFileName, std::ios::trunc) << "{\"minekeep_save\":1,\"keys\":{\"key_chec"; }
    // The main file now ends in the middle of a key. The hub must take the backup, which is one
    // save behind: checkpoint 40 comes back and 41 is lost.
    PlayerData& pd = Open();
    EXPECT_EQ(pd.GetCheckpoint(), 40);
    EXPECT_FALSE(errors.empty());
    // The damaged file is renamed, not deleted. Only the start of the name is compared, since the
    // text after ".bad-" isn't fixed by this test.
    bool keptAside = false;
    for (const auto& e : fs::directory_iterator(dir.path()))
        keptAside |= e.path().filename().string().rfind(std::string(PlayerData::kSaveFileName) + ".bad-", 0) == 0;
    EXPECT_TRUE(keptAside);
}

TEST_F(PlayerDataTest, ListsComeBackAsCopies) {
    PlayerData& pd = Open();
    // A change to a returned list must stay with the caller until it is passed to a save call;
    // otherwise a screen editing its line-up would alter the save without asking.
    auto slots = pd.LoadHeroUseList();
    slots[2] = 17;
    EXPECT_EQ(pd.LoadHeroUseList()[2], 0);
    pd.SaveHeroUseList(slots);
    // Repeats the check on a list that is really stored, as the first read returned the fallback
    // and might not have shown sharing with the store.
    auto again = pd.LoadHeroUseList();
    again[2] = 99;
    EXPECT_EQ(pd.LoadHeroUseList()[2], 17);

    HeroData h;
    h.id = 3;
    pd.SaveHeroList({h});
    auto heroes = pd.LoadHeroList();
    // The level of a default HeroData is 1, so reading 1 below proves that the 50 stayed in the
    // local copy.
    heroes[0].level = 50;
    EXPECT_EQ(pd.LoadHeroList()[0].level, 1);
}

// ---- a second process reads what the first wrote ---------------------------------------------

struct Family {
    // Shown by SCOPED_TRACE, so a failed check tells which kind of value was lost.
    const char* name;
    // Runs in the child process. All writes go to one hub and one file, so an entry must not write
    // a key that another entry checks.
    std::function<void(PlayerData&)> write;
    // Runs in the parent on a hub loaded from the child's file, so it may rely on nothing that
    // write left in memory.
    std::function<void(PlayerData&)> check;
};

// The lambdas outlive this function, so they capture the sample data by value; a reference to
// these locals would dangle once the table is returned.
std::vector<Family> Families() {
    HeroData hero;
    hero.id = 21;
    hero.level = 140;
    hero.isUnlock = true;
    hero.unlockTime = 852000000;
    hero.star = 5;
    hero.hp = 98765;
    hero.reviveTime = 852000123;
    // Only the id is set, so that the defaults of the remaining fields are tested in a round trip
    // next to a fully filled hero.
    HeroData locked;
    locked.id = 22;
    std::vector<TaskData> daily{TaskData(4), TaskData(9)};
    daily[0].task_count = 31;
    daily[1].completeNum = 1;
    std::vector<TaskData> ach{TaskData(101)};
    ach[0].task_count = INT_MAX;
    ach[0].completeNum = 7;
    const DateTime shopTime = *DateTime::Parse("2027-01-02T03:04:05");

    // The gold entry adds 2^80 to the initial 1000: 1208925819614629174706176 + 1000 =
    // 1208925819614629174707176. That is beyond 64-bit integers and needs more digits than a
    // double holds, so it fails if the file keeps gold as a plain number.
    return {
        {"gold (big decimal text)", [](PlayerData& p) { p.AddGold(std::ldexp(1.0, 80)); },
         [](PlayerData& p) { EXPECT_EQ(BigIntegerUtil::ToString(p.GetGold()), "1208925819614629174707176"); }},
        {"int: diamonds and cream", [](PlayerData& p) { p.AddDiamond(40000); p.AddDiamond(1234); p.AddCream(77); },
         [](PlayerData& p) { EXPECT_EQ(p.GetDiamond(), 41234); EXPECT_EQ(p.GetCream(), 77); }},
        {"int: level with its highest", [](PlayerData& p) { p.SetPlayerLevel(40); p.SetPlayerLevel(38); },
         [](PlayerData& p) { EXPECT_EQ(p.GetPlayerLevel(), 38); EXPECT_EQ(p.GetPlayerHighestLevel(), 40); }},
        {"int per id: items", [](PlayerData& p) { p.SetItem(306, 12); p.SetUsedItemNum(306, 5); },
         [](PlayerData& p) {
             // SetItem(306, 12) alone also raised the recorded maximum to 12, while the used count
             // lives under its own key.
             EXPECT_EQ(p.GetItem(306), 12); EXPECT_EQ(p.GetItemMax(306), 12); EXPECT_EQ(p.GetUsedItemNum(306), 5);
         }},
        {"int extremes", [](PlayerData& p) { p.SetBattlefieldHP(INT_MIN); p.SetLastOnlineTime(INT_MAX); },
         [](PlayerData& p) { EXPECT_EQ(p.GetBattlefieldHP(), INT_MIN); EXPECT_EQ(p.GetLastOnlineTime(), INT_MAX); }},
        {"bool per id", [](PlayerData& p) { p.SetPlayerUpgradeADFlag(12, true); p.SetButtonUnlock(3, true); },
         [](PlayerData& p) { EXPECT_TRUE(p.GetPlayerUpgradeADFlag(12)); EXPECT_TRUE(p.GetButtonUnlock(3)); }},
        {"bool false stays a stored false", [](PlayerData& p) { p.SetShopWeekDaily(false); },
         [](PlayerData& p) { EXPECT_TRUE(p.KeyExists(PlayerData::key_shop_week_daily)); EXPECT_FALSE(p.GetShopWeekDaily()); }},
        {"float", [](PlayerData& p) { p.SetFetterDiamodTime(4, 1234.5678f); p.SetSusbDungeonAward(0.1f); },
         [](PlayerData& p) {
             // Compared for exact equality on purpose: a float must return from the file with the
             // same bits, not just close to its old value.
             EXPECT_EQ(p.GetFetterDiamodTime(4), 1234.5678f); EXPECT_EQ(p.GetSusbDungeonAward(), 0.1f);
         }},
        {"text", [](PlayerData& p) { p.SetPlayerBuffs("3#12.5#60#7#1#30"); p.SetCurrNoobTask(3, 12); },
         [](PlayerData& p) { EXPECT_EQ(p.GetPlayerBuffs(), "3#12.5#60#7#1#30"); EXPECT_EQ(p.GetCurrNoobTask(), "3-12"); }},
        {"date-time texts", [shopTime](PlayerData& p) { p.SetLastLoginTime(); p.SetShopAdNextTime("7", shopTime); },
         [shopTime](PlayerData& p) {
             // The child inherits the fixture's clock through fork, so the login time it stores is
             // the known start time and not the machine's.
             EXPECT_EQ(p.GetLastLoginTime(), "2026-12-26T08:43:06");
             EXPECT_EQ(p.GetShopAdNextTime("7"), shopTime.ToString());
         }},
        {"list of HeroData", [hero, locked](PlayerData& p) { p.SaveHeroList({hero, locked}); },
         [hero, locked](PlayerData& p) { EXPECT_EQ(p.LoadHeroList(), (std::vector<HeroData>{hero, locked})); }},
        {"list of int", [](PlayerData& p) { p.SaveHeroUseList({0, 21, 0, 4, INT_MIN, INT_MAX}); p.SaveRebornBuffList({}); },
         [](PlayerData& p) {
             EXPECT_EQ(p.LoadHeroUseList(), (std::vector<std::int32_t>{0, 21, 0, 4, INT_MIN, INT_MAX}));
             EXPECT_TRUE(p.GetRebornBuffList({9}).empty()); // a saved empty list is not "absent"
         }},
        {"list of TaskData", [daily, ach](PlayerData& p) {
             p.SaveTasks(PlayerData::DailyTask, daily); p.SaveTasks(PlayerData::AchievementTask, ach);
         },
         [daily, ach](PlayerData& p) {
             EXPECT_EQ(p.GetTasks(PlayerData::DailyTask), daily); EXPECT_EQ(p.GetTasks(PlayerData::AchievementTask), ach);
         }},
        {"no list clears a task list", [ach](PlayerData& p) {
             // Uses a name of its own so as not to disturb the achievement list above. The first
             // save puts a list there, so the second really has something to clear.
             p.SaveTasks("AchievementTaskOld", ach); p.SaveTasks("AchievementTaskOld", std::nullopt);
         },
         [](PlayerData& p) {
             // Clearing keeps the key and stores "no list" under it; the reader reports that the
             // same way as a key that was never written.
             EXPECT_TRUE(p.KeyExists("AchievementTaskOld")); EXPECT_FALSE(p.GetTasks("AchievementTaskOld"));
         }},
    };
}

TEST_F(PlayerDataTest, AnotherProcessReadsBackEveryKindOfValue) {
    // Built before the fork so that both processes hold the same expected data.
    const auto families = Families();
    // A second process shares no memory with this one, so a value that survived only in a cache
    // would be missed here, whereas reopening in one process could hide it.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerData& pd = Open();
        for (const Family& f : families) f.write(pd);
        // _exit ends the child at once, without TearDown or destructors, so it neither deletes the
        // temporary folder the parent needs nor runs the remaining tests. It must wait for the
        // worker first, or the queued write would die with the process. Code 3 reports a failed
        // save.
        _exit(pd.SaveAllData() && PlayerData::WaitForSaves() ? 0 : 3);
    }
    int status = 0;
    // Blocks until the child has finished, so the file is complete before it is read. Fatal checks
    // follow because the comparisons mean nothing without a successful write.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    // Guards the test itself: a hub already living in the parent could answer from memory.
    EXPECT_FALSE(PlayerData::HasInstance()); // nothing in this process wrote the file
    PlayerData& pd = Open();
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        f.check(pd);
    }
}

// ---- exact key texts ------------------------------------------------------------------------

TEST_F(PlayerDataTest, KeyTextsAreExact) {
    // The setter to run and the full set of keys it may leave behind. These texts are the save
    // format, and a changed one would make existing saves read as defaults.
    struct Case {
        std::function<void(PlayerData&)> set;
        std::vector<std::string> keys;
    };
    const DateTime t = *DateTime::Parse("2027-05-06T07:08:09");
    // Some ids are joined without a separator, as in key_shop_openBox_count2. Dungeon keys join
    // type and id: (2, 15) gives 215. The first-entry key uses the id times 100, so (0, 1) gives 0
    // followed by 100, that is 0100. Setters with side effects list several keys, for example the
    // item count and its maximum.
    const Case cases[] = {
        {[](PlayerData& p) { p.AddGold(1); }, {"key_gold_num"}},
        {[](PlayerData& p) { p.SetItem(7, 3); }, {"key_player_item_7", "key_player_item_max_7"}},
        {[](PlayerData& p) { p.SetUsedItemNum(7, 3); }, {"key_player_item_used_num7"}},
        {[](PlayerData& p) { p.SetPlayerUpgradeGetFlag(5, true); }, {"key_player_upgrade_get_5"}},
        {[](PlayerData& p) { p.SetPlayerUpgradeBuyFlag(5, true); }, {"key_player_upgrade_buy_5"}},
        {[](PlayerData& p) { p.SetPlayerUpgradeTime(5, 9); }, {"key_player_upgrade_time_5"}},
        {[](PlayerData& p) { p.SetBattlefieldSkillUnlock(2); }, {"key_battlefield_skill_unlock_2"}},
        {[](PlayerData& p) { p.SetBattlefieldTowerLevel(3, 4); }, {"key_battlefield_tower_lv_3"}},
        {[](PlayerData& p) { p.SetSummonerLevel(30, 2); }, {"key_summoner_line_30"}},
        {[](PlayerData& p) { p.SetFetterLevel(10, 1); }, {"key_fetter_line_10"}},
        {[](PlayerData& p) { p.SetFetterDiamodTime(10, 1); }, {"key_fetter_line_time_10"}},
        {[](PlayerData& p) { p.SetHighestUnlockLevel(4, false); },
         {"key_highest_unlock_level", "key_unlock_ad_times", "key_history_highest_unlock_level"}},
        {[](PlayerData& p) { p.SetButtonUnlock(8, true); }, {"key_button_unlock_8"}},
        {[](PlayerData& p) { p.SaveTasks(PlayerData::DailyTask, std::vector<TaskData>{}); }, {"DailyTask"}},
        {[](PlayerData& p) { p.SetAdTimes("AD_revive", 1); }, {"ad_times_pos_AD_revive"}},
        {[](PlayerData& p) { p.SetShopAdInfo(3, 1); }, {"ad_shop_times_3"}},
        {[](PlayerData& p) { p.SetAdFirstFree("double"); }, {"key_ad_first_freedouble"}},
        {[t](PlayerData& p) { p.SetShopAdNextTime("7", t); }, {"key_shop_ad_nextTime 7"}},
        {[](PlayerData& p) { p.SaveRebornBuffList({1}); }, {"reborn_buff_id"}},
        {[](PlayerData& p) { p.SetRebornLevel(6, 2); }, {"key_reborn_level_6"}},
        {[](PlayerData& p) { p.SetDungeonCount(0, 1); }, {"key_dungeon_count01"}},
        {[](PlayerData& p) { p.SetDungeonFrist(0, 1); }, {"key_dungeon_count0100"}},
        {[](PlayerData& p) { p.SetDungeonCount(2, 15); }, {"key_dungeon_count215"}},
        {[](PlayerData& p) { p.SetShopIsFirst("gem_pack_1"); }, {"key_shop_firstgem_pack_1"}},
        {[](PlayerData& p) { p.SetOpenBoxCount(2, 1); }, {"key_shop_openBox_count2"}},
        {[](PlayerData& p) { p.SetRedDot4Shop(4, 1); }, {"key_shop_reddot4"}},
        {[](PlayerData& p) { p.AddDollarEveUsetime(1); }, {"key_dollar_eveyday_usetime", "key_dollar_all_usetime"}},
        {[](PlayerData& p) { p.SetLastTurnRItemTimes(); }, {"key_last_turnRewardItem_time"}},
        {[](PlayerData& p) { p.SetNextTurntabTimes("x"); }, {"key_next_turntab_times"}},
        {[](PlayerData& p) { p.SetDoublePanelNextAdTime(DateTime()); }, {"key_double_panel_next_ad_time"}},
    };
    for (const Case& c : cases) {
        // The cases don't save, so each new hub starts without keys and holds just what this one
        // setter wrote.
        PlayerData& pd = Open();
        c.set(pd);
        auto keys = pd.ES3File().GetKeys();
        // Both sides are sorted because the order of the keys doesn't matter; comparing whole
        // lists also catches a key too many.
        std::sort(keys.begin(), keys.end());
        auto want = c.keys;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(keys, want);
    }
    // The trailing space is part of the stored key. Trimming it would orphan the advert times of
    // existing players.
    EXPECT_EQ(PlayerData::key_shop_ad_nextTime, "key_shop_ad_nextTime ");
    EXPECT_EQ(PlayerData::key_player_item, "key_player_item_");
    EXPECT_EQ(PlayerData::key_gold, "key_gold_num");
}

// ---- currency rules -------------------------------------------------------------------------

TEST_F(PlayerDataTest, DiamondAndCreamRules) {
    struct Case {
        // The stored balance before the change, the requested change, and the balance expected
        // after it.
        std::int32_t held, add, balance;
        Status status;
    };
    // Pins both limits of a single change: -2600 and 40000 pass, one step further is refused and
    // the balance stays. Zero is refused too. An accepted change whose result leaves the range is
    // clamped: 5 - 10 gives 0, and INT_MAX - 10 + 40000 gives INT_MAX without wrapping.
    const Case cases[] = {
        {3000, -2600, 400, Status::Applied},        {3000, -2601, 3000, Status::Refused},
        {0, 40000, 40000, Status::Applied},         {0, 40001, 0, Status::Refused},
        {77, 0, 77, Status::Refused},               {5, -10, 0, Status::Clamped},
        {5, -5, 0, Status::Applied},                {100, INT_MIN, 100, Status::Refused},
        {100, INT_MAX, 100, Status::Refused},       {INT_MAX - 10, 40000, INT_MAX, Status::Clamped},
        {INT_MAX, -1, INT_MAX - 1, Status::Applied},
    };
    using Change = PlayerData::CurrencyChange (PlayerData::*)(std::int32_t);
    // Lets one table of cases run against both currencies. The change member reports balance and
    // status, the add member returns the balance alone.
    struct Currency {
        std::string_view key;
        Change change;
        std::int32_t (PlayerData::*add)(std::int32_t);
    };
    const Currency currencies[] = {{PlayerData::key_player_diamond, &PlayerData::ChangeDiamond, &PlayerData::AddDiamond},
                                   {PlayerData::key_player_cream, &PlayerData::ChangeCream, &PlayerData::AddCream}};
    for (const Currency& cur : currencies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(cur.key) + " held " + std::to_string(c.held) + " add " + std::to_string(c.add));
            PlayerData& pd = Open();
            // Written directly to the store, since reaching INT_MAX - 10 through the setters would
            // take thousands of permitted additions.
            pd.Save<std::int32_t>(cur.key, c.held);
            auto r = (pd.*cur.change)(c.add);
            EXPECT_EQ(r.balance, c.balance);
            EXPECT_EQ(r.status, c.status);
            EXPECT_EQ(r.Applied(), c.status == Status::Applied);
            EXPECT_EQ(pd.Load<std::int32_t>(cur.key, -1), c.balance); // saved also when unchanged

            // The first call has already changed the balance, so it is put back before the second
            // entry point gets the same request.
            pd.Save<std::int32_t>(cur.key, c.held);
            EXPECT_EQ((pd.*cur.add)(c.add), c.balance);
        }
    }
    // A damaged negative balance is put back to 0 by any change.
    PlayerData& pd = Open();
    pd.Save<std::int32_t>(PlayerData::key_player_diamond, -50);
    // A change of 0 is refused for a valid balance, yet the repair of -50 to 0 still happens and
    // is what the caller gets.
    EXPECT_EQ(pd.AddDiamond(0), 0);
}

TEST_F(PlayerDataTest, GoldRules) {
    // Balances are decimal text because several of them can't be written exactly as a double or a
    // 64-bit integer.
    struct Case {
        const char* held; // nullptr: no stored balance
        double add;
        const char* after;
    };
    // The fraction of a change is cut off toward zero: 12.9 adds 12 and gives 312, -12.9 takes 12
    // and gives 288, -0.5 takes nothing. Spending more than is held ends at 0, and a missing
    // balance counts as 1000.
    const Case cases[] = {
        {nullptr, 5, "1005"},
        {"300", -500, "0"},
        {"300", -300, "0"},
        {"300", 12.9, "312"},
        {"300", -12.9, "288"},
        {"300", -0.5, "300"},
        {"300", -300.5, "0"},
        {"0", -0.5, "0"},
        {"1000", 1e20, "100000000000000001000"},
        // The balance 2^54 - 1 is 2^54 as a double; a spend of 2^54 must not pass a rounded
        // comparison and leave -1.
        {"18014398509481983", -18014398509481984.0, "0"},
        {"18014398509481985", -18014398509481984.0, "1"},
        {"123456789012345678901234567890", -1, "123456789012345678901234567889"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held ? c.held : "(none)") + " + " + std::to_string(c.add));
        PlayerData& pd = Open();
        if (c.held) pd.Save<std::string>(PlayerData::key_gold, c.held);
        // Returns true even when the spend is cut down to what is held, so the result can't tell a
        // caller whether the player could afford it; HasGold answers that.
        EXPECT_TRUE(pd.AddGold(c.add)); // the first gold operation: loads the stored balance
        EXPECT_EQ(pd.Load<std::string>(PlayerData::key_gold, ""), c.after);
        EXPECT_EQ(BigIntegerUtil::ToString(pd.GetGold()), c.after);
        EXPECT_EQ(pd.GetGold2(), BigIntegerUtil::ToDouble(*BigIntegerUtil::Parse(c.after)));
    }

    PlayerData& pd = Open();
    // NaN and the infinities have no whole-number value. They are rejected before anything is
    // stored, so the key stays absent and the balance remains 1000.
    for (double bad : {std::nan(""), double(INFINITY), -double(INFINITY)}) EXPECT_FALSE(pd.AddGold(bad));
    EXPECT_FALSE(pd.KeyExists(PlayerData::key_gold));
    EXPECT_EQ(pd.GetGold2(), 1000.0);
}

TEST_F(PlayerDataTest, GoldKeptAsANumberReachesTheFileAsItsDecimalText) {
    {
        PlayerData& pd = Open();
        pd.Save<std::string>(PlayerData::key_gold, "123456789012345678901234567890");  // as an older save holds it
        // Many additions without a save in between. The sum is 1000 * 30 - 7 = 29993, and the last
        // digits go from 567890 to 597883.
        for (int i = 0; i < 1000; ++i) pd.AddGold(30);
        pd.AddGold(-7);
        const std::string expected = "123456789012345678901234597883";
        // Every reader of the store sees the balance, as the file will hold it.
        EXPECT_EQ(pd.ES3File().Load<std::string>(PlayerData::key_gold, ""), expected);
        EXPECT_EQ(pd.Load<std::string>(PlayerData::key_gold, ""), expected);
        ASSERT_TRUE(pd.SaveAllData());
        ASSERT_TRUE(PlayerData::WaitForSaves());
        // More gold after the write goes into the next one.
        pd.AddGold(1);
        ASSERT_TRUE(pd.SaveAllData());
    }
    PlayerData& pd = Open();
    // Gold must be text in the file whatever form it has in memory; a numeric entry would lose
    // digits and not match the kind that gold readers ask for.
    EXPECT_EQ(pd.ES3File().KindOf(PlayerData::key_gold), engine::SaveKind::String);
    EXPECT_EQ(BigIntegerUtil::ToString(pd.GetGold()), "123456789012345678901234597884");

    // A text stored over a changed balance wins over it, also in the file.
    pd.AddGold(5);
    // The pending +5 must not be written over this later text. The next addition then starts from
    // 77, and 77 + 3 = 80 is what the reopened file has to hold.
    pd.Save<std::string>(PlayerData::key_gold, "77");
    EXPECT_EQ(BigIntegerUtil::ToString(pd.GetGold()), "77");
    pd.AddGold(3);
    ASSERT_TRUE(pd.SaveAllData());
    EXPECT_EQ(BigIntegerUtil::ToString(Open().GetGold()), "80");
}

TEST_F(PlayerDataTest, HasGoldComparesExactly) {
    PlayerData& pd = Open();
    // This is 2^54 - 1. Doubles are 2 apart just below 2^54, so it rounds up to 2^54 and would
    // seem enough for a price of 2^54 when it is one short.
    pd.Save<std::string>(PlayerData::key_gold, "18014398509481983");
    EXPECT_TRUE(pd.GetGold2() >= 18014398509481984.0); // what a double comparison would say
    EXPECT_FALSE(pd.HasGold(18014398509481984.0));
    EXPECT_TRUE(pd.HasGold(18014398509481982.0));
    EXPECT_TRUE(pd.HasGold(-INFINITY));
    // An infinite price can't be met and NaN compares with nothing, so both give false, while any
    // balance covers minus infinity.
    EXPECT_FALSE(pd.HasGold(INFINITY));
    EXPECT_FALSE(pd.HasGold(std::nan("")));

    PlayerData& small = Open();
    small.Save<std::string>(PlayerData::key_gold, "100");
    EXPECT_TRUE(small.HasGold(100));
    // The fraction of a price counts here, unlike in AddGold, which drops it: 100 doesn't cover
    // 100.5, although AddGold(-100.5) would take just 100.
    EXPECT_FALSE(small.HasGold(100.5));
    EXPECT_TRUE(small.HasGold(99.5));
}

TEST_F(PlayerDataTest, DamagedGoldTextIsReadAsWellAsItCanBe) {
    struct Case {
        const char* text;
        const char* gold;
    };
    // Whatever number can be recovered is used, with its fraction cut off. Text without a number
    // gives 0 and not the 1000 of a new player, so damaging the entry earns no gold.
    const Case cases[] = {{"1.5E+3", "1500"}, {"2500.9", "2500"}, {"abc", "0"}, {"", "0"}, {"nan", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerData& pd = Open();
        pd.Save<std::string>(PlayerData::key_gold, c.text);
        // Cleared so that the check below sees only what reading this text reports. Even a
        // recovered amount has to be logged.
        errors.clear();
        EXPECT_EQ(BigIntegerUtil::ToString(pd.GetGold()), c.gold);
        EXPECT_FALSE(errors.empty());
    }
}

TEST_F(PlayerDataTest, ExperienceAndCountersSaturate) {
    PlayerData& pd = Open();
    // The flag decides between adding and replacing: 20 + 50 gives 70 with false, while true
    // stores 50 outright.
    pd.Save<std::int32_t>(PlayerData::key_player_exp, 20);
    EXPECT_EQ(pd.AddPlayerExp(50, false), 70);
    EXPECT_EQ(pd.AddPlayerExp(50, true), 50);
    EXPECT_EQ(pd.GetPlayerExp(), 50);
    pd.AddPlayerExp(INT_MAX - 5, true);
    // The sum would pass INT_MAX by 5. Signed overflow is undefined in C++, so the result has to
    // stop at the limit; the negative side below is the mirror image.
    EXPECT_EQ(pd.AddPlayerExp(10, false), INT_MAX);
    pd.AddPlayerExp(INT_MIN + 5, true);
    EXPECT_EQ(pd.AddPlayerExp(-10, false), INT_MIN);

    // Stored before the count is first read in this test, since a count that is already cached
    // would not notice a direct write.
    pd.Save<std::int32_t>(PlayerData::key_player_dead_times, INT_MAX);
    pd.AddPlayerDeadTimes();
    EXPECT_EQ(pd.PlayerDeadTimes(), INT_MAX);
    EXPECT_EQ(pd.GetPlayerDeadTimes(), INT_MAX);

    pd.Save<std::int32_t>(PlayerData::key_sign_num, INT_MAX);
    EXPECT_EQ(pd.AddSignNum(), INT_MAX);
    EXPECT_EQ(pd.AddRebornTimes(INT_MAX), INT_MAX);
    // SetOpenBoxCount adds to the stored count, so the second call asks for INT_MAX + 5 and must
    // stay at INT_MAX.
    pd.SetOpenBoxCount(1, INT_MAX);
    pd.SetOpenBoxCount(1, 5);
    EXPECT_EQ(pd.GetOpenBoxCount(1), INT_MAX);
    pd.Save<std::int32_t>(PlayerData::DungeonKey(1, 3), INT_MAX);
    pd.SetDungeonCount(1, 3);
    EXPECT_EQ(pd.GetDungeonCount(1, 3), INT_MAX);
    // A first-entry key for a huge id is computed without wrapping.
    pd.SetDungeonFrist(0, INT_MAX);
    // 2147483647 * 100 = 214748364700 doesn't fit in 32 bits, so the key needs a wider product;
    // the leading 0 is the dungeon type.
    EXPECT_TRUE(pd.KeyExists("key_dungeon_count0214748364700"));
    EXPECT_EQ(pd.GetDungeonFrist(0, INT_MAX), 1);
}

TEST_F(PlayerDataTest, DeathCountIsCachedAndAdded) {
    PlayerData& pd = Open();
    EXPECT_EQ(pd.PlayerDeadTimes(), 0);
    pd.Save<std::int32_t>(PlayerData::key_player_dead_times, 4); // behind the cache's back
    EXPECT_EQ(pd.PlayerDeadTimes(), 0);
    // Adding starts from the stored 4 and refreshes the cache, giving 5. Adding to the cached 0
    // would give 1 and overwrite the stored deaths.
    pd.AddPlayerDeadTimes();
    EXPECT_EQ(pd.PlayerDeadTimes(), 5);
    EXPECT_EQ(pd.GetPlayerDeadTimes(), 5);
}

// ---- setters with rules ---------------------------------------------------------------------

TEST_F(PlayerDataTest, SettersWithRules) {
    PlayerData& pd = Open();
    // The highest level rises with the level but doesn't follow it down, so going from 5 to 3
    // keeps 5.
    pd.SetPlayerLevel(5);
    pd.SetPlayerLevel(3);
    EXPECT_EQ(pd.GetPlayerLevel(), 3);
    EXPECT_EQ(pd.GetPlayerHighestLevel(), 5);

    pd.SetItem(7, 9);
    pd.SetItem(7, 2);
    // A negative count is stored as 0, and the maximum keeps the largest count seen, here 9.
    pd.SetItem(7, -4);
    EXPECT_EQ(pd.GetItem(7), 0);
    EXPECT_EQ(pd.GetItemMax(7), 9);

    // With false the level can only rise: the 2 further down is ignored and leaves the advert
    // count alone. With true it is forced down to 2 and the advert count restarts at 0, while the
    // history keeps 5.
    pd.SetHighestUnlockLevel(5, false);
    pd.AddLineUnlockAdTimes();
    // The call without an argument counts 1 and this one 2, hence the 3 that follows.
    pd.AddLineUnlockAdTimes(2);
    EXPECT_EQ(pd.GetLineUnlockAdTimes(), 3);
    pd.SetHighestUnlockLevel(2, false);
    EXPECT_EQ(pd.GetHighestUnlockLevel(), 5);
    EXPECT_EQ(pd.GetLineUnlockAdTimes(), 3);
    pd.SetHighestUnlockLevel(2, true);
    EXPECT_EQ(pd.GetHighestUnlockLevel(), 2);
    EXPECT_EQ(pd.GetLineUnlockAdTimes(), 0);
    EXPECT_EQ(pd.GetHistoryHighestUnlockLevel(), 5);

    pd.SetCurrNoobTask(2, 0);
    EXPECT_EQ(pd.GetCurrNoobTask(), "2-0");

    pd.Save<std::int32_t>(PlayerData::key_dollar_eveyday_usetime, 3);
    // A negative amount lowers today's count from 3 to 1 but leaves the overall total untouched,
    // not even creating its key. A positive one raises both: 3 + 1 = 4 today, and the default 1 +
    // 1 = 2 overall.
    pd.AddDollarEveUsetime(-2);
    EXPECT_EQ(pd.GetDollarEveUsetime(), 1);
    EXPECT_EQ(pd.GetDollarAllUsetime(), 1);
    EXPECT_FALSE(pd.KeyExists(PlayerData::key_dollar_all_usetime));
    pd.Save<std::int32_t>(PlayerData::key_dollar_eveyday_usetime, 3);
    pd.AddDollarEveUsetime(1);
    EXPECT_EQ(pd.GetDollarEveUsetime(), 4);
    EXPECT_EQ(pd.GetDollarAllUsetime(), 2);

    pd.SetOpenBoxCount(3, 2);
    pd.SetOpenBoxCount(3, 5);
    EXPECT_EQ(pd.GetOpenBoxCount(3), 7);

    EXPECT_EQ(pd.SetCheckpoint(44), 44);
    EXPECT_EQ(pd.SetChallengeBossLevel(6), 6);
    pd.SetPlayerDead(true);
    EXPECT_TRUE(pd.IsPlayerDead());
    pd.SetSecondSceneStart(true);
    EXPECT_TRUE(pd.IsSecondSceneStart());
    // The getter answers whether signing in is still open, so setting the flag to 1 turns it to
    // false.
    pd.SetSignFlag(1);
    EXPECT_FALSE(pd.IsSign());
    EXPECT_EQ(pd.AddSignNum(), 1);
    // Takes no value: each call counts one more login.
    pd.SetLoginNum();
    pd.SetLoginNum();
    EXPECT_EQ(pd.GetLoginNum(), 2);
    pd.SetBuyPreRegReward();
    EXPECT_EQ(pd.GetBuyPreRegReward(), 1);
    pd.SetIsFirstGetBossReward();
    EXPECT_EQ(pd.GetIsFirstGetBossReward(), 1);
}

TEST_F(PlayerDataTest, DungeonCountsAndTheirTaskEvent) {
    PlayerData& pd = Open();
    std::vector<TaskType> events;
    int tag = 0;
    auto listener = EventListenerDelegate::Callable(&tag, &tag, [&](MsgType, const MsgArgs& args) {
        ASSERT_EQ(args.size(), 1u);
        events.push_back(MsgArg<TaskType>(args, 0));
        // The listener reads the count back during the event, so the setter has to store before it
        // notifies. A listener that reacts to the event would otherwise see the previous count.
        EXPECT_EQ(PlayerData::Instance().GetDungeonCount(0, 1), static_cast<int>(events.size())); // saved first
    });
    MsgCenter::Instance().RegisterObserver(MsgType::TaskEvent, listener);
    pd.SetDungeonCount(0, 1);
    pd.SetDungeonCount(0, 1);
    // The first-entry counter raises no event, which is why two events are expected after three
    // calls.
    pd.SetDungeonFrist(0, 1);
    // The callback refers to locals of this test, so it must be gone before they are.
    MsgCenter::Instance().RemoveObserver(MsgType::TaskEvent, listener);

    EXPECT_EQ(events, (std::vector<TaskType>{TaskType::PlayDungeon, TaskType::PlayDungeon}));
    EXPECT_EQ(pd.GetDungeonCount(0, 1), 2);
    EXPECT_EQ(pd.GetDungeonFrist(0, 1), 1);
    // Count key (0, 100) and first-entry key (0, 1) both end in 0100, as the latter multiplies the
    // id by 100. Dungeon ids therefore have to stay below 100 to keep the two apart.
    EXPECT_EQ(pd.GetDungeonCount(0, 100), 1); // the same key, by design of the family
    // Resets the counter of this dungeon alone; the first-entry mark has to survive, or the
    // dungeon would count as new again.
    pd.ResetDungeonCount(0, 1);
    EXPECT_EQ(pd.GetDungeonCount(0, 1), 0);
    EXPECT_EQ(pd.GetDungeonFrist(0, 1), 1);
}

// ---- date-time readers ----------------------------------------------------------------------

TEST_F(PlayerDataTest, NewDayFollowsTheNetworkClock) {
    PlayerData& pd = Open();
    // With nothing stored the reader answers one year before the network time, which makes the day
    // test true on a first start without a special case.
    EXPECT_EQ(pd.GetLastLoginTime(), "2025-12-26T08:43:06");
    EXPECT_TRUE(pd.IsNextDay()); // the first start ever
    EXPECT_FALSE(pd.KeyExists(PlayerData::key_last_login_time));

    pd.SetLastLoginTime();
    EXPECT_FALSE(pd.IsNextDay());
    // Same date, so still the same day. One second later it is midnight and the day changes,
    // though just over 15 hours have passed since the login: dates are compared, not 24-hour
    // spans.
    net.SetUtcMs(engine::Clock::CivilToMs(2026, 12, 26, 23, 59, 59));
    EXPECT_FALSE(pd.IsNextDay());
    device.AdvanceMs(86400000LL * 3); // the device clock does not count
    EXPECT_FALSE(pd.IsNextDay());
    net.AdvanceMs(1000);
    EXPECT_TRUE(pd.IsNextDay());

    // Text in another format is treated like a missing time, giving one year before now; the
    // network clock has moved on to 2026-12-27 by this point.
    pd.Save<std::string>(PlayerData::key_last_login_time, "26/12/2026 08:43");
    EXPECT_TRUE(pd.IsNextDay());
    EXPECT_EQ(pd.GetLastLoginTime(), "2025-12-27T00:00:00");
}

TEST_F(PlayerDataTest, PrizeWheelFollowsTheDeviceClock) {
    PlayerData& pd = Open();
    // Without a stored time the next turn is due at the current device time, so a new player can
    // spin at once.
    EXPECT_EQ(pd.GetNextTurntabTimes(), "2026-12-26T08:43:06");
    EXPECT_TRUE(pd.CanTurntable());
    pd.SetNextTurntabTimes("2026-12-26T09:43:06");
    EXPECT_FALSE(pd.CanTurntable());
    net.AdvanceMs(7200000); // the network clock does not count
    EXPECT_FALSE(pd.CanTurntable());
    device.AdvanceMs(3600000);
    EXPECT_TRUE(pd.CanTurntable()); // at the time exactly
    pd.SetNextTurntabTimes("not a time");
    // Unreadable text falls back to the device time, which has reached 09:43:06, so a damaged
    // entry can't lock the player out of the wheel.
    EXPECT_TRUE(pd.CanTurntable());
    EXPECT_EQ(pd.GetNextTurntabTimes(), "2026-12-26T09:43:06");

    pd.SetLastTurnRItemTimes();
    // The time of the last reward does come from the network clock: 08:43:06 plus the two hours it
    // was moved is 10:43:06.
    EXPECT_EQ(pd.GetLastTurnRItemTimes(), "2026-12-26T10:43:06");
    pd.Save<std::string>(PlayerData::key_last_turnRewardItem_time, "yesterday");
    // Here unreadable text gives the earliest date, not the current time, so it looks like a
    // reward taken long ago.
    EXPECT_EQ(pd.GetLastTurnRItemTimes(), "0001-01-01T00:00:00");
}

TEST_F(PlayerDataTest, AdvertTimes) {
    PlayerData& pd = Open();
    EXPECT_EQ(pd.GetShopAdNextTime("7"), "2026-12-26T08:43:06");
    pd.SetShopAdNextTime("7", *DateTime::Parse("2026-12-26T12:00:00"));
    EXPECT_EQ(pd.Load<std::string>("key_shop_ad_nextTime 7", ""), "2026-12-26T12:00:00");
    EXPECT_EQ(pd.GetShopAdNextTime("7"), "2026-12-26T12:00:00");
    // Another shop id has its own key, so it still reads the fallback, the current time.
    EXPECT_EQ(pd.GetShopAdNextTime("8"), "2026-12-26T08:43:06");

    EXPECT_EQ(pd.GetDoublePanelNextAdTime(), pd.Now());
    auto later = *DateTime::Parse("2026-12-27T01:02:03");
    pd.SetDoublePanelNextAdTime(later);
    EXPECT_EQ(pd.GetDoublePanelNextAdTime(), later);
    pd.Save<std::string>(PlayerData::key_double_panel_next_ad_time, "12/27/2026 1:02:03 AM");
    // A date with slashes and AM isn't accepted as input. The stored time is dropped and the
    // advert is due now.
    EXPECT_EQ(pd.GetDoublePanelNextAdTime(), pd.Now());
}

// The install time is kept in the shared preferences, not in the player save, so the tests set it
// there.
TEST_F(PlayerDataTest, InstallDayComesFromThePreferences) {
    PlayerData& pd = Open();
    EXPECT_EQ(pd.GetInstallDay(), 0);
    engine::Preferences& prefs = engine::Preferences::Shared();
    prefs.SetString(PlayerData::key_install_time, "2026-12-23T23:59:59");
    // Calendar dates are counted: from one second before midnight on the 23rd to the morning of
    // the 26th is less than two and a half days, yet the result is 3.
    EXPECT_EQ(pd.GetInstallDay(), 3);
    prefs.SetString(PlayerData::key_install_time, "2026-12-26T00:00:00");
    EXPECT_EQ(pd.GetInstallDay(), 0);
    prefs.SetString(PlayerData::key_install_time, "soon");
    // Text that isn't a date counts as installed today.
    EXPECT_EQ(pd.GetInstallDay(), 0);
}

TEST_F(PlayerDataTest, KindMismatchReadsAsTheDefault) {
    PlayerData& pd = Open();
    pd.Save<std::string>(PlayerData::key_checkpoint, "12");
    // The text "12" isn't converted to a number: a value of the wrong kind is treated as absent,
    // and the checkpoint default 1 is returned.
    EXPECT_EQ(pd.GetCheckpoint(), 1);
    pd.Save<std::int32_t>(PlayerData::key_hero_use_list, 3);
    // The same holds for lists: a number under the list key gives the six empty slots, so callers
    // still get the length they index.
    EXPECT_EQ(pd.LoadHeroUseList(), std::vector<std::int32_t>(6, 0));
}

} // namespace
