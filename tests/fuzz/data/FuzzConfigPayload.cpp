// Fuzzes the payload reader of the hero table together with the two tables its group
// references load (stars and levels). The input is split into the three payloads by two
// little-endian 16-bit lengths at its front.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "data/ConfigMgr.h"

using namespace DezureduzE;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> payloads;
    auto take = [&](std::size_t n) {
        n = std::min(n, size);
        std::vector<std::uint8_t> out(data, data + n);
        data += n;
        size -= n;
        return out;
    };
    auto length = [&]() -> std::size_t {
        if (size < 2) return size;
        std::size_t n = data[0] | (static_cast<std::size_t>(data[1]) << 8);
        data += 2;
        size -= 2;
        return n;
    };
    payloads["Configs/HeroConfig"] = take(length());
    payloads["Configs/StarConfig"] = take(length());
    payloads["Configs/GrowthConfig"] = take(size);

    ConfigMgr mgr([&](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
        auto it = payloads.find(path);
        if (it == payloads.end()) return std::nullopt;
        return it->second;
    });
    try {
        mgr.GetConfigSize<HeroConfig>();
    } catch (const ConfigLoadError&) {
        // a bad payload is reported and leaves the records read before it
    }
    std::size_t touched = 0;
    for (const auto& hero : mgr.GetAllConfig<HeroConfig>()) {
        touched += hero->ToString().size();
        for (const auto& star : hero->starConfig()) touched += star->skillIDs().size();
        for (const auto& level : hero->growthConfig()) touched += level->ToString().size();
    }
    return touched == static_cast<std::size_t>(-1);
}
