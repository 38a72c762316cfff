// The first start played through the real executable: the intro story and its monster killed by
// a swipe, the first guide followed by tapping where it points, a feature button unlocked through
// its pop-up, the first novice task claimed from its strip; a restart replays none of it.
// Screenshots of the story, a guide's highlight and the pop-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameRun.h"
#include "GameSave.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;
using mktest::ReadSave;

const std::string kHome = "Canvas/Layer_3/HomePanel/UIHomePanel/Group/";
const std::string kWheel = "Canvas/Layer_4/TurntablePanel/UITurntablePanel/Box/";

// The whole first session; the swipes cross the battle where the story monster walks.
const char* kScript =
    "at 13 drag 1060 630 60 630 0.3\n"
    "at 13.6 drag 1060 600 60 600 0.3\n"
    "at 14.2 drag 1060 660 60 660 0.3\n"
    "at 14.8 drag 1060 630 60 630 0.3\n"
    "at 15.4 drag 1060 630 60 630 0.3\n";

std::string FirstSession() {
    std::string s = kScript;
    // The unlock guide points at the first line's unlock button.
    s += "at 17 tap MainScene/Mine/lineNodes/ProduceLine_1/LineUI/unlockNode/unlockGoldBtn\n";
    // Level 2 unlocks the wheel's button.
    s += "at 18 cmd main AddEXp 800\n";
    s += "at 20.5 tap Canvas/Layer_12/Newpanel/UINewpanel/Box/OkBtn\n";
    // The wheel's guide points at the free spin.
    s += "at 24 tap " + kWheel + "WheelBtn\n";
    s += "at 31 tap Canvas/Layer_4/GetPanel/UIGetPanel/Box/close_btn\n";
    s += "at 32 tap " + kWheel + "CloseBtn\n";
    s += "at 33 tap " + kHome + "NoobTaskTips/Strip/Completed/ClaimBtn\n";
    return s;
}

void KeepShot(const std::filesystem::path& shot, const char* name) {
    std::error_code ec;
    std::filesystem::copy_file(shot, std::filesystem::path(GameRun::BinaryPath()).parent_path() / name,
                               std::filesystem::copy_options::overwrite_existing, ec);
}

// The same first session on a fresh save, cut at a frame for its picture.
void Shot(const char* name, int frame, double seconds) {
    GameRun game(std::string("intro-shot-") + name);
    const auto script = game.Script("first.txt", FirstSession());
    const auto shot = game.dataDir() / name;
    GameResult r = game.Run({"--seconds", std::to_string(seconds), "--script", script.string(), "--screenshot", shot.string(),
                             "--screenshot-frame", std::to_string(frame)});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << name;
    KeepShot(shot, name);
}

TEST(IntroRunTest, StorySwipeGuideUnlockAndNoviceTaskOnceThenNeverAgain) {
    GameRun game("intro-run");
    const auto script = game.Script("first.txt", FirstSession());
    GameResult r = game.Run({"--seconds", "36", "--script", script.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(r.Has("Input script line")) << "every tapped object was there\n" << r.output;
    EXPECT_EQ(r.Count("播放开场剧情"), 1) << r.output;
    EXPECT_TRUE(r.Has("剧情怪物出现")) << r.output;
    EXPECT_EQ(r.Count("开场剧情结束"), 1) << "the kill closes the story once\n" << r.output;
    EXPECT_FALSE(r.Has("跳过开场剧情"));
    EXPECT_EQ(r.Count("引导完成：AttackMonster"), 1) << r.output;
    EXPECT_EQ(r.Count("引导完成：UnlockLine"), 1) << r.output;
    EXPECT_EQ(r.Count("功能解锁：1"), 1) << r.output;
    EXPECT_EQ(r.Count("引导完成：UnlockTurnTable"), 1) << r.output;
    EXPECT_EQ(r.Count("新手任务奖励已领取"), 1) << r.output;
    EXPECT_FALSE(r.Has("引导未记录即结束")) << r.output;
    EXPECT_FALSE(r.Has("引导行为树无法加载")) << r.output;

    {
        engine::SaveStore save = ReadSave(game);
        EXPECT_EQ(save.Load<std::int32_t>(PlayerData::key_story, 0), 1);
        const std::int32_t guides = save.Load<std::int32_t>(PlayerData::key_guides, 0);
        EXPECT_EQ(guides & (1 | 8 | 32), 1 | 8 | 32) << guides;
        EXPECT_TRUE(save.Load<bool>(std::string(PlayerData::key_button_unlock) + "1", false));
        EXPECT_FALSE(save.Load<bool>(std::string(PlayerData::key_button_unlock) + "4", false)) << "the castle is not at 10";
        EXPECT_EQ(save.Load<std::string>(PlayerData::key_current_noob_task, std::string()), "1-0");
        EXPECT_GE(save.Load<std::int32_t>(PlayerData::key_player_level, 0), 2);
    }

    // A restart: no story, no finished guide again, no pop-up; the wheel's button is simply there.
    const auto again = game.Script("again.txt", "at 8 tap " + kHome + "TurntableBtn\n");
    GameResult next = game.Run({"--seconds", "10", "--script", again.string()});
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_FALSE(next.Has("播放开场剧情")) << next.output;
    EXPECT_FALSE(next.Has("引导完成：AttackMonster")) << next.output;
    EXPECT_FALSE(next.Has("引导完成：UnlockLine")) << next.output;
    EXPECT_FALSE(next.Has("功能解锁")) << next.output;
    EXPECT_FALSE(next.Has("Input script line")) << "the unlocked button shows at once\n" << next.output;
    EXPECT_EQ(ReadSave(game).Load<std::int32_t>(PlayerData::key_story, 0), 1);
}

TEST(IntroRunTest, ScreenshotsOfTheStoryAGuideAndTheUnlockPopUp) {
    Shot("intro-story.png", 250, 9);
    Shot("intro-guide.png", 495, 16.6);
    Shot("intro-unlock.png", 610, 20.4);
}

}  // namespace
