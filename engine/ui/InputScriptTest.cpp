// Scripted input: its lines, and taps by object path reaching widgets in a headless run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestSupport.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

// The script state is static and outlives a test. Without this teardown, a leftover script would
// keep playing into the next test, and a handler would keep references to locals of a test that
// has ended.
class InputScriptTest : public mktest::UiTest {
protected:
    void TearDown() override {
        InputScript::Stop();
        InputScript::SetCommandHandler(nullptr);
        UiTest::TearDown();
    }
};

TEST_F(InputScriptTest, ScriptsRefuseBadLinesWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"at 1 tap A/B\nat x tap A", "line 2: bad time 'x'"},
        {"# comment\n\nat 1 fly A", "line 3: unknown action 'fly'"},
        {"at 1 drag 1 2 3", "line 1: drag needs x1 y1 x2 y2 seconds"},
        {"tap A", "line 1: expected 'at <seconds> <action> ...'"},
        {"at 2 key Nope", "line 1: key needs a key name"},
        {"at 2 hold A", "line 1: hold needs an object path or x y and seconds"},
        {"at 2 hold A x", "line 1: bad hold seconds"},
        {"at -1 back", "line 1: bad time '-1'"},
        {"at 1 shot", "line 1: shot needs a file name"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // Given out of order on purpose: times 3, 1.5 and 2 must come back as cmd, tap, back. The '#'
    // inside the command stays part of it, and the final newline adds no fourth action.
    auto ok = InputScript::Parse("at 3 back\nat 1.5 cmd gold 100 # all of it\nat 2 tap 540 960\n", error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->size(), 3u);
    EXPECT_EQ((*ok)[0].verb, InputScript::Verb::Cmd);  // sorted by time
    EXPECT_EQ((*ok)[0].target, "gold 100 # all of it");
    EXPECT_TRUE((*ok)[1].hasPoint);
}

// Each refused path must return false and log exactly one error naming both the path and the
// reason. The fifo and the device also show that LoadFile returns at all instead of blocking or
// reading forever.
TEST_F(InputScriptTest, ScriptFilesMustBeSmallReadableRegularFiles) {
    mktest::TempDir dir;
    const auto fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto big = dir / "big.txt";
    std::ofstream(big) << "at 1 back\n";
    // One byte over the limit, the smallest size that has to be refused.
    std::filesystem::resize_file(big, InputScript::kMaxFileBytes + 1);
    const auto locked = dir / "locked.txt";
    std::ofstream(locked) << "at 1 back\n";
    // The temporary stream above has already closed the file, so removing the permissions affects
    // only the later read.
    chmod(locked.c_str(), 0);
    struct Case {
        std::string path;
        const char* error;
    } cases[] = {
        {dir.path().string(), "not a regular file"},
        {fifo.string(), "not a regular file"},   // would wait for a writer
        {"/dev/zero", "not a regular file"},     // would never end
        {big.string(), "over the limit"},
        {(dir / "none.txt").string(), "no such file"},
        {"/proc/self/mem", "Input/output error"}, // a regular file whose read fails
        {locked.string(), "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        if (c.path == locked.string() && geteuid() == 0) continue;  // root reads it anyway
        // Cleared for each case, so the count of one below belongs to this path alone.
        errors.clear();
        EXPECT_FALSE(InputScript::LoadFile(c.path));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
    // The counterpart to the refusals: the same line in an ordinary file loads. TearDown stops the
    // script this starts.
    std::ofstream(dir / "ok.txt") << "at 1 back\n";
    EXPECT_TRUE(InputScript::LoadFile((dir / "ok.txt").string()));
}

TEST_F(InputScriptTest, AScriptedTapByPathReachesTheClickListener) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    GameObject* layer = UiFactory::CreateObject("Layer_3", &canvas->transform());
    Rt(layer).Stretch();
    GameObject* panel = UiFactory::CreateObject("HomePanel", &Rt(layer));
    Rt(panel).Stretch();
    Button* shop = UiFactory::CreateButton("BtnShop", &Rt(panel), "Shop", {200, 100});
    // Moves the shop button off the centre, leaving that spot to the other button, which the tap
    // by point must hit later.
    Rt(&shop->gameObject()).SetAnchoredPosition({300, -700});
    // A decoy of the same size elsewhere must not be clicked.
    Button* other = UiFactory::CreateButton("BtnOther", &Rt(panel), "Other", {200, 100});
    int shopClicks = 0, otherClicks = 0;
    shop->onClick.Add([&] { ++shopClicks; });
    other->onClick.Add([&] { ++otherClicks; });
    std::vector<std::string> commands;
    InputScript::SetCommandHandler([&](const std::string& c) { commands.push_back(c); });

    // The tap and the command are due together, so the command has to wait for the tap's release.
    // The missing object must be skipped without holding up the two actions after it.
    ASSERT_TRUE(InputScript::Load("at 0.5 tap Canvas/Layer_3/HomePanel/BtnShop\n"
                                  "at 0.5 cmd level 7\n"
                                  "at 1 tap Canvas/Layer_3/HomePanel/Missing\n"
                                  "at 1.2 tap 540 960\n"
                                  "at 1.5 back\n"));
    // The first ten frames must end before the tap completes, and the next ten must cover both it
    // and the command queued behind it.
    Frames(10);
    EXPECT_EQ(shopClicks, 0);
    Frames(10);
    EXPECT_EQ(shopClicks, 1);
    EXPECT_EQ(commands, std::vector<std::string>{"level 7"});
    EXPECT_EQ(otherClicks, 0);
    bool sawBack = false;
    // The cap of 40 frames makes a stalled script fail the checks below instead of hanging the
    // test. The back key is sampled after each frame because a later frame may no longer report it
    // as just pressed.
    for (int i = 0; i < 40 && !InputScript::finished(); ++i) {
        Frames(1);
        sawBack = sawBack || Input::backKeyDown();
    }
    EXPECT_TRUE(InputScript::finished());
    EXPECT_TRUE(sawBack);
    EXPECT_EQ(otherClicks, 1);  // the tap by point at the screen centre
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Missing"), std::string::npos);
}

}  // namespace
