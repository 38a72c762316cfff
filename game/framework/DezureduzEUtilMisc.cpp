// The non-binary members of DezureduzE::Util.
#include <array>
#include <chrono>
#include <mutex>
#include <random>

#include "framework/DezureduzEUtil.h"

namespace DezureduzE {

std::int64_t Util::GenerateId() {
    // The first eight bytes of a fresh random GUID, read little-endian.
    static std::mutex m;
    static std::mt19937_64 gen{[] {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
        return std::mt19937_64(seq);
    }()};
    std::array<std::uint8_t, 16> guid{};
    {
        std::lock_guard g(m);
        for (std::size_t i = 0; i < guid.size(); i += 8) {
            const std::uint64_t r = gen();
            for (std::size_t k = 0; k < 8; ++k) guid[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
        }
    }
    guid[7] = static_cast<std::uint8_t>((guid[7] & 0x0F) | 0x40); // version 4
    guid[8] = static_cast<std::uint8_t>((guid[8] & 0x3F) | 0x80); // variant
    std::uint64_t id = 0;
    for (std::size_t k = 0; k < 8; ++k) id |= static_cast<std::uint64_t>(guid[k]) << (8 * k);
    return static_cast<std::int64_t>(id);
}

namespace {
struct Stopwatch {
    bool running = false;
    std::chrono::steady_clock::time_point started;
    std::chrono::steady_clock::duration elapsed{};
};
Stopwatch& Watch() {
    static Stopwatch w;
    return w;
}
} // namespace

void Util::BeginWatch() {
    Stopwatch& w = Watch();
    if (w.running) return;
    w.running = true;
    w.started = std::chrono::steady_clock::now();
}

double Util::EndWatch() {
    Stopwatch& w = Watch();
    if (w.running) {
        w.elapsed += std::chrono::steady_clock::now() - w.started;
        w.running = false;
    }
    const double ms = std::chrono::duration<double, std::milli>(w.elapsed).count();
    w.elapsed = {};
    return ms;
}

} // namespace DezureduzE
