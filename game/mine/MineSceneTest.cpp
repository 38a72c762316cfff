// The mine in a scene of its own, on the shipped tables and the first scene's values: what a
// main scene does with it (set-up, a begin, a frame update, the camera range), without the
// battle.
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/Modules.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "mine/BaseSummoner.h"
#include "mine/FetterLine.h"
#include "mine/LineManager.h"
#include "mine/MineTemplates.h"
#include "mine/Miner.h"
#include "mine/OreyardCameraControl.h"
#include "mine/ProduceLine.h"
#include "player/PlayerTestWorld.h"

namespace {

using HT = ProduceLine::HandleType;

// Stands in for the main scene: sets the mine up, begins it and runs it every frame.
class MineDriver : public engine::Behaviour {
public:
    // Both pointers are filled in by BuildMineScene before the first frame; Update uses mine
    // without a check.
    LineManager* mine = nullptr;
    OreyardCameraControl* camera = nullptr;

protected:
    void Update() override { mine->OnUpdate(); }
};

// The way from the scene builder back to the test: BuildMineScene sets it, Load clears it before
// loading and reads it afterwards.
MineDriver* g_driver = nullptr;

// Builds the cameras first, since the camera control is given both of them, then the mine's root
// with manager, control and driver on one object. The mine sits 20 units below the origin, and its
// camera is placed at the same height.
void BuildMineScene(engine::Scene) {
    engine::GameObject* mainCam = engine::GameObject::Create("Main Camera");
    mainCam->SetTag("MainCamera");
    auto* cam = mainCam->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(8.0f);
    cam->SetDepth(0.0f);
    mainCam->transform().SetPosition({0.0f, 10.0f, -10.0f});

    engine::GameObject* mineCamObj = engine::GameObject::Create("OreYardCamera");
    auto* mineCam = mineCamObj->AddComponent<engine::Camera>();
    mineCam->SetDepth(1.0f);
    mineCamObj->transform().SetPosition({0.0f, -20.0f, -10.0f});

    engine::GameObject* root = engine::GameObject::Create("Mine");
    root->transform().SetPosition({0.0f, -20.0f, 0.0f});
    auto* mine = root->AddComponent<LineManager>();
    auto* control = root->AddComponent<OreyardCameraControl>();
    auto* driver = root->AddComponent<MineDriver>();
    driver->mine = mine;
    driver->camera = control;
    g_driver = driver;

    // Init has to come before GetLine below: the scroll range is measured on the first line, which
    // must exist and be in place by then.
    mine->Init(nullptr);
    control->lineManager = mine;
    control->Init(nullptr, mineCam, {0.0f, 10.0f, 0.0f}, cam);
    ProduceLine* first = mine->GetLine(mine->beignLineID());
    // The upper end of the range is the top edge of the first line: its centre plus half its
    // height. The mine extends downwards, so the lower end is that value minus the total length.
    const float begin = first->transform().position().y + first->Hight() / 2.0f;
    control->SetRange(begin, begin - mine->GetLineLength());
    mine->Begin();
}

class MineSceneTest : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        ptest::PlayerWorld::SetUp();
        // Set after the base class's SetUp, so that the shipped tables are the ones in force when
        // a test loads the scene.
        DezureduzE::SetConfigAssetRoot(mktest::BinaryDir() / "assets");  // the shipped data
        engine::InstallModules();
        engine::Screen::SetSize(540, 960);
        MineTemplates::Register();
        engine::SceneManager::Register("SampleScene", &BuildMineScene);
    }
    // Starts over with a new player on the same save file name. Called a second time within a test
    // it acts as a restart, which is how the gold test reads back what it saved.
    PlayerData& Fresh() {
        DropAll();
        PlayerData& pd = PlayerData::Instance();
        pd.SetES3Setting(PlayerData::kSaveFileName);
        Listen();
        return pd;
    }
    LineManager& Load() {
        // Cleared first, so that a driver left from an earlier load cannot pass for the result of
        // this one.
        g_driver = nullptr;
        engine::SceneManager::LoadScene("SampleScene");
        EXPECT_NE(g_driver, nullptr);
        return *g_driver->mine;
    }
};

