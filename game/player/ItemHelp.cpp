/*
 * Keeps the bag's counts in a cache in front of PlayerData, hands out items by their configured
 * kind and rolls weighted drops. Count changes go through AddItemNum, which updates the cache, the
 * spent total, the drop reservations and the store before it announces anything. A roll only
 * reserves what it picked in dropTmpPool; the later positive AddItemNum releases it. IsItemLimit
 * adds up held, spent and reserved, so those three must stay in step for caps to hold. UseItem
 * enters Grant, which calls itself for the contents of chests.
 */
#include "player/ItemHelp.h"

#include <algorithm>
#include <any>
#include <limits>
#include <string>

#include "data/GameDataHelp.h"
#include "engine/base/Random.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "player/HeroDataManager.h"
#include "player/PlayerData.h"

namespace {

void SendItemChange(std::int32_t id) { MsgCenter::Instance().SendMsg(MsgType::ItemChange, {std::any(id)}); }

} // namespace

ItemHelp::ItemHelp() { ConvertCreamItem(); }

// Cream once was an item. The items leave the bag only as far as cream took them in: a single
// gain is limited, so a large stock goes over in several steps, and a balance at its top keeps
// the rest as items rather than losing it.
void ItemHelp::ConvertCreamItem() {
    // Runs inside the constructor and uses this object's own methods. PlayerData must be usable by
    // the time the bag is first built.
    PlayerData& pd = PlayerData::Instance();
    std::int32_t left = GetItemNum(kCreamItemId);
    while (left > 0) {
        const std::int32_t step = std::min(left, PlayerData::kMaxGain);
        const std::int32_t before = pd.GetCream();
        pd.ChangeCream(step);
        // What was credited is measured from the balance, not taken from the request, because the
        // gain may be cut at the top. With 2147483600 cream and 100 items, 47 are credited and 53
        // stay in the bag.
        const std::int32_t credited = std::max(0, pd.GetCream() - before);
        // Without this exit a balance that takes nothing more would keep the loop running forever,
        // since left would not shrink.
        if (credited <= 0) break;
        AddItemNum(kCreamItemId, -credited, false);
        left -= credited;
        if (credited < step) break;
    }
    if (left > 0) Log::Waring("精华道具未能全部转换,剩余:" + std::to_string(left));
}

// The first read copies the stored count into the cache and later reads never go back to
// PlayerData. A count written straight into PlayerData after that is not seen here, so changes
// have to go through AddItemNum.
std::int32_t ItemHelp::GetItemNum(std::int32_t id) {
    if (auto it = items.find(id); it != items.end()) return it->second.num;
    const PlayerData& pd = PlayerData::Instance();
    Info info{pd.GetItem(id), pd.GetItemMax(id)};
    items[id] = info;
    return info.num;
}

std::int32_t ItemHelp::AddItemNum(std::int32_t id, std::int32_t change, bool notice) {
    PlayerData& pd = PlayerData::Instance();
    std::int32_t count = 0;
    if (auto it = items.find(id); it != items.end()) {
        count = PlayerData::SaturatingAdd(it->second.num, change);
        it->second.max = std::max(it->second.max, count);
        it->second.num = count;
    } else {
        count = PlayerData::SaturatingAdd(pd.GetItem(id), change);
        items[id] = Info{count, pd.GetItemMax(id)};
    }
    // Spending more than is held stops at zero: 3 held and a change of -5 give 0. Either branch
    // above has made the cache entry, so it is corrected along with count.
    if (count < 0) {
        count = 0;
        items[id].num = 0;
    }
    if (change < 0) {
        // Subtracting the negative change raises the spent total, in 64 bits so that neither the
        // negation nor the sum can overflow. Spent items keep counting towards the cap in
        // IsItemLimit.
        const std::int64_t spent = static_cast<std::int64_t>(pd.GetUsedItemNum(id)) - change;
        pd.SetUsedItemNum(id, static_cast<std::int32_t>(std::min<std::int64_t>(spent, std::numeric_limits<std::int32_t>::max())));
    } else {
        // A gain is taken to be the arrival of an earlier roll and frees that much of the
        // reservation. Otherwise the same drop would count twice, once as held and once as
        // reserved.
        RemoveFromTmpDropPool(id, change);
    }
    // The store is written before the message goes out, so a listener finds the new count in both
    // the cache and PlayerData.
    pd.SetItem(id, count);
    if (notice) SendItemChange(id);
    return count;
}

