/*
 * Checks the console's model by feeding it messages from three sides: the engine log, a cache text
 * given to Replay, and direct Receive calls. Most of it reads logShowMsg, select and saved files
 * rather than anything drawn. Tests that need an exact list disable the component first, which
 * detaches its engine listener but leaves direct calls working. The last test sends queued pointer
 * input through real frames to cover Update.
 */
#include "framework/log/LogHelp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiTestFixture.h"
#include "framework/log/Log.h"

namespace {
class LogHelpTest : public mktest::EngineTest {
protected:
    // The game object owns the component, so tests hold just a reference.
    LogHelp& Make() { return *engine::GameObject::Create("console")->AddComponent<LogHelp>(); }
};
} // namespace

TEST_F(LogHelpTest, KeepsLogsAndErrorsWhileEnabled) {
    LogHelp& help = Make();
    engine::Debug::Log("hello");
    engine::Debug::LogWarning("not kept");
    engine::Debug::LogError("bad");
    // Disabling removes the listener, so "after" must not arrive.
    help.SetEnabled(false);
    engine::Debug::Log("after");
    ASSERT_EQ(help.logShowMsg.size(), 2u);
    EXPECT_EQ(help.logShowMsg[0].condition, "hello");
    EXPECT_EQ(help.logShowMsg[1].type, LogType::Error);
    EXPECT_EQ(help.logShowMsg[1].stackTrace, "bad\n");
}

TEST_F(LogHelpTest, ReplaysTheInfoAndErrorLinesLoggedBeforeItExisted) {
    Log::Reset();
    Log::EnabledInfo(true);
    Log::EnabledWaring(true);
    Log::EnabledError(true);
    // Large enough to keep all the lines; with the default of 0 each message would push out the
    // one before it.
    Log::CacheSize(100000);
    // Has to precede the messages: the cache and the capture of engine errors both start here.
    Log::Initialize();
    Log::Info("启动");
    Log::Waring("not kept");
    Log::Error("bad table");
    // Logged before the console exists, so it can reach the list just through Log's cache.
    engine::Debug::LogError("engine fault");
    engine::Debug::LogWarning("engine warning"); // Log does not take these
    LogHelp& help = Make();
    // Comes after Make, whose Awake reads the cache, and before the assertions, which may leave
    // the test early.
    Log::Reset();
    ASSERT_EQ(help.logShowMsg.size(), 3u);
    EXPECT_EQ(help.logShowMsg[0].type, LogType::Log);
    EXPECT_NE(help.logShowMsg[0].condition.find("] [Info] 启动"), std::string::npos);
    EXPECT_EQ(help.logShowMsg[1].type, LogType::Error);
    EXPECT_NE(help.logShowMsg[1].condition.find("bad table"), std::string::npos);
    EXPECT_NE(help.logShowMsg[2].condition.find("] [Error] engine fault"), std::string::npos);
    // The empty stack line that Log stores for engine errors is gone, leaving the one break
    // Receive adds.
    EXPECT_EQ(help.logShowMsg[2].stackTrace, help.logShowMsg[2].condition + "\n");
}

TEST_F(LogHelpTest, ReplayKeepsStackLinesWithTheirMessageAndSkipsWhatItCannotPlace) {
    LogHelp& help = Make();
    help.SetEnabled(false);
    // The stamp "1x" fails the digit test, so that line counts as stack text of the error above
    // it. The empty line before it stays because it is not at the end of the stack.
    help.Replay("stray line before any message\n"
                "[10:00:00] [Warring] skipped\n"
                "its second line, skipped too\n"
                "[10:00:01] [Exception] boom\n"
                "at Boom()\n"
                "[10:00:02] [Error] kept\n"
                "at A()\n"
                "at B()\n"
                "\n"
                "[1x:00:03] [Info] not a header: part of the error above\n"
                "[10:00:04] [Info] last, no line break");
    ASSERT_EQ(help.logShowMsg.size(), 2u);
    EXPECT_EQ(help.logShowMsg[0].condition, "[10:00:02] [Error] kept");
    EXPECT_EQ(help.logShowMsg[0].stackTrace,
              "[10:00:02] [Error] kept\nat A()\nat B()\n\n[1x:00:03] [Info] not a header: part of the error above");
    EXPECT_EQ(help.logShowMsg[1].type, LogType::Log);
    EXPECT_EQ(help.logShowMsg[1].stackTrace, "[10:00:04] [Info] last, no line break\n");
    help.Replay("");
    // Eight characters are too short for a header, and with no message pending the fragment is
    // dropped.
    help.Replay("[10:00:0");
    EXPECT_EQ(help.logShowMsg.size(), 2u);
}

