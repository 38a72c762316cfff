// Draw order by height, the cell grid and the navigation sampler.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTest.h"
#include "battle/Coord.h"
#include "battle/GridMap2D.h"
#include "battle/NavMeshHelp.h"
#include "battle/SortManger.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class SceneUtilitiesTest : public mktest::EngineTest {};

// Both objects go through AddComponent, whose OnEnable lists them, so the counts here follow
// enabling rather than explicit Add calls.
TEST_F(SceneUtilitiesTest, HigherObjectsDrawInFrontAndDisabledOnesLeaveTheList) {
    auto make = [](float y) {
        auto* go = engine::GameObject::Create("s");
        go->transform().SetPosition({0, y, 0});
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<ObjectSort>();
        return r;
    };
    auto& sorter = SortManger::Instance();
    // The sorter is a singleton that can hold entries from elsewhere, so counts are checked
    // against this starting value rather than against zero.
    const int before = sorter.Count();
    engine::SpriteRenderer* high = make(2);
    engine::SpriteRenderer* low = make(1);
    EXPECT_EQ(sorter.Count(), before + 2);
    sorter.Add(high->GetComponent<ObjectSort>());  // listed once
    EXPECT_EQ(sorter.Count(), before + 2);
    // Numbering happens in LateUpdate, so one frame must pass before the orders mean anything: y =
    // 1 sorts before y = 2 and gets the smaller index.
    Frames(1);
    EXPECT_GT(high->sortingOrder(), low->sortingOrder());
    low->GetComponent<ObjectSort>()->SetEnabled(false);
    EXPECT_EQ(sorter.Count(), before + 1);
    low->GetComponent<ObjectSort>()->SetEnabled(true);
    EXPECT_EQ(sorter.Count(), before + 2);
    engine::Object::DestroyImmediate(&high->gameObject());
    engine::Object::DestroyImmediate(&low->gameObject());
    // No frame runs between the destruction and this count, so the entries must have left through
    // OnDisable and not through the clean-up in SortObjects.
    EXPECT_EQ(sorter.Count(), before);
}

TEST_F(SceneUtilitiesTest, GridCellsCoordinatesAndBounds) {
    GridMap2D grid(4, 2, 2.0f, 1.0f);  // 4 columns of 2 units, 2 rows of 1, centred on 0
    EXPECT_FLOAT_EQ(grid.TotalLength(), 8.0f);
    // A cell maps to its centre: the left edge is -4 and half a column is 1, giving -3; the bottom
    // edge is -1 and half a row is 0.5, giving -0.5.
    EXPECT_EQ(grid.CellToWorldSpacePos(0, 0), (engine::Vector2{-3.0f, -0.5f}));
    EXPECT_EQ(grid.WorldSpaceToCellPos({-4.0f, -1.0f}), (CellCoordinate{0, 0}));
    // Coordinates are floored, not truncated: (-4.5 + 4) / 2 = -0.25 must become column -1,
    // because truncation would place the point in column 0.
    EXPECT_EQ(grid.WorldSpaceToCellPos({-4.5f, 0.5f}), (CellCoordinate{-1, 1}));
    EXPECT_EQ(grid.WorldSpaceToCellPos({3.9f, -1.5f}), (CellCoordinate{3, -1}));

    grid.AddFlag(1, 1, 1);
    // A mask of -1 has every bit set and so meets flag 1; the mask 2 below shares no bit with it
    // and leaves the cell free.
    EXPECT_FALSE(grid.IsMoveable(1, 1, -1, nullptr));
    EXPECT_TRUE(grid.IsMoveable(1, 1, 2, nullptr));
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    grid.SetDynamicData(2, 0, a);
    // An occupied cell stays open to its own occupant and blocks others.
    EXPECT_TRUE(grid.IsMoveable(2, 0, -1, a));
    EXPECT_FALSE(grid.IsMoveable(2, 0, -1, b));
    EXPECT_EQ(grid.GetDynamicData(2, 0), a);

    // Outside the grid: nothing read, nothing written.
    grid.AddFlag(9, 9, 1);
    grid.SetDynamicData(-1, 0, a);
    EXPECT_EQ(grid.GetDynamicData(9, 9), nullptr);
    EXPECT_FALSE(grid.IsMoveable(-1, 0, -1, nullptr));
    grid.Clear();
    EXPECT_TRUE(grid.IsMoveable(1, 1, -1, nullptr));
    EXPECT_EQ(CellCoordinate(3, -2).ToString(), "x:3\ty:-2");
}

