// The command line of minekeep.
#include <gtest/gtest.h>

#include "Options.h"
#include "engine/platform/Clock.h"

using minekeep::ParseOptions;

namespace {

// Each parse is checked for an empty error with ASSERT_EQ before its values are read, because a
// failed parse returns half-filled options.
TEST(OptionsTest, AcceptsTheDocumentedOptions) {
    auto r = ParseOptions({"--headless", "--frames", "300", "--seed", "42", "--data-dir", "/tmp/d", "--assets", "a",
                           "--time-url", "http://127.0.0.1:1"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 300);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.assets, "a");
    EXPECT_EQ(r.options.timeUrl, "http://127.0.0.1:1");
    auto s = ParseOptions({"--headless", "--seconds", "2.5"});
    ASSERT_EQ(s.error, "");
    // The dereference needs a filled optional; the comparisons of whole optionals elsewhere simply
    // fail on an empty one.
    EXPECT_DOUBLE_EQ(*s.options.seconds, 2.5);
    // --help only sets a flag and the walk goes on, so the unknown option behind it is still
    // refused.
    EXPECT_TRUE(ParseOptions({"--help", "--bogus-after-help-is-still-checked"}).error != "");
    EXPECT_TRUE(ParseOptions({"--help"}).options.help);
    auto v = ParseOptions({"--version"});  // needs no run length, unlike a plain run
    EXPECT_EQ(v.error, "");
    EXPECT_TRUE(v.options.version);
    auto w = ParseOptions({"--seconds", "3", "--script", "s.txt", "--screenshot", "a.png", "--screenshot-frame", "9",
                           "--size", "720x1280"});
    ASSERT_EQ(w.error, "");  // a window run may be bounded too
    EXPECT_FALSE(w.options.headless);
    EXPECT_EQ(w.options.script, "s.txt");
    EXPECT_EQ(w.options.screenshot, "a.png");
    EXPECT_EQ(w.options.screenshotFrame, 9);
    EXPECT_EQ(w.options.width, 720);
    EXPECT_EQ(w.options.height, 1280);
}

// Both limits are inclusive. The values just above them, 1000000001 and 31536000.5, are in the
// list of refused lines below.
TEST(OptionsTest, RunLengthsUpToAYearAreAccepted) {
    EXPECT_EQ(ParseOptions({"--headless", "--frames", "1000000000"}).options.frames, minekeep::kMaxFrames);
    EXPECT_EQ(ParseOptions({"--headless", "--seconds", "31536000"}).options.seconds, minekeep::kMaxSeconds);
}

// Lines that test a size, seed, start time or screenshot frame also carry "--frames 3", so the
// refusal cannot come from a missing run length. 99999999999 overflows int inside ParseNumber,
// while 1000000001 fits and is stopped by the kMaxFrames check. Only the presence of an error is
// tested, not its wording; a failure prints the last argument of the line to tell the cases apart.
TEST(OptionsTest, RefusesBadLines) {
    for (auto args : std::vector<std::vector<std::string>>{
             {"--bogus"},
             {"--headless"},
             {"--headless", "--frames"},
             {"--headless", "--frames", "0"},
             {"--headless", "--frames", "12x"},
             {"--headless", "--seconds", "nan"},
             {"--headless", "--seconds", "-1"},
             {"--headless", "--seconds", "1e8"},
             {"--headless", "--seconds", "31536000.5"},
             {"--headless", "--seconds", "inf"},
             {"--headless", "--frames", "1000000001"},
             {"--headless", "--frames", "99999999999"},
             {"--headless", "--frames", "3", "--seconds", "1"},
             {"--headless", "--frames", "3", "--screenshot-frame", "0"},
             {"--headless", "--frames", "3", "--size", "10x10"},
             {"--headless", "--frames", "3", "--size", "540"},
             {"--headless", "--frames", "3", "--seed", "-1"},
             {"--headless", "--frames", "3", "--seed", "4294967296"},
             {"--headless", "--frames", "3", "--start-time", "2026-02-30T00:00:00"},
             {"--headless", "--frames", "3", "--start-time", "2026-12-29 10:00:00"},
             {"--headless", "--frames", "3", "--start-time", "2026-12-29T24:00:00"},
             {"--frames", "3", "--start-time", "2026-12-29T10:00:00"},  // a window keeps the real clock
         })
        EXPECT_NE(ParseOptions(args).error, "") << args.back();
}

// Uses a leap day with six different field values, so that swapped fields would show. The expected
// value comes from the same CivilToMs call that the parser makes, so this checks the splitting of
// the text and not the calendar arithmetic.
TEST(OptionsTest, StartTimeIsReadAsUtc) {
    auto r = ParseOptions({"--headless", "--frames", "3", "--start-time", "2028-02-29T23:59:58"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.startTimeMs, engine::Clock::CivilToMs(2028, 2, 29, 23, 59, 58));
}

} // namespace
