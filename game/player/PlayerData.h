#pragma once
// The save hub: every value that survives a restart lives here, under a fixed key, in one save
// file kept in memory. Other code goes through the typed accessors below and never touches the
// file; the file reaches the device only on SaveAllData. Main thread only.
//
// Contents:
//   keys ............ the key texts (exact: some end in '_', one in ' ', some in nothing)
//   hub ............. SetES3Setting, Load/Save, SaveAllData, the clock seam
//   currencies ...... gold (BigInteger), diamonds, cream, experience, player level
//   accessors ....... one block per key family
//
// Until SetES3Setting names the real file the hub works on an empty cache bound to a sentinel
// file; a SaveAllData in that state writes the sentinel, whose presence on a device shows that
// something saved too early. Start-up must open the real save before any manager reads it.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/SaveStore.h"
#include "framework/core/Singleton.h"
#include "player/BigInteger.h"
#include "player/DateTime.h"
#include "player/HeroData.h"
#include "player/RandomName.h"
#include "player/TaskData.h"

namespace engine {
class Clock;
}

class PlayerData : public DezureduzE::Singleton<PlayerData> {
public:
    // ---- keys -------------------------------------------------------------------------------
    static constexpr const char* kSaveFileName = "adult.es3";
    static constexpr const char* kSentinelFileName = "if_this_exist_too_earyly_to_save_data.es3";

    static constexpr std::string_view key_gold = "key_gold_num";
    static constexpr std::string_view key_player_diamond = "key_player_diamond";
    static constexpr std::string_view key_player_cream = "key_player_cream";
    static constexpr std::string_view key_player_exp = "key_player_exp";
    static constexpr std::string_view key_player_level = "key_player_level";
    static constexpr std::string_view key_player_highest_level = "key_player_highest_level";

    static constexpr std::string_view key_player_item = "key_player_item_";
    static constexpr std::string_view key_player_item_max = "key_player_item_max_";
    static constexpr std::string_view key_player_item_used_num = "key_player_item_used_num";

    static constexpr std::string_view key_player_upgrade_get = "key_player_upgrade_get_";
    static constexpr std::string_view key_player_upgrade_ad = "key_player_upgrade_ad_";
    static constexpr std::string_view key_player_upgrade_buy = "key_player_upgrade_buy_";
    static constexpr std::string_view key_player_upgrade_time = "key_player_upgrade_time_";

    static constexpr std::string_view key_battlefield_posNum = "key_battlefield_posNum";
    static constexpr std::string_view key_battlefield_lv = "key_battlefield_lv";
    static constexpr std::string_view key_battlefield_hp = "key_battlefield_hp";
    static constexpr std::string_view key_battlefield_skill_unlock = "key_battlefield_skill_unlock_";
    static constexpr std::string_view key_battlefield_skill_lv = "key_battlefield_skill_lv_";
    static constexpr std::string_view key_battlefield_tower_unlock = "key_battlefield_tower_unlock_";
    static constexpr std::string_view key_battlefield_tower_lv = "key_battlefield_tower_lv_";
    static constexpr std::string_view key_player_buffs = "key_player_buffs";

    static constexpr std::string_view key_checkpoint = "key_checkpoint";
    static constexpr std::string_view key_challenge_boss_level = "key_challenge_boss_level";
    static constexpr std::string_view key_is_first_get_boss_reward = "key_is_first_get_boss_reward";
    static constexpr std::string_view key_player_state = "key_player_state";
    static constexpr std::string_view key_player_dead_times = "key_player_dead_times";
    static constexpr std::string_view key_second_scene_start = "key_second_scene_start";

    static constexpr std::string_view key_summoner_line = "key_summoner_line_";
    static constexpr std::string_view key_fetter_line = "key_fetter_line_";
    static constexpr std::string_view key_fetter_line_time = "key_fetter_line_time_";
    static constexpr std::string_view key_highest_unlock_level = "key_highest_unlock_level";
    static constexpr std::string_view key_history_highest_unlock_level = "key_history_highest_unlock_level";
    static constexpr std::string_view key_unlock_ad_times = "key_unlock_ad_times";
    static constexpr std::string_view key_revive_level = "key_revive_level";

