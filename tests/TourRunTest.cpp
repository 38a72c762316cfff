// The visual tour: the scripts of tests/tour/ play one save in turn (the first a new game, the
// others past the intro), reach every panel of the game by taps in the window's size and write a
// picture of each. Every picture must be there, at the window's size, and show more than the bare
// background; the README lists the same pictures.
//
// MK_TOUR_OUT=<dir> keeps the pictures and each run's log there (scripts/tour.sh sets it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "GameSave.h"
#include "TestSupport.h"
#include "engine/io/SaveStore.h"
#include "engine/render/Screenshot.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

constexpr int kWidth = 540, kHeight = 960;  // the desktop window's default size

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct TourScript {
    std::string name;
    std::vector<std::string> args;                           // from the "#! ..." first line
    std::vector<std::pair<std::string, std::int32_t>> save;  // "#save <key> <int>": set before the run
    std::string text;                                        // shot names made absolute
    std::vector<std::string> shots;
};

// Reads a tour script: "#! <options>" on its first line, "#save <key> <int>" lines for the save,
// "at <t> shot <name>" writes <dir>/<name>.
TourScript Load(const std::filesystem::path& file, const std::filesystem::path& dir) {
    TourScript s;
    s.name = file.stem().string();
    std::istringstream in(ReadFile(file));
    static const std::regex shot(R"(^(\s*at\s+\S+\s+shot\s+)(\S+)\s*$)");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (line.rfind("#!", 0) == 0) {
            std::istringstream words(line.substr(2));
            for (std::string w; words >> w;) s.args.push_back(w);
        } else if (line.rfind("#save ", 0) == 0) {
            std::istringstream words(line.substr(6));
            std::string key;
            std::int32_t value = 0;
            if (words >> key >> value)
                s.save.emplace_back(key, value);
            else
                ADD_FAILURE() << file << ": bad line " << line;
        } else if (std::regex_match(line, m, shot)) {
            s.shots.push_back(m[2]);
            line = m[1].str() + (dir / m[2].str()).string();
        }
        s.text += line + "\n";
    }
    return s;
}

// The picture names the README's tour section lists ("- `name.png`: ...").
std::vector<std::string> ReadmeShots() {
    const std::string readme = ReadFile(mktest::SourceDir() / "README.md");
    const std::size_t at = readme.find("## Visual tour");
    if (at == std::string::npos) return {};
    const std::size_t end = readme.find("\n## ", at + 1);
    const std::string section = readme.substr(at, end == std::string::npos ? std::string::npos : end - at);
    static const std::regex item(R"(\n- `([^`]+\.png)`)");
    std::vector<std::string> names;
    for (std::sregex_iterator it(section.begin(), section.end(), item), e; it != e; ++it) names.push_back((*it)[1]);
    return names;
}

// Share of pixels that differ (by more than a little) between two pictures of one size.
double Changed(const engine::PixelBuffer& a, const engine::PixelBuffer& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const engine::Color32 p = a.pixels[i], q = b.pixels[i];
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++n;
    }
    return static_cast<double>(n) / static_cast<double>(a.pixels.size());
}

// Share of pixels not of the picture's most common colour.
double NotFlat(const engine::PixelBuffer& a) {
    std::map<std::uint32_t, std::size_t> counts;
    for (const engine::Color32 p : a.pixels) ++counts[(p.r << 16) | (p.g << 8) | p.b];
    std::size_t most = 0;
    for (const auto& [c, n] : counts) most = std::max(most, n);
    return 1.0 - static_cast<double>(most) / static_cast<double>(a.pixels.size());
}

TEST(TourRunTest, EveryPanelIsReachedByTapsAndDrawnInTheWindowSize) {
    setenv("TZ", "UTC", 1);
    GameRun game("tour");
    const char* keep = std::getenv("MK_TOUR_OUT");
    const std::filesystem::path dir = keep && *keep ? std::filesystem::absolute(keep) : game.dataDir().parent_path() / "tour";
    std::filesystem::create_directories(dir);

    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(mktest::SourceDir() / "tests" / "tour"))
        if (e.path().extension() == ".txt") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());

    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    // The bare background: the first frame, before any scene or panel is up.
    const std::filesystem::path blankPng = game.dataDir().parent_path() / "blank.png";
    {
        GameRun blank("tour-blank");
        ASSERT_EQ(blank.Run({"--frames", "1", "--size", size, "--screenshot", blankPng.string()}).exitCode, 0);
    }
    const std::optional<engine::PixelBuffer> background = engine::Screenshot::Read(blankPng.string());
    ASSERT_TRUE(background);

    std::vector<std::string> shots;
    for (const auto& file : files) {
        const TourScript s = Load(file, dir);
        for (const std::string& shot : s.shots) std::filesystem::remove(dir / shot);
        if (!s.save.empty()) {
            engine::SaveStore save = mktest::ReadSave(game);
            for (const auto& [key, value] : s.save) save.Save<std::int32_t>(key, value);
            ASSERT_TRUE(save.Sync());
        }
        std::vector<std::string> args = s.args;
        const auto script = game.Script(s.name + ".txt", s.text);
        args.insert(args.end(), {"--size", size, "--script", script.string()});
        const GameResult r = game.Run(args);
        std::ofstream(dir / (s.name + ".log")) << r.output;
        ASSERT_EQ(r.exitCode, 0) << s.name << "\n" << r.output;
        // A tap that found no button, or a command that failed, means a panel was not reached.
        EXPECT_FALSE(r.Has("Input script line")) << s.name << "\n" << r.output;
        EXPECT_FALSE(r.Has("无法打开面板")) << s.name;
        shots.insert(shots.end(), s.shots.begin(), s.shots.end());
        // After the new game the intro is behind: no guide or new-feature pop-up covers the taps.
        mktest::MarkIntroSeen(game);
    }

    std::optional<engine::PixelBuffer> previous;
    for (const std::string& shot : shots) {
        const std::optional<engine::PixelBuffer> png = engine::Screenshot::Read((dir / shot).string());
        ASSERT_TRUE(png) << shot;
        EXPECT_EQ(png->width, kWidth) << shot;
        EXPECT_EQ(png->height, kHeight) << shot;
        if (png->width != kWidth || png->height != kHeight) continue;
        EXPECT_GT(NotFlat(*png), 0.01) << shot;
        EXPECT_GT(Changed(*png, *background), 0.01) << shot;
        // Each picture shows something the one before did not.
        if (previous) {
            EXPECT_GT(Changed(*png, *previous), 0.002) << shot;
        }
        previous = png;
    }

    std::set<std::string> unique(shots.begin(), shots.end());
    EXPECT_EQ(unique.size(), shots.size()) << "a picture name is used twice";
    EXPECT_EQ(ReadmeShots(), shots) << "the README's tour section lists the pictures in tour order";
}

}  // namespace
