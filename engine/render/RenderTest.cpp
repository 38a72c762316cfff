// What reaches the screen: draw order, text layout and a software screenshot of world items.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <limits>
#include <string>
#include <vector>
#include "EngineTest.h"
#include "engine/render/Fonts.h"
#include "engine/render/PixelCheck.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

using mktest::Near;
using mktest::Pixel;

class RenderTest : public mktest::EngineTest {
protected:
    // The base set-up runs first, so the size chosen here is the one a test sees. SetView converts
    // viewports to pixels with the size current at that call.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);  // the default window
    }
};

// Depth separates views before layers are compared: depth 1 gets rank 0 and depth 5 rank 1, so b0
// comes last although it was submitted first and has the lowest layer. The items keep their
// default corners, a single point at the origin, which touches the view's edge and so survives
// culling.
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
    // An index without a registered view is ignored, so this name must be absent from the result.
    RenderQueue::SubmitWorld(7, item(0, 0, "no such view"));
    std::vector<std::string> order;
    for (auto* w : RenderQueue::SortedWorldItems()) order.push_back(w->item.sprite.str());
    // In the front view layer 1 precedes layer 2, order -1 precedes 5, and the two items tied at
    // (1, 5) stay in submission order.
    EXPECT_EQ(order, (std::vector<std::string>{"f-first", "f-order5", "f-order5-later", "f-layer2", "b0"}));
    RenderQueue::Clear();
}

// Many items against a reference stable sort: narrow and wide key ranges, negative values, views
// of equal depth (registration breaks the tie), and extremes that fit no packed key.
TEST_F(RenderTest, DrawOrderMatchesAStableSortForAnyKeyRange) {
    struct Range {
        int layerLo, layerHi, orderLo, orderHi;
    };
    const int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    // Ranking three views takes 2 key bits. {-3, 3, -2, 2} adds 3 bits for layers (span 6) and 3
    // for orders (span 4), a single radix byte. The last row needs 2 + 32 + 32 = 66 bits, so it
    // goes through the comparison sort instead.
    const std::vector<Range> ranges = {
        {0, 0, 0, 0},         {0, 0, 0, 1},          {-3, 3, -2, 2},         {0, 2, -300, 70000},
        {-40000, 9, 0, 1000}, {kMin, kMax, 0, 3},   {0, 1, kMin, kMax},     {kMin, kMax, kMin, kMax},
    };
    Matrix4x4 m = Matrix4x4::identity;
    uint32_t state = 12345;
    auto next = [&](int lo, int hi) {  // uniform enough, inclusive, no overflow
        state = state * 1664525u + 1013904223u;
        // The full int range has 4294967296 values, which would wrap to 0 in 32 bits and make the
        // modulo below divide by zero.
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
        return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(((uint64_t{state} << 16) ^ state) % span));
    };
    for (const Range& r : ranges) {
        RenderQueue::Clear();
        const int views[] = {RenderQueue::SetView({ObjectId{1, 1}, 2, m, false, Color::black, {0, 0, 1, 1}}),
                             RenderQueue::SetView({ObjectId{2, 1}, -1, m, false, Color::black, {0, 0, 1, 1}}),
                             RenderQueue::SetView({ObjectId{3, 1}, 2, m, false, Color::black, {0, 0, 1, 1}})};
        // Depth -1 ranks first; the two views of depth 2 follow in registration order, as ranks 1
        // and 2.
        const int rankOf[] = {1, 0, 2};
        struct Expect {
            int rank, layer, order, index;
        };
        std::vector<Expect> expected;
        for (int i = 0; i < 700; ++i) {
            DrawItem d;
            // About one value in four is forced to an end of the range, so the 700 items reach the
            // extremes that set the key width, and ties are frequent.
            d.sortingLayer = next(0, 3) == 0 ? (next(0, 1) ? r.layerHi : r.layerLo) : next(r.layerLo, r.layerHi);
            d.sortingOrder = next(0, 3) == 0 ? (next(0, 1) ? r.orderHi : r.orderLo) : next(r.orderLo, r.orderHi);
            // A float holds 0 to 699 exactly, so the cast back in the comparison below recovers
            // the index.
            d.radialFill = static_cast<float>(i);  // names the item
            int v = next(0, 2);
            RenderQueue::SubmitWorld(views[v], d);
            expected.push_back({rankOf[v], d.sortingLayer, d.sortingOrder, i});
        }
        // The index takes no part in the comparison: items equal in rank, layer and order keep
        // submission order only because the sort is stable.
        std::stable_sort(expected.begin(), expected.end(), [](const Expect& a, const Expect& b) {
            return std::tie(a.rank, a.layer, a.order) < std::tie(b.rank, b.layer, b.order);
        });
        const auto& sorted = RenderQueue::SortedWorldItems();
        ASSERT_EQ(sorted.size(), expected.size());
        for (size_t k = 0; k < sorted.size(); ++k)
            ASSERT_EQ(static_cast<int>(sorted[k]->item.radialFill), expected[k].index)
                << "layers " << r.layerLo << ".." << r.layerHi << ", orders " << r.orderLo << ".." << r.orderHi
                << ", position " << k;
    }
    RenderQueue::Clear();
}

