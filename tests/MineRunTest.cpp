// The mine played through the real executable by taps on the line panels: line 1 unlocked with
// gold pays at the rate its tables give, with experience per ore, and its gold survives a
// restart; lines 1-3 raised to level 10 by taps activate bond 1, whose diamonds are collected by
// a tap on the home screen once its timer has run. A screenshot of the mine with miners at work.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "GameRun.h"
#include "GameSave.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

struct MineState {
    std::string gold;
    int diamonds = 0;
    std::size_t at = 0;  // where the line is in the output
    std::string text;
};

// Every "cmd mine State" line of a run, in order.
std::vector<MineState> States(const GameResult& r) {
    static const std::regex re("矿洞状态: 金币 ([0-9]+), 钻石 ([0-9]+)[^\\n]*");
    std::vector<MineState> out;
    for (std::sregex_iterator it(r.output.begin(), r.output.end(), re), end; it != end; ++it)
        out.push_back({(*it)[1], std::stoi((*it)[2]), static_cast<std::size_t>(it->position()), it->str()});
    return out;
}

// Sum and count of the traced deliveries (or ores) of a line between two places of the output.
struct Tally {
    int count = 0;
    long long sum = 0;
    bool even = true;  // every one the same amount
};
Tally Traced(const std::string& out, std::size_t from, std::size_t to, const std::string& what, int line) {
    const std::regex re(what + ": 生产线" + std::to_string(line) + " (?:金币|经验) ([0-9]+)");
    Tally t;
    long long first = -1;
    const std::string part = out.substr(from, to - from);
    for (std::sregex_iterator it(part.begin(), part.end(), re), end; it != end; ++it) {
        const long long v = std::stoll((*it)[1]);
        if (first < 0) first = v;
        t.even = t.even && v == first;
        ++t.count;
        t.sum += v;
    }
    return t;
}

const std::string kLines = "MainScene/Mine/lineNodes/ProduceLine_";
std::string Unlock(int line) { return kLines + std::to_string(line) + "/LineUI/unlockNode/unlockGoldBtn"; }
std::string Upgrade(int line) { return kLines + std::to_string(line) + "/LineUI/infoNode/upgradeNode/upgradeGoldBtn"; }

// What the battle's drops granted between two places of the output: in the shipped item table
// items 1 and 3 are gold, item 2 diamonds.
long long Dropped(const std::string& out, std::size_t from, std::size_t to, const char* items) {
    const std::regex re(std::string("拾取掉落: 物品 (") + items + ") x([0-9]+)");
    long long sum = 0;
    const std::string part = out.substr(from, to - from);
    for (std::sregex_iterator it(part.begin(), part.end(), re), end; it != end; ++it) sum += std::stoll((*it)[2]);
    return sum;
}
long long DroppedGold(const std::string& out, std::size_t from, std::size_t to) { return Dropped(out, from, to, "1|3"); }

double Number(const std::string& text, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return -1.0;
    return std::stod(m[1]);
}

