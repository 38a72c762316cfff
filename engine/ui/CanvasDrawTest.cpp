// Canvases on the screen: panel order, placeholders, text colour and a software screenshot.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Fonts.h"
#include "engine/render/PixelCheck.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"
#include "TestSupport.h"

using namespace engine;

namespace {

using mktest::Near;
using mktest::Pixel;

class CanvasDrawTest : public mktest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(540, 960);  // the default window: canvas units are half pixels
    }
    // Draws the next frame's queue (kept by stopping before the queue is cleared).
    std::optional<PixelBuffer> Shoot() {
        UiSystem::UpdateLayout();
        RenderQueue::Clear();
        UiSystem::Collect();
        UiSystem::SubmitDraw();
        return Screenshot::RenderPixels(Screen::width(), Screen::height());
    }
};

TEST_F(CanvasDrawTest, DemoCanvasScreenshotShowsItsPanelsInOrder) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    // A red panel over the lower half, a blue box over its centre, a half-filled green bar.
    Image* red = Box("Red", &canvas->transform(), {0, 0}, {0, 0}, Color::red);
    red->rectTransform().SetAnchors({0, 0}, {1, 0.5f});
    Box("Blue", &red->transform(), {0, 0}, {200, 200}, Color::blue);
    Image* bar = Box("Bar", &canvas->transform(), {0, 600}, {800, 60}, Color::green);
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(0.5f);
    // A canvas with a higher order draws over the first, however late it was made.
    Canvas* top = UiFactory::CreateCanvas("Top", 5);
    Box("White", &top->transform(), {-300, -700}, {100, 100}, Color::white);
    Image* faded = Box("Faded", &canvas->transform(), {300, 700}, {100, 100}, Color::white);
    faded->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Frames(1);

    auto s = Shoot();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 540);
    Color32 bg(SdlPainter::kBackground);
    EXPECT_TRUE(Near(Pixel(s, 270, 900), bg));                         // top: nothing
    EXPECT_TRUE(Near(Pixel(s, 20, 240), {255, 0, 0}));                 // red panel
    EXPECT_TRUE(Near(Pixel(s, 270, 240), {0, 0, 255}));                // blue box on it
    EXPECT_TRUE(Near(Pixel(s, 270 - 150, 480 + 300), {0, 255, 0}));    // left half of the bar
    EXPECT_TRUE(Near(Pixel(s, 270 + 150, 480 + 300), bg));             // right half unfilled
    EXPECT_TRUE(Near(Pixel(s, 270 - 150, 480 - 350), {255, 255, 255}));  // top canvas over red
    Color32 half = Pixel(s, 270 + 150, 480 + 350);                     // white at 50 % on bg
    EXPECT_TRUE(Near(half, {static_cast<uint8_t>((255 + bg.r) / 2), static_cast<uint8_t>((255 + bg.g) / 2),
                            static_cast<uint8_t>((255 + bg.b) / 2)}, 4));

    // And the PNG path end to end.
    mktest::TempDir dir;
    std::string path = (dir.path() / "shot.png").string();
    UiSystem::SubmitDraw();
    EXPECT_TRUE(Screenshot::Capture(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST_F(CanvasDrawTest, SpritesWithoutArtDrawAsStablePlaceholders) {
    EXPECT_EQ(SdlPainter::PlaceholderColor("UI/Icon/gold"), SdlPainter::PlaceholderColor("UI/Icon/gold"));
    EXPECT_NE(SdlPainter::PlaceholderColor("UI/Icon/gold"), SdlPainter::PlaceholderColor("UI/Icon/gem"));
    EXPECT_EQ(SdlPainter::PlaceholderLabel("UI/Icon/diamondChest"), "diamondC");
    EXPECT_EQ(SdlPainter::PlaceholderLabel("金币图标很长的名字"), "金币图标很长的名");
    // An ill-formed byte is one character, drawn as U+FFFD, and takes nothing after it along.
    EXPECT_EQ(SdlPainter::PlaceholderLabel("UI/\x80" "abc"), "\xEF\xBF\xBD" "abc");
    EXPECT_EQ(SdlPainter::PlaceholderLabel("UI/a\xE4\xB8"), "a\xEF\xBF\xBD\xEF\xBF\xBD");

    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Image* icon = Box("Icon", &canvas->transform(), {0, 0}, {400, 400});
    icon->SetSprite("UI/NoSuchArt/box");
    Image* grey = Box("Grey", &canvas->transform(), {0, 600}, {400, 400});
    grey->SetSprite("UI/NoSuchArt/box");
    grey->SetGrey(true);
    Frames(1);
    auto s = Shoot();
    ASSERT_TRUE(s);
    // A point every shape covers (inside the diamond, the ellipse and a frame's inner part) and
    // clear of the centred label.
    Color32 want(SdlPainter::PlaceholderColor("UI/NoSuchArt/box"));
    Color32 got = Pixel(s, 270 - 40, 480 + 30);
    EXPECT_TRUE(Near(got, want, 4)) << int(got.r) << " " << int(got.g) << " " << int(got.b);
    Color32 g = Pixel(s, 270 - 40, 480 + 300 + 30);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
}

TEST_F(CanvasDrawTest, TextIsDrawnInItsColour) {
    if (!Fonts::available()) GTEST_SKIP() << "no fonts on this machine";
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Text* t = UiFactory::CreateText("Label", &canvas->transform(), "<color=#00FF00>IIIIIIII</color>", 120, Color::red);
    t->rectTransform().SetSizeDelta({1000, 300});
    t->SetAlignment(TextAnchor::MiddleCenter);
    Frames(1);
    auto s = Shoot();
    ASSERT_TRUE(s);
    int green = 0, red = 0;
    for (int x = 0; x < 540; ++x)
        for (int y = 400; y < 560; ++y) {
            Color32 p = Pixel(s, x, y);
            if (p.g > 200 && p.r < 60) ++green;
            if (p.r > 200 && p.g < 60) ++red;
        }
    EXPECT_GT(green, 200);
    EXPECT_EQ(red, 0);
}

}  // namespace
