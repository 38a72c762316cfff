#pragma once
// The bag: item counts (cached after the first read), grants by item kind, weighted drop rolls
// that respect per-item caps, and fusion. Rolled drops are reserved in memory until granted, so
// a capped item cannot be rolled twice past its cap before the first drop lands. Main thread
// only.
#include <cstdint>
#include <functional>
#include <map>
#include <span>

#include "framework/core/Singleton.h"
#include "player/ItemType.h"

class ItemHelp : public DezureduzE::Singleton<ItemHelp> {
public:
    struct Info {
        std::int32_t num = 0;
        std::int32_t max = 0;
    };

    // The cream item that older saves still hold; it is credited to cream at start.
    static constexpr std::int32_t kCreamItemId = 306;
    // Chests inside chests open at most this deep; deeper content is logged and not granted.
    static constexpr int kMaxChestDepth = 8;

    std::int32_t GetItemNum(std::int32_t id);
    std::int32_t AddItemNum(std::int32_t id, std::int32_t change, bool notice);
    // Always true.
    bool UseItem(std::int32_t id, std::int32_t count, OutPutChannel channel, bool msg);

    // A weighted drop among the items below their cap; id -1 and count 0 when none.
    void RollItem(std::span<const std::int32_t> probabilities, std::span<const std::int32_t> ids,
                  std::span<const std::int32_t> counts, std::int32_t multiple, std::int32_t& outId,
                  std::int32_t& outCount);
    // The same without the cap test; the exchange item is not used.
    void RollItemAutoExchange(std::span<const std::int32_t> probabilities, std::span<const std::int32_t> ids,
                              std::span<const std::int32_t> counts, std::int32_t multiple,
                              std::int32_t exchangeId, std::int32_t& outId, std::int32_t& outCount);
    bool IsItemLimit(std::int32_t id);
    // Fuses count items from their pieces; false (nothing changes) when the pieces are short or
    // the item is not fusable (no piece, or no piece count).
    bool Fusion(std::int32_t id, std::int32_t count);

    void Add2TmpDropPool(std::int32_t id, std::int32_t count);
    void RemoveFromTmpDropPool(std::int32_t id, std::int32_t count);
    std::int32_t Reserved(std::int32_t id) const;

    // Hooks for what lives in other parts of the game. The roll draws from [0, n); the buff
    // sink adds one buff to the castle of the active main scene; the reporter hears every
    // diamond grant with its channel and the new balance.
    void SetRandom(std::function<int(int n)> range) { random_ = std::move(range); }
    void SetBuffSink(std::function<void(std::int32_t buffId)> sink) { buffSink_ = std::move(sink); }
    void SetDiamondReporter(std::function<void(OutPutChannel, std::int32_t count, std::int32_t balance)> r) {
        diamondReporter_ = std::move(r);
    }

private:
    friend class DezureduzE::Singleton<ItemHelp>;
    ItemHelp();

    void ConvertCreamItem();
    bool Grant(std::int32_t id, std::int32_t count, OutPutChannel channel, bool msg, int depth);
    void Roll(std::span<const std::int32_t> p, std::span<const std::int32_t> ids, std::span<const std::int32_t> counts,
              std::int32_t multiple, bool capped, std::int32_t& outId, std::int32_t& outCount);
    int Draw(int n);

    std::map<std::int32_t, std::int32_t> dropTmpPool;
    std::map<std::int32_t, Info> items;
    std::function<int(int)> random_;
    std::function<void(std::int32_t)> buffSink_;
    std::function<void(OutPutChannel, std::int32_t, std::int32_t)> diamondReporter_;
};
