/*
 * Owns the hero records and the castle's slot list, and writes both back through PlayerData. The
 * constructor joins the hero table with the save; m_datas holds the order and m_heros the lookup
 * by id, and both share the same records, so a change through either is seen in the other. Changes
 * go record first, then save, then bus messages, so receivers find the new state. Ordinary HP
 * changes are the exception: their save is deferred.
 */
#include "player/HeroDataManager.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "data/GameDataHelp.h"
#include "framework/time/GameTime.h"
#include "framework/log/Log.h"
#include "framework/bus/MsgCenter.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"

namespace {

// A function-local static, so it exists on first use; while empty, Now falls back to the game
// clock.
std::function<std::int32_t()>& NowSource() {
    static std::function<std::int32_t()> source;
    return source;
}

void Send(MsgType type, std::vector<std::any> args) { MsgCenter::Instance().SendMsg(type, args); }

} // namespace

void HeroDataManager::SetNowSource(std::function<std::int32_t()> now) { NowSource() = std::move(now); }

std::int32_t HeroDataManager::Now() {
    const auto& source = NowSource();
    return source ? source() : GameTime::CurrentTimeToSeconds();
}

HeroDataManager::HeroDataManager() {
    m_useList = PlayerData::Instance().LoadHeroUseList();
    // A damaged save may carry a slot list of another length; the castle always has six.
    m_useList.resize(kSlotCount, 0);

    std::map<std::int32_t, HeroData> saved;
    // If the save holds an id twice, emplace keeps the first record.
    for (const HeroData& data : PlayerData::Instance().LoadHeroList()) saved.emplace(data.id, data);

    for (const auto& cfg : GameDataHelp::Instance().GetHeroConfigs()) {
        // The table decides which heroes exist: a saved id without a table row gets no record.
        // Empty rows and repeated ids are passed over.
        if (!cfg || m_heros.contains(cfg->id())) continue;
        std::shared_ptr<HeroData> data;
        if (auto it = saved.find(cfg->id()); it != saved.end()) {
            data = std::make_shared<HeroData>(it->second);
        } else {
            data = std::make_shared<HeroData>();
            data->id = cfg->id();
            data->star = cfg->baseStar();
            // This is the overload taking a star count, which yields a starting level: a 3-star
            // hero begins at 100, while the overload taking a record gives 500 for the same star.
            data->level = GetHeroMaxLevel(cfg->baseStar());
            data->isUnlock = false;
            // The largest value marks a locked hero, and the sort below relies on it to put locked
            // heroes last.
            data->unlockTime = kFullHp;
            data->hp = kFullHp;
            data->reviveTime = 0;
        }
        m_datas.push_back(data);
        m_heros.emplace(data->id, data);
    }
    // Owned heroes first, in the order they were won; locked ones keep their table order.
    std::stable_sort(m_datas.begin(), m_datas.end(),
                     [](const auto& a, const auto& b) { return a->unlockTime < b->unlockTime; });
}

// An unknown id is logged and gives null, so each caller tests the result before using it.
std::shared_ptr<HeroData> HeroDataManager::GetHero(std::int32_t id) const {
    auto it = m_heros.find(id);
    if (it == m_heros.end()) {
        Log::Error("英雄ID：" + std::to_string(id) + "不存在列表中");
        return nullptr;
    }
    return it->second;
}

std::vector<std::shared_ptr<HeroData>> HeroDataManager::GetHeroUnlockList() const {
    std::vector<std::shared_ptr<HeroData>> out;
    for (const auto& data : m_datas) {
        if (data->isUnlock) out.push_back(data);
    }
    return out;
}

int HeroDataManager::GetHeroUnlockCount() const {
    return static_cast<int>(std::count_if(m_datas.begin(), m_datas.end(), [](const auto& d) { return d->isUnlock; }));
}

// Searches the list itself instead of calling GetHero, so asking about an unknown id gives false
// without an error in the log.
bool HeroDataManager::IsHeroUnlock(std::int32_t id) const {
    for (const auto& data : m_datas) {
        if (data->id == id) return data->isUnlock;
    }
    return false;
}

std::int32_t HeroDataManager::GetHeroUseList(int slot) const {
    // -1 means there is no such slot; 0 means the slot exists and is empty.
    if (slot < 0 || slot >= static_cast<int>(m_useList.size())) return -1;
    return m_useList[static_cast<std::size_t>(slot)];
}

bool HeroDataManager::IsHeroUse(std::int32_t id) const {
    // Empty slots hold 0, so asking for id 0 is true while any slot is free.
    return std::find(m_useList.begin(), m_useList.end(), id) != m_useList.end();
}

int HeroDataManager::GetHeroMaxLevel(const HeroData& data) {
    switch (data.star) {
        case 1: return 100;
        case 2: return 300;
        case 3: return 500;
        case 4: return 1000;
        // Any star count outside 1 to 4 ends here, including 0.
        default: return 2000;
    }
}