TEST_F(SceneUtilitiesTest, NavMeshSamplesTheAreasTrianglesAndGivesNoneWithout) {
    auto* nav = engine::GameObject::Create("nav")->AddComponent<NavMeshHelp>();
    EXPECT_EQ(NavMeshHelp::Instance(), nav);
    EXPECT_FALSE(nav->GetNavMeshRandomPos().has_value());
    // Three indices make a triangle and each triangle has one area: (0,1,2) is area 4, (3,3,3) is
    // area 5 and (0,1,7) is area 6.
    nav->SetTriangulation({{{0, 0, 0}, {4, 0, 0}, {0, 0, 4}, {9, 9, 9}}, {0, 1, 2, 3, 3, 3, 0, 1, 7}, {4, 5, 6}});
    auto p = nav->GetNavMeshRandomPos(4);
    ASSERT_TRUE(p.has_value());
    // The corners weigh 1/4, 1/4 and 1/2, so x = 4/4 = 1 and z = 4/2 = 2.
    EXPECT_EQ(*p, (engine::Vector3{1, 0, 2}));
    EXPECT_FALSE(nav->GetNavMeshRandomPos(6).has_value());  // a vertex index past the list
    EXPECT_FALSE(nav->GetNavMeshRandomPos(1).has_value());

    Coord flat;
    // A range of zero width must not turn into a division by zero.
    flat.minX = flat.maxX = 3.0f;
    EXPECT_TRUE(std::isfinite(flat.GetValue(3.0f)));
}

}  // namespace

#include "battle/SceneEvents.h"

namespace {

TEST_F(SceneUtilitiesTest, DelayedDesignerCallsRestartAndDieWithDisable) {
    auto* go = engine::GameObject::Create("t");
    auto* t = go->AddComponent<TriggerEvent>();
    int delayed = 0, disabled = 0;
    t->onDelayed.push_back([&] { ++delayed; });
    t->onDiable.push_back([&] { ++disabled; });
    t->DoDelayed(0.5f);
    Frames(10);
    t->DoDelayed(0.5f);  // restarts
    Frames(10);
    // The first call is 20 frames old here and would have fired without the restart, since 17
    // frames are enough for the second one below.
    EXPECT_EQ(delayed, 0);
    Frames(7);
    EXPECT_EQ(delayed, 1);
    t->DoDelayed(0.5f);
    t->SetEnabled(false);
    Frames(30);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(disabled, 1);
}

TEST_F(SceneUtilitiesTest, PolygonSamplesLieInsideAndComeBackInWorldSpace) {
    auto* go = engine::GameObject::Create("castle");
    go->transform().SetPosition({10, 0, 0});
    auto* poly = go->AddComponent<engine::PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {1, 0}, {0, 1}});  // a right triangle
    auto* pp = go->AddComponent<PolygonPoint>();
    pp->density = 10;
    pp->polygon = poly;
    pp->Fill();
    // Density 10 gives about 100 grid points per square unit and the triangle covers half of one,
    // so about 50 are expected; the margin leaves room for points on the edges.
    EXPECT_GT(pp->px.size(), 40u);
    EXPECT_LT(pp->px.size(), 70u);
    for (int i = 0; i < 20; ++i) {
        engine::Vector2 p = pp->RandomPoint();
        // The stored samples are local, so a point returned without the object's offset of 10
        // would miss the collider.
        EXPECT_TRUE(poly->OverlapPoint(p)) << p.x << "," << p.y;
    }
}

}  // namespace