// Items wholly outside their view are dropped, anything that may show is kept; queued texts are
// the queue's own copy until it is cleared; sprite paths compare as the text they name.
TEST_F(RenderTest, QueueCullsByTheViewAndKeepsItsOwnTexts) {
    RenderQueue::Clear();
    Screen::SetSize(540, 960);
    // 100 pixels per unit, origin at the screen centre, the left half of the screen.
    Matrix4x4 m = Matrix4x4::Translate({270, 480, 0}) * Matrix4x4::Scale({100, 100, 1});
    // This call fixes the view's rectangle at x 0..270, y 0..960 px, so the screen size must be
    // set before it. A world x lands at 270 + 100x.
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
    // One bad corner is enough: the visibility check returns as soon as it meets a NaN, before the
    // box is compared with the view.
    nan.corners[2].x = std::numeric_limits<float>::quiet_NaN();
    cases.push_back({nan, true});  // not provably outside
    // The box covers x 272..322 px, just past the edge at 270. Culling widens a text box by its
    // own width on both sides, to 222..372, so it is kept where a sprite would be dropped.
    DrawItem text = quad(0.02f, 0, 0.5f, "");
    text.kind = DrawKind::Text;  // a box just right of the view: its text may run over the edge
    std::string source = "+120";
    // The item only views this string, which must stay unchanged until SubmitWorld has copied it.
    text.text = source;
    cases.push_back({text, true});
    for (const Case& c : cases) RenderQueue::SubmitWorld(v, c.item);
    // Changing the source after submission means the +120 check below can only pass on the queue's
    // own copy.
    source = "gone";
    std::vector<std::string> kept, expected;
    for (const auto& w : RenderQueue::worldItems()) kept.push_back(w.item.sprite.str());
    for (const Case& c : cases)
        if (c.kept) expected.push_back(c.item.sprite.str());
    EXPECT_EQ(kept, expected);
    // The four drops are the items right, left, above and below.
    EXPECT_EQ(RenderQueue::culledCount(), 4);
    EXPECT_EQ(RenderQueue::worldItems().back().item.text, "+120");
    EXPECT_EQ(RenderQueue::worldItems().front().item.sprite, SpritePath("inside"));
    EXPECT_EQ(RenderQueue::worldItems().front().item.sprite, "inside");
    EXPECT_TRUE(SpritePath("").empty());
    // This path is assembled at run time, so equal ids show that interning goes by content and not
    // by the address of a literal.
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
    // The quad spans x 170..370 and y 430..530 px. It straddles the view's edge at 270, so culling
    // keeps it whole and the cut has to come from drawing.
    quad.corners = {Vector3{-1, -0.5f, 0}, Vector3{1, -0.5f, 0}, Vector3{1, 0.5f, 0}, Vector3{-1, 0.5f, 0}};
    RenderQueue::SubmitWorld(v, quad);
    auto s = Screenshot::RenderPixels(540, 960);
    ASSERT_TRUE(s);
    // This point is inside both quad and viewport, while (340, 480) below is inside the quad but
    // beyond the viewport, so background there shows the clipping.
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
    // The tags split the line into "Gold ", "+120", " and " and "less"; spaces next to a tag stay
    // in the untagged runs.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Gold ");
    EXPECT_EQ(runs[1].text, "+120");
    EXPECT_EQ(Color32(runs[1].color), Color32(255, 215, 0));
    EXPECT_EQ(runs[3].text, "less");
    EXPECT_EQ(runs[3].color, Color::red);
    // A colour name that is not recognised leaves its opening tag as text, and the matching
    // closing tag stays with it.
    EXPECT_EQ(TextLayout::StripTags("<b>a</b><color=nope>b</color>"), "a<color=nope>b</color>");
    EXPECT_EQ(TextLayout::StripTags("x<color=#12>y"), "x<color=#12>y");  // broken tags stay text

    // The limit is derived from the measured line, so the text cannot fit on one line whatever the
    // font's glyph widths are.
    float w = TextLayout::Layout("aaaa bbbb cccc", 20, Color::white, false, 0).width;
    TextBlock wrapped = TextLayout::Layout("aaaa bbbb cccc", 20, Color::white, false, w * 0.7f);
    EXPECT_EQ(wrapped.lines.size(), 2u);
    // Eight characters without a space: if each is about 20 wide, two fit into 50 and four lines
    // result. Asking for three leaves room for narrower glyphs.
    TextBlock cjk = TextLayout::Layout("金币不足金币不足", 20, Color::white, false, 50);
    EXPECT_GE(cjk.lines.size(), 3u);  // CJK breaks between characters
    EXPECT_EQ(cjk.lines[0].runs[0].face, FontFace::Cjk);
    // The trailing newline opens a third, empty line.
    EXPECT_EQ(TextLayout::Layout("a\nb\n", 20, Color::white, false, 0).lines.size(), 3u);
}

}  // namespace