TEST_F(MineSceneTest, TheFirstSceneHoldsLinesOneToFifteenAndBondsOneToFive) {
    // The save allows 30 lines but this scene has 15, so the unlock level checked below comes out
    // capped at 15.
    Fresh().SetHighestUnlockLevel(30, false);
    LineManager& m = Load();
    EXPECT_EQ(m.beignLineID(), 1);
    EXPECT_EQ(m.endLineID(), 15);
    EXPECT_EQ(m.LineCountCreated(), 15);
    ASSERT_EQ(m.Fetters().size(), 5u);
    EXPECT_EQ(m.Fetters().back()->FetterID(), 5);
    EXPECT_EQ(m.CurUnlockLevel(), 15);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MineSceneTest, LineOneUnlockedWithGoldPaysItsTableRateForAMinute) {
    PlayerData& pd = Fresh();
    LineManager& m = Load();
    ProduceLine& line = *m.GetLine(1);
    ASSERT_EQ(line.currentState(), ProduceLine::State::Unlock);
    ASSERT_TRUE(line.CanUnlockLine(HT::Gold));
    line.UnlockLine(HT::Gold);
    ASSERT_EQ(line.currentState(), ProduceLine::State::Run);
    const double start = pd.GetGold2();
    const int exp0 = pd.GetPlayerExp();

    engine::Application::RunSeconds(60.0);

    const double rate = m.GetLinesGoldOutput();
    const double delivery = ProduceLine::MinerOutput(line.MinerData(), line.FetterMineTurbo());
    // 8 / 1.65 + 2.15 is a cycle of about 7.0 s, so 30 gold per cycle gives about 4.29 gold per
    // second.
    EXPECT_NEAR(rate, 30.0 / (8.0 / 1.65 + 2.15), 1e-4);  // the table's first level
    const double paid = pd.GetGold2() - start;
    // Gold arrives in whole deliveries, not evenly, so after a minute the sum may be off the
    // steady rate by up to one delivery.
    EXPECT_NEAR(paid, rate * 60.0, delivery) << "paid " << paid;
    // Ten experience per ore of line 1; an ore may be on its way to the cart.
    const int ores = pd.GetPlayerExp() - exp0;
    const int deliveries = static_cast<int>(paid / delivery);
    // With 8 deliveries paid, for example, the experience gained must be 80, or 90 if a ninth ore
    // is already dug but not delivered.
    EXPECT_TRUE(ores == deliveries * 10 || ores == (deliveries + 1) * 10) << ores << " " << deliveries;

    // The gold survives a restart.
    const double gold = pd.GetGold2();
    ASSERT_TRUE(pd.SaveAllData());
    // Waits until the save is finished; the next Fresh drops this player and reads the file again.
    ASSERT_TRUE(PlayerData::WaitForSaves());
    EXPECT_EQ(Fresh().GetGold2(), gold);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MineSceneTest, LinesOneToThreeAtLevelTenActivateBondOneWhoseDiamondsComeAfterItsTime) {
    PlayerData& pd = Fresh();
    pd.SetHighestUnlockLevel(3, false);
    // Level 9 is one short of what the bond needs. The levels are set before Load, so the lines
    // start with them, and the bond is active but still at level 0.
    for (int id = 1; id <= 3; ++id) pd.SetSummonerLevel(id, 9);
    pd.AddGold(1e6);
    LineManager& m = Load();
    FetterLine& bond = *m.Fetters().front();
    EXPECT_TRUE(bond.Active());
    EXPECT_EQ(bond.Level(), 0);
    for (int id = 1; id <= 3; ++id) {
        ASSERT_TRUE(m.GetLine(id)->CanUpgradeLine(HT::Gold));
        m.GetLine(id)->UpgradeLine(HT::Gold);
    }
    ASSERT_EQ(bond.Level(), 1);
    EXPECT_FLOAT_EQ(m.GetLine(2)->FetterMineTurbo(), 0.05f);

    // The first record's timer is 900 s; quarter-second frames get there sooner.
    engine::Application::RunSeconds(899.0, 0.25f);
    EXPECT_FALSE(bond.CanCollect());
    // The clock goes from 899 s to 900.5 s in six frames, so the two checks lie on either side of
    // the 900 s mark.
    engine::Application::RunSeconds(1.5, 0.25f);
    ASSERT_TRUE(bond.CanCollect());
    int output = 0, collect = 0;
    // Fills both arguments; collect is the amount ready to be taken, here the 6 diamonds of the
    // one bond that has finished its time.
    m.GetLinesDiamodOutput(output, collect);
    EXPECT_EQ(collect, 6);
    const int diamonds = pd.GetDiamond();
    // Collecting goes through the message, not a call on the bond. Afterwards the bond has nothing
    // to collect until its timer has run again.
    MsgCenter::Instance().SendMsg(MsgType::FetterAutoCollect);
    EXPECT_EQ(pd.GetDiamond(), diamonds + 6);
    EXPECT_FALSE(bond.CanCollect());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MineSceneTest, ScreenshotOfMinersAtWork) {
    PlayerData& pd = Fresh();
    pd.SetHighestUnlockLevel(15, false);
    LineManager& m = Load();
    // Five seconds give the stations of the first three lines time to bring out their miners.
    engine::Application::RunSeconds(5.0);
    int miners = 0;
    for (int id = 1; id <= 3; ++id)
        if (m.GetLine(id)->summoner) miners += static_cast<int>(m.GetLine(id)->summoner->Miners().size());
    EXPECT_GE(miners, 3);

    const std::filesystem::path path = mktest::BinaryDir() / "mine_screenshot.png";
    // Removes the picture of an earlier run, so that the size check below can only see a file
    // written now.
    std::filesystem::remove(path);
    // The picture is asked for on the next frame; running two frames makes sure that frame has
    // been passed before the result is checked.
    engine::Renderer::RequestScreenshot(path.string(), engine::Time::frameCount() + 1);
    engine::Application::RunFrames(2);
    ASSERT_TRUE(engine::Renderer::screenshotWritten());
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
