// The digging game: digging down and what a tap digs, bombs and hearts, the single end that
// grants what was dug (also when left by the back key), and the chunks of the field.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/UIManager.h"
#include "modes/MiniMinerGamePanel.h"
#include "modes/ModesTestWorld.h"
#include "modes/StatisticsPanel.h"

namespace {

using Block = MinerBlock::BlockConfig;

class MiniMinerGameTest : public modestest::ModesWorld {
protected:
    void SetUp() override {
        ModesWorld::SetUp();
        // Plain one-hit blocks: record 1 two rows, record 2 (repeated) four rows of 2 to 3 hp.
        tables.Add("LittleMinersConfig", {1, 1, {{"line", std::string("1,2")}, {"Value", std::string("1,1")}}});
        tables.Add("LittleMinersConfig", {2, 1, {{"line", std::string("3,6")}, {"Value", std::string("2,3")}}});
    }
    MiniMinerGamePanel* Play() {
        Begin();
        auto* p = Open<MiniMinerGamePanel>();
        Frames(1);  // the digger is placed in the first frame
        return p;
    }
    static void Set(MiniMinerGamePanel& p, int col, int row, Block data) {
        MinerBlock* b = p.BlockAt(col, row);
        b->Init(data, "", col, row, {});
    }
    static Block ItemBlock(std::int32_t id, std::int32_t num) {
        Block b;
        b.type = MinerBlockType::Item;
        b.itemId = id;
        b.num = num;
        return b;
    }
    static Block Kind(MinerBlockType t, int hp = 1) {
        Block b;
        b.type = t;
        b.hp = hp;
        return b;
    }
    static void TapBlock(MiniMinerGamePanel& p, int col, int row) {
        p.OnTap((static_cast<float>(col) + 0.5f) * 1080.0f / 7.0f, p.BlockAt(col, row));
    }
};

TEST_F(MiniMinerGameTest, TheGameEndsOnceAndTheBackKeyGrantsWhatWasDug) {
    MiniMinerGamePanel& p = *Play();
    PlayerData::Instance().SetSusbDungeonAward(0.5f);
    Set(p, 3, 0, ItemBlock(10, 3));
    TapBlock(p, 3, 0);
    EXPECT_EQ(p.player.pos.y, 0.0f) << "the digger steps into the hole";
    EXPECT_EQ(Num(10), 0) << "items are granted at the end";

    Back();
    EXPECT_TRUE(p.isOver);
    EXPECT_EQ(Num(10), 5) << "ceil(1.5 x 3)";
    auto* result = UIManager::Instance().FindUI<StatisticsPanel>();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->Cells().size(), 1u);
    EXPECT_EQ(result->Cells()[0].text, "5");

    // A second end, a late hit and taps after the end change nothing.
    p.OnGameOver();
    MsgCenter::Instance().SendMsg(MsgType::MiniMinerGetBlock, MsgArgs{std::any(ItemBlock(10, 3))});
    Set(p, 3, 1, ItemBlock(10, 3));
    TapBlock(p, 3, 1);
    p.OnGameOver();
    EXPECT_EQ(Num(10), 5);
    EXPECT_EQ(p.getItemBlocks.size(), 1u);
}

TEST_F(MiniMinerGameTest, ABombOnTheLastHeartEndsAtOnceAndKeepsTheItems) {
    MiniMinerGamePanel& p = *Play();
    ASSERT_EQ(p.hearts.size(), 3u);
    p.hearts[0]->SetInteractable(false);
    p.hearts[1]->SetInteractable(false);
    Set(p, 3, 0, ItemBlock(11, 2));
    Set(p, 3, 1, Kind(MinerBlockType::Life));
    Set(p, 3, 2, Kind(MinerBlockType::Boom));
    Set(p, 3, 3, Kind(MinerBlockType::Boom));
    TapBlock(p, 3, 0);
    TapBlock(p, 3, 1);
    EXPECT_EQ(p.FullHearts(), 2) << "a heart refills the last empty one";
    TapBlock(p, 3, 2);
    EXPECT_EQ(p.FullHearts(), 1);
    EXPECT_FALSE(p.isOver);
    TapBlock(p, 3, 3);
    EXPECT_TRUE(p.isOver);
    EXPECT_EQ(Num(11), 2);
}

TEST_F(MiniMinerGameTest, ATapDeepInTheColumnDigsOnlyTheBlockBelowAndSideBlocksTakeAHitATap) {
    MiniMinerGamePanel& p = *Play();
    Set(p, 3, 0, Kind(MinerBlockType::Normal, 2));
    TapBlock(p, 3, 1);
    EXPECT_EQ(p.BlockAt(3, 0)->hp, 1);
    EXPECT_EQ(p.BlockAt(3, 1)->hp, 1);
    EXPECT_EQ(p.player.pos.y, -1.0f);
    TapBlock(p, 3, 1);  // breaks (3, 0), steps in; (3, 1) waits for its own tap
    EXPECT_EQ(p.player.pos.y, 0.0f);
    EXPECT_EQ(p.BlockAt(3, 1)->hp, 1);

    // Sideways: a block of 3 hp takes three taps, each retried half a second later.
    Set(p, 2, 0, Kind(MinerBlockType::Normal, 3));
    for (int tap = 1; tap <= 3; ++tap) {
        TapBlock(p, 2, 0);
        Seconds(0.6);
        EXPECT_EQ(p.BlockAt(2, 0)->hp, 3 - tap);
    }
    Seconds(0.6);
    EXPECT_EQ(p.player.pos.x, 2.0f) << "the last retry walks into the gap";
}

TEST_F(MiniMinerGameTest, TheLastChunkRepeatsAndAZeroWidthFieldStillBuilds) {
    MiniMinerGamePanel& p = *Play();
    while (p.builtRows < 40) p.AddRow();
    EXPECT_EQ(MiniMinerGamePanel::configId, 2);
    for (std::size_t i = 2 * 7; i < p.blockDataList.size(); ++i) {
        EXPECT_GE(p.blockDataList[i].hp, 2);
        EXPECT_LE(p.blockDataList[i].hp, 3);
    }
    p.SCREEN_WIDTH = 0.0f;
    p.InitGame();
    EXPECT_EQ(p.rowCount, 1);
    EXPECT_EQ(p.builtRows, 2);
}

}  // namespace
