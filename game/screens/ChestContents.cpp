/*
 * Unfolds a chest recursively through the item table, in two ways that share the lookup and the
 * depth limit. Leaves hands each leaf to a callback with the count written beside it, while
 * Totalize multiplies counts on the way down and merges equal items. Both start at depth 0, log
 * and skip ids without a record, and follow the order of the pairs.
 */
#include "screens/ChestContents.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "framework/log/Log.h"
#include "player/ItemHelp.h"
#include "player/ItemType.h"

namespace ChestContents {

namespace {

const DezureduzE::ItemConfig* Item(std::int32_t id) {
    const auto* cfg = DezureduzE::ConfigMgr::Instance().GetConfig<DezureduzE::ItemConfig>(id);
    if (!cfg) Log::Error("道具配置不存在:" + std::to_string(id));
    return cfg;
}

bool IsChest(const DezureduzE::ItemConfig& cfg) { return cfg.type() == static_cast<int>(ItemType::Chest); }

// The outermost chest has depth 0, so chests open at depths 0 to kMaxChestDepth, one level more
// than the constant.
bool TooDeep(std::int32_t id, int depth) {
    if (depth <= ItemHelp::kMaxChestDepth) return false;
    Log::Error("宝箱嵌套过深，不再展开:" + std::to_string(id));
    return true;
}

void Leaves(std::int32_t id, std::int32_t count, int depth,
            const std::function<void(const DezureduzE::ItemConfig&, std::int32_t)>& leaf) {
    const auto* cfg = Item(id);
    if (!cfg) return;
    if (!IsChest(*cfg)) {
        leaf(*cfg, count);
        return;
    }
    if (TooDeep(id, depth)) return;
    const auto& v = cfg->values();
    // Comparing i + 1 with the size avoids unsigned wrap on an empty list and drops an unpaired
    // last value: for {3} the test is 1 < 1, so nothing is visited.
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) Leaves(v[i], v[i + 1], depth + 1, leaf);
}

// Callers widen to 64 bits before they add or multiply, so the exact result arrives here:
// 2147483646 * 3 = 6442450938 becomes 2147483647. Negative results become 0.
std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int32_t>::max()));
}

void Totalize(std::int32_t id, std::int32_t num, int depth, Totals& totals) {
    const auto* cfg = Item(id);
    if (!cfg) return;
    if (!IsChest(*cfg)) {
        auto it = std::find_if(totals.begin(), totals.end(), [id](const auto& e) { return e.first == id; });
        if (it == totals.end()) totals.emplace_back(id, num);
        else it->second = Saturate(static_cast<std::int64_t>(it->second) + num);
        return;
    }
    if (TooDeep(id, depth)) return;
    const auto& v = cfg->values();
    for (std::size_t i = 0; i + 1 < v.size(); i += 2)
        Totalize(v[i], Saturate(static_cast<std::int64_t>(num) * v[i + 1]), depth + 1, totals);
}

}  // namespace

void ForEachLeaf(std::int32_t id, std::int32_t count,
                 const std::function<void(const DezureduzE::ItemConfig&, std::int32_t)>& leaf) {
    Leaves(id, count, 0, leaf);
}

void AddTotals(std::int32_t id, std::int32_t num, Totals& totals) { Totalize(id, num, 0, totals); }

}  // namespace ChestContents
