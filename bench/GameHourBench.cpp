// One typical game hour of the real executable, headless: a save where the intro is seen gets a
// played state by taps (the first three mine lines upgraded, a hero on the castle, castle
// levels), then an hour of that game is timed from outside. Reports wall time, cost per frame,
// peak RSS and the start-up line the game prints (first frame done).
//
//   GameHourBench [--benchmark_repetitions=N]
// MK_HOUR_SECONDS overrides the 3600 s; MK_HOUR_DIR keeps the prepared state there (state/, *.txt)
// for outside timers (bench/game-hour.sh), else it lives in a temporary folder removed at exit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/support/GameSave.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

fs::path Minekeep() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return exe.parent_path().parent_path() / "app" / "minekeep";
}

struct Outcome {
    int status = -1;
    double wallS = 0;
    long peakKb = 0;
    std::string output;
};

// Runs minekeep with its output in a file; wall time and peak RSS of that child alone.
Outcome Spawn(const std::vector<std::string>& args, const fs::path& outFile) {
    std::vector<std::string> all{Minekeep().string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    Outcome o;
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&fa);
        return o;
    }
    posix_spawn_file_actions_destroy(&fa);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    o.wallS = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.peakKb = ru.ru_maxrss;
    std::ifstream in(outFile);
    std::stringstream ss;
    ss << in.rdbuf();
    o.output = ss.str();
    return o;
}

double Figure(const std::string& text, const char* pattern) {
    std::smatch m;
    return std::regex_search(text, m, std::regex(pattern)) ? std::stod(m[1]) : -1.0;
}

const std::string kHome = "Canvas/Layer_3/HomePanel/UIHomePanel/Group/";
const std::string kCastle = "Canvas/Layer_4/CastlePanel/UICastlePanel/Box/";
const std::string kRoster = "Canvas/Layer_4/HeroPanel/UIHeroPanel/Box/";
const std::string kCards = kRoster + "Scroll/Content/Page_1/";
const std::string kPicker = "Canvas/Layer_4/HeroChoosePanel/UIHeroChoosePanel/Box/AddScroll/Content/";
const std::string kRevive = "Canvas/Layer_4/ResurrectionPanel/UIResurrectionPanel/Box/ReviveBtn";
const std::string kLines = "MainScene/Mine/lineNodes/ProduceLine_";

// The taps of a player's first minutes, with gold and levels given only to afford them.
std::string SetupScript() {
    std::string s;
    double t = 0.5;
    auto at = [&](const std::string& what, double gap = 0.3) {
        s += "at " + std::to_string(t) + " " + what + "\n";
        t += gap;
    };
    at("cmd main SetPExp 4", 0.1);
    at("cmd main SetBExp 12", 0.1);
    at("cmd main SetHighestUnlockLevel 12", 0.1);
    at("cmd main AddGold 100000000", 0.1);
    at("cmd main GetItem 61020", 0.1);
    at("cmd main SetHeroID 3", 8.0);
    for (int line = 1; line <= 3; ++line) {
        if (line == 3) at("drag 300 1500 300 1000 0.3", 1.0);  // line 3 sits under the bottom bar
        for (int i = 0; i < 9; ++i)
            at("tap " + kLines + std::to_string(line) + "/LineUI/infoNode/upgradeNode/upgradeGoldBtn", 0.2);
    }
    at("drag 300 1000 300 1500 0.3", 1.0);
    at("tap " + kHome + "HeroBtn");
    at("tap " + kCards + "1/UnlockMask");
    at("tap " + kRoster + "CloseBtn");
    at("tap " + kHome + "CastleBtn");
    for (int i = 0; i < 6; ++i) at("tap " + kCastle + "Upgrade/GoldBtn");
    at("tap " + kCastle + "Hero0");
    at("tap " + kPicker + "1/AliveNode/ChooseBtn");
    at("tap " + kCastle + "Hero1");
    at("tap " + kPicker + "3/AliveNode/ChooseBtn");
    at("tap " + kCastle + "CloseBtn");
    at("cmd hero State");
    at("cmd mine State");
    return s;
}

