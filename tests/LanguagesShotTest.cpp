// The home screen and the castle panel in the languages whose scripts need more than a plain
// font: Arabic (shaped, right to left), Thai (word breaks), Japanese and Russian. The language is
// chosen on the settings panel by the debug command; the shots are kept in the build folder to
// be looked at. The shop and the resurrection panel, opened after a switch made in the same run, are
// shot in Russian and Arabic.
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

// Panel labels follow a language switch made in the same run: the shop (chest tab) and the
// resurrection panel, in Russian and Arabic.
TEST(LanguagesShotTest, ShopAndResurrectionPanelFollowTheLanguage) {
    const std::filesystem::path dir = mktest::BinaryDir() / "tests" / "lang-shots";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* lang;
        const char* shopTitle;    // "Shop"
        const char* keysLabel;    // "Keys"
        const char* fallenTitle;  // "The castle has fallen"
        const char* reviveBtn;    // "Revive"
    };
    const std::string shop = "Canvas/Layer_4/ShopPanel/UIShopPanel/Box/";
    const std::string fallen = "Canvas/Layer_10/ResurrectionPanel/UIResurrectionPanel/Box/";
    for (const Case& c : {Case{"RU", "Магазин", "Ключи", "Замок пал", "Воскресить"},
                          Case{"AR", "المتجر", "المفاتيح", "سقطت القلعة", "إحياء"}}) {
        SCOPED_TRACE(c.lang);
        GameRun game(std::string("lang-panels-") + c.lang);
        mktest::MarkIntroSeen(game);
        const auto shopPng = dir / (std::string(c.lang) + "-shop.png");
        const auto fallenPng = dir / (std::string(c.lang) + "-resurrection.png");
        std::filesystem::remove(shopPng);
        std::filesystem::remove(fallenPng);
        const auto script = game.Script(
            "panels.txt",
            std::string("at 8.5 cmd lang ") + c.lang + "\nat 9 back\n"
            "at 20 tap Canvas/Layer_3/HomePanel/UIHomePanel/Group/ShopBtn\n"
            "at 20.5 tap " + shop + "Header2\n"
            "at 21 cmd text " + shop + "Title\n"
            "at 21 cmd text " + shop + "View2/SilveryBox/StockLabel\n"
            "at 21.2 shot " + shopPng.string() + "\n"
            "at 21.5 back\n"
            "at 22 cmd ui show ResurrectionPanel 10\n"
            "at 22.5 cmd text " + fallen + "Title\n"
            "at 22.5 cmd text " + fallen + "ReviveBtn/Text\n"
            "at 22.7 shot " + fallenPng.string() + "\n");
        GameResult r = game.Run({"--seconds", "23", "--script", script.string()});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_FALSE(r.Has("没有多语言文本")) << r.output;
        EXPECT_FALSE(r.Has("ui: 无法打开面板")) << r.output;
        EXPECT_TRUE(r.Has("text " + shop + "Title: " + c.shopTitle)) << r.output;
        EXPECT_TRUE(r.Has("text " + shop + "View2/SilveryBox/StockLabel: " + c.keysLabel)) << r.output;
        EXPECT_TRUE(r.Has("text " + fallen + "Title: " + c.fallenTitle)) << r.output;
        EXPECT_TRUE(r.Has("text " + fallen + "ReviveBtn/Text: " + c.reviveBtn)) << r.output;
        for (const auto& png : {shopPng, fallenPng}) {
            ASSERT_TRUE(std::filesystem::exists(png)) << png;
            EXPECT_GT(std::filesystem::file_size(png), 10000u) << png;
        }
    }
}

}  // namespace
