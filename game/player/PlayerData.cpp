/*
 * Keeps the player's saved values behind typed getters and setters, each tied to a key or to a key
 * family plus an id, with a default for a key that is not stored. SetES3Setting has to open the
 * save file first; until then reads come from an empty cache. Most setters put their value into
 * the store at once, while gold lives in a big-integer cache and is turned into text only when its
 * deferred entry runs. SaveAllData runs the deferred entries and then starts the sync to disk.
 * Counters add with saturation, so a full counter stays at its limit instead of wrapping.
 */
#include "player/PlayerData.h"

#include <cmath>

#include "engine/base/Debug.h"
#include "engine/io/Preferences.h"
#include "engine/io/SaveWriter.h"
#include "engine/platform/Clock.h"
#include "framework/bus/MsgCenter.h"
#include "player/TaskType.h"

namespace {

// The ceiling for counters and currencies, and also the castle hit points reported when none are
// stored.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

} // namespace

// ---- hub ------------------------------------------------------------------------------------

PlayerData::TimeSource PlayerData::TimeSource::FromClock(const engine::Clock& clock) {
    // The lambda holds the clock by reference, so the clock must outlive the time source. Both
    // members get the same function, which makes Now and DeviceNow agree until another source is
    // set.
    auto local = [&clock] { return DateTime::FromUnixMs(clock.LocalNowMs()); };
    return TimeSource{local, local};
}

// Starts on the sentinel name with an empty store; no player file is loaded until SetES3Setting.
PlayerData::PlayerData()
    : es3_setting(kSentinelFileName), es3_file(), time_(TimeSource::FromClock(engine::SystemClock::Instance())) {}

void PlayerData::SetTimeSource(TimeSource source) {
    // Now and DeviceNow call their functions without a check, so a source lacking either one is
    // refused whole and the previous pair stays in use.
    if (!source.now || !source.deviceNow) {
        engine::Debug::LogError("PlayerData: a time source needs both clocks; keeping the current one");
        return;
    }
    time_ = std::move(source);
}

DateTime PlayerData::Now() const { return time_.now(); }
// The wait for the next wheel turn is judged by this clock; login days and shop advert times go by
// Now.
DateTime PlayerData::DeviceNow() const { return time_.deviceNow(); }

void PlayerData::SetES3Setting(const std::string& fileName) {
    engine::SaveSettings next(fileName);
    // A settings object without a full path never counts as the same file, so it is always opened
    // again.
    if (opened_ && next.FullPath() && next.FullPath() == es3_setting.FullPath()) {
        // Re-reading would throw away what was saved into the cache since it was opened.
        return;
    }
    // The path comparison has to come before this move. The store is then built from es3_setting,
    // since next has been moved from.
    es3_setting = std::move(next);
    es3_file = engine::SaveStore(es3_setting, /*loadNow=*/true);
    opened_ = true;
    // Anything read before this came from the empty early cache.
    playerDeadTimes = -1;
    // Minus 2 in goldCache2 means "not loaded", so the next gold call reads the new file. Gold
    // that was changed but not yet flushed is dropped here, not written; to keep it, SaveAllData
    // has to run before switching files.
    goldCache = 0;
    goldCache2 = -2;
    goldDirty_ = false;
    deferred_.clear();  // the old file's pending values do not belong in the new one
}

// Only the first early read is logged, with its key; the flag then keeps later ones quiet.
void PlayerData::NoteRead(std::string_view key) const {
    if (opened_ || warnedEarlyRead_) return;
    warnedEarlyRead_ = true;
    engine::Debug::LogError("PlayerData: \"" + std::string(key) +
                            "\" was read before the save file was opened; it sees new-player values");
}

// Queues a key and function pair at most once, however often the value changes before the flush.
// The function is a plain pointer, so it cannot capture anything and has to reach the object
// through Instance().
void PlayerData::DeferSave(std::string_view key, void (*flush)()) {
    for (const Deferred& d : deferred_)
        if (d.key == key && d.flush == flush) return;
    deferred_.push_back({key, flush});
}

// An empty key runs every entry, any other key only its own. After an erase the index stays put,
// because the next entry has moved into that place: with entries A and B and key A, A is removed
// at 0, B is then looked at at 0 and skipped.
void PlayerData::RunDeferred(std::string_view key) const {
    for (size_t i = 0; i < deferred_.size();) {
        if (!key.empty() && deferred_[i].key != key) {
            ++i;
            continue;
        }
        // The pointer is copied and the entry erased before the call. A flush that leads back here
        // therefore cannot run the same entry twice, and going by index survives changes to the
        // vector during the call.
        void (*flush)() = deferred_[i].flush;
        deferred_.erase(deferred_.begin() + static_cast<std::ptrdiff_t>(i));
        flush();  // may save other keys, never defers again for this one
    }
}

bool PlayerData::SaveAllData() {
    // Has to come before the sync; in the other order the file would get the gold text from before
    // the latest changes.
    FlushDeferred({});
    return es3_file.SyncInBackground(es3_setting);
}

bool PlayerData::WaitForSaves() { return engine::SaveWriter::Flush(); }