TEST(MineRunTest, LineOnePaysAtItsTableRateWithExperiencePerOreAndItsGoldSurvivesARestart) {
    GameRun game("mine-run");
    mktest::MarkIntroSeen(game);
    const auto script = game.Script("mine.txt",
                                    "at 0.5 cmd mine Trace 1\n"
                                    "at 9 cmd mine State\n"
                                    "at 9.5 tap " + Unlock(1) + "\n"
                                    "at 10 cmd mine State\n"
                                    "at 70 cmd mine State\n");
    const std::filesystem::path shot = game.dataDir() / "mine.png";
    GameResult r = game.Run({"--seconds", "70.1", "--script", script.string(), "--screenshot", shot.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    GameRun::KeepShot(shot, "mine-run.png");
    EXPECT_FALSE(r.Has("Input script line")) << r.output;
    const std::vector<MineState> s = States(r);
    ASSERT_EQ(s.size(), 3u) << r.output;
    EXPECT_NE(s[0].text.find("[线1 待解锁 等级 1 "), std::string::npos) << s[0].text;

    // The unlock takes the line's 300 gold and the line runs.
    const long long before = std::stoll(s[0].gold), unlocked = std::stoll(s[1].gold);
    EXPECT_EQ(unlocked, before - 300 + DroppedGold(r.output, s[0].at, s[1].at)) << s[1].text;
    ASSERT_NE(s[1].text.find("[线1 运行 等级 1 "), std::string::npos) << s[1].text;

    // Level 1 of line 1 in the tables: miner 1 (speed 1.65, a walk of 8, digs 2.15 s), 30 gold
    // per delivery, one miner; the modifiers in force scale the speeds and the gold.
    const double speed = Number(s[1].text, "加成 速度 ([0-9.]+)"), factor = Number(s[1].text, "金币 ([0-9.]+) \\[");
    ASSERT_GE(speed, 0.0) << s[1].text;
    ASSERT_GE(factor, 0.0) << s[1].text;
    const double delivery = std::ceil(30.0 * (1.0 + factor));
    const double perSecond = delivery / (8.0 / (1.65 * (1.0 + speed)) + 2.15 / (1.0 + speed));
    EXPECT_NEAR(Number(s[1].text, "\\[线1 运行 等级 1 每秒 ([0-9.]+)\\]"), perSecond, 1e-3) << s[1].text;

    // Sixty seconds of running pay that rate, within one delivery, each delivery the same; every
    // ore brings the player 10 experience (the line's id times 10).
    const Tally gold = Traced(r.output, s[1].at, s[2].at, "矿洞交付", 1);
    const Tally ores = Traced(r.output, s[1].at, s[2].at, "矿石入库", 1);
    EXPECT_TRUE(gold.even);
    EXPECT_EQ(gold.sum, static_cast<long long>(delivery) * gold.count);
    EXPECT_NEAR(static_cast<double>(gold.sum), perSecond * 60.0, delivery) << gold.count << " deliveries";
    EXPECT_TRUE(ores.even);
    EXPECT_EQ(ores.sum, 10LL * ores.count);
    EXPECT_LE(std::abs(ores.count - gold.count), 1) << ores.count << " ores, " << gold.count << " deliveries";
    // All of it reached the balance (besides what the battle dropped).
    EXPECT_EQ(std::stoll(s[2].gold), unlocked + gold.sum + DroppedGold(r.output, s[1].at, s[2].at)) << s[2].text;

    // The gold is saved exactly and a restart reads it back; the line runs on.
    const std::string saved = ReadSave(game).Load<std::string>(PlayerData::key_gold, std::string());
    ASSERT_FALSE(saved.empty());
    EXPECT_GE(std::stoll(saved), std::stoll(s[2].gold));
    const auto again = game.Script("again.txt", "at 0.5 cmd mine Trace 1\nat 10 cmd mine State\n");
    GameResult r2 = game.Run({"--seconds", "10.2", "--script", again.string()});
    ASSERT_EQ(r2.exitCode, 0) << r2.output;
    const std::vector<MineState> s2 = States(r2);
    ASSERT_EQ(s2.size(), 1u) << r2.output;
    EXPECT_EQ(std::stoll(s2[0].gold), std::stoll(saved) + Traced(r2.output, 0, s2[0].at, "矿洞交付", 1).sum +
                                          DroppedGold(r2.output, 0, s2[0].at))
        << saved;
    EXPECT_NE(s2[0].text.find("[线1 运行 等级 1 "), std::string::npos) << s2[0].text;
}

TEST(MineRunTest, LinesOneToThreeAtLevelTenActivateBondOneAndItsDiamondsAreCollectedAfterItsTime) {
    GameRun game("mine-bond");
    mktest::MarkIntroSeen(game);
    // Set-up: the player and castle levels lines 2 and 3 ask for, and the gold for the taps.
    // A raised castle keeps the hit points it had, so it is healed to its new maximum once it stands.
    std::string text =
        "at 0.5 cmd main SetPExp 4\nat 0.6 cmd main SetBExp 59\nat 0.7 cmd main AddGold 20000\n"
        "at 8.5 cmd main SetBattlefieldHP -1000000\n";
    auto at = [&text](double t, const std::string& what) { text += "at " + std::to_string(t) + " " + what + "\n"; };
    double t = 9.0;
    for (int line = 1; line <= 3; ++line) {
        if (line == 3) {  // line 3 sits under the bottom bar: swipe the mine up first
            at(t, "drag 300 1500 300 1000 0.3");
            t += 1.0;
        }
        at(t, "tap " + Unlock(line));
        t += 0.5;
        for (int i = 0; i < 9; ++i, t += 0.2) at(t, "tap " + Upgrade(line));
    }
    at(t, "cmd mine State");  // the bond's timer starts about here
    const double begun = t;
    at(begun + 880, "cmd mine State");
    at(begun + 905, "cmd mine State");
    // The battle's stage chest panel has come up over the home screen meanwhile: the back key
    // closes it, then the home screen's collect button takes the diamonds.
    at(begun + 905.5, "back");
    at(begun + 906, "cmd home State");
    at(begun + 906.5, "tap Canvas/Layer_3/HomePanel/UIHomePanel/OutputNode/Collect/CollectBtn");
    at(begun + 907.5, "cmd mine State");
    const auto script = game.Script("bond.txt", text);
    const std::filesystem::path shot = game.dataDir() / "bond.png";
    GameResult r = game.Run({"--seconds", std::to_string(begun + 908), "--script", script.string(), "--screenshot", shot.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<MineState> s = States(r);
    ASSERT_EQ(s.size(), 4u) << r.output;
    auto bond = [](const MineState& m) {
        std::smatch b;
        return std::regex_search(m.text, b, std::regex("\\[羁绊1 [^\\]]*\\]")) ? b.str() : std::string();
    };
    // Three lines at level 10 make bond 1's last level requirement: it runs at level 1, with its
    // 6 diamonds and a gold bonus of 0.05 on each of its lines.
    EXPECT_NE(s[0].text.find("[线3 运行 等级 10 "), std::string::npos) << s[0].text;
    EXPECT_EQ(bond(s[0]).rfind("[羁绊1 等级 1 激活 1 ", 0), 0u) << s[0].text;
    EXPECT_NE(bond(s[0]).find("可领 0 钻石 6]"), std::string::npos) << bond(s[0]);
    EXPECT_NE(s[0].text.find("金币 1.05 ["), std::string::npos) << s[0].text;
    // Its 900 s: not ready before, ready after, the castle standing all along.
    EXPECT_FALSE(r.Has("打开复活面板")) << "the castle fell, the mine stopped";
    EXPECT_NE(bond(s[1]).find("可领 0 "), std::string::npos) << bond(s[1]);
    EXPECT_NE(bond(s[2]).find("可领 1 "), std::string::npos) << bond(s[2]);
    EXPECT_FALSE(r.Has("Input script line")) << r.output;
    std::smatch top;
    ASSERT_TRUE(std::regex_search(r.output, top, std::regex("主页状态: [^\\n]* 顶层面板 ([A-Za-z-]+)"))) << r.output;
    EXPECT_TRUE(top[1] == "HomePanel" || top[1] == "PassPanel" || top[1] == "TopPanel") << top[1];
    // The tap collects the 6 diamonds (besides what drops brought) and the timer starts over.
    EXPECT_NE(bond(s[3]).find("可领 0 "), std::string::npos) << bond(s[3]);
    EXPECT_LT(Number(bond(s[3]), "计时 ([0-9.]+) "), 5.0) << bond(s[3]);
    EXPECT_EQ(s[3].diamonds, s[2].diamonds + 6 + Dropped(r.output, s[2].at, s[3].at, "2")) << s[3].text;
    // The mine with the three lines and their bond at work.
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    GameRun::KeepShot(shot, "mine-bond.png");
}

}  // namespace
