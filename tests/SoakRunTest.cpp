// A long game in three sittings with time away between them: the mine pays, the battle runs,
// autosaves go on, the game clock crosses midnight (a daily reset) and offline earnings come at
// each return; nothing logs an error and, in the long form, memory stays flat. MK_SOAK_HOURS sets
// the game time (scripts/soak.sh runs 24 hours on the optimised build with the memory check).
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameRun.h"
#include "GameSave.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

double SoakHours() {
    const char* env = std::getenv("MK_SOAK_HOURS");
    const double h = env ? std::atof(env) : 0.0;
    return h > 0 ? h : 0.3;
}

std::string Utc(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

long RssKb(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

struct Sitting {
    GameResult result;
    double wallSeconds = 0;
    long rssEarly = -1;  // after the first eighth of the sitting
    long rssLate = -1;   // the last sample before it ended
};

Sitting Play(const GameRun& game, double seconds, const std::string& start, const std::vector<std::string>& extra) {
    std::vector<std::string> args{"--seconds", std::to_string(seconds), "--start-time", start};
    args.insert(args.end(), extra.begin(), extra.end());
    Sitting s;
    const auto t0 = std::chrono::steady_clock::now();
    const int pid = game.Start(args);
    EXPECT_GT(pid, 0);
    if (pid <= 0) return s;
    // Samples until the process is gone; the early sample is taken once an eighth of the wall
    // time of a sitting this long has passed (estimated from the first samples' pace).
    std::vector<std::pair<double, long>> samples;
    for (;;) {
        const long kb = RssKb(pid);
        const double at = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (kb < 0) break;
        samples.emplace_back(at, kb);
        // A zombie keeps its status file with no VmRSS: the loop above ends on it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    s.result = game.Finish(pid);
    s.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!samples.empty()) {
        s.rssLate = samples.back().second;
        for (const auto& [at, kb] : samples)
            if (at >= s.wallSeconds / 8) {
                s.rssEarly = kb;
                break;
            }
    }
    return s;
}

std::vector<std::string> ErrorLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        // The player's own script taps a button that is only there now and then: not the game's.
        if ((line.find("[Error]") != std::string::npos || line.find("[Exception]") != std::string::npos) &&
            line.find("Input script line") == std::string::npos)
            lines.push_back(line);
    return lines;
}

TEST(SoakRunTest, ThreeSittingsAcrossMidnightPayLogNoErrorAndKeepMemoryFlat) {
    const double hours = SoakHours();
    const bool memoryCheck = std::getenv("MK_SOAK_MEMORY") != nullptr;
    GameRun game("soak");
    mktest::MarkIntroSeen(game);
    // The first sitting starts shortly before midnight; each is a third of the time, with an
    // hour away before the next.
    const std::time_t first = 1782863400;  // 2026-06-30T23:50:00 UTC
    const double sitting = hours * 3600.0 / 3.0;
    // The player buys line 1 and, when the castle falls, takes the free revive.
    std::string play = "at 1 cmd mine Trace 1\nat 9.5 tap MainScene/Mine/lineNodes/ProduceLine_1/LineUI/unlockNode/unlockGoldBtn\n";
    std::string revives;
    // After a fall the castle comes back by the panel's free revive, then each stopped line by its own
    // revive button.
    for (double at = 30; at < sitting; at += 30) {
        revives += "at " + std::to_string(at) + " tap Canvas/Layer_4/ResurrectionPanel/UIResurrectionPanel/Box/ReviveBtn\n";
        revives += "at " + std::to_string(at + 1) + " tap MainScene/Mine/lineNodes/ProduceLine_1/LineUI/reviveMask/reviveBtn\n";
    }
    const auto firstScript = game.Script("soak-first.txt", play + revives);
    const auto laterScript = game.Script("soak-later.txt", "at 1 cmd mine Trace 1\n" + revives);
    double wall = 0;
    for (int i = 0; i < 3; ++i) {
        const std::time_t start = first + static_cast<std::time_t>(i * (sitting + 3600.0));
        std::vector<std::string> extra{"--script", (i == 0 ? firstScript : laterScript).string()};
        Sitting s = Play(game, sitting, Utc(start), extra);
        wall += s.wallSeconds;
        ASSERT_EQ(s.result.exitCode, 0) << s.result.output;
        const auto errors = ErrorLines(s.result.output);
        EXPECT_TRUE(errors.empty()) << "sitting " << i << ": " << errors.size() << " error lines, the first: "
                                    << (errors.empty() ? "" : errors.front());
        if (i > 0) {
            EXPECT_TRUE(s.result.Has("离线收益: ")) << "sitting " << i << " offered no offline earnings";
        }
        if (memoryCheck && s.rssEarly > 0) {
            EXPECT_LE(s.rssLate, s.rssEarly * 11 / 10) << "sitting " << i << ": " << s.rssEarly << " kB -> "
                                                       << s.rssLate << " kB";
        }
        std::printf("soak sitting %d: %.0f s of game time in %.1f s, RSS %ld kB -> %ld kB\n", i, sitting,
                    s.wallSeconds, s.rssEarly, s.rssLate);
        // The mine paid and the battle moved on in every sitting.
        EXPECT_GT(s.result.Count("矿洞交付"), 0) << "sitting " << i << ": the mine paid nothing";
        EXPECT_GT(s.result.Count("通过关卡"), 0) << "sitting " << i << ": no checkpoint passed";
    }
    // Midnight passed in the game clock: the second day's login was counted.
    EXPECT_GE(mktest::ReadSave(game).Load<std::int32_t>(PlayerData::key_login_num, 0), 2);
    std::printf("soak: %.1f h of game time in %.1f s of wall time\n", hours, wall);
}

}  // namespace