// Family and id are joined with no separator, so family "x" with id 12 gives "x12". Saved values
// are found by this exact text, so another format would leave the existing ones unread and every
// getter back at its default.
std::string PlayerData::KeyOf(std::string_view family, std::int64_t id) {
    std::string key(family);
    key += std::to_string(id);
    return key;
}

// The same join for ids that are text, such as advert keys and product ids.
std::string PlayerData::KeyOf(std::string_view family, std::string_view id) {
    std::string key(family);
    key += id;
    return key;
}

// Type 2 with id 3 ends in "23". The id is 64 bits wide because first entries pass it multiplied
// by 100.
std::string PlayerData::DungeonKey(std::int32_t type, std::int64_t id) {
    std::string key(key_dungeon_count);
    key += std::to_string(type);
    key += std::to_string(id);
    return key;
}

// The sum is made in 64 bits, as overflow of a signed 32-bit sum is undefined. The largest value
// plus 1 stays the largest value, and the lower end is held in the same way.
std::int32_t PlayerData::SaturatingAdd(std::int32_t a, std::int32_t b) {
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > kIntMax) return kIntMax;
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

std::optional<DateTime> PlayerData::LoadDateTime(std::string_view key) const {
    // A key that was never stored is normal and returns without a log line; only text that is
    // present but unreadable is reported. Callers get no value in both cases and pick their own
    // fallback, such as now, a year ago or the minimum date.
    if (!KeyExists(key)) return std::nullopt;
    std::string text = Load<std::string>(key, std::string());
    auto parsed = DateTime::Parse(text);
    if (!parsed)
        engine::Debug::LogError("PlayerData: \"" + std::string(key) + "\" holds an unreadable date-time \"" + text + "\"");
    return parsed;
}

// ---- gold -----------------------------------------------------------------------------------

void PlayerData::EnsureGold() {
    // Anything from -1 up means the gold is loaded. SetGoldDouble never leaves a lower value, so
    // -2 stays free as the "not loaded" mark.
    if (goldCache2 >= -1) return;
    // A save without a gold key starts the player with 1000.
    std::string text = Load<std::string>(key_gold, std::string("1000"));
    if (auto parsed = BigIntegerUtil::Parse(text)) {
        goldCache = std::move(*parsed);
    } else {
        // Only this hub writes the text, as plain digits; anything else is damage. A number in
        // another notation still gives its whole part, so the balance is not thrown away.
        char* end = nullptr;
        // The number counts only if strtod used up the whole text: "1.5e3" is read as 1500, while
        // "12abc" stops at the "a" and becomes 0. The gold is not marked dirty here, so the stored
        // text stays as it is until a later AddGold is flushed.
        double d = std::strtod(text.c_str(), &end);
        auto whole = (end && *end == '\0' && !text.empty()) ? BigIntegerUtil::FromDouble(d) : std::nullopt;
        goldCache = whole ? std::move(*whole) : BigInteger(0);
        engine::Debug::LogError("PlayerData: gold text \"" + text + "\" is not a decimal integer; reading it as " +
                                BigIntegerUtil::ToString(goldCache));
    }
    SetGoldDouble();
}

void PlayerData::SetGoldDouble() {
    // The double is a rounded copy for callers that want a plain number. Sums and price checks use
    // goldCache, which stays exact beyond the 53 bits a double can hold.
    goldCache2 = BigIntegerUtil::ToDouble(goldCache);
    if (goldCache2 < -1) goldCache2 = -1; // a damaged negative balance must not look "not loaded"
}

// Does nothing unless the gold has changed, so an entry left in the queue after ForgetGold or an
// earlier flush writes nothing.
void PlayerData::FlushGold() const {
    if (!goldDirty_) return;
    goldDirty_ = false;
    es3_file.Save<std::string>(key_gold, BigIntegerUtil::ToString(goldCache));
}

// Throws away the cached balance along with any change not yet flushed; the next gold call loads
// the stored text again.
void PlayerData::ForgetGold() {
    goldDirty_ = false;
    goldCache = 0;
    goldCache2 = -2;
}

double PlayerData::GetGold2() {
    EnsureGold();
    return goldCache2;
}

// The reference is to the cache itself, so the value behind it changes with the next AddGold or
// file switch. Copy it to compare before and after.
const BigInteger& PlayerData::GetGold() {
    EnsureGold();
    return goldCache;
}

bool PlayerData::AddGold(double gold) {
    // A NaN or infinite amount is turned away before the balance is loaded or touched.
    auto amount = BigIntegerUtil::FromDouble(gold);
    if (!amount) {
        engine::Debug::LogError("PlayerData: AddGold refused a non-finite amount");
        return false;
    }
    EnsureGold();
    // Spending more than there is empties the balance instead of going below zero: 300 with -500
    // becomes 0. The call still returns true, so whether a price can be paid has to be asked with
    // HasGold beforehand.
    if (*amount < 0 && goldCache < -*amount) {
        goldCache = 0;
    } else {
        goldCache += *amount;
    }
    SetGoldDouble();
    // The dirty flag and the queue entry belong together. The first change after a flush sets
    // both, and further changes only update the cache, so a long run of small gains costs one
    // conversion to text.
    if (!goldDirty_) {
        goldDirty_ = true;
        DeferSave(key_gold, [] { Instance().FlushGold(); });
    }
    return true;
}

