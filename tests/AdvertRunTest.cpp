// Whole-game runs of the real executable, driven by --script: adverts watched, failed and
// closed on the advert test panel, the language switched to Chinese and back, and the window's
// advert modal answered with the mouse and with Escape.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameSave.h"
#include "TestSupport.h"

namespace {

// Full object paths for the script's tap and text commands. Panels opened by command sit in layer
// 4 and the advert modal in layer 30; a renamed object on the way breaks the lookup.
const std::string kPanel = "Canvas/Layer_4/AdTestPanel/UIAdTestPanel/Box/";
const std::string kSettings = "Canvas/Layer_4/SettingPanel/UISettingPanel/Box/";
const std::string kModal = "Canvas/Layer_30/AdStandInPanel/UIAdStandInPanel/Box/";

// Each test gets its own temporary folder, so counts start from nothing. Run plays a script
// through the executable, and the readers then look at the files it left in the data folder.
class AdvertRunTest : public ::testing::Test {
protected:
    void SetUp() override { mktest::MarkIntroSeen(dir / "data"); }
    // Runs minekeep with the script; returns its standard output (the exit code must be 0).
    std::string Run(const std::string& script, const std::string& args) {
        // Numbered so that a second Run in one test keeps the first script; the data folder is
        // shared, so the save carries over.
        const std::filesystem::path file = dir / ("script" + std::to_string(++runs) + ".txt");
        // The temporary stream closes at the end of this statement, which puts the script on disk
        // before the program starts.
        std::ofstream(file) << script;
        const std::string cmd = std::string(MK_MINEKEEP_EXE) + " " + args + " --data-dir " + (dir / "data").string() +
                                " --script " + file.string() + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        // A fatal ASSERT cannot be used in a function that returns a value, so the code below
        // copes with a null pipe itself and ends with -1.
        EXPECT_NE(p, nullptr);
        std::string out;
        char buf[4096];
        while (p && std::fgets(buf, sizeof buf, p)) out += buf;
        // pclose gives the wait status, which is 0 only for a normal exit with code 0; a crash
        // fails here too, with the output attached.
        const int rc = p ? pclose(p) : -1;
        EXPECT_EQ(rc, 0) << out;
        return out;
    }
    // Event names in the order they were logged, one JSON object per line. A missing log gives an
    // empty list, while a broken line throws and fails the test.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        std::ifstream in(dir / "data" / "analytics.log");
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line).at("event"));
        return out;
    }
    // An absent key reads as 0, so a 0 does not show whether the key was ever written. A missing
    // file makes the parse throw.
    int Pref(const std::string& key) const {
        std::ifstream in(dir / "data" / "preferences.json");
        const nlohmann::json j = nlohmann::json::parse(in);
        const auto& keys = j.at("keys");
        return keys.contains(key) ? keys[key].at("value").get<int>() : 0;
    }
    // Reads the player's save, one of the files Main::Clear deletes, in the same keys layout as
    // the preferences.
    int Saved(const std::string& key) const {
        std::ifstream in(dir / "data" / "adult.es3");
        const nlohmann::json j = nlohmann::json::parse(in);
        const auto& keys = j.at("keys");
        return keys.contains(key) ? keys[key].at("value").get<int>() : 0;
    }

    mktest::TempDir dir;
    int runs = 0;
};

