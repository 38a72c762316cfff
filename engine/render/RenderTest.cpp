// What reaches the screen: draw order, text layout, placeholders and a software screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

Color32 Pixel(const std::optional<PixelBuffer>& s, int x, int yUp) { return s->At(x, yUp); }

bool Near(Color32 a, Color32 b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class RenderTest : public mktest::UiTest {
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

TEST_F(RenderTest, DemoCanvasScreenshotShowsItsPanelsInOrder) {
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

TEST_F(RenderTest, SpritesWithoutArtDrawAsStablePlaceholders) {
    EXPECT_EQ(SdlPainter::PlaceholderColor("UI/Icon/gold"), SdlPainter::PlaceholderColor("UI/Icon/gold"));
    EXPECT_NE(SdlPainter::PlaceholderColor("UI/Icon/gold"), SdlPainter::PlaceholderColor("UI/Icon/gem"));
    EXPECT_EQ(SdlPainter::PlaceholderLabel("UI/Icon/diamondChest"), "diamondC");
    EXPECT_EQ(SdlPainter::PlaceholderLabel("金币图标很长的名字"), "金币图标很长的名");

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

TEST_F(RenderTest, WorldItemsSortByViewLayerAndOrder) {
    RenderQueue::Clear();
    Matrix4x4 m = Matrix4x4::identity;
    int back = RenderQueue::SetView({ObjectId{1, 1}, 5, m, false, Color::black, {0, 0, 1, 1}});
    int front = RenderQueue::SetView({ObjectId{2, 1}, 1, m, false, Color::black, {0, 0, 1, 1}});
    auto item = [](int layer, int order, const char* name) {
        DrawItem d;
        d.sprite = name;
        d.sortingLayer = layer;
        d.sortingOrder = order;
        return d;
    };
    RenderQueue::SubmitWorld(back, item(0, 0, "b0"));
    RenderQueue::SubmitWorld(front, item(2, 0, "f-layer2"));
    RenderQueue::SubmitWorld(front, item(1, 5, "f-order5"));
    RenderQueue::SubmitWorld(front, item(1, -1, "f-first"));
    RenderQueue::SubmitWorld(front, item(1, 5, "f-order5-later"));
    RenderQueue::SubmitWorld(7, item(0, 0, "no such view"));
    std::vector<std::string> order;
    for (auto* w : RenderQueue::SortedWorldItems()) order.push_back(w->item.sprite.str());
    EXPECT_EQ(order, (std::vector<std::string>{"f-first", "f-order5", "f-order5-later", "f-layer2", "b0"}));
    RenderQueue::Clear();
}

// Items wholly outside their view are dropped, anything that may show is kept; queued texts are
// the queue's own copy until it is cleared; sprite paths compare as the text they name.
TEST_F(RenderTest, QueueCullsByTheViewAndKeepsItsOwnTexts) {
    RenderQueue::Clear();
    Screen::SetSize(540, 960);
    // 100 pixels per unit, origin at the screen centre, the left half of the screen.
    Matrix4x4 m = Matrix4x4::Translate({270, 480, 0}) * Matrix4x4::Scale({100, 100, 1});
    int v = RenderQueue::SetView({ObjectId{9, 1}, 0, m, false, Color::black, {0, 0, 0.5f, 1}});
    auto quad = [](float x, float y, float w, const char* name) {
        DrawItem d;
        d.sprite = name;
        d.corners = {Vector3{x, y, 0}, Vector3{x + w, y, 0}, Vector3{x + w, y + w, 0}, Vector3{x, y + w, 0}};
        return d;
    };
    struct Case {
        DrawItem item;
        bool kept;
    };
    std::vector<Case> cases = {
        {quad(-1, -1, 0.5f, "inside"), true},
        {quad(-0.1f, 0, 0.5f, "straddles the view's right edge"), true},   // x 260..310 px, view ends at 270
        {quad(0.5f, 0, 0.5f, "right of the view, still on screen"), false},  // 320..370 px
        {quad(-3.5f, 0, 0.5f, "left of the screen"), false},
        {quad(0, 5.0f, 0.5f, "above"), false},
        {quad(0, -5.6f, 0.5f, "below"), false},
    };
    DrawItem nan = quad(0, 0, 1, "nowhere");
    nan.corners[2].x = std::numeric_limits<float>::quiet_NaN();
    cases.push_back({nan, true});  // not provably outside
    DrawItem text = quad(0.02f, 0, 0.5f, "");
    text.kind = DrawKind::Text;  // a box just right of the view: its text may run over the edge
    std::string source = "+120";
    text.text = source;
    cases.push_back({text, true});
    for (const Case& c : cases) RenderQueue::SubmitWorld(v, c.item);
    source = "gone";
    std::vector<std::string> kept, expected;
    for (const auto& w : RenderQueue::worldItems()) kept.push_back(w.item.sprite.str());
    for (const Case& c : cases)
        if (c.kept) expected.push_back(c.item.sprite.str());
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(RenderQueue::culledCount(), 4);
    EXPECT_EQ(RenderQueue::worldItems().back().item.text, "+120");
    EXPECT_EQ(RenderQueue::worldItems().front().item.sprite, SpritePath("inside"));
    EXPECT_EQ(RenderQueue::worldItems().front().item.sprite, "inside");
    EXPECT_TRUE(SpritePath("").empty());
    EXPECT_EQ(SpritePath(std::string("in") + "side").id(), RenderQueue::worldItems().front().item.sprite.id());
    RenderQueue::Clear();
    EXPECT_EQ(RenderQueue::culledCount(), 0);
}

TEST_F(RenderTest, WorldItemsGoThroughTheirViewAndStayInItsViewport) {
    RenderQueue::Clear();
    // 100 pixels per unit, origin at the screen centre, drawn in the left half of the screen only.
    Matrix4x4 m = Matrix4x4::Translate({270, 480, 0}) * Matrix4x4::Scale({100, 100, 1});
    int v = RenderQueue::SetView({ObjectId{9, 1}, 0, m, false, Color::black, {0, 0, 0.5f, 1}});
    DrawItem quad;
    quad.color = Color::yellow;
    quad.corners = {Vector3{-1, -0.5f, 0}, Vector3{1, -0.5f, 0}, Vector3{1, 0.5f, 0}, Vector3{-1, 0.5f, 0}};
    RenderQueue::SubmitWorld(v, quad);
    auto s = Screenshot::RenderPixels(540, 960);
    ASSERT_TRUE(s);
    EXPECT_TRUE(Near(Pixel(s, 200, 480), Color32(Color::yellow)));
    EXPECT_TRUE(Near(Pixel(s, 200, 560), Color32(SdlPainter::kBackground)));  // above the quad
    EXPECT_TRUE(Near(Pixel(s, 340, 480), Color32(SdlPainter::kBackground)));  // right of the viewport
    RenderQueue::Clear();
}

TEST_F(RenderTest, RichTextRunsAndWrapping) {
    TextBlock b = TextLayout::Layout("Gold <color=#FFD700>+120</color> and <color=red>less</color>", 20, Color::white,
                                     true, 0);
    ASSERT_EQ(b.lines.size(), 1u);
    const auto& runs = b.lines[0].runs;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Gold ");
    EXPECT_EQ(runs[1].text, "+120");
    EXPECT_EQ(Color32(runs[1].color), Color32(255, 215, 0));
    EXPECT_EQ(runs[3].text, "less");
    EXPECT_EQ(runs[3].color, Color::red);
    EXPECT_EQ(TextLayout::StripTags("<b>a</b><color=nope>b</color>"), "a<color=nope>b</color>");
    EXPECT_EQ(TextLayout::StripTags("x<color=#12>y"), "x<color=#12>y");  // broken tags stay text

    float w = TextLayout::Layout("aaaa bbbb cccc", 20, Color::white, false, 0).width;
    TextBlock wrapped = TextLayout::Layout("aaaa bbbb cccc", 20, Color::white, false, w * 0.7f);
    EXPECT_EQ(wrapped.lines.size(), 2u);
    TextBlock cjk = TextLayout::Layout("金币不足金币不足", 20, Color::white, false, 50);
    EXPECT_GE(cjk.lines.size(), 3u);  // CJK breaks between characters
    EXPECT_TRUE(cjk.lines[0].runs[0].cjk);
    EXPECT_EQ(TextLayout::Layout("a\nb\n", 20, Color::white, false, 0).lines.size(), 3u);
}

TEST_F(RenderTest, TextIsDrawnInItsColour) {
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