bool PlayerData::HasGold(double price) {
    // NaN and the infinities are settled before the conversion, which gives no value for them;
    // that is why needed is dereferenced without a check. No balance covers an infinite price, and
    // any balance covers a price of minus infinity.
    if (std::isnan(price)) return false;
    EnsureGold();
    if (std::isinf(price)) return price < 0;
    // An integer balance covers a price when it reaches the price rounded up.
    auto needed = BigIntegerUtil::FromDouble(std::ceil(price));
    // A price of 99.2 needs 100, so a balance of 99 fails and 100 passes. The comparison is
    // between big integers and loses no digits.
    return goldCache >= *needed;
}

// ---- diamonds, cream, experience, level -----------------------------------------------------

PlayerData::CurrencyChange PlayerData::ChangeCurrency(std::string_view key, std::int32_t add) {
    CurrencyChange result;
    std::int32_t current = LoadInt(key, 0);
    // Zero lies in neither range, so it is refused just like an amount beyond kMaxSpend or
    // kMaxGain.
    bool allowed = (add >= -kMaxSpend && add <= -1) || (add >= 1 && add <= kMaxGain);
    if (allowed) {
        std::int64_t next = static_cast<std::int64_t>(current) + add;
        // The wide sum lets both ends be checked after adding. A balance of 10 with -30 gives 0
        // and Clamped, so the player paid less than was asked; the caller learns this from status,
        // not from the balance.
        if (next < 0) {
            result.status = CurrencyChange::Status::Clamped;
            next = 0;
        }
        if (next > kIntMax) {
            result.status = CurrencyChange::Status::Clamped;
            next = kIntMax;
        }
        current = static_cast<std::int32_t>(next);
    } else {
        result.status = CurrencyChange::Status::Refused;
    }
    // A refused change also comes through here and saves: the balance keeps its value, except that
    // a negative stored one is put back to 0.
    if (current < 0) current = 0;
    Save<std::int32_t>(key, current);
    result.balance = current;
    return result;
}

std::int32_t PlayerData::GetDiamond() const { return LoadInt(key_player_diamond, 0); }
PlayerData::CurrencyChange PlayerData::ChangeDiamond(std::int32_t add) { return ChangeCurrency(key_player_diamond, add); }
std::int32_t PlayerData::GetCream() const { return LoadInt(key_player_cream, 0); }
PlayerData::CurrencyChange PlayerData::ChangeCream(std::int32_t add) { return ChangeCurrency(key_player_cream, add); }

std::int32_t PlayerData::GetPlayerExp() const { return LoadInt(key_player_exp, 0); }

std::int32_t PlayerData::AddPlayerExp(std::int32_t exp, bool overlap) {
    // With 50 stored and 20 passed, overlap gives 20 and a plain add gives 70. The level is left
    // alone; the returned value is what the caller has to judge it by.
    std::int32_t value = overlap ? exp : SaturatingAdd(GetPlayerExp(), exp);
    Save<std::int32_t>(key_player_exp, value);
    return value;
}

std::int32_t PlayerData::GetPlayerLevel() const { return LoadInt(key_player_level, 1); }

void PlayerData::SetPlayerLevel(std::int32_t level) {
    // The highest level only rises. Going from 10 back to 3 stores 3 as the level and leaves 10 as
    // the highest.
    if (GetPlayerHighestLevel() < level) Save<std::int32_t>(key_player_highest_level, level);
    Save<std::int32_t>(key_player_level, level);
}

std::int32_t PlayerData::GetPlayerHighestLevel() const { return LoadInt(key_player_highest_level, 1); }

// ---- items ----------------------------------------------------------------------------------

std::int32_t PlayerData::GetItem(std::int32_t id) const { return LoadInt(KeyOf(key_player_item, id), 0); }

// Also keeps the largest count ever held: 8 and then 2 leaves GetItemMax at 8. A negative count is
// stored as 0.
void PlayerData::SetItem(std::int32_t id, std::int32_t count) {
    if (count < 0) count = 0;
    if (GetItemMax(id) < count) Save<std::int32_t>(KeyOf(key_player_item_max, id), count);
    Save<std::int32_t>(KeyOf(key_player_item, id), count);
}

std::int32_t PlayerData::GetItemMax(std::int32_t id) const { return LoadInt(KeyOf(key_player_item_max, id), 0); }
std::int32_t PlayerData::GetUsedItemNum(std::int32_t id) const { return LoadInt(KeyOf(key_player_item_used_num, id), 0); }
void PlayerData::SetUsedItemNum(std::int32_t id, std::int32_t count) {
    // Replaces the used count and has no effect on the held count, so using up an item takes both
    // setters.
    Save<std::int32_t>(KeyOf(key_player_item_used_num, id), count);
}

// ---- player-level rewards -------------------------------------------------------------------