TEST_F(AdvertRunTest, WatchedAdvertRewardsOnceFailedAndClosedOnesNothing) {
    // Four taps, four outcomes: the first is rewarded, the second fails, the third is closed
    // early, and the fourth waits in the modal until "ad watch" rewards it. That makes two rewards
    // and two failures.
    const std::string out = Run("at 0.5 cmd panel AdTestPanel\n"
                                "at 1.0 tap " + kPanel + "AdButton\n"
                                "at 2.0 cmd ad fail\n"
                                "at 2.5 tap " + kPanel + "AdButton\n"
                                "at 3.5 cmd ad close\n"
                                "at 4.0 tap " + kPanel + "AdButton\n"
                                "at 5.0 cmd text " + kPanel + "Times\n"
                                "at 5.1 cmd text " + kPanel + "Result\n"
                                // The modal headless: shown, then answered by the script.
                                "at 5.5 cmd ad ask\n"
                                "at 5.6 tap " + kPanel + "AdButton\n"
                                "at 5.8 cmd text " + kModal + "Title\n"
                                "at 6.0 cmd ad watch\n",
                                "--headless --seconds 7");
    EXPECT_NE(out.find("text " + kModal + "Title: Rewarded advert"), std::string::npos) << out;
    EXPECT_EQ(Pref("ad_test_panel_rewards"), 2);
    EXPECT_EQ(Pref("ad_test_panel_failures"), 2);
    EXPECT_EQ(Saved("ad_times_pos_video_UpGold"), 2);
    // Printed at 5.0, before the fourth tap, so it shows one use although the save ends at two.
    EXPECT_NE(out.find("text " + kPanel + "Times: 1/3"), std::string::npos) << out;
    EXPECT_NE(out.find("text " + kPanel + "Result: No reward"), std::string::npos) << out;
    // The failed advert logs a click and adfail but no show; the closed one logs click and show
    // but no reward.
    EXPECT_EQ(Events(), (std::vector<std::string>{"af_activate", "act_login_first", "iaa_rwdall_click", "iaa_rwdall_show",
                                                  "iaa_rwdall_reward", "iaa_rwdall_click", "iaa_rwdall_adfail",
                                                  "iaa_rwdall_click", "iaa_rwdall_show", "iaa_rwdall_click",
                                                  "iaa_rwdall_show", "iaa_rwdall_reward"}));
}

TEST_F(AdvertRunTest, LanguageSwitchReloadsInChineseAndBackKeepingTheSave) {
    const std::string reward = kSettings + "PreRegReward";
    // The panel is opened again after each language switch because the scene is reloaded. The same
    // label is printed three times, in English, Chinese and English.
    const std::string out = Run("at 0.3 cmd panel AdTestPanel\n"
                                "at 0.6 tap " + kPanel + "AdButton\n"
                                "at 1.5 cmd panel SettingPanel\n"
                                "at 1.6 cmd text " + reward + "\n"
                                "at 2.0 cmd lang ZH_CN\n"
                                "at 3.0 cmd panel SettingPanel\n"
                                "at 3.1 cmd text " + reward + "\n"
                                "at 3.2 cmd text " + kSettings + "Language\n"
                                "at 3.5 cmd lang EN\n"
                                "at 4.5 cmd panel SettingPanel\n"
                                "at 4.6 cmd text " + reward + "\n"
                                "at 4.8 cmd panel AdTestPanel\n"
                                "at 5.0 cmd text " + kPanel + "Times\n",
                                "--headless --seconds 5.5");
    const auto at = [&](const std::string& s) { return out.find(s); };
    const auto claim = at("text " + reward + ": Claim");
    const auto chinese = at("text " + reward + ": 领取");
    // Fatal on purpose: the later checks compare these offsets and search onward from the Chinese
    // one.
    ASSERT_NE(claim, std::string::npos) << out;
    ASSERT_NE(chinese, std::string::npos) << out;
    EXPECT_LT(claim, chinese);
    EXPECT_NE(at("text " + kSettings + "Language: 简体中文"), std::string::npos) << out;
    // Starts at the Chinese label; a search from the beginning would find the first English one
    // again and prove nothing.
    EXPECT_NE(out.find("text " + reward + ": Claim", chinese), std::string::npos) << out;  // back in English
    // The advert use counted before the two reloads is still there.
    EXPECT_NE(at("text " + kPanel + "Times: 1/3"), std::string::npos) << out;
    EXPECT_EQ(Pref("Language"), 3);
    // Each reload starts the advert service again.
    int activations = 0;
    for (const std::string& e : Events()) activations += e == "af_activate";
    // One start plus two language switches.
    EXPECT_EQ(activations, 3);
}

TEST_F(AdvertRunTest, WindowModalAnswersTheMouseAndEscape) {
    const std::filesystem::path shot = dir / "modal.png";
    // Runs without --headless, so it needs a display. Watch answers the first modal and Escape the
    // second; the third tap gets no answer, which is why both counts stay at 1.
    Run("at 0.3 cmd panel AdTestPanel\n"
        "at 0.6 tap " + kPanel + "AdButton\n"
        "at 1.2 tap " + kModal + "Watch\n"
        "at 2.0 tap " + kPanel + "AdButton\n"
        "at 2.6 key Escape\n"
        "at 3.2 tap " + kPanel + "AdButton\n",
        "--seconds 4 --screenshot " + shot.string());
    EXPECT_EQ(Pref("ad_test_panel_rewards"), 1);
    EXPECT_EQ(Pref("ad_test_panel_failures"), 1);
    // Checks that the picture was written, not what it shows.
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
