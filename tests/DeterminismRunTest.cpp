// Two headless games with the same seed, start time and input script write the same save, byte
// for byte: the battle, the mine, drops and the UI follow game time and the seeded random only.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "GameRun.h"
#include "GameSave.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* kScript =
    "at 9.5 tap MainScene/Mine/lineNodes/ProduceLine_1/LineUI/unlockNode/unlockGoldBtn\n"
    "at 11 hold MainScene/Mine/lineNodes/ProduceLine_1/LineUI/infoNode/upgradeNode/upgradeGoldBtn 2\n"
    "at 14 drag 100 600 900 650 0.3\n"
    "at 20 drag 900 700 100 620 0.3\n"
    "at 30 cmd main AddGold 5000\n"
    "at 31 tap Canvas/Layer_3/HomePanel/UIHomePanel/Group/DoubleBtn\n"
    "at 32 tap Canvas/Layer_4/DoublePanel/UIDoublePanel/Box/FreeBtn\n"
    "at 33 back\n";

std::string PlayOnce(const char* name, const char* seed) {
    GameRun game(name);
    mktest::MarkIntroSeen(game);
    const auto script = game.Script("play.txt", kScript);
    GameResult r = game.Run({"--seconds", "90", "--seed", seed, "--start-time", "2026-06-01T10:00:00", "--script",
                             script.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("Input script line")) << r.output;
    return Bytes(game.dataDir() / PlayerData::kSaveFileName);
}

TEST(DeterminismRunTest, SameSeedAndScriptGiveByteIdenticalSaves) {
    const std::string a = PlayOnce("det-a", "11");
    const std::string b = PlayOnce("det-b", "11");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    // The run did something: a line was bought and the battle moved on.
    EXPECT_NE(a.find("\"key_summoner_line_1\""), std::string::npos);
}

}  // namespace