bool PlayerData::GetPlayerUpgradeGetFlag(std::int32_t id) const { return Load<bool>(KeyOf(key_player_upgrade_get, id), false); }
void PlayerData::SetPlayerUpgradeGetFlag(std::int32_t id, bool flag) { Save<bool>(KeyOf(key_player_upgrade_get, id), flag); }
bool PlayerData::GetPlayerUpgradeADFlag(std::int32_t id) const { return Load<bool>(KeyOf(key_player_upgrade_ad, id), false); }
void PlayerData::SetPlayerUpgradeADFlag(std::int32_t id, bool flag) { Save<bool>(KeyOf(key_player_upgrade_ad, id), flag); }
bool PlayerData::GetPlayerUpgradeBuyFlag(std::int32_t id) const { return Load<bool>(KeyOf(key_player_upgrade_buy, id), false); }
void PlayerData::SetPlayerUpgradeBuyFlag(std::int32_t id, bool flag) { Save<bool>(KeyOf(key_player_upgrade_buy, id), flag); }
// Minus 1 means no time was recorded for this id.
std::int32_t PlayerData::GetPlayerUpgradeTime(std::int32_t id) const { return LoadInt(KeyOf(key_player_upgrade_time, id), -1); }
void PlayerData::SetPlayerUpgradeTime(std::int32_t id, std::int32_t timestamp) {
    Save<std::int32_t>(KeyOf(key_player_upgrade_time, id), timestamp);
}

// ---- castle ---------------------------------------------------------------------------------

std::int32_t PlayerData::GetBattlefieldPosNum() const { return LoadInt(key_battlefield_posNum, 0); }
void PlayerData::SetBattlefieldPosNum(std::int32_t num) { Save<std::int32_t>(key_battlefield_posNum, num); }
std::int32_t PlayerData::GetBattlefieldLevel() const { return LoadInt(key_battlefield_lv, 1); }
void PlayerData::SetBattlefieldLevel(std::int32_t level) { Save<std::int32_t>(key_battlefield_lv, level); }
// With nothing stored this gives the largest int, not 0, so a new castle does not read as having
// no hit points left.
std::int32_t PlayerData::GetBattlefieldHP() const { return LoadInt(key_battlefield_hp, kIntMax); }
void PlayerData::SetBattlefieldHP(std::int32_t hp) { Save<std::int32_t>(key_battlefield_hp, hp); }
std::int32_t PlayerData::GetBattlefieldSkillUnlock(std::int32_t type) const {
    return LoadInt(KeyOf(key_battlefield_skill_unlock, type), 0);
}
void PlayerData::SetBattlefieldSkillUnlock(std::int32_t type) { Save<std::int32_t>(KeyOf(key_battlefield_skill_unlock, type), 1); }
// The level reads 1 even while the skill is locked, so it cannot show whether the skill is
// available; GetBattlefieldSkillUnlock does. Towers work the same way.
std::int32_t PlayerData::GetBattlefieldSkillLevel(std::int32_t type) const { return LoadInt(KeyOf(key_battlefield_skill_lv, type), 1); }
void PlayerData::SetBattlefieldSkillLevel(std::int32_t type, std::int32_t level) {
    Save<std::int32_t>(KeyOf(key_battlefield_skill_lv, type), level);
}
std::int32_t PlayerData::GetBattlefieldTowerUnlock(std::int32_t id) const { return LoadInt(KeyOf(key_battlefield_tower_unlock, id), 0); }
void PlayerData::SetBattlefieldTowerUnlock(std::int32_t id) { Save<std::int32_t>(KeyOf(key_battlefield_tower_unlock, id), 1); }
std::int32_t PlayerData::GetBattlefieldTowerLevel(std::int32_t id) const { return LoadInt(KeyOf(key_battlefield_tower_lv, id), 1); }
void PlayerData::SetBattlefieldTowerLevel(std::int32_t id, std::int32_t level) {
    Save<std::int32_t>(KeyOf(key_battlefield_tower_lv, id), level);
}
std::string PlayerData::GetPlayerBuffs() const { return Load<std::string>(key_player_buffs, std::string()); }
void PlayerData::SetPlayerBuffs(const std::string& text) { Save<std::string>(key_player_buffs, text); }

// ---- fight progress -------------------------------------------------------------------------

std::int32_t PlayerData::GetCheckpoint() const { return LoadInt(key_checkpoint, 1); }
// The value is taken as given, so progress can also be set back; the return value is just the one
// stored.
std::int32_t PlayerData::SetCheckpoint(std::int32_t checkpoint) {
    Save<std::int32_t>(key_checkpoint, checkpoint);
    return checkpoint;
}
std::int32_t PlayerData::GetChallengeBossLevel() const { return LoadInt(key_challenge_boss_level, 1); }
std::int32_t PlayerData::SetChallengeBossLevel(std::int32_t level) {
    Save<std::int32_t>(key_challenge_boss_level, level);
    return level;
}
// Reads 0 until SetIsFirstGetBossReward has run and 1 from then on.
std::int32_t PlayerData::GetIsFirstGetBossReward() const { return LoadInt(key_is_first_get_boss_reward, 0); }
void PlayerData::SetIsFirstGetBossReward() { Save<std::int32_t>(key_is_first_get_boss_reward, 1); }
bool PlayerData::IsPlayerDead() const { return LoadInt(key_player_state, 0) == 1; }
void PlayerData::SetPlayerDead(bool dead) { Save<std::int32_t>(key_player_state, dead ? 1 : 0); }

