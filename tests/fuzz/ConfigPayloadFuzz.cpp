// Configuration payloads of every table. The input picks the table and may replace payloads:
//   byte 0, bits 0-6       the table to load (its place in the table list, modulo the count)
//   bit 7 clear            the rest of the input, when there is any, is that table's payload
//   bit 7 set              sections follow: a byte naming a table, a 32-bit little-endian
//                          length, the bytes
// A table given no bytes reads the payload the build shipped, so that group references resolve
// and a fault in one table meets real neighbours. Loading must give the records read before a
// fault and a ConfigLoadError, never a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/ConfigAssets.h"
#include "data/ConfigMgr.h"

using namespace DezureduzE;

namespace {

#define MK_PATH(Cls, sub) Cls::ConfigPath,
const std::string_view kPaths[] = {MK_CONFIG_TABLES(MK_PATH)};
#undef MK_PATH
constexpr std::size_t kTables = std::size(kPaths);

// Every record's text, group references and look-ups by id and group.
template <class T>
std::size_t Walk(ConfigMgr& mgr) {
    std::size_t touched = 0;
    try {
        (void)mgr.GetConfigSize<T>();
    } catch (const ConfigLoadError&) {
        // reported; the table keeps the records read before the fault
    }
    for (const auto& record : mgr.GetAllConfig<T>()) {
        touched += record.ToString().size();
        if (mgr.GetConfig<T>(record.id()) != &record) std::abort();  // stored once, found by id
        touched += mgr.FindConfigArray<T>(record.sub_id()).size();
    }
    return touched;
}

#define MK_WALK(Cls, sub) &Walk<Cls>,
std::size_t (*const kWalks[])(ConfigMgr&) = {MK_CONFIG_TABLES(MK_WALK)};
#undef MK_WALK

const std::map<std::string_view, std::vector<std::uint8_t>>& Shipped() {
    static const auto shipped = [] {
        std::map<std::string_view, std::vector<std::uint8_t>> m;
        for (std::string_view path : kPaths)
            if (auto bytes = LoadConfigAsset(path)) m.emplace(path, std::move(*bytes));
        return m;
    }();
    return shipped;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t table = (data[0] & 0x7f) % kTables;
    std::map<std::string_view, std::vector<std::uint8_t>> given;
    if (!(data[0] & 0x80)) {
        if (size > 1) given.emplace(kPaths[table], std::vector<std::uint8_t>(data + 1, data + size));
    } else {
        std::size_t pos = 1;
        while (pos < size) {
            const std::string_view path = kPaths[data[pos++] % kTables];
            std::uint32_t length = 0;
            for (int i = 0; i < 4 && pos < size; ++i) length |= static_cast<std::uint32_t>(data[pos++]) << (8 * i);
            const std::size_t n = std::min<std::size_t>(length, size - pos);
            given.insert_or_assign(path, std::vector<std::uint8_t>(data + pos, data + pos + n));
            pos += n;
        }
    }

    ConfigMgr mgr([&](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
        if (auto it = given.find(path); it != given.end()) return it->second;
        if (auto it = Shipped().find(path); it != Shipped().end()) return it->second;
        return std::nullopt;
    });
    return kWalks[table](mgr) == static_cast<std::size_t>(-1);
}
