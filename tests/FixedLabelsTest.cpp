// Every on-screen text comes from the language table. A literal such as "Claim / 领取" or
// "No network.\n无网络" in the game's code would show English and Chinese whatever language the
// player chose, so the sources are searched for literals that pair Latin text with Chinese.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A bilingual literal: Latin letters, then " / " or an escaped line break, then a Han character
// (its UTF-8 lead byte is 0xE4..0xE9).
bool Bilingual(const std::string& line) {
    static const std::regex kPattern(R"re("[^"]*[A-Za-z][^"]*( / |\\n)[^"]*[\xE4-\xE9][\x80-\xBF][\x80-\xBF][^"]*")re");
    if (line.find(" / ") == std::string::npos && line.find("\\n") == std::string::npos) return false;
    return std::regex_search(line, kPattern);
}

std::vector<std::string> FixedLabels(const fs::path& root) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& p = entry.path();
        if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
        if (p.stem().string().ends_with("Test")) continue;  // tests may quote what they check against
        std::ifstream in(p);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (Bilingual(line)) found.push_back(p.lexically_relative(root).string() + ":" + std::to_string(n) + ": " + line);
    }
    return found;
}

TEST(FixedLabelsTest, PatternFindsBilingualLiteralsOnly) {
    struct Case {
        const char* line;
        bool bilingual;
    };
    for (const Case& c : {Case{R"(Label("Title", t, "The castle has fallen / 城堡已陷落", {}, {}, 52);)", true},
                          Case{R"(CreateText("Notice", t, "No network time.\n无法获取网络时间。", 40);)", true},
                          Case{R"(Label("Title", t, Text(2667), {}, {}, 52);)", false},
                          Case{R"(Log::Waring("lang: 未知的语言 " + name);)", false},
                          Case{R"(Btn("Up", t, "▲ / ▼", {});)", false},
                          Case{R"(Label("Lv", t, "Lv.{0} / {1}", {});)", false}}) {
        EXPECT_EQ(Bilingual(c.line), c.bilingual) << c.line;
    }
}

TEST(FixedLabelsTest, NoBuilderKeepsAFixedBilingualLabel) {
    const char* root = std::getenv("MINEKEEP_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "MINEKEEP_SOURCE_DIR is set by the test registration";
    for (const char* folder : {"game", "app"}) {
        const std::vector<std::string> found = FixedLabels(fs::path(root) / folder);
        std::string all;
        for (const auto& f : found) all += f + "\n";
        EXPECT_TRUE(found.empty()) << "texts to move into LanguageConfig:\n" << all;
    }
}

}  // namespace