std::int32_t PlayerData::PlayerDeadTimes() {
    // Minus 1 marks the count as not read yet; SetES3Setting puts the mark back so the new file's
    // count is used.
    if (playerDeadTimes == -1) playerDeadTimes = GetPlayerDeadTimes();
    return playerDeadTimes;
}
std::int32_t PlayerData::GetPlayerDeadTimes() const { return LoadInt(key_player_dead_times, 0); }
void PlayerData::AddPlayerDeadTimes() {
    // Adds to the stored count, not to the cached one, which may still be -1. The cache then takes
    // the new value, so both agree after the save.
    playerDeadTimes = SaturatingAdd(GetPlayerDeadTimes(), 1);
    Save<std::int32_t>(key_player_dead_times, playerDeadTimes);
}

bool PlayerData::IsSecondSceneStart() const { return LoadInt(key_second_scene_start, 0) > 0; }
void PlayerData::SetSecondSceneStart(bool started) { Save<std::int32_t>(key_second_scene_start, started ? 1 : 0); }

// ---- production lines -----------------------------------------------------------------------

std::int32_t PlayerData::GetSummonerLevel(std::int32_t line) const { return LoadInt(KeyOf(key_summoner_line, line), 1); }
void PlayerData::SetSummonerLevel(std::int32_t line, std::int32_t level) { Save<std::int32_t>(KeyOf(key_summoner_line, line), level); }
std::int32_t PlayerData::GetFetterLevel(std::int32_t id) const { return LoadInt(KeyOf(key_fetter_line, id), 0); }
// An id without a stored level reads 0 here, whereas a production line without one reads 1.
void PlayerData::SetFetterLevel(std::int32_t id, std::int32_t level) { Save<std::int32_t>(KeyOf(key_fetter_line, id), level); }
float PlayerData::GetFetterDiamodTime(std::int32_t id) const { return Load<float>(KeyOf(key_fetter_line_time, id), 0.0f); }
void PlayerData::SetFetterDiamodTime(std::int32_t id, float seconds) { Save<float>(KeyOf(key_fetter_line_time, id), seconds); }
std::int32_t PlayerData::GetHighestUnlockLevel() const { return LoadInt(key_highest_unlock_level, 0); }

// Without overlay the level can only rise; with it any level is written, lower ones included.
// Every write also clears the advert count, which belongs to the next line to unlock. Passing the
// current level without overlay writes nothing and so keeps that count.
void PlayerData::SetHighestUnlockLevel(std::int32_t level, bool overlay) {
    if (GetHighestUnlockLevel() < level || overlay) {
        Save<std::int32_t>(key_highest_unlock_level, level);
        Save<std::int32_t>(key_unlock_ad_times, 0);
    }
    // The history value ignores overlay and never falls: after reaching 5, an overlay to 0 leaves
    // the level at 0 and the history at 5.
    if (GetHistoryHighestUnlockLevel() < level) Save<std::int32_t>(key_history_highest_unlock_level, level);
}

std::int32_t PlayerData::GetHistoryHighestUnlockLevel() const { return LoadInt(key_history_highest_unlock_level, 0); }
std::int32_t PlayerData::GetLineUnlockAdTimes() const { return LoadInt(key_unlock_ad_times, 0); }
void PlayerData::AddLineUnlockAdTimes(std::int32_t amount) {
    Save<std::int32_t>(key_unlock_ad_times, SaturatingAdd(GetLineUnlockAdTimes(), amount));
}
std::int32_t PlayerData::GetReviveLine() const { return LoadInt(key_revive_level, 1000); }
void PlayerData::SetReviveLine(std::int32_t line) { Save<std::int32_t>(key_revive_level, line); }

// ---- heroes ---------------------------------------------------------------------------------

std::vector<HeroData> PlayerData::LoadHeroList() const { return Load<std::vector<HeroData>>(key_hero_list, std::vector<HeroData>()); }
void PlayerData::SaveHeroList(const std::vector<HeroData>& list) { Save(key_hero_list, list); }
std::vector<std::int32_t> PlayerData::LoadHeroUseList() const {
    // A new player gets six zeros, not an empty list. A stored list comes back in the size it was
    // saved with.
    return Load<std::vector<std::int32_t>>(key_hero_use_list, std::vector<std::int32_t>(6, 0));
}
void PlayerData::SaveHeroUseList(const std::vector<std::int32_t>& list) { Save(key_hero_use_list, list); }

// ---- tutorial, story, feature buttons -------------------------------------------------------

std::int32_t PlayerData::GetGuides() const { return LoadInt(key_guides, 0); }
// Replaces the whole set of bits, so setting one more means combining it with GetGuides first.
void PlayerData::SetGuides(std::int32_t bits) { Save<std::int32_t>(key_guides, bits); }
std::int32_t PlayerData::GetStory() const { return LoadInt(key_story, 0); }
void PlayerData::SetStory(std::int32_t value) { Save<std::int32_t>(key_story, value); }
bool PlayerData::GetButtonUnlock(std::int32_t id) const { return Load<bool>(KeyOf(key_button_unlock, id), false); }
void PlayerData::SetButtonUnlock(std::int32_t id, bool unlocked) { Save<bool>(KeyOf(key_button_unlock, id), unlocked); }

