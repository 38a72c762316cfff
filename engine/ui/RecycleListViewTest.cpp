// The recycled list: few cells for many entries, rebinding as it scrolls, scrolling to an entry.
#include <gtest/gtest.h>

#include "engine/ui/Mask.h"
#include "engine/ui/RecycleListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

class RecycleListViewTest : public mktest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = UiFactory::CreateCanvas("Canvas");
        Image* view = Box("List", &canvas->transform(), {0, 0}, {600, 1000});
        view->gameObject().AddComponent<Mask>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->inertia = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        GameObject* content = UiFactory::CreateObject("Content", &view->transform());
        scroll->SetContent(&Rt(content));
        Text* cell = UiFactory::CreateText("Cell", &Rt(content), "", 30);
        list = view->gameObject().AddComponent<RecycleListView>();
        list->cellSize = {600, 100};
        list->spacing = {0, 10};
        list->SetCellTemplate(&cell->rectTransform());
        list->onUpdateCell = [this](RectTransform& c, int index) {
            c.gameObject().GetComponent<Text>()->SetText("Row " + std::to_string(index));
            ++binds;
        };
    }
    std::string Shown(int index) const {
        RectTransform* c = list->GetCell(index);
        return c ? c->gameObject().GetComponent<Text>()->text() : "";
    }
    // Screen y of a cell's centre.
    float CellCenterY(int index) const { return (*UiSystem::ScreenCenter(*list->GetCell(index))).y; }

    ScrollRect* scroll = nullptr;
    RecycleListView* list = nullptr;
    int binds = 0;
};

TEST_F(RecycleListViewTest, KeepsOnlyTheCellsInViewAndRebindsThemWhileScrolling) {
    list->UpdateData(1000);
    Frames(1);
    // 1000 px of view, 110 px a row: rows 0..9 show.
    EXPECT_EQ(list->visibleIndices().front(), 0);
    EXPECT_EQ(list->visibleIndices().back(), 9);
    EXPECT_EQ(list->createdCellCount(), 10);
    EXPECT_EQ(Shown(3), "Row 3");

    Drag({540, 600}, {540, 600 + 560}, 8);  // 560 px up, less the first 70 px step
    Frames(1);
    float moved = Rt(&scroll->content()->gameObject()).anchoredPosition().y;
    EXPECT_NEAR(moved, 490, 0.5f);
    int first = static_cast<int>(moved / 110);
    EXPECT_EQ(list->visibleIndices().front(), first);
    EXPECT_EQ(Shown(first), "Row " + std::to_string(first));
    EXPECT_LE(list->createdCellCount(), 11);  // scrolled cells were reused

    // Shrinking the data clamps the scroll and drops cells past the end.
    list->UpdateData(5);
    Frames(1);
    EXPECT_EQ(list->visibleIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(Rt(&scroll->content()->gameObject()).anchoredPosition().y, 0);
    list->UpdateData(0);
    Frames(1);
    EXPECT_TRUE(list->visibleIndices().empty());
}

TEST_F(RecycleListViewTest, ScrollToIndexCentresTheEntryAtOnceOrOverTime) {
    list->UpdateData(200);
    list->ScrollToIndex(50);
    Frames(1);
    ASSERT_NE(list->GetCell(50), nullptr);
    EXPECT_NEAR(CellCenterY(50), 960, 0.5f);  // the view's centre
    EXPECT_EQ(Shown(50), "Row 50");

    // Near the ends the list cannot centre: it stops at its edge.
    list->ScrollToIndex(1);
    Frames(1);
    EXPECT_FLOAT_EQ(Rt(&scroll->content()->gameObject()).anchoredPosition().y, 0);
    list->ScrollToIndex(5000);
    Frames(1);
    ASSERT_NE(list->GetCell(199), nullptr);
    EXPECT_NEAR(list->GetCell(199)->GetWorldCorners()[0].y, 960 - 500, 0.5f);

    list->ScrollToIndex(120, 2.0f);
    Frames(30);  // halfway in time, not there yet
    EXPECT_TRUE(list->isScrolling());
    Frames(31);
    EXPECT_FALSE(list->isScrolling());
    EXPECT_NEAR(CellCenterY(120), 960, 0.5f);
    EXPECT_LE(list->createdCellCount(), 12);
}

TEST_F(RecycleListViewTest, RunsHorizontallyWithSeveralCellsAcross) {
    scroll->vertical = false;
    scroll->horizontal = true;
    list->cellSize = {200, 300};
    list->spacing = {20, 10};
    list->perLine = 3;  // three rows, filled column by column
    list->UpdateData(100);
    Frames(1);
    // 600 px of view, 220 px a column: columns 0..2 show, 3 cells each.
    EXPECT_EQ(list->visibleIndices().size(), 9u);
    auto c4 = list->GetCell(4)->GetWorldCorners()[1];  // top-left of column 1, row 1
    auto c0 = list->GetCell(0)->GetWorldCorners()[1];
    EXPECT_FLOAT_EQ(c4.x - c0.x, 220);
    EXPECT_FLOAT_EQ(c0.y - c4.y, 310);
    list->ScrollToIndex(60);  // column 20
    Frames(1);
    ASSERT_NE(list->GetCell(60), nullptr);
    EXPECT_NEAR((*UiSystem::ScreenCenter(*list->GetCell(60))).x, 540, 0.5f);
}

}  // namespace