bool ItemHelp::UseItem(std::int32_t id, std::int32_t count, OutPutChannel channel, bool msg) {
    Grant(id, count, channel, msg, 0);
    return true;
}

// The result is false for an unknown item or a chest beyond the depth limit; UseItem and the chest
// loop ignore it. A failed diamond or cream gain is only logged and still ends in true.
bool ItemHelp::Grant(std::int32_t id, std::int32_t count, OutPutChannel channel, bool msg, int depth) {
    const auto cfg = GameDataHelp::Instance().GetItemConfig(id);
    if (!cfg) {
        Log::Error("道具配置不存在:" + std::to_string(id));
        return false;
    }
    PlayerData& pd = PlayerData::Instance();
    switch (static_cast<ItemType>(cfg->type())) {
        case ItemType::Buff:
            if (!buffSink_) {
                Log::Waring("没有城堡可以添加buff:" + std::to_string(cfg->value()));
                break;
            }
            for (std::int32_t i = 0; i < count; ++i) buffSink_(cfg->value());
            break;
        case ItemType::Gold:
            pd.AddGold(count);
            if (msg) MsgCenter::Instance().SendMsg(MsgType::GoldChange);
            break;
        case ItemType::Diamond: {
            const auto change = pd.ChangeDiamond(count);
            if (!change.Applied()) Log::Error("钻石发放失败:" + std::to_string(count));
            if (diamondReporter_) diamondReporter_(channel, count, change.balance);
            if (msg) MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
            break;
        }
        case ItemType::Integral:
            if (!pd.ChangeCream(count).Applied()) Log::Error("精华发放失败:" + std::to_string(count));
            if (msg) MsgCenter::Instance().SendMsg(MsgType::CreamChange);
            break;
        // The chest opens once whatever count says. Its values are read as pairs of id and amount,
        // so {1, 100, 4, 1} grants 100 of item 1 and one of item 4.
        case ItemType::Chest: {
            // A chest that contains itself would recurse without end. Depths 0 to 7 open and depth
            // 8 is refused.
            if (depth >= kMaxChestDepth) {
                Log::Error("宝箱嵌套过深,不再打开:" + std::to_string(id));
                return false;
            }
            const auto& values = cfg->values();
            // The bound i + 1 leaves out a last id that has no amount behind it.
            for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
                const std::int32_t n = values[i + 1] < 1 ? 0 : values[i + 1];
                Grant(values[i], n, channel, true, depth + 1);
            }
            break;
        }
        case ItemType::Hero:
            HeroDataManager::Instance().UnlockHero(cfg->value());
            break;
        case ItemType::HeroDebris:
        case ItemType::HeroDebrisKey:
        case ItemType::MaterialDebrisKey:
        case ItemType::AdTicket:
        case ItemType::FusionDebris:
            AddItemNum(id, count, msg);
            break;
        case ItemType::Prop:
        default:
            break;
    }
    return true;
}

// With nothing to draw from the result is 0, and the hook is not called with an empty range.
int ItemHelp::Draw(int n) {
    if (n <= 0) return 0;
    if (random_) return random_(n);
    return engine::Random::Global().Range(0, n);
}