// ---- tasks ----------------------------------------------------------------------------------

std::optional<std::vector<TaskData>> PlayerData::GetTasks(std::string_view key) const {
    // No default is used: when nothing is stored the caller gets no value, which it can tell apart
    // from a stored empty list.
    return LoadOptional<std::vector<TaskData>>(key);
}
void PlayerData::SaveTasks(std::string_view key, const std::optional<std::vector<TaskData>>& list) { Save(key, list); }
std::string PlayerData::GetCurrNoobTask() const { return Load<std::string>(key_current_noob_task, std::string("0-0")); }
void PlayerData::SetCurrNoobTask(std::int32_t index, std::int32_t count) {
    // Index 0 with count 3 is stored as "0-3", the same form as the "0-0" a new player gets.
    Save<std::string>(key_current_noob_task, std::to_string(index) + "-" + std::to_string(count));
}

// ---- clock and login ------------------------------------------------------------------------

std::int32_t PlayerData::GetLastOnlineTime() const { return LoadInt(key_last_online_time, -1); }
void PlayerData::SetLastOnlineTime(std::int32_t timestamp) { Save<std::int32_t>(key_last_online_time, timestamp); }

std::string PlayerData::GetLastLoginTime() const {
    // Never logged in (or an unreadable text): a year ago, so that this start is a new day.
    if (auto stored = LoadDateTime(key_last_login_time)) return stored->ToString();
    return Now().AddYears(-1).ToString();
}

void PlayerData::SetLastLoginTime() { Save<std::string>(key_last_login_time, Now().ToString()); }

bool PlayerData::IsNextDay() const {
    // Compares calendar days, not hours: a login at 23:59 makes 00:01 a new day, while 00:01 to
    // 23:59 is the same one. A clock set back gives false. Ask before SetLastLoginTime, which
    // stores the present day and so turns the answer to false.
    auto last = DateTime::Parse(GetLastLoginTime());
    return !last || last->DayNumber() < Now().DayNumber();
}

std::int32_t PlayerData::GetLoginNum() const { return LoadInt(key_login_num, 0); }
void PlayerData::SetLoginNum() { Save<std::int32_t>(key_login_num, SaturatingAdd(GetLoginNum(), 1)); }

std::int32_t PlayerData::GetInstallDay() const {
    // The install time is kept in the preferences, not in the save file, so switching saves does
    // not change it. Missing text quietly counts as day 0; unreadable text does too, but is
    // logged.
    std::string text = engine::Preferences::Shared().GetString(key_install_time, "");
    if (text.empty()) return 0;
    auto installed = DateTime::Parse(text);
    if (!installed) {
        engine::Debug::LogError("PlayerData: unreadable install time \"" + text + "\"");
        return 0;
    }
    // Whole calendar days: 0 on the day of installation, 1 after the first midnight. The result is
    // negative if the clock stands before the install day.
    std::int64_t days = Now().DayNumber() - installed->DayNumber();
    return static_cast<std::int32_t>(days);
}

// ---- sign-in --------------------------------------------------------------------------------

bool PlayerData::IsSign() const { return LoadInt(key_sign_flag, 0) == 0; }
// IsSign is true for 0, which is also what a save without the flag reads, and false for any other
// value.
void PlayerData::SetSignFlag(std::int32_t value) { Save<std::int32_t>(key_sign_flag, value); }
std::int32_t PlayerData::GetSignNum() const { return LoadInt(key_sign_num, 0); }
// Returns the new total, so the caller need not read it back.
std::int32_t PlayerData::AddSignNum() {
    std::int32_t n = SaturatingAdd(GetSignNum(), 1);
    Save<std::int32_t>(key_sign_num, n);
    return n;
}

// ---- prize wheel ----------------------------------------------------------------------------

std::int32_t PlayerData::GetTurnCountOneDay() const { return LoadInt(key_turn_count_oneday, 0); }
void PlayerData::SetTurnCountOneDay(std::int32_t count) { Save<std::int32_t>(key_turn_count_oneday, count); }

std::string PlayerData::GetNextTurntabTimes() const {
    // The stored text is parsed and written out again, so callers never receive unreadable text.
    // The fallback is the present device time, meaning no wait.
    if (auto stored = LoadDateTime(key_next_turntab_times)) return stored->ToString();
    return DeviceNow().ToString();
}

// The text is not checked here. If it cannot be read as a date-time, CanTurntable logs that and
// lets the wheel turn.
void PlayerData::SetNextTurntabTimes(const std::string& text) { Save<std::string>(key_next_turntab_times, text); }

bool PlayerData::CanTurntable() const {
    auto next = LoadDateTime(key_next_turntab_times);
    // The exact moment already counts: with 12:00 stored, 11:59 is refused and 12:00 allowed. With
    // no readable time stored the wheel is open.
    return !next || DeviceNow() >= *next;
}

std::string PlayerData::GetLastTurnRItemTimes() const {
    if (auto stored = LoadDateTime(key_last_turnRewardItem_time)) return stored->ToString();
    // The earliest date stands for "never", so the last reward reads as long past.
    return DateTime::MinValue().ToString();
}

