// Anchoring, layout groups, fitters and canvas scaling.
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

// The standalone parent sits at the world origin, so in tests that use it without a canvas, world
// corners read directly as parent coordinates: x runs from -200 to 200 and y from -100 to 100.
// LayoutDirtyTest builds on this fixture too.
class RectLayoutTest : public mktest::UiTest {
protected:
    // A 400x200 parent rect with its pivot at the centre, not under a canvas.
    RectTransform& Parent() {
        GameObject* p = UiFactory::CreateObject("Parent", nullptr);
        Rt(p).SetSizeDelta({400, 200});
        return Rt(p);
    }
};

// Each row is checked against the same arithmetic: size is the anchor span times the parent size
// plus sizeDelta, the rect starts at minus pivot times size, and the local position is the pivot's
// point within the anchors plus anchoredPosition. For the bottom-half row, height is 0.5 * 200 =
// 100, the pivot's anchor point is y = -100, and the offset of 5 gives -95.
TEST_F(RectLayoutTest, AnchorsPivotAndOffsetsGiveRectAndPosition) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect rect;          // expected local rect
        Vector2 local;      // expected local position in the parent
    } cases[] = {
        // centred 100x50
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {0, 0}},
        // top-left corner, pivot top-left, inset 10/20
        {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {0, -50, 100, 50}, {-190, 80}},
        // stretched with 10 px margins
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-190, -90, 380, 180}, {0, 0}},
        // stretched across the bottom half, pivot bottom
        {{0, 0}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, 5}, {-200, 0, 400, 100}, {0, -95}},
        // bottom-right, pivot right-bottom
        {{1, 0}, {1, 0}, {1, 0}, {60, 40}, {-5, 5}, {-60, 0, 60, 40}, {195, -95}},
    };
    RectTransform& parent = Parent();
    for (const Case& c : cases) {
        GameObject* go = UiFactory::CreateObject("Child", &parent);
        RectTransform& rt = Rt(go);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rt.rect(), c.rect) << c.anchorMin.x << "," << c.anchorMin.y;
        EXPECT_FLOAT_EQ(rt.localPosition().x, c.local.x);
        EXPECT_FLOAT_EQ(rt.localPosition().y, c.local.y);
        // Each case gets a fresh child, so no anchors or offsets carry over from the row before.
        Object::DestroyImmediate(go);
    }
}

TEST_F(RectLayoutTest, ParentResizeReplacesChildrenAndOffsetsRoundTrip) {
    RectTransform& parent = Parent();
    RectTransform& child = Rt(UiFactory::CreateObject("Child", &parent));
    child.Stretch();
    child.SetOffsetMin({10, 20});
    // The max offset is measured from the parent's top-right corner, so insets there are negative.
    // The size becomes 400 - 10 - 30 = 360 by 200 - 20 - 40 = 140.
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(child.rect().size(), Vector2(360, 140));
    EXPECT_EQ(child.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.offsetMax(), Vector2(-30, -40));
    RectTransform& grandchild = Rt(UiFactory::CreateObject("Grandchild", &child));
    // Anchors and pivot all sit at the top-right, so with no offset the two top-right corners
    // coincide whatever size the child takes.
    grandchild.SetAnchors({1, 1}, {1, 1});
    grandchild.SetPivot({1, 1});
    grandchild.SetSizeDelta({10, 10});

    parent.SetSizeDelta({800, 400});
    // The margins stay fixed while the parent doubles: 800 - 40 = 760 and 400 - 60 = 340. Scaling
    // the old size would give 720 by 280 instead.
    EXPECT_EQ(child.rect().size(), Vector2(760, 340));
    // The grandchild stays in the child's top-right corner.
    auto corners = grandchild.GetWorldCorners();
    auto outer = child.GetWorldCorners();
    // Corner 2 is the top-right. The grandchild was not touched after the resize, so this holds
    // only if the new size reaches two levels down.
    EXPECT_FLOAT_EQ(corners[2].x, outer[2].x);
    EXPECT_FLOAT_EQ(corners[2].y, outer[2].y);

    // Setting the local position moves the anchored position with it (the anchor point of a
    // stretched child with a centred pivot is the parent's centre), and a resize keeps it.
    child.SetLocalPosition({5, 6, 0});
    EXPECT_EQ(child.anchoredPosition(), Vector2(5, 6));
    parent.SetSizeDelta({400, 200});
    EXPECT_FLOAT_EQ(child.localPosition().x, 5);
    // Moving the child changed where it sits but not its size delta of (-40, -60), so the original
    // parent size brings back the original rect size.
    EXPECT_EQ(child.rect().size(), Vector2(360, 140));
}

