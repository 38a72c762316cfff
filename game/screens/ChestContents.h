#pragma once
// What a chest holds, as the reward screens show it. A chest (its values are item id, count
// pairs) is replaced by its contents, chests inside it by theirs; a chest with fewer than two
// values holds nothing. Chests nested deeper than ItemHelp opens them are logged and skipped,
// so a chest that holds itself cannot recurse without end.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace DezureduzE {
class ItemConfig;
}

namespace ChestContents {

// Each leaf item with the count written beside it in its own chest (the outer counts are not
// applied); an item that is no chest is its own leaf with count.
void ForEachLeaf(std::int32_t id, std::int32_t count,
                 const std::function<void(const DezureduzE::ItemConfig&, std::int32_t)>& leaf);

// Leaf totals for num of the item: counts multiply down nested chests (saturating at the int32
// maximum). Added to totals in the order items first appear.
using Totals = std::vector<std::pair<std::int32_t, std::int32_t>>;
void AddTotals(std::int32_t id, std::int32_t num, Totals& totals);

}  // namespace ChestContents