    static constexpr std::string_view key_hero_list = "key_hero_list";
    static constexpr std::string_view key_hero_use_list = "key_hero_use_list";

    static constexpr std::string_view key_guides = "key_guides";
    static constexpr std::string_view key_story = "key_story";
    static constexpr std::string_view key_button_unlock = "key_button_unlock_";

    static constexpr std::string_view DailyTask = "DailyTask";
    static constexpr std::string_view AchievementTask = "AchievementTask";
    static constexpr std::string_view key_current_noob_task = "key_current_noob_task";

    static constexpr std::string_view key_last_online_time = "key_last_online_time";
    static constexpr std::string_view key_last_login_time = "key_last_login_time";
    static constexpr std::string_view key_login_num = "key_login_num";
    static constexpr std::string_view key_install_time = "key_install_time"; // a preference, not a save key

    static constexpr std::string_view key_sign_flag = "key_sign_flag";
    static constexpr std::string_view key_sign_num = "key_sign_num";

    static constexpr std::string_view key_turn_count_oneday = "key_turn_count_oneday";
    static constexpr std::string_view key_next_turntab_times = "key_next_turntab_times";
    static constexpr std::string_view key_last_turnRewardItem_time = "key_last_turnRewardItem_time";

    static constexpr std::string_view ad_times_pos = "ad_times_pos_";
    static constexpr std::string_view ad_shop_times = "ad_shop_times_";
    static constexpr std::string_view key_ad_first_free = "key_ad_first_free";
    static constexpr std::string_view key_shop_ad_nextTime = "key_shop_ad_nextTime ";

    static constexpr std::string_view key_double_panel_ad_times = "key_double_panel_ad_times";
    static constexpr std::string_view key_double_panel_diamond_flag = "key_double_panel_diamond_flag";
    static constexpr std::string_view key_double_panel_next_ad_time = "key_double_panel_next_ad_time";

    static constexpr std::string_view key_hot_ball_times = "key_hot_ball_times";
    static constexpr std::string_view key_pass_chest_time = "key_pass_chest_time";
    static constexpr std::string_view key_limited_gift_times = "key_limited_gift_times";

    static constexpr std::string_view reborn_buff_id = "reborn_buff_id";
    static constexpr std::string_view key_reborn_unlock_buff_times = "key_reborn_unlock_buff_times";
    static constexpr std::string_view key_reborn_level = "key_reborn_level_";
    static constexpr std::string_view key_reborn_times = "key_reborn_times";

    static constexpr std::string_view key_dungeon_count = "key_dungeon_count";

    static constexpr std::string_view key_shop_first = "key_shop_first";
    static constexpr std::string_view key_shop_week_daily = "key_shop_week_daily";
    static constexpr std::string_view key_shop_month_daily = "key_shop_month_daily";
    static constexpr std::string_view key_shop_subs_daily_dungeon_times = "key_shop_subs_daily_dungeon_times";
    static constexpr std::string_view key_shop_subs_daily_dungeon_award = "key_shop_subs_daily_dungeon_award";
    static constexpr std::string_view key_shop_openBox_count = "key_shop_openBox_count";
    static constexpr std::string_view key_shop_reddot = "key_shop_reddot";

    static constexpr std::string_view key_dollar_get = "key_dollar_get";
    static constexpr std::string_view key_dollar_eveyday_usetime = "key_dollar_eveyday_usetime";
    static constexpr std::string_view key_dollar_all_usetime = "key_dollar_all_usetime";
    static constexpr std::string_view key_buy_preRegReward = "key_buy_preRegReward";

    // Single-change limits of diamonds and cream: a spend of at most kMaxSpend, a gain of at
    // most kMaxGain; any other change is refused.
    static constexpr std::int32_t kMaxSpend = 2600;
    static constexpr std::int32_t kMaxGain = 40000;

    // ---- hub --------------------------------------------------------------------------------

    // Where the hub takes "now" from: the trusted (network) date and time for every time key,
    // and the device's own for the prize wheel. Both follow the device clock until the network
    // clock is plugged in.
    struct TimeSource {
        std::function<DateTime()> now;
        std::function<DateTime()> deviceNow;
        // Both from the device-local wall time of `clock` (which must outlive the hub's use).
        static TimeSource FromClock(const engine::Clock& clock);
    };
    void SetTimeSource(TimeSource source);
    DateTime Now() const;
    DateTime DeviceNow() const;