TEST_F(RectLayoutTest, InsetFromEdgesAndReparentKeepsAnchoredPosition) {
    RectTransform& parent = Parent();
    RectTransform& rt = Rt(UiFactory::CreateObject("Child", &parent));
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 30);
    // Each call sets one axis only; the checks below need the vertical result of the Top call to
    // survive this one.
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 50);
    auto c = rt.GetWorldCorners();  // bl, tl, tr, br
    // Left edge: -200 + 5 = -195, and 50 wide ends at -145. Top edge: 100 - 15 = 85, and 30 high
    // ends at 55.
    EXPECT_FLOAT_EQ(c[1].x, -195);
    EXPECT_FLOAT_EQ(c[1].y, 85);
    EXPECT_FLOAT_EQ(c[3].x, -145);
    EXPECT_FLOAT_EQ(c[3].y, 55);

    RectTransform& other = Rt(UiFactory::CreateObject("Other", nullptr));
    other.SetSizeDelta({1000, 1000});
    Vector2 anchored = rt.anchoredPosition();
    // Passing false keeps the anchored values instead of the world position, so the rect takes the
    // same inset from the new parent's edges.
    rt.SetParent(&other, false);
    EXPECT_EQ(rt.anchoredPosition(), anchored);
    // The result is 470: 15 for the inset and another 15 for half the height of 30, because the
    // position is that of the pivot.
    EXPECT_FLOAT_EQ(rt.localPosition().y, 500 - 15 - 15);  // top edge of the new parent, pivot centre
}

TEST_F(RectLayoutTest, CopiesKeepTheirAnchoredValuesUnderANewParent) {
    RectTransform& parent = Parent();
    RectTransform& rt = Rt(UiFactory::CreateObject("Corner", &parent));
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetSizeDelta({50, 20});
    rt.SetAnchoredPosition({-5, -5});
    RectTransform& big = Rt(UiFactory::CreateObject("Big", nullptr));
    big.SetSizeDelta({1000, 600});
    // The two parents differ in size so that a copied local position would show: under the old
    // parent it is (195, 95), under the new one it has to be worked out again as (495, 295).
    GameObject* copy = Object::Instantiate(rt.gameObject(), &big);
    RectTransform& c = Rt(copy);
    EXPECT_EQ(c.anchoredPosition(), Vector2(-5, -5));
    EXPECT_FLOAT_EQ(c.localPosition().x, 500 - 5);  // the new parent's top-right corner
    EXPECT_FLOAT_EQ(c.localPosition().y, 300 - 5);
    EXPECT_EQ(c.rect().size(), Vector2(50, 20));
}

TEST_F(RectLayoutTest, VerticalGroupPlacesChildrenAndFitterSizesContent) {
    RectTransform& parent = Parent();
    GameObject* col = UiFactory::CreateObject("Column", &parent);
    Rt(col).SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, the height set by the fitter extends the column downwards
    // and leaves its top in place.
    Rt(col).SetPivot({0.5f, 1});
    Rt(col).SetSizeDelta({0, 0});
    auto* group = col->AddComponent<VerticalLayoutGroup>();
    // The first two values are the horizontal padding, then come top 5 and bottom 7. Top and
    // bottom differ so that swapping them would shift the rows and fail the checks.
    group->padding = {10, 10, 5, 7};
    group->spacing = 4;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    auto* fit = col->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    // Unequal heights make a wrong order or a shared height visible in the row positions.
    for (float h : {30.0f, 50.0f, 20.0f}) {
        GameObject* row = UiFactory::CreateObject("Row", &Rt(col));
        row->AddComponent<LayoutElement>()->preferredHeight = h;
        rows.push_back(&Rt(row));
    }
    // Layout runs for the trees of canvases.
    parent.SetParent(&UiFactory::CreateCanvas("Canvas")->transform(), false);
    UiSystem::UpdateLayout();

    // The total is 120: padding 12, rows 100 and two gaps of 4, with no gap after the last row.
    EXPECT_FLOAT_EQ(Rt(col).rect().height, 5 + 30 + 4 + 50 + 4 + 20 + 7);
    float top = Rt(col).GetWorldCorners()[1].y;
    float expectTop = top - 5;
    // The expected row tops lie 5, 39 and 93 below the column's top, for example 5 + 30 + 4 = 39
    // for the second row.
    for (size_t i = 0; i < rows.size(); ++i) {
        auto c = rows[i]->GetWorldCorners();
        EXPECT_FLOAT_EQ(c[1].y, expectTop) << i;
        // World corners are in screen pixels, so comparing them with layout units needs a canvas
        // scale of 1. The width is the column's 400 less 10 of padding on each side.
        EXPECT_FLOAT_EQ(c[2].x - c[1].x, 400 - 20) << i;
        expectTop -= rows[i]->rect().height + 4;
    }
}