// Sums the weights of the eligible entries, draws r below that sum and takes the first entry whose
// running total passes r. With weights 30 and 70, r from 0 to 29 picks the first entry and 30 to
// 99 the second. If the sum is 0, no total passes r and the outputs stay -1 and 0.
void ItemHelp::Roll(std::span<const std::int32_t> p, std::span<const std::int32_t> ids, std::span<const std::int32_t> counts,
                    std::int32_t multiple, bool capped, std::int32_t& outId, std::int32_t& outCount) {
    outId = -1;
    outCount = 0;
    // The data keeps the arrays parallel; a short one only shortens the roll.
    const std::size_t n = std::min(p.size(), ids.size());
    if (counts.empty()) return;
    auto eligible = [&](std::size_t i) {
        // A single count serves all entries; with more than one, an entry without its own count is
        // out of the roll.
        if (counts.size() != 1 && i >= counts.size()) return false;
        return !capped || !IsItemLimit(ids[i]);
    };
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (eligible(i)) sum += p[i];
    }
    const int r = Draw(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
    std::int64_t running = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // This pass must skip the same entries as the sum did, or r would be measured against
        // different weights.
        if (!eligible(i)) continue;
        running += p[i];
        if (r < running) {
            outId = ids[i];
            // The multiple applies only when the entries have their own counts; a single shared
            // count is taken as it is.
            const std::int64_t c = counts.size() == 1 ? counts[0] : static_cast<std::int64_t>(multiple) * counts[i];
            outCount = static_cast<std::int32_t>(std::clamp<std::int64_t>(c, std::numeric_limits<std::int32_t>::min(),
                                                                          std::numeric_limits<std::int32_t>::max()));
            // Reserved at once, so the next roll's cap test already counts this drop although it
            // is not in the bag yet.
            Add2TmpDropPool(outId, outCount);
            return;
        }
    }
}

void ItemHelp::RollItem(std::span<const std::int32_t> probabilities, std::span<const std::int32_t> ids,
                        std::span<const std::int32_t> counts, std::int32_t multiple, std::int32_t& outId,
                        std::int32_t& outCount) {
    Roll(probabilities, ids, counts, multiple, true, outId, outCount);
}

void ItemHelp::RollItemAutoExchange(std::span<const std::int32_t> probabilities, std::span<const std::int32_t> ids,
                                    std::span<const std::int32_t> counts, std::int32_t multiple, std::int32_t /*exchangeId*/,
                                    std::int32_t& outId, std::int32_t& outCount) {
    Roll(probabilities, ids, counts, multiple, false, outId, outCount);
}

bool ItemHelp::IsItemLimit(std::int32_t id) {
    const auto cfg = GameDataHelp::Instance().GetItemConfig(id);
    if (!cfg) {
        Log::Error("道具配置不存在:" + std::to_string(id));
        return true; // an unknown item never drops
    }
    // A negative maxMum means no cap, while 0 means the item never passes the test.
    if (cfg->maxMum() < 0) return false;
    const std::int64_t total = static_cast<std::int64_t>(GetItemNum(id)) + PlayerData::Instance().GetUsedItemNum(id) + Reserved(id);
    return total >= cfg->maxMum();
}

bool ItemHelp::Fusion(std::int32_t id, std::int32_t count) {
    if (count <= 0) return false;
    const auto cfg = GameDataHelp::Instance().GetItemConfig(id);
    if (!cfg) {
        Log::Error("道具配置不存在:" + std::to_string(id));
        return false;
    }
    const std::int32_t ingredient = cfg->preId();
    // A piece count of 0 would make items out of nothing.
    if (ingredient <= 0 || cfg->nextNeed() <= 0) return false;
    const std::int64_t need = static_cast<std::int64_t>(count) * cfg->nextNeed();
    // This check also makes the narrowing cast below exact.
    if (need > std::numeric_limits<std::int32_t>::max()) return false;
    if (GetItemNum(ingredient) < need) return false;
    AddItemNum(ingredient, -static_cast<std::int32_t>(need), true);
    AddItemNum(id, count, true);
    return true;
}

void ItemHelp::Add2TmpDropPool(std::int32_t id, std::int32_t count) {
    auto& slot = dropTmpPool[id];
    slot = PlayerData::SaturatingAdd(slot, count);
}

void ItemHelp::RemoveFromTmpDropPool(std::int32_t id, std::int32_t count) {
    auto it = dropTmpPool.find(id);
    if (it == dropTmpPool.end()) return;
    // Releasing more than is reserved stops at 0, and a negative count releases nothing. Gains
    // that never came from a roll therefore cannot push a reservation below zero.
    it->second = std::max(0, it->second - std::max(0, count));
}

std::int32_t ItemHelp::Reserved(std::int32_t id) const {
    auto it = dropTmpPool.find(id);
    return it == dropTmpPool.end() ? 0 : it->second;
}