    // Points the hub at `fileName` in the data folder and replaces the cache by the file's
    // content (empty when there is none); the gold and death-count caches start over. Naming the
    // file that is already open keeps the cache, so nothing saved since is lost.
    void SetES3Setting(const std::string& fileName);
    // Whether SetES3Setting has named the real file.
    bool IsOpened() const { return opened_; }

    // The cached value of `key`, or `fallback` when absent. Lists come back as copies.
    template <engine::Saveable T>
    T Load(std::string_view key, const T& fallback) const {
        NoteRead(key);
        FlushDeferred(key);
        return es3_file.Load<T>(key, fallback);
    }
    std::string Load(std::string_view key, const char* fallback) const { return Load<std::string>(key, std::string(fallback)); }
    // A list that may be absent (saved as "no list"): nothing when absent.
    template <engine::Saveable T>
    std::optional<T> LoadOptional(std::string_view key) const {
        NoteRead(key);
        FlushDeferred(key);
        return es3_file.Load<T>(key, std::optional<T>());
    }

    // Stores `value` in the cache only. A gold text stored this way replaces the balance.
    template <engine::Saveable T>
    void Save(std::string_view key, const T& value) {
        if (key == key_gold) ForgetGold();
        es3_file.Save(key, value);
    }
    void Save(std::string_view key, const char* value) { Save(key, std::string_view(value)); }
    void Save(std::string_view key, std::string_view value) {
        if (key == key_gold) ForgetGold();
        es3_file.Save(key, value);
    }
    template <engine::Saveable T>
    void Save(std::string_view key, const std::optional<T>& value) {
        if (key == key_gold) ForgetGold();
        es3_file.Save(key, value);
    }

    // A value its owner keeps live and writes into the store only when the store is read or
    // written: `flush` (which saves it) runs before anything reads `key` or the whole store. The
    // key must outlive the game (one of the key_ constants).
    void DeferSave(std::string_view key, void (*flush)());

    bool KeyExists(std::string_view key) const {
        NoteRead(key);
        FlushDeferred(key);
        return es3_file.KeyExists(key);
    }

    // Writes the whole cache to the current file; an empty cache writes nothing. The frame pays
    // for the snapshot only: the file is written on the save worker, and is on disk after
    // WaitForSaves (also on pause, quit, a single scene load, or when a save file is read).
    // False (logged) when the write is refused at once.
    bool SaveAllData();
    // Waits for every queued save; false when one failed since the last wait (logged).
    static bool WaitForSaves();

    const engine::SaveStore& ES3File() const {
        FlushDeferred({});
        return es3_file;
    }
    const engine::SaveSettings& ES3Setting() const { return es3_setting; }

    // Not saved: set by the start-up.
    std::int32_t OfflineTime() const { return offlineTime_; }
    void OfflineTime(std::int32_t seconds) { offlineTime_ = seconds; }
    bool IsFirstLogin() const { return isFirstLogin_; }
    void IsFirstLogin(bool value) { isFirstLogin_ = value; }

    // ---- currencies ---------------------------------------------------------------------------

    // How a diamond or cream change went. Refused: outside the single-change limits, balance
    // unchanged. Clamped: the balance stopped at 0 (a spend larger than the balance, not paid in
    // full) or at the int32 maximum. Only Applied means the full amount moved; never grant goods
    // for a payment that was not Applied.
    struct CurrencyChange {
        enum class Status { Applied, Refused, Clamped };
        Status status = Status::Applied;
        std::int32_t balance = 0;
        bool Applied() const { return status == Status::Applied; }
    };

    double GetGold2();
    const BigInteger& GetGold();
    // Changes the balance by the integer part of `gold`. A spend beyond the balance leaves 0.
    // NaN and the infinities change nothing. Returns whether `gold` was a usable amount.
    bool AddGold(double gold);
    // Whether the balance covers `price` exactly (no rounding through a double).
    bool HasGold(double price);