int HeroDataManager::GetHeroMaxLevel(int star) {
    switch (star) {
        case 1: return 1;
        case 2: return 50;
        case 3: return 100;
        case 4: return 200;
        default: return 300;
    }
}

int HeroDataManager::GetRevivalCoast(const HeroData& data, std::int32_t now) {
    if (data.reviveTime <= now) return 0;
    // Subtracted in 64 bits, since the difference of two 32-bit timestamps can overflow.
    const float left = static_cast<float>(static_cast<std::int64_t>(data.reviveTime) - now);
    // Two per started 20 seconds in proportion, rounded up: 20 seconds left cost 2, and 25 give
    // 2.5 and cost 3.
    return static_cast<int>(std::ceil(left / 20.0f * 2.0f));
}

bool HeroDataManager::UnlockHero(std::int32_t id) {
    const auto data = GetHero(id);
    if (!data) return false;
    if (data->isUnlock) {
        Log::Waring("英雄已解锁:" + std::to_string(id));
        return false;
    }
    const auto cfg = GameDataHelp::Instance().GetHeroConfig(id);
    data->isUnlock = true;
    data->unlockTime = Now();
    if (cfg) data->star = cfg->baseStar();
    SaveHero();
    Send(MsgType::UnlockHero, {std::any(id)});
    Send(MsgType::TaskEvent, {std::any(TaskType::UnlockHero)});
    // A new hero can arrive above level 1, so the level task is told as well.
    Send(MsgType::TaskEvent, {std::any(TaskType::UpHero2LvX)});
    return true;
}

bool HeroDataManager::UpHero(std::int32_t id) {
    const auto data = GetHero(id);
    if (!data) return false;
    // Stops at the integer limit instead of wrapping to a negative level.
    data->level = PlayerData::SaturatingAdd(data->level, 1);
    data->hp = kFullHp;
    SaveHero();
    Send(MsgType::UpHeroLevel, {std::any(id)});
    Send(MsgType::TaskEvent, {std::any(TaskType::UpHero2LvX)});
    return true;
}

bool HeroDataManager::UpStar(std::int32_t id) {
    const auto data = GetHero(id);
    if (!data) return false;
    // A hero at its highest star is refused before anything is saved or sent.
    if (data->star >= GameDataHelp::Instance().GetHeroStarMax(id)) return false;
    ++data->star;
    SaveHero();
    Send(MsgType::UpHeroStar, {std::any(id)});
    return true;
}

// Positive HP is simply stored. Zero or less means death: the record returns to full HP for the
// time after revival, and reviveTime marks the hero dead until then.
void HeroDataManager::SetHeroHP(std::int32_t id, std::int32_t hp) {
    const auto data = GetHero(id);
    if (!data) return;
    data->hp = hp;
    if (hp > 0) {
        // Every hit on a hero lands here: the list is written when the store is next read or
        // saved, not once per hit.
        m_hpDirty = true;
        PlayerData::Instance().DeferSave(PlayerData::key_hero_list, [] {
            HeroDataManager& self = Instance();
            // Any SaveHero in the meantime has already written the HP and cleared the flag, so the
            // deferred call then does nothing.
            if (self.m_hpDirty) self.SaveHero();
        });
        return;
    }
    data->hp = kFullHp;
    const std::int64_t until = static_cast<std::int64_t>(Now()) + GetRevivalWait(*data);
    // The sum is made in 64 bits and capped before narrowing; otherwise a late time plus a long
    // wait could wrap to the past.
    data->reviveTime = static_cast<std::int32_t>(std::min<std::int64_t>(until, kFullHp));
    SaveHero();
}

void HeroDataManager::RevivalHero(std::int32_t id) {
    const auto data = GetHero(id);
    if (!data) return;
    data->hp = kFullHp;
    // Zero lies before any current game time, so IsDead turns false at once.
    data->reviveTime = 0;
    SaveHero();
}

void HeroDataManager::SetHeroUseList(int slot, std::int32_t id) {
    if (slot < 0 || slot >= static_cast<int>(m_useList.size())) return;
    m_useList[static_cast<std::size_t>(slot)] = id;
    SaveUseList();
}

void HeroDataManager::RemoveHeroUseList(std::int32_t id) {
    auto it = std::find(m_useList.begin(), m_useList.end(), id);
    if (it == m_useList.end()) return;
    *it = 0;
    SaveUseList();
}

void HeroDataManager::ResetHeroUseList() {
    std::fill(m_useList.begin(), m_useList.end(), 0);
    SaveUseList();
}

void HeroDataManager::SaveHero() {
    // The whole list is written below, so pending HP changes go out with it.
    m_hpDirty = false;
    for (const auto& data : m_datas) {
        // Only owned heroes are saved; locked ones are rebuilt from the table at the next start.
        if (data->isUnlock) m_temp.push_back(*data);
    }
    PlayerData::Instance().SaveHeroList(m_temp);
    // Emptied for the next save, which appends and would otherwise repeat these records.
    m_temp.clear();
}

void HeroDataManager::SaveUseList() { PlayerData::Instance().SaveHeroUseList(m_useList); }