TEST_F(RectLayoutTest, GridFillsRowsFromTheTopLeft) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    GameObject* gridGo = UiFactory::CreateObject("Grid", &canvas->transform());
    Rt(gridGo).SetSizeDelta({330, 500});
    auto* grid = gridGo->AddComponent<GridLayoutGroup>();
    // Three columns need 3 * 100 + 2 * 10 = 320, and a fourth would need 430, so seven cells make
    // rows of 3, 3 and 1.
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&Rt(UiFactory::CreateObject("Cell", &Rt(gridGo))));
    UiSystem::UpdateLayout();
    // Three columns fit in 330; cell 4 is row 1, column 1.
    auto origin = Rt(gridGo).GetWorldCorners()[1];  // top-left
    auto c4 = cells[4]->GetWorldCorners()[1];
    EXPECT_FLOAT_EQ(c4.x - origin.x, 110);
    // World y points up, so the distance down is origin minus cell: one row of 80 plus a gap of
    // 20.
    EXPECT_FLOAT_EQ(origin.y - c4.y, 100);
    EXPECT_EQ(cells[6]->rect().size(), Vector2(100, 80));
    // Axis 1 is the vertical one. The partly filled third row counts in full, which gives 280.
    EXPECT_FLOAT_EQ(grid->preferredSize(1), 3 * 80 + 2 * 20);
}

TEST_F(RectLayoutTest, CanvasScalerFitsTheReferenceToTheScreen) {
    CanvasScaler s;
    // Both axes give the same ratio to the 1080x1920 reference here, so the default match value
    // has no influence on the result.
    EXPECT_FLOAT_EQ(s.ComputeScale({540, 960}), 0.5f);
    EXPECT_FLOAT_EQ(s.ComputeScale({1080, 1920}), 1.0f);
    // Match 0 follows the width alone and 1 the height alone. The 720x1920 screen separates them:
    // 720 / 1080 against 1920 / 1920.
    s.SetMatchWidthOrHeight(0);
    EXPECT_FLOAT_EQ(s.ComputeScale({720, 1920}), 720.0f / 1080.0f);
    s.SetMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(s.ComputeScale({720, 1920}), 1.0f);

    Screen::SetSize(540, 960);
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    UiSystem::UpdateLayout();
    auto& rt = static_cast<RectTransform&>(canvas->transform());
    // The canvas rect stays in reference units, 540 / 0.5 = 1080 wide, while its world corners
    // below are in screen pixels.
    EXPECT_EQ(rt.rect().size(), Vector2(1080, 1920));
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    auto c = rt.GetWorldCorners();
    EXPECT_FLOAT_EQ(c[0].x, 0);
    EXPECT_FLOAT_EQ(c[2].x, 540);
    EXPECT_FLOAT_EQ(c[2].y, 960);
}

TEST_F(RectLayoutTest, TextPreferredSizeWrapsToTheWidth) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    GameObject* box = UiFactory::CreateObject("Box", &canvas->transform());
    // The height of 10 is a placeholder for the fitter to replace; the width of 200 stays, since
    // only the vertical fit is set, and decides where the text wraps.
    Rt(box).SetSizeDelta({200, 10});
    auto* fit = box->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Text* t = box->AddComponent<Text>();
    t->SetFontSize(30);
    t->SetText("one two three four five six seven eight");
    UiSystem::UpdateLayout();
    // A single character cannot wrap, so its height serves as the measure of one line without
    // fixed font metrics in the test.
    float oneLine = TextLayout::Layout("x", 30, Color::white, false, 0).height;
    EXPECT_GT(Rt(box).rect().height, 2.5f * oneLine);
    // The preferred width is that of the unwrapped text, so it exceeds the box even though the
    // text is laid out in 200.
    EXPECT_GT(t->preferredWidth(), 200);
}

