// The non-binary members of DezureduzE::Util.
#include <array>
#include <chrono>
#include <mutex>
#include <random>

#include "engine/base/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "framework/DezureduzEUtil.h"

#include <cmath>
#include <limits>
#include <string>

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

std::int32_t Util::Range(std::uint32_t seed, std::int32_t min, std::int32_t max) {
    engine::Random& r = engine::Random::Global();
    r.InitState(seed);
    if (max < std::numeric_limits<std::int32_t>::max()) return r.Range(min, max + 1);
    // [min, INT_MAX]: one past the top does not fit in an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    const std::uint64_t draw = span > 0xFFFFFFFFull ? r.NextUInt() : r.NextUInt() % span;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw));
}

float Util::Range(std::uint32_t seed, float min, float max) {
    engine::Random& r = engine::Random::Global();
    r.InitState(seed);
    // Weighted form: max - min would overflow for ranges near the float limits.
    const float t = r.value();
    return min * (1.0f - t) + max * t;
}

std::int32_t Util::RandomInt(std::uint32_t seed) {
    engine::Random& r = engine::Random::Global();
    r.InitState(seed);
    return r.Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

float Util::RandomFloat(std::uint32_t seed) {
    return Range(seed, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

engine::Color Util::HexToRGBA(std::int32_t hex) {
    const auto u = static_cast<std::uint32_t>(hex);
    return {((u >> 24) & 0xFF) / 255.0f, ((u >> 16) & 0xFF) / 255.0f, ((u >> 8) & 0xFF) / 255.0f, (u & 0xFF) / 255.0f};
}

engine::Color Util::HexToRGB(std::int32_t hex) {
    const auto u = static_cast<std::uint32_t>(hex);
    return {((u >> 16) & 0xFF) / 255.0f, ((u >> 8) & 0xFF) / 255.0f, (u & 0xFF) / 255.0f, 1.0f};
}

namespace {
// Truncation toward zero, saturating where a plain cast would be undefined.
std::int32_t Channel(float v) {
    const float s = v * 255.0f;
    if (std::isnan(s)) return 0;
    if (s >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (s <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(s);
}
std::int32_t Shl(std::int32_t v, int bits) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << bits); }
} // namespace

std::int32_t Util::RGBAToHex(const engine::Color& c) {
    return Shl(Channel(c.r), 24) | Shl(Channel(c.g), 16) | Shl(Channel(c.b), 8) | Channel(c.a);
}

std::int32_t Util::RGBToHex(const engine::Color& c) {
    return Shl(Channel(c.r), 16) | Shl(Channel(c.g), 8) | Channel(c.b);
}

namespace {
std::string& CurrentScene() {
    static std::string current;
    return current;
}
} // namespace

void Util::ChangeScene() {
    std::string& current = CurrentScene();
    current = current == "ChangeScene_1" ? "ChangeScene_2" : "ChangeScene_1";
    engine::SceneManager::LoadScene(current, engine::LoadSceneMode::Single);
}

void Util::UnloadCurrentScene() {
    ChangeScene();
    engine::Resources::UnloadUnusedAssets();
}

void Util::GetAllGameObjectInChild(std::vector<engine::Transform*>& list, engine::Transform* t) {
    if (!t) return;
    list.push_back(t);
    for (engine::Transform* child : t->children()) GetAllGameObjectInChild(list, child);
}

} // namespace DezureduzE