// During the hour the player looks in every few minutes: the castle panel, an upgrade, back.
// The battle climbs until the castle falls; the revive button is tapped every 20 s (a tap while
// the panel is closed only logs that the button is not there).
std::string HourScript(int seconds) {
    std::multimap<int, std::string> at;  // script lines go in time order
    for (int t = 20; t + 5 < seconds; t += 20)
        if (t % 300 != 120) at.emplace(t, "tap " + kRevive);
    for (int t = 120; t + 5 < seconds; t += 300) {
        at.emplace(t, "tap " + kHome + "CastleBtn");
        at.emplace(t + 1, "tap " + kCastle + "Upgrade/GoldBtn");
        at.emplace(t + 2, "tap " + kCastle + "CloseBtn");
        at.emplace(t + 3, "tap " + kLines + "1/LineUI/infoNode/upgradeNode/upgradeGoldBtn");
    }
    at.emplace(seconds - 1, "cmd hero State");
    at.emplace(seconds - 1, "cmd mine State");
    std::string s;
    for (const auto& [t, what] : at) s += "at " + std::to_string(t) + " " + what + "\n";
    return s;
}

struct Prepared {
    fs::path root, state;
    bool ok = false;
};

// Built once: the played state every timed hour starts from.
const Prepared& Prepare() {
    static Prepared p = [] {
        Prepared r;
        const char* keep = std::getenv("MK_HOUR_DIR");
        r.root = keep ? fs::path(keep) : fs::temp_directory_path() / ("mk-game-hour-" + std::to_string(::getpid()));
        if (!keep) std::atexit([] {
            std::error_code ec;
            fs::remove_all(fs::temp_directory_path() / ("mk-game-hour-" + std::to_string(::getpid())), ec);
        });
        r.state = r.root / "state";
        fs::remove_all(r.state);
        fs::create_directories(r.state);
        mktest::MarkIntroSeen(r.state);  // the save of the whole-game tests: intro and tutorial done
        std::ofstream(r.root / "setup.txt") << SetupScript();
        Outcome o = Spawn({"--headless", "--seconds", "60", "--data-dir", r.state.string(), "--start-time",
                           "2026-06-01T10:00:00", "--script", (r.root / "setup.txt").string()},
                          r.root / "setup.log");
        r.ok = o.status == 0;
        if (!r.ok) std::fprintf(stderr, "set-up run failed (%d): see %s\n", o.status, (r.root / "setup.log").c_str());
        return r;
    }();
    return p;
}

void BM_GameHour(benchmark::State& state) {
    const Prepared& p = Prepare();
    if (!p.ok) {
        state.SkipWithError("set-up run failed");
        return;
    }
    const char* env = std::getenv("MK_HOUR_SECONDS");
    const int seconds = env ? std::atoi(env) : 3600;
    std::ofstream(p.root / "hour.txt") << HourScript(seconds);
    Outcome o;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path run = p.root / "run";
        fs::remove_all(run);
        fs::copy(p.state, run, fs::copy_options::recursive);
        state.ResumeTiming();
        o = Spawn({"--headless", "--seconds", std::to_string(seconds), "--data-dir", run.string(), "--start-time",
                   "2026-06-01T10:01:01", "--script", (p.root / "hour.txt").string()},
                  p.root / "hour.log");
        state.SetIterationTime(o.wallS);
        if (o.status != 0) {
            state.SkipWithError("the hour run failed: see hour.log");
            return;
        }
    }
    const double frames = Figure(o.output, "minekeep: headless, ([0-9]+) frames");
    const double inGame = Figure(o.output, "game time in ([0-9.]+) s");
    state.counters["wall_s"] = o.wallS;
    state.counters["loop_s"] = inGame;
    state.counters["us_per_frame"] = frames > 0 ? inGame * 1e6 / frames : -1;
    state.counters["peak_rss_MB"] = static_cast<double>(o.peakKb) / 1024.0;
    state.counters["first_frame_ms"] = Figure(o.output, "first frame done ([0-9.]+) ms");
    state.counters["x_real_time"] = o.wallS > 0 ? seconds / o.wallS : 0;
}
BENCHMARK(BM_GameHour)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