// A collider keeps following its object when the object's transform is replaced by a rect.
TEST_F(RectLayoutTest, ABoxColliderKeepsFollowingWhenItsTransformIsReplaced) {
    GameObject* go = GameObject::Create("panelBox");
    go->SetLayer(5);
    go->AddComponent<BoxCollider>();
    go->AddComponent<RectTransform>();  // the object becomes an interface object
    // transform() is asked for after the swap, so the move goes through the new RectTransform and
    // the collider has to follow that one.
    go->transform().SetPosition({7, 0, 0});
    std::array<Collider*, 4> buf{};
    // The mask 1 << 5 selects the layer set above. A failed assert stops here, before buf[0] is
    // compared.
    ASSERT_EQ(Physics::OverlapBox({7, 0, 0}, {0.1f, 0.1f, 0.1f}, buf, 1 << 5), 1);
    EXPECT_EQ(buf[0], go->GetComponent<BoxCollider>());
    // Nothing may remain at the origin, or the collider would have been duplicated or left behind
    // by the swap.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {0.1f, 0.1f, 0.1f}, buf, 1 << 5), 0);
}

}  // namespace

// Layout that runs only for changed trees must place everything exactly where a full layout
// every frame does. One mixed tree gets the same changes frame by frame, once with a full layout
// on every pass and once with dirty tracking; every rect is compared bit for bit after each frame.
class LayoutDirtyTest : public RectLayoutTest {
protected:
    // These pointers own nothing; the objects belong to the canvas's hierarchy. rows[1] and
    // element, which sits on that row, go away with change 12, so later changes must not use them.
    struct Tree {
        Canvas* canvas;
        RectTransform* column;
        VerticalLayoutGroup* vgroup;
        std::vector<GameObject*> rows;
        LayoutElement* element;
        HorizontalLayoutGroup* hgroup;
        GridLayoutGroup* grid;
        ContentSizeFitter* fitter;
        Text* wrapped;
    };

    // Both runs call this, so they start from identical trees. The column fills the left half with
    // a nested horizontal group, the grid fills the right half, and the note is sized by a fitter
    // from wrapped text.
    static Tree Build() {
        Tree t{};
        t.canvas = UiFactory::CreateCanvas("Canvas");
        GameObject* col = UiFactory::CreateObject("Column", &t.canvas->transform());
        t.column = &Rt(col);
        t.column->SetAnchors({0, 0}, {0.5f, 1});
        t.column->SetSizeDelta({0, 0});
        t.vgroup = col->AddComponent<VerticalLayoutGroup>();
        t.vgroup->spacing = 3;
        t.vgroup->childControlWidth = true;
        t.vgroup->childControlHeight = true;
        t.vgroup->childForceExpandHeight = false;
        for (int i = 0; i < 4; ++i) {
            GameObject* row = UiFactory::CreateObject("Row" + std::to_string(i), t.column);
            LayoutElement* e = row->AddComponent<LayoutElement>();
            e->preferredHeight = 20.0f + 10.0f * static_cast<float>(i);
            if (i == 1) t.element = e;
            UiFactory::CreateText("Label", &Rt(row), "row " + std::to_string(i), 24);
            t.rows.push_back(row);
        }
        GameObject* h = UiFactory::CreateObject("Bar", t.column);
        t.hgroup = h->AddComponent<HorizontalLayoutGroup>();
        t.hgroup->childControlWidth = true;
        // The texts are one, two and three characters long, so the cells prefer different widths.
        for (int i = 0; i < 3; ++i) UiFactory::CreateText("Cell", &Rt(h), std::string(static_cast<size_t>(i + 1), 'x'), 20);
        GameObject* g = UiFactory::CreateObject("Grid", &t.canvas->transform());
        Rt(g).SetAnchors({0.5f, 0}, {1, 1});
        Rt(g).SetSizeDelta({0, 0});
        t.grid = g->AddComponent<GridLayoutGroup>();
        t.grid->cellSize = {90, 60};
        for (int i = 0; i < 7; ++i) UiFactory::CreateObject("Cell", &Rt(g));
        GameObject* f = UiFactory::CreateObject("Note", &t.canvas->transform());
        Rt(f).SetSizeDelta({300, 0});
        t.wrapped = UiFactory::CreateText("Text", &Rt(f), "a short note", 28);
        t.wrapped->rectTransform().Stretch();
        t.fitter = f->AddComponent<ContentSizeFitter>();
        t.fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        // The group passes the text's preferred height on to the fitter on the same object.
        f->AddComponent<VerticalLayoutGroup>()->childControlHeight = true;
        return t;
    }