void PlayerData::SetLastTurnRItemTimes() { Save<std::string>(key_last_turnRewardItem_time, Now().ToString()); }

// ---- adverts --------------------------------------------------------------------------------

std::int32_t PlayerData::GetAdTimes(std::string_view adKey) const { return LoadInt(KeyOf(ad_times_pos, adKey), 0); }
void PlayerData::SetAdTimes(std::string_view adKey, std::int32_t count) { Save<std::int32_t>(KeyOf(ad_times_pos, adKey), count); }
std::int32_t PlayerData::GetShopAdInfo(std::int32_t id) const { return LoadInt(KeyOf(ad_shop_times, id), 0); }
void PlayerData::SetShopAdInfo(std::int32_t id, std::int32_t value) { Save<std::int32_t>(KeyOf(ad_shop_times, id), value); }
std::int32_t PlayerData::GetAdFirstFree(std::string_view adKey) const { return LoadInt(KeyOf(key_ad_first_free, adKey), 0); }
// A one-way mark: it can be set to 1 for an advert key, and no setter here takes it back.
void PlayerData::SetAdFirstFree(std::string_view adKey) { Save<std::int32_t>(KeyOf(key_ad_first_free, adKey), 1); }

std::string PlayerData::GetShopAdNextTime(std::string_view id) const {
    // Without a stored time the next advert is due now, so a shop entry that was never used has no
    // wait.
    if (auto stored = LoadDateTime(KeyOf(key_shop_ad_nextTime, id))) return stored->ToString();
    return Now().ToString();
}

void PlayerData::SetShopAdNextTime(std::string_view id, DateTime time) {
    Save<std::string>(KeyOf(key_shop_ad_nextTime, id), time.ToString());
}

// ---- double-gold panel ----------------------------------------------------------------------

std::int32_t PlayerData::GetDoublePanelTimes() const { return LoadInt(key_double_panel_ad_times, 0); }
void PlayerData::SetDoublePanelTimes(std::int32_t times) { Save<std::int32_t>(key_double_panel_ad_times, times); }
bool PlayerData::GetDoublePanelDiamondFlag() const { return Load<bool>(key_double_panel_diamond_flag, false); }
void PlayerData::SetDoublePanelDiamondFlag(bool flag) { Save<bool>(key_double_panel_diamond_flag, flag); }
DateTime PlayerData::GetDoublePanelNextAdTime() const {
    // As with the shop adverts, no readable time means the advert is due at once.
    if (auto stored = LoadDateTime(key_double_panel_next_ad_time)) return *stored;
    return Now();
}
void PlayerData::SetDoublePanelNextAdTime(DateTime time) { Save<std::string>(key_double_panel_next_ad_time, time.ToString()); }

// ---- bonus balls, stage chest, limited gifts ------------------------------------------------

std::int32_t PlayerData::GetHotBallTimes() const { return LoadInt(key_hot_ball_times, 0); }
void PlayerData::SetHotBallTimes(std::int32_t times) { Save<std::int32_t>(key_hot_ball_times, times); }
std::int32_t PlayerData::GetPassChestTime() const { return LoadInt(key_pass_chest_time, 0); }
void PlayerData::SetPassChestTime(std::int32_t value) { Save<std::int32_t>(key_pass_chest_time, value); }
std::int32_t PlayerData::GetLimitedGiftTimes() const { return LoadInt(key_limited_gift_times, 0); }
void PlayerData::SetLimitedGiftTimes(std::int32_t times) { Save<std::int32_t>(key_limited_gift_times, times); }

// ---- reborn ---------------------------------------------------------------------------------

std::vector<std::int32_t> PlayerData::GetRebornBuffList(const std::vector<std::int32_t>& fallback) const {
    // The caller supplies the list used when none is stored, so the defaults for the buffs are
    // decided there.
    return Load<std::vector<std::int32_t>>(reborn_buff_id, fallback);
}
void PlayerData::SaveRebornBuffList(const std::vector<std::int32_t>& list) { Save(reborn_buff_id, list); }
std::int32_t PlayerData::GetRebornBuffTime() const { return LoadInt(key_reborn_unlock_buff_times, 0); }
void PlayerData::SetRebornBuffTime(std::int32_t times) { Save<std::int32_t>(key_reborn_unlock_buff_times, times); }
std::int32_t PlayerData::GetRebornLevel(std::int32_t id) const { return LoadInt(KeyOf(key_reborn_level, id), 0); }
void PlayerData::SetRebornLevel(std::int32_t id, std::int32_t level) { Save<std::int32_t>(KeyOf(key_reborn_level, id), level); }
std::int32_t PlayerData::GetRebornTimes() const { return LoadInt(key_reborn_times, 0); }
std::int32_t PlayerData::AddRebornTimes(std::int32_t amount) {
    std::int32_t n = SaturatingAdd(GetRebornTimes(), amount);
    Save<std::int32_t>(key_reborn_times, n);
    return n;
}

// ---- dungeons -------------------------------------------------------------------------------

std::int32_t PlayerData::GetDungeonCount(std::int32_t type, std::int32_t id) const { return LoadInt(DungeonKey(type, id), 0); }