TEST_F(LogHelpTest, ClearAndSaveFollowTheFilter) {
    mktest::TempDir dir;
    LogHelp& help = Make();
    help.SetEnabled(false);
    help.Receive("a", "at A", LogType::Log);
    help.Receive("e", "at E", LogType::Error);
    help.Receive("b", "at B", LogType::Log);

    help.SetFilter(LogHelp::kExceptionMask);
    // None of the three messages is an Exception.
    EXPECT_TRUE(help.Visible().empty());
    EXPECT_FALSE(help.Save(dir.path())); // nothing matches: no file
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    help.SetFilter(LogHelp::kLogMask);
    const auto path = help.Save(dir.path());
    ASSERT_TRUE(path);
    EXPECT_EQ(path->filename().string().substr(0, 4), "log_");
    std::ifstream f(*path);
    std::stringstream ss;
    ss << f.rdbuf();
    // Each message is stored as text, line break, stack, and Save joins them as they are, so "at
    // B" runs straight into "a".
    EXPECT_EQ(ss.str(), "b\nat Ba\nat A"); // newest first, nothing between

    help.SetFilter(LogHelp::kErrorMask);
    help.OnClearButton();
    help.SetFilter(LogHelp::kAll);
    // Clearing under the Error filter removed "e" and left the two hidden Log messages.
    ASSERT_EQ(help.Visible().size(), 2u);
    EXPECT_EQ(help.Visible()[0]->condition, "b");
}

TEST_F(LogHelpTest, DoubleClickTogglesAndATapSelectsTheNewestHit) {
    LogHelp& help = Make();
    help.SetEnabled(false);
    help.Receive("old", "", LogType::Log);
    help.Receive("new", "", LogType::Log);
    // Both labels cover the same area, so the tap has to choose between them.
    help.logShowMsg[0].rect = {0, 0, 100, 20};
    help.logShowMsg[1].rect = {0, 0, 100, 20};
    help.OnPrimaryRelease(5, 5);
    EXPECT_FALSE(help.select); // closed: taps do nothing
    help.OnDoubleClick();
    help.OnPrimaryRelease(5, 5);
    ASSERT_TRUE(help.select);
    EXPECT_EQ(*help.select, 1u);
    EXPECT_EQ(help.LabelOf(help.logShowMsg[1]), "new\n");
    EXPECT_EQ(help.LabelOf(help.logShowMsg[0]), "old");
    // Outside both rectangles: a miss drops the earlier selection.
    help.OnPrimaryRelease(500, 5);
    EXPECT_FALSE(help.select);
    EXPECT_EQ(LogHelp::ColourOf(LogType::Error), (LogHelp::Colour{1, 0, 0, 1}));
}

namespace {
class LogHelpInputTest : public mktest::UiTest {};
} // namespace

TEST_F(LogHelpInputTest, DoubleClickOpensAndAReleaseSelectsUnderThePointer) {
    LogHelp& help = *engine::GameObject::Create("console")->AddComponent<LogHelp>();
    help.SetEnabled(false); // keep the list to what the test puts in
    help.Receive("only", "", LogType::Log);
    help.logShowMsg[0].rect = {0, 0, 400, 30}; // top strip of the screen
    // Enabled again so that the component takes part in the frames that follow.
    help.SetEnabled(true);
    Frames(1);
    // Update computes 1920 - 1910 = 10, which lies inside the 30 px strip.
    engine::Input::QueueMouseMove({10, 1920 - 10}); // 10 px below the top
    engine::Input::QueueMouseButton(0, true);
    engine::Input::QueueMouseButton(0, false);
    Frames(2);
    // One click is not enough to open the console, and while it is closed its release selects
    // nothing.
    EXPECT_FALSE(help.isDrawGUI);
    engine::Input::QueueMouseButton(0, true); // second click: open
    Frames(1);
    // The press alone opens it; the release in the next frame then finds it open and selects the
    // message.
    EXPECT_TRUE(help.isDrawGUI);
    engine::Input::QueueMouseButton(0, false);
    Frames(1);
    ASSERT_TRUE(help.select);
    EXPECT_EQ(*help.select, 0u);
}