    // The same change for step i on either tree.
    static void Change(Tree& t, int step) {
        switch (step) {
            // Several changes are plain assignments to layout settings, with no setter call; dirty
            // tracking has to notice these as well. Changes 0 and 1 do nothing, which gives the
            // new tree time to settle.
            case 2: t.vgroup->spacing = 9; break;
            case 3: t.element->preferredHeight = 70; break;
            case 4: t.wrapped->SetText("a much longer note that has to wrap over several lines of the box"); break;
            case 5: t.rows[2]->SetActive(false); break;
            // Row 0 already has a LayoutElement from Build; this second one takes the row out of
            // the column's layout.
            case 6: t.rows[0]->AddComponent<LayoutElement>()->ignoreLayout = true; break;
            // The row moves from the column to below a cell of the bar, so both its old and its
            // new place are affected.
            case 7: t.rows[3]->transform().SetParent(t.hgroup->transform().GetChild(0), false); break;
            case 8: t.hgroup->transform().SetSiblingIndex(0); break;
            case 9: t.column->SetSizeDelta({-40, -100}); break;
            case 10:
                t.grid->cellSize = {120, 40};
                t.grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
                break;
            case 11: t.rows[2]->SetActive(true); break;
            case 12: Object::Destroy(t.rows[1]); break;
            // 900x1600 has the proportions of the reference, so the scale drops to 0.8333 while
            // the canvas stays 1080x1920 in its own units.
            case 13: Screen::SetSize(900, 1600); break;
            case 14: t.hgroup->SetEnabled(false); break;
            case 15: UiFactory::CreateText("Late", t.column, "late row", 30); break;
            case 16: t.fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize; break;
            case 17: t.rows[2]->transform().SetLocalPosition({5, 5, 0}); break;  // the group puts it back
            case 18: t.hgroup->SetEnabled(true); break;
            default: break;  // quiet frames
        }
    }

    // Walks depth first and adds twelve floats for each rect, four corners of three. A differing
    // hierarchy therefore shows as a differing count before any value is compared.
    static void Record(Transform& tr, std::vector<float>& out) {
        if (RectTransform* rt = RectTransform::From(&tr)) {
            for (const Vector3& c : rt->GetWorldCorners()) out.insert(out.end(), {c.x, c.y, c.z});
        }
        for (Transform* c : tr.children()) Record(*c, out);
    }

    // One change every kEvery frames, so each must wake a settled tree on its own.
    static constexpr int kChanges = 19, kEvery = 4, kSteps = kChanges * kEvery;

    std::vector<std::vector<float>> Run(bool full, std::vector<int>* laidOut = nullptr) {
        // Change 13 leaves the screen at 900x1600, so each run has to start by setting the size
        // again.
        Screen::SetSize(1080, 1920);
        UiSystem::SetAlwaysFullLayout(full);
        Tree t = Build();
        std::vector<std::vector<float>> frames;
        for (int step = 0; step < kSteps; ++step) {
            // The change comes before the frame, so that frame's layout can already react. Change
            // c falls on frame c * 4, for example change 3 on frame 12.
            if (step % kEvery == 0) Change(t, step / kEvery);
            Frames(1);
            frames.emplace_back();
            Record(t.canvas->transform(), frames.back());
            if (laidOut) laidOut->push_back(UiSystem::laidOutRootCount());
        }
        // The layout mode is global and would otherwise carry over into later tests.
        UiSystem::SetAlwaysFullLayout(false);
        // Removing the tree at once keeps the next run's laid-out count to its own single canvas.
        Object::DestroyImmediate(&t.canvas->gameObject());
        return frames;
    }
};

TEST_F(LayoutDirtyTest, ChangedTreesOnlyAndTheSameResultAsAFullLayout) {
    std::vector<std::vector<float>> full = Run(true);
    std::vector<int> laidOut;
    std::vector<std::vector<float>> dirty = Run(false, &laidOut);
    ASSERT_EQ(full.size(), dirty.size());
    for (size_t f = 0; f < full.size(); ++f) {
        ASSERT_EQ(full[f].size(), dirty[f].size()) << "frame " << f;
        // The comparison is exact, with no float tolerance: partial layout has to arrive at the
        // very same values.
        for (size_t i = 0; i < full[f].size(); ++i) ASSERT_EQ(full[f][i], dirty[f][i]) << "frame " << f << " value " << i;
    }
    // Each change lays its tree out in its frame (a destroy in the next, when it takes effect);
    // a settled tree runs no layout.
    for (int c = 2; c < kChanges; ++c) {
        size_t at = static_cast<size_t>(c * kEvery);
        // The frame just before a change is the third after the previous one, so the tree must
        // have settled. For change 2 these are frames 7 and 8.
        EXPECT_EQ(laidOut[at - 1], 0) << "before change " << c;
        EXPECT_EQ(laidOut[c == 12 ? at + 1 : at], 1) << "change " << c;
    }
    // The loop looks only at frames before a change, so this covers the settling after the last
    // one.
    EXPECT_EQ(laidOut.back(), 0);
}