    std::int32_t GetDiamond() const;
    std::int32_t AddDiamond(std::int32_t add) { return ChangeDiamond(add).balance; }
    CurrencyChange ChangeDiamond(std::int32_t add);
    std::int32_t GetCream() const;
    std::int32_t AddCream(std::int32_t add) { return ChangeCream(add).balance; }
    CurrencyChange ChangeCream(std::int32_t add);

    std::int32_t GetPlayerExp() const;
    std::int32_t AddPlayerExp(std::int32_t exp, bool overlap);
    std::int32_t GetPlayerLevel() const;
    void SetPlayerLevel(std::int32_t level);
    std::int32_t GetPlayerHighestLevel() const;

    // ---- items ------------------------------------------------------------------------------
    std::int32_t GetItem(std::int32_t id) const;
    void SetItem(std::int32_t id, std::int32_t count);
    std::int32_t GetItemMax(std::int32_t id) const;
    std::int32_t GetUsedItemNum(std::int32_t id) const;
    void SetUsedItemNum(std::int32_t id, std::int32_t count);

    // ---- player-level rewards ---------------------------------------------------------------
    bool GetPlayerUpgradeGetFlag(std::int32_t id) const;
    void SetPlayerUpgradeGetFlag(std::int32_t id, bool flag);
    bool GetPlayerUpgradeADFlag(std::int32_t id) const;
    void SetPlayerUpgradeADFlag(std::int32_t id, bool flag);
    bool GetPlayerUpgradeBuyFlag(std::int32_t id) const;
    void SetPlayerUpgradeBuyFlag(std::int32_t id, bool flag);
    std::int32_t GetPlayerUpgradeTime(std::int32_t id) const;
    void SetPlayerUpgradeTime(std::int32_t id, std::int32_t timestamp);

    // ---- castle -----------------------------------------------------------------------------
    std::int32_t GetBattlefieldPosNum() const;
    void SetBattlefieldPosNum(std::int32_t num);
    std::int32_t GetBattlefieldLevel() const;
    void SetBattlefieldLevel(std::int32_t level);
    std::int32_t GetBattlefieldHP() const;
    void SetBattlefieldHP(std::int32_t hp);
    std::int32_t GetBattlefieldSkillUnlock(std::int32_t type) const;
    void SetBattlefieldSkillUnlock(std::int32_t type);
    std::int32_t GetBattlefieldSkillLevel(std::int32_t type) const;
    void SetBattlefieldSkillLevel(std::int32_t type, std::int32_t level);
    std::int32_t GetBattlefieldTowerUnlock(std::int32_t id) const;
    void SetBattlefieldTowerUnlock(std::int32_t id);
    std::int32_t GetBattlefieldTowerLevel(std::int32_t id) const;
    void SetBattlefieldTowerLevel(std::int32_t id, std::int32_t level);
    std::string GetPlayerBuffs() const;
    void SetPlayerBuffs(const std::string& text);

    // ---- fight progress ---------------------------------------------------------------------
    std::int32_t GetCheckpoint() const;
    std::int32_t SetCheckpoint(std::int32_t checkpoint);
    std::int32_t GetChallengeBossLevel() const;
    std::int32_t SetChallengeBossLevel(std::int32_t level);
    std::int32_t GetIsFirstGetBossReward() const;
    void SetIsFirstGetBossReward();
    bool IsPlayerDead() const;
    void SetPlayerDead(bool dead);
    std::int32_t PlayerDeadTimes();
    std::int32_t GetPlayerDeadTimes() const;
    void AddPlayerDeadTimes();
    bool IsSecondSceneStart() const;
    void SetSecondSceneStart(bool started);

    // ---- production lines -------------------------------------------------------------------
    std::int32_t GetSummonerLevel(std::int32_t line) const;
    void SetSummonerLevel(std::int32_t line, std::int32_t level);
    std::int32_t GetFetterLevel(std::int32_t id) const;
    void SetFetterLevel(std::int32_t id, std::int32_t level);
    float GetFetterDiamodTime(std::int32_t id) const;
    void SetFetterDiamodTime(std::int32_t id, float seconds);
    std::int32_t GetHighestUnlockLevel() const;
    void SetHighestUnlockLevel(std::int32_t level, bool overlay);
    std::int32_t GetHistoryHighestUnlockLevel() const;
    std::int32_t GetLineUnlockAdTimes() const;
    void AddLineUnlockAdTimes(std::int32_t amount = 1);
    std::int32_t GetReviveLine() const;
    void SetReviveLine(std::int32_t line);

