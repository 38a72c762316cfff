// Save store: writing the save file of a grown-up player (150 keys and a 30-record hero list),
// with and without the disk, and opening it again.
#include "engine/io/SaveStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct HeroRecord {
    std::int32_t id = 0;
    std::int32_t level = 1;
    bool isUnlock = false;
    std::int32_t unlockTime = 0;
    std::int32_t star = 0;
    float hp = 0;
    std::int32_t reviveTime = 0;
};

} // namespace

// Pairs each saved field name with a pointer to its member, so the store can handle HeroRecord
// lists. It must precede the first Save or Load of such a list, and it cannot stand inside the
// unnamed namespace, which is therefore closed and reopened around it.
template <>
struct engine::SaveRecord<HeroRecord> {
    static constexpr auto fields = std::tuple{
        engine::SaveField{"id", &HeroRecord::id},         engine::SaveField{"level", &HeroRecord::level},
        engine::SaveField{"isUnlock", &HeroRecord::isUnlock}, engine::SaveField{"unlockTime", &HeroRecord::unlockTime},
        engine::SaveField{"star", &HeroRecord::star},     engine::SaveField{"hp", &HeroRecord::hp},
        engine::SaveField{"reviveTime", &HeroRecord::reviveTime},
    };
};

namespace {

namespace fs = std::filesystem;

// Owns a fresh temporary directory for one benchmark and deletes it with its contents at the end.
// Declare it before any store that writes there, so that the store is destroyed first.
struct Folder {
    fs::path path;
    Folder() {
        // mkdtemp replaces the six X in place, so it needs a writable buffer.
        std::string tmpl = (fs::temp_directory_path() / "minekeep-bench-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~Folder() { fs::remove_all(path); }
};

// Saves 150 distinct keys: 100 + 20 + 15 + 12 from the loops, then gold, use list and hero list.
// It never syncs, so the caller decides whether the disk is involved.
void Fill(engine::SaveStore& s) {
    // A mix like the real save: mostly ints, some texts, floats and flags.
    for (int i = 0; i < 100; ++i) s.Save("key_summoner_line_" + std::to_string(i), 100 + i);
    for (int i = 0; i < 20; ++i) s.Save("key_fetter_line_time_" + std::to_string(i), 12.5f * static_cast<float>(i));
    for (int i = 0; i < 15; ++i) s.Save("key_button_unlock_" + std::to_string(i), i % 2 == 0);
    for (int i = 0; i < 12; ++i) s.Save("key_shop_ad_nextTime " + std::to_string(i), "2026-12-26T08:00:00");
    s.Save("key_gold_num", "918273645546372819918273645");
    s.Save("key_hero_use_list", std::vector<std::int32_t>{1, 2, 3, 4, 5, 6});
    std::vector<HeroRecord> heroes;
    // Values follow the member order of HeroRecord; the last one, i = 30, gets level 90, star 0
    // and hp 37035.
    for (int i = 1; i <= 30; ++i) heroes.push_back({i, i * 3, true, 780000000 + i, i % 5, 1234.5f * static_cast<float>(i), 0});
    s.Save("key_hero_list", heroes);
}

void BM_Sync(benchmark::State& state) {
    Folder dir;
    engine::SaveStore s(engine::SaveSettings("adult.es3", dir.path));
    Fill(s);
    benchmark::DoNotOptimize(s.Size());
    for (auto _ : state) {
        // Fill does not write this key, so the first pass adds it to the 150 and the counters
        // after the loop include it.
        s.Save("key_last_online_time", static_cast<std::int32_t>(state.iterations()));
        if (!s.Sync()) state.SkipWithError("sync failed");
    }
    state.counters["keys"] = static_cast<double>(s.Size());
    state.counters["bytes"] = static_cast<double>(s.Serialize().size());
}
BENCHMARK(BM_Sync)->Unit(benchmark::kMicrosecond);

void BM_SerializeOnly(benchmark::State& state) {
    engine::SaveStore s;
    Fill(s);
    for (auto _ : state) benchmark::DoNotOptimize(s.Serialize());
}
BENCHMARK(BM_SerializeOnly)->Unit(benchmark::kMicrosecond);

void BM_Open(benchmark::State& state) {
    Folder dir;
    engine::SaveSettings settings("adult.es3", dir.path);
    {
        // This scope ends the writing store before timing starts, so each pass opens the finished
        // file with a new store.
        engine::SaveStore s(settings);
        Fill(s);
        s.Sync();
    }
    for (auto _ : state) {
        engine::SaveStore s(settings);
        benchmark::DoNotOptimize(s.Size());
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

void BM_LoadHeroList(benchmark::State& state) {
    engine::SaveStore s;
    Fill(s);
    for (auto _ : state) benchmark::DoNotOptimize(s.Load("key_hero_list", std::vector<HeroRecord>{}));
}
BENCHMARK(BM_LoadHeroList)->Unit(benchmark::kMicrosecond);

} // namespace
