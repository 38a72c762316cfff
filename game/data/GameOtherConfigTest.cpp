/*
 * Exercises the tuning component in three situations: the copy made on demand with its built-in
 * defaults, a scene file written to a temporary asset root, and the "Start" scene of the regular
 * root. The scene tests go through LoadWithComponent, whose builder adds the component while the
 * scene loads, so its fields are filled by the time the pointer comes back. Wrong input is
 * expected to leave a default in place and one logged line, so the tests also count the lines in
 * the shared ErrorCapture.
 */
#include "data/GameOtherConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "data/ConfigTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "EngineTest.h"
#include "TestSupport.h"

using datatest::ErrorCapture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class GameOtherConfigTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The capture outlives a single test; lines left by an earlier one would upset the exact
        // counts below.
        ErrorCapture::Get().Clear();
    }
    // Loads a scene whose builder places the component; its values come from the asset root.
    GameOtherConfig* LoadWithComponent(const std::string& scene) {
        GameOtherConfig* placed = nullptr;
        // The builder writes to a local of this function, so it has to run within the LoadScene
        // call below.
        engine::SceneManager::Register(scene, [&](engine::Scene) {
            placed = engine::GameObject::Create("Config")->AddComponent<GameOtherConfig>();
        });
        engine::SceneManager::LoadScene(scene);
        return placed;
    }
};

TEST_F(GameOtherConfigTest, OnDemandCopyHasTheDefaultsAndNoFormations) {
    GameOtherConfig& c = GameOtherConfig::Instance();
    EXPECT_EQ(c.show_daily, 4);
    EXPECT_EQ(c.secondSceneStart, 60);
    EXPECT_EQ(c.limitedGiftInterval, 1200);
    EXPECT_EQ(c.limitedGiftTimes, 3);
    EXPECT_EQ(c.castleDeadChangeInterval, 1.0f);
    EXPECT_EQ(c.monsterBaseMoveSpeed, 1.0f);
    EXPECT_EQ(c.monsterSpeed, 3.0f);
    EXPECT_EQ(c.gravity, -5.0f);
    EXPECT_EQ(c.parabolaLimit, 0.2f);
    EXPECT_EQ(c.barrelTimes, 5);
    EXPECT_EQ(c.buffMinerID, 1);
    EXPECT_TRUE(c.formation.empty());
    EXPECT_EQ(&GameOtherConfig::Instance(), &c);

    // An id outside the list: logged, a formation without slots.
    const GridData& none = c.GetFormation(1);
    // Starting from -1 shows that the zeros were written by GetPos.
    int x = -1, y = -1;
    none.GetPos(0, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    ASSERT_EQ(ErrorCapture::Get().Lines().size(), 1u);
    EXPECT_THAT(ErrorCapture::Get().Lines()[0], HasSubstr("阵型不存在:1"));
}

TEST_F(GameOtherConfigTest, SceneValuesOverrideWhatTheySet) {
    mktest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    // Two values are wrong on purpose: show_daily is a string and the second formation has no
    // columns. The temporary stream closes at the end of the statement, so the file is complete
    // before the load.
    std::ofstream(dir.path() / "scenes" / "Tuned.json") << R"({"GameOtherConfig": {
        "secondSceneStart": 45, "gravity": -9.5, "show_daily": "five", "canLineUpgrade": "UI/up",
        "formation": [{"row": 2, "col": 3, "spacing": {"x": 1.5, "y": 2}, "pos": [4, 0, 5]},
                      {"col": 0, "pos": [3]}]}})";
    const auto oldRoot = engine::Resources::root();
    engine::Resources::SetRoot(dir.path());
    GameOtherConfig* c = LoadWithComponent("Tuned");
    // The root is shared state, so it is put back before an assertion can leave the test early.
    engine::Resources::SetRoot(oldRoot);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(&GameOtherConfig::Instance(), c);
    EXPECT_EQ(c->secondSceneStart, 45);
    EXPECT_EQ(c->gravity, -9.5f);
    EXPECT_EQ(c->show_daily, 4);  // wrong kind: logged, default kept
    EXPECT_EQ(c->canLineUpgrade, "UI/up");
    EXPECT_EQ(c->limitedGiftTimes, 3);
    ASSERT_EQ(c->formation.size(), 2u);

    const GridData& g = c->GetFormation(1);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_EQ(g.Spacing().x, 1.5f);
    EXPECT_EQ(g.Spacing().y, 2.0f);
    // Slot -> (row, column); slots past the table stand on row 0, column 0.
    const int expected[][2] = {{1, 1}, {0, 0}, {1, 2}, {0, 0}, {0, 0}};
    // With 3 columns, cell 4 is row 4 / 3 = 1, column 4 % 3 = 1, and cell 5 is row 1, column 2.
    // Slots 3 and 4 lie past the three entries.
    for (int i = 0; i < 5; ++i) {
        int x = -1, y = -1;
        g.GetPos(i, x, y);
        EXPECT_EQ(x, expected[i][0]) << i;
        EXPECT_EQ(y, expected[i][1]) << i;
    }
    // A column count below 1 would divide by zero: read as 1.
    EXPECT_EQ(c->GetFormation(2).Col(), 1);
    int x = -1, y = -1;
    c->GetFormation(2).GetPos(0, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 0);
    // One line for show_daily and one for the column count of 0.
    EXPECT_EQ(ErrorCapture::Get().Lines().size(), 2u);
}

// The first scene's shipped values: the monster groups need formations 1 to 4.
TEST_F(GameOtherConfigTest, ShippedSceneHoldsTheFormationsTheGroupsUse) {
    GameOtherConfig* c = LoadWithComponent("Start");
    ASSERT_NE(c, nullptr);
    // Formation ids count from 1, so four entries cover ids 1 to 4.
    EXPECT_GE(c->formation.size(), 4u);
    for (const GridData& g : c->formation) {
        EXPECT_GE(g.pos.size(), 13u);  // the largest group of the shipped data
        // A cell of row * col or more would land on a row below the grid.
        for (int cell : g.pos) EXPECT_LT(cell, g.row * g.col);
    }
    EXPECT_EQ(c->secondSceneStart, 60);
    EXPECT_TRUE(ErrorCapture::Get().Lines().empty());
}

}  // namespace