// Adds one entry rather than setting a value. The count is saved before the message goes out, so a
// listener that reads GetDungeonCount already sees the new number.
void PlayerData::SetDungeonCount(std::int32_t type, std::int32_t id) {
    Save<std::int32_t>(DungeonKey(type, id), SaturatingAdd(GetDungeonCount(type, id), 1));
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, MsgArgs{TaskType::PlayDungeon});
}

// Writes 0 without a task message, since no dungeon was played.
void PlayerData::ResetDungeonCount(std::int32_t type, std::int32_t id) { Save<std::int32_t>(DungeonKey(type, id), 0); }

// First entries share the family at id x 100 (computed wide, so a large id cannot wrap).
std::int32_t PlayerData::GetDungeonFrist(std::int32_t type, std::int32_t id) const {
    return LoadInt(DungeonKey(type, static_cast<std::int64_t>(id) * 100), 0);
}
// Counts a first entry without announcing it; only SetDungeonCount sends the task event. For type
// 2 and id 3 the key ends in "2300", next to "23" for the ordinary count.
void PlayerData::SetDungeonFrist(std::int32_t type, std::int32_t id) {
    std::string key = DungeonKey(type, static_cast<std::int64_t>(id) * 100);
    Save<std::int32_t>(key, SaturatingAdd(LoadInt(key, 0), 1));
}

// ---- shop -----------------------------------------------------------------------------------

std::int32_t PlayerData::GetShopIsFirst(std::string_view productId) const { return LoadInt(KeyOf(key_shop_first, productId), 0); }
void PlayerData::SetShopIsFirst(std::string_view productId) { Save<std::int32_t>(KeyOf(key_shop_first, productId), 1); }
bool PlayerData::GetShopWeekDaily() const { return Load<bool>(key_shop_week_daily, false); }
void PlayerData::SetShopWeekDaily(bool taken) { Save<bool>(key_shop_week_daily, taken); }
bool PlayerData::GetShopMonthDaily() const { return Load<bool>(key_shop_month_daily, false); }
void PlayerData::SetShopMonthDaily(bool taken) { Save<bool>(key_shop_month_daily, taken); }
std::int32_t PlayerData::GetSusbDungeonTimes() const { return LoadInt(key_shop_subs_daily_dungeon_times, 0); }
void PlayerData::SetSusbDungeonTimes(std::int32_t times) { Save<std::int32_t>(key_shop_subs_daily_dungeon_times, times); }
float PlayerData::GetSusbDungeonAward() const { return Load<float>(key_shop_subs_daily_dungeon_award, 0.0f); }
void PlayerData::SetSusbDungeonAward(float factor) { Save<float>(key_shop_subs_daily_dungeon_award, factor); }
std::int32_t PlayerData::GetOpenBoxCount(std::int32_t type) const { return LoadInt(KeyOf(key_shop_openBox_count, type), 0); }
// Adds to the count despite its name: 7 boxes opened and an add of 10 gives 17. Passing a new
// total here would count the earlier boxes twice.
void PlayerData::SetOpenBoxCount(std::int32_t type, std::int32_t add) {
    Save<std::int32_t>(KeyOf(key_shop_openBox_count, type), SaturatingAdd(GetOpenBoxCount(type), add));
}
std::int32_t PlayerData::GetRedDot4Shop(std::int32_t index) const { return LoadInt(KeyOf(key_shop_reddot, index), 0); }
void PlayerData::SetRedDot4Shop(std::int32_t index, std::int32_t value) { Save<std::int32_t>(KeyOf(key_shop_reddot, index), value); }

// ---- cash-out and pre-registration reward ---------------------------------------------------

std::int32_t PlayerData::GetDollarGet() const { return LoadInt(key_dollar_get, 0); }
// The amount is a whole number of hundredths, so 150 stands for 1.50 and no rounding creeps in.
void PlayerData::SetDollarGet(std::int32_t hundredths) { Save<std::int32_t>(key_dollar_get, hundredths); }
// Both use counts start at 1, not 0, so the first add of 1 gives 2.
std::int32_t PlayerData::GetDollarEveUsetime() const { return LoadInt(key_dollar_eveyday_usetime, 1); }
std::int32_t PlayerData::GetDollarAllUsetime() const { return LoadInt(key_dollar_all_usetime, 1); }
void PlayerData::AddDollarEveUsetime(std::int32_t amount) {
    Save<std::int32_t>(key_dollar_eveyday_usetime, SaturatingAdd(GetDollarEveUsetime(), amount));
    // The overall count only grows. A negative amount lowers the daily count alone: with 5 in
    // both, adding -4 leaves 1 for the day and 5 overall.
    if (amount > 0) Save<std::int32_t>(key_dollar_all_usetime, SaturatingAdd(GetDollarAllUsetime(), amount));
}
std::int32_t PlayerData::GetBuyPreRegReward() const { return LoadInt(key_buy_preRegReward, 0); }
// Set once and kept; GetBuyPreRegReward reads 0 before this call and 1 after it.
void PlayerData::SetBuyPreRegReward() { Save<std::int32_t>(key_buy_preRegReward, 1); }