    // ---- heroes -----------------------------------------------------------------------------
    std::vector<HeroData> LoadHeroList() const;
    void SaveHeroList(const std::vector<HeroData>& list);
    std::vector<std::int32_t> LoadHeroUseList() const;
    void SaveHeroUseList(const std::vector<std::int32_t>& list);

    // ---- tutorial, story, feature buttons ---------------------------------------------------
    std::int32_t GetGuides() const;
    void SetGuides(std::int32_t bits);
    std::int32_t GetStory() const;
    void SetStory(std::int32_t value);
    bool GetButtonUnlock(std::int32_t id) const;
    void SetButtonUnlock(std::int32_t id, bool unlocked);

    // ---- tasks ------------------------------------------------------------------------------
    // `key` is DailyTask or AchievementTask; no list when none was ever saved (or none was).
    std::optional<std::vector<TaskData>> GetTasks(std::string_view key) const;
    void SaveTasks(std::string_view key, const std::optional<std::vector<TaskData>>& list);
    std::string GetCurrNoobTask() const;
    void SetCurrNoobTask(std::int32_t index, std::int32_t count);

    // ---- clock and login --------------------------------------------------------------------
    std::int32_t GetLastOnlineTime() const;
    void SetLastOnlineTime(std::int32_t timestamp);
    std::string GetLastLoginTime() const;
    void SetLastLoginTime();
    bool IsNextDay() const;
    std::int32_t GetLoginNum() const;
    void SetLoginNum();
    std::int32_t GetInstallDay() const;

    // ---- sign-in ----------------------------------------------------------------------------
    bool IsSign() const;
    void SetSignFlag(std::int32_t value);
    std::int32_t GetSignNum() const;
    std::int32_t AddSignNum();

    // ---- prize wheel (device clock) ---------------------------------------------------------
    std::int32_t GetTurnCountOneDay() const;
    void SetTurnCountOneDay(std::int32_t count);
    std::string GetNextTurntabTimes() const;
    void SetNextTurntabTimes(const std::string& text);
    bool CanTurntable() const;
    std::string GetLastTurnRItemTimes() const;
    void SetLastTurnRItemTimes();

    // ---- adverts ----------------------------------------------------------------------------
    std::int32_t GetAdTimes(std::string_view adKey) const;
    void SetAdTimes(std::string_view adKey, std::int32_t count);
    std::int32_t GetShopAdInfo(std::int32_t id) const;
    void SetShopAdInfo(std::int32_t id, std::int32_t value);
    std::int32_t GetAdFirstFree(std::string_view adKey) const;
    void SetAdFirstFree(std::string_view adKey);
    std::string GetShopAdNextTime(std::string_view id) const;
    void SetShopAdNextTime(std::string_view id, DateTime time);

    // ---- double-gold panel ------------------------------------------------------------------
    std::int32_t GetDoublePanelTimes() const;
    void SetDoublePanelTimes(std::int32_t times);
    bool GetDoublePanelDiamondFlag() const;
    void SetDoublePanelDiamondFlag(bool flag);
    DateTime GetDoublePanelNextAdTime() const;
    void SetDoublePanelNextAdTime(DateTime time);

    // ---- bonus balls, stage chest, limited gifts --------------------------------------------
    std::int32_t GetHotBallTimes() const;
    void SetHotBallTimes(std::int32_t times);
    std::int32_t GetPassChestTime() const;
    void SetPassChestTime(std::int32_t value);
    std::int32_t GetLimitedGiftTimes() const;
    void SetLimitedGiftTimes(std::int32_t times);

    // ---- reborn -----------------------------------------------------------------------------
    std::vector<std::int32_t> GetRebornBuffList(const std::vector<std::int32_t>& fallback) const;
    void SaveRebornBuffList(const std::vector<std::int32_t>& list);
    std::int32_t GetRebornBuffTime() const;
    void SetRebornBuffTime(std::int32_t times);
    std::int32_t GetRebornLevel(std::int32_t id) const;
    void SetRebornLevel(std::int32_t id, std::int32_t level);
    std::int32_t GetRebornTimes() const;
    std::int32_t AddRebornTimes(std::int32_t amount = 1);

