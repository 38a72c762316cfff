// The reward and meta-game panels played through the real executable: sign-in, a daily task
// and a bag sale by taps on object paths, each panel closed with the back key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GameRun.h"
#include "GameSave.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"
#include "player/TaskData.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

engine::SaveSettings SaveOf(const GameRun& run) { return engine::SaveSettings(PlayerData::kSaveFileName, run.dataDir()); }

std::int32_t Int(const engine::SaveStore& s, std::string_view key) { return s.Load<std::int32_t>(key, 0); }
std::string Item(int id) { return std::string(PlayerData::key_player_item) + std::to_string(id); }

TEST(MetaPanelsTest, SignInTaskClaimAndBagSaleByTapsLandInTheSave) {
    setenv("TZ", "UTC", 1);
    GameRun game("meta-panels");
    mktest::MarkIntroSeen(game);
    // A first start picks the day's tasks (the task panel asks for them); then the first of them
    // is finished before the next start.
    const auto open = game.Script("open.txt", "at 6 cmd ui show TaskPanel\n");
    GameResult first = game.Run({"--seconds", "7", "--start-time", "2027-03-01T10:00:00", "--script", open.string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::int32_t diamondsBefore = 0;
    {
        engine::SaveStore save(SaveOf(game));
        auto daily = save.Load<std::vector<TaskData>>(PlayerData::DailyTask, std::vector<TaskData>{});
        ASSERT_FALSE(daily.empty()) << "the first start picks daily tasks";
        daily[0].task_count = 1000000;
        save.Save(PlayerData::DailyTask, daily);
        diamondsBefore = Int(save, PlayerData::key_player_diamond);
        ASSERT_TRUE(save.Sync());
    }

    const std::string panel = "Canvas/Layer_4/";
    const auto script = game.Script("meta.txt",
                                    "at 6 cmd ui show SignPanel 8\n"
                                    "at 6.5 tap Canvas/Layer_8/SignPanel/UISignPanel/Box/GetBtn\n"
                                    // The take button shows once the icons have popped in.
                                    "at 7.6 tap Canvas/Layer_8/GetPanel/UIGetPanel/Box/close_btn\n"
                                    "at 8 back\n"
                                    "at 8.5 cmd ui show TaskPanel\n"
                                    "at 9 tap " + panel + "TaskPanel/UITaskPanel/Box/List/Content/Task(Clone)/Btn\n"
                                    "at 9.5 back\n"
                                    "at 10 cmd ui show BagPanel\n"
                                    "at 10.5 tap " + panel + "BagPanel/UIBagPanel/Box/Page3\n"
                                    "at 11 tap " + panel + "BagPanel/UIBagPanel/Box/Grid/Items/Cell(Clone)\n"
                                    "at 11.5 tap " + panel + "UseAndSalePanel/UIUseAndSalePanel/Box/Sale/SaleBtn\n"
                                    "at 12 back\n"
                                    "at 12.3 back\n"
                                    "at 12.6 back\n"
                                    "at 13 cmd ui show SignPanel 8\n");
    const auto shot = game.dataDir() / "signed.png";
    GameResult r = game.Run({"--seconds", "14", "--start-time", "2027-03-01T10:30:00", "--script", script.string(),
                             "--screenshot", shot.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("is missing")) << r.output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    engine::SaveStore save(SaveOf(game));
    // Day 1 is chest 205 (30 diamonds, 20 of hero piece 61, a silver key, 5 of piece 97).
    EXPECT_EQ(Int(save, PlayerData::key_sign_num), 1);
    EXPECT_EQ(Int(save, PlayerData::key_sign_flag), 1);
    EXPECT_EQ(Int(save, Item(304)), 1);
    EXPECT_EQ(Int(save, Item(97)), 5);
    // One of the 20 hero pieces was sold for its price of 5 cream.
    EXPECT_EQ(Int(save, Item(61)), 19);
    EXPECT_EQ(Int(save, PlayerData::key_player_cream), 5);
    // The finished task paid its diamonds and is claimed.
    auto daily = save.Load<std::vector<TaskData>>(PlayerData::DailyTask, std::vector<TaskData>{});
    ASSERT_FALSE(daily.empty());
    EXPECT_EQ(daily[0].completeNum, 1);
    EXPECT_GT(Int(save, PlayerData::key_player_diamond), diamondsBefore + 30);
}

}  // namespace
