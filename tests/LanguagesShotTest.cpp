// The home screen and the castle panel in the languages whose scripts need more than a plain
// font: Arabic (shaped, right to left), Thai (word breaks), Japanese and Russian. The language is
// chosen on the settings panel by the debug command; the shots are kept in the build folder to
// be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameRun.h"
#include "GameSave.h"
#include "TestSupport.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

TEST(LanguagesShotTest, HomeScreenAndCastlePanelInFourScripts) {
    const std::filesystem::path dir = mktest::BinaryDir() / "tests" / "lang-shots";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* lang;
        const char* castle;  // the home screen's castle button
    };
    const char* castleBtn = "Canvas/Layer_3/HomePanel/UIHomePanel/Group/CastleBtn";
    for (const Case& c : {Case{"AR", "القلعة"}, Case{"TH", "ปราสาท"}, Case{"JA", "城"}, Case{"RU", "Замок"}}) {
        const char* lang = c.lang;
        SCOPED_TRACE(lang);
        GameRun game(std::string("lang-shot-") + lang);
        mktest::MarkIntroSeen(game);
        const auto homeScript = game.Script("home.txt", std::string("at 8.5 cmd lang ") + lang + "\nat 9 back\nat 23 cmd text " + castleBtn + "\n");
        const auto homePng = dir / (std::string(lang) + "-home.png");
        std::filesystem::remove(homePng);
        GameResult home = game.Run({"--seconds", "24", "--script", homeScript.string(), "--screenshot", homePng.string()});
        ASSERT_EQ(home.exitCode, 0) << home.output;
        EXPECT_FALSE(home.Has("lang: ")) << home.output;
        EXPECT_FALSE(home.Has("Fonts: ")) << home.output;
        EXPECT_TRUE(home.Has(std::string("text ") + castleBtn + ": " + c.castle)) << home.output;

        // The language stays chosen on the next start.
        const auto castleScript = game.Script("castle.txt", "at 11 cmd ui show CastlePanel\n");
        const auto castlePng = dir / (std::string(lang) + "-castle.png");
        std::filesystem::remove(castlePng);
        GameResult castle = game.Run({"--seconds", "12", "--script", castleScript.string(), "--screenshot", castlePng.string()});
        ASSERT_EQ(castle.exitCode, 0) << castle.output;
        EXPECT_FALSE(castle.Has("ui: 无法打开面板")) << castle.output;
        for (const auto& png : {homePng, castlePng}) {
            ASSERT_TRUE(std::filesystem::exists(png)) << png;
            EXPECT_GT(std::filesystem::file_size(png), 10000u) << png;
        }
    }
}

}  // namespace