    // ---- dungeons (type 0 daily, 1 limited-time, 2 story) -----------------------------------
    std::int32_t GetDungeonCount(std::int32_t type, std::int32_t id) const;
    void SetDungeonCount(std::int32_t type, std::int32_t id);
    void ResetDungeonCount(std::int32_t type, std::int32_t id);
    std::int32_t GetDungeonFrist(std::int32_t type, std::int32_t id) const;
    void SetDungeonFrist(std::int32_t type, std::int32_t id);

    // ---- shop -------------------------------------------------------------------------------
    std::int32_t GetShopIsFirst(std::string_view productId) const;
    void SetShopIsFirst(std::string_view productId);
    bool GetShopWeekDaily() const;
    void SetShopWeekDaily(bool taken);
    bool GetShopMonthDaily() const;
    void SetShopMonthDaily(bool taken);
    std::int32_t GetSusbDungeonTimes() const;
    void SetSusbDungeonTimes(std::int32_t times);
    float GetSusbDungeonAward() const;
    void SetSusbDungeonAward(float factor);
    std::int32_t GetOpenBoxCount(std::int32_t type) const;
    void SetOpenBoxCount(std::int32_t type, std::int32_t add);
    std::int32_t GetRedDot4Shop(std::int32_t index) const;
    void SetRedDot4Shop(std::int32_t index, std::int32_t value);

    // ---- cash-out and pre-registration reward -----------------------------------------------
    std::int32_t GetDollarGet() const;
    void SetDollarGet(std::int32_t hundredths);
    std::int32_t GetDollarEveUsetime() const;
    std::int32_t GetDollarAllUsetime() const;
    void AddDollarEveUsetime(std::int32_t amount);
    std::int32_t GetBuyPreRegReward() const;
    void SetBuyPreRegReward();

    // ---- leaderboard ------------------------------------------------------------------------
    // A fresh simulated board of 100 rows (positions 0..99, random names and scores); not saved.
    static std::vector<RankData> GetRankData();

    // The key of one object of a family: the family text followed by the number or text id.
    static std::string KeyOf(std::string_view family, std::int64_t id);
    static std::string KeyOf(std::string_view family, std::string_view id);
    static std::string DungeonKey(std::int32_t type, std::int64_t id);

    // a + b, held at the int32 limits.
    static std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

private:
    friend class DezureduzE::Singleton<PlayerData>;
    PlayerData();

    void NoteRead(std::string_view key) const;
    void EnsureGold();
    void SetGoldDouble();
    // The balance lives in goldCache; its decimal text is a deferred save (a delivery every few
    // frames must not format and allocate a string).
    void FlushGold() const;
    void ForgetGold();
    // Runs the deferred saves of `key` (all of them for an empty key).
    void FlushDeferred(std::string_view key) const {
        if (!deferred_.empty()) RunDeferred(key);
    }
    void RunDeferred(std::string_view key) const;
    CurrencyChange ChangeCurrency(std::string_view key, std::int32_t add);
    std::int32_t LoadInt(std::string_view key, std::int32_t fallback) const { return Load<std::int32_t>(key, fallback); }
    // A stored date-time text, or nothing when absent or unreadable.
    std::optional<DateTime> LoadDateTime(std::string_view key) const;

    engine::SaveSettings es3_setting;
    mutable engine::SaveStore es3_file;  // mutable: readers see the gold text written first
    std::int32_t playerDeadTimes = -1;
    BigInteger goldCache;
    double goldCache2 = -2;
    mutable bool goldDirty_ = false;  // goldCache differs from the stored text
    struct Deferred {
        std::string_view key;
        void (*flush)();
    };
    mutable std::vector<Deferred> deferred_;

    std::int32_t offlineTime_ = 0;
    bool isFirstLogin_ = false;
    bool opened_ = false;
    mutable bool warnedEarlyRead_ = false;
    TimeSource time_;
};
