// The shop, reborn, fusion and the battle pass played through the real executable by taps on
// their buttons: a silver chest opened by key (a second press during the opening does nothing),
// a diamond opening whose payment fails at its end (nothing granted), an advert offer of the
// diamond page, a reborn at the gate level (credited once, the count rises, the next gate and
// penalty apply), a fusion of pieces, and a battle-pass chest claimed once. Screenshots of each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameRun.h"
#include "GameSave.h"
#include "TestSupport.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"

namespace {

using mktest::GameResult;
using mktest::GameRun;

const std::string kHome = "Canvas/Layer_3/HomePanel/UIHomePanel/";
std::string Panel(const std::string& name, int layer = 4) {
    return "Canvas/Layer_" + std::to_string(layer) + "/" + name + "/UI" + name + "/Box/";
}
std::string Item(int id) { return std::string(PlayerData::key_player_item) + std::to_string(id); }
std::int32_t Int(const engine::SaveStore& s, std::string_view key) { return s.Load<std::int32_t>(key, 0); }

TEST(ShopRunTest, ChestsAdvertOfferRebornFusionAndBattlePassByTaps) {
    setenv("TZ", "UTC", 1);
    const std::filesystem::path shots = mktest::BinaryDir() / "tests" / "shop-shots";
    std::filesystem::create_directories(shots);
    GameRun game("shop-run");
    mktest::MarkIntroSeen(game);
    const auto setup = game.Script("setup.txt", "at 0.5 cmd main SetHighestUnlockLevel 1\n");
    ASSERT_EQ(game.Run({"--seconds", "3", "--start-time", "2027-03-01T10:00:00", "--script", setup.string()}).exitCode, 0);
    {
        // Level 20 opens the reborn screen and passes its first gate; one silver key, 100
        // diamonds, 12 pieces of item 91 (5 make one item 92); today's sign-in is done.
        engine::SaveStore save = mktest::ReadSave(game);
        save.Save<std::int32_t>(PlayerData::key_player_level, 20);
        save.Save<std::int32_t>(PlayerData::key_player_highest_level, 20);
        save.Save<std::int32_t>(PlayerData::key_sign_flag, 1);
        save.Save<std::int32_t>(PlayerData::key_player_diamond, 100);
        save.Save<std::int32_t>(Item(304), 1);
        save.Save<std::int32_t>(Item(91), 12);
        ASSERT_TRUE(save.Sync());
    }
    const std::string shop = Panel("ShopPanel");
    const std::string take = "Canvas/Layer_8/GetPanel/UIGetPanel/Box/close_btn";
    const std::string reborn = Panel("RebornPanel");
    const std::string fusion = Panel("FusionPanel");
    const std::string cell = Panel("UpgradePanel") + "List/Content/Cell(Clone)/BuyChest";
    auto shot = [&](const char* name) { return "shot " + (shots / name).string() + "\n"; };
    const auto script = game.Script(
        "shop.txt",
        "at 0.5 cmd main SetHighestUnlockLevel 1\n"
        "at 9 tap " + kHome + "Group/ShopBtn\n"
        "at 10 tap " + shop + "Header2\n"
        "at 10.5 " + shot("ShopChests.png") +
        "at 11 tap " + shop + "View2/SilveryBox/BuyBtn\n"
        "at 11.5 tap " + shop + "View2/SilveryBox/BuyBtn\n"
        "at 12 " + shot("ShopOpening.png") +
        "at 14.5 " + shot("ShopGrant.png") +
        "at 15 tap " + take + "\n"
        // No key left: the diamond opening (60); the balance falls below the price before the
        // opening ends.
        "at 16 tap " + shop + "View2/SilveryBox/DmdBuyBtn\n"
        "at 16.5 cmd main AddDiamond -80\n"
        "at 19 tap " + shop + "Header4\n"
        "at 19.5 tap " + shop + "View4/Rows/ItemCell(Clone)/AdBtn\n"
        "at 21 tap " + take + "\n"
        "at 21.5 " + shot("ShopDiamonds.png") +
        "at 22.5 tap " + shop + "CloseBtn\n"
        "at 23 tap " + kHome + "Group/RebornBtn\n"
        "at 23.5 " + shot("RebornPanel.png") +
        "at 24 tap " + reborn + "RebornBtn\n"
        "at 24.5 tap " + reborn + "RebornBtn\n"
        // The screen closes itself after its 3.4 s sequence; opened again, the next gate holds.
        "at 29 tap " + kHome + "Group/RebornBtn\n"
        "at 29.5 tap " + reborn + "RebornBtn\n"
        "at 29.7 cmd text Canvas/Layer_20/Toast/UIToast/Tip(Clone)/Text\n"
        "at 29.8 cmd text " + reborn + "Reward\n"
        "at 29.9 " + shot("RebornGate.png") +
        // A bonus row (a copy of the row template) opens the tips of its own bonus.
        "at 30 tap " + reborn + "Bonuses/BonusCell(Clone)\n"
        "at 30.2 cmd text " + Panel("RebornTipsPanel") + "Title\n"
        "at 30.3 back\n"
        "at 30.5 tap " + reborn + "CloseBtn\n"
        "at 31 tap " + kHome + "Group/BagBtn\n"
        "at 31.5 tap " + Panel("BagPanel") + "FusionBtn\n"
        "at 32 " + shot("FusionPanel.png") +
        "at 32.5 tap " + fusion + "AddBtn\n"
        "at 33 tap " + fusion + "FusionBtn\n"
        "at 33.5 tap " + fusion + "FusionBtn\n"
        "at 35.5 " + shot("FusionResult.png") +
        "at 36.5 tap " + take + "\n"
        "at 37 tap " + fusion + "CloseBtn\n"
        "at 37.5 tap " + Panel("BagPanel") + "CloseBtn\n"
        "at 38 tap " + kHome + "UpgradeBtn\n"
        "at 39 tap " + cell + "\n"
        "at 39.5 " + shot("BPRewardPanel.png") +
        "at 40 tap " + Panel("BPRewardPanel") + "GetBtn\n"
        "at 41 tap " + cell + "\n"
        "at 41.5 " + shot("BPRewardClaimed.png") +
        "at 42 tap " + Panel("BPRewardPanel") + "GetBtn\n");
    GameResult r = game.Run({"--seconds", "43", "--start-time", "2027-03-01T10:00:05", "--script", script.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    engine::SaveStore save = mktest::ReadSave(game);

    // One key opening for two presses; the diamond opening found 20 diamonds for its price of 60
    // when it ended: refused, nothing granted, nothing counted.
    EXPECT_EQ(r.Count("开箱: 宝箱 1 钥匙 1"), 1) << r.output;
    EXPECT_EQ(r.Count("开箱: 宝箱 1 钻石"), 0) << r.output;
    EXPECT_TRUE(r.Has("开箱支付失败")) << r.output;
    EXPECT_EQ(Int(save, std::string(PlayerData::key_shop_openBox_count) + "1"), 1);
    EXPECT_EQ(Int(save, std::string(PlayerData::key_player_item_used_num) + "304"), 1) << "one key used";
    // The diamond page's first offer: 20 diamonds for one advert, doubled the first time.
    EXPECT_EQ(r.Count("广告购买: 商品 1 第 1 次"), 1) << r.output;
    EXPECT_EQ(Int(save, std::string(PlayerData::ad_shop_times) + "1"), 1000);

    // Reborn: castle 1, player 20, line 1 at level 1, no reborn yet: ceil(5 + 20 + 3 + 0.2) = 29
    // diamonds, credited once for two presses; the count rises to 1, so the gate asks for level 30
    // and the penalty takes 10 off the next reward.
    EXPECT_EQ(Int(save, PlayerData::key_reborn_times), 1);
    EXPECT_EQ(Int(save, PlayerData::key_reborn_unlock_buff_times), 1);
    EXPECT_TRUE(r.Has("Tip(Clone)/Text: 30级后可重生")) << r.output;
    EXPECT_TRUE(r.Has(reborn + "Reward: 19")) << r.output;
    EXPECT_TRUE(r.Has(Panel("RebornTipsPanel") + "Title: Gold Rush")) << r.output;

    // Fusion of two: 10 of the 12 pieces make 2 of item 92, once for two presses.
    EXPECT_EQ(Int(save, Item(91)), 2);
    EXPECT_EQ(Int(save, Item(92)), 2);

    // One battle-pass chest claimed; its button takes no more presses, so no claim is offered.
    int claimed = 0;
    for (int id = 1; id <= 100; ++id)
        if (save.Load<bool>(std::string(PlayerData::key_player_upgrade_buy) + std::to_string(id), false)) ++claimed;
    EXPECT_EQ(claimed, 1);
    EXPECT_TRUE(r.Has("no active object '" + Panel("BPRewardPanel") + "GetBtn'")) << r.output;

    // Diamonds: 100 - 80, + 40 (offer), + 29 (reborn), + the chest's diamonds; drops of the
    // battle may add a few.
    EXPECT_GE(Int(save, PlayerData::key_player_diamond), 20 + 40 + 29);
    for (const char* png : {"ShopChests.png", "ShopOpening.png", "ShopGrant.png", "ShopDiamonds.png", "RebornPanel.png",
                            "RebornGate.png", "FusionPanel.png", "FusionResult.png", "BPRewardPanel.png", "BPRewardClaimed.png"})
        EXPECT_TRUE(std::filesystem::exists(shots / png)) << png;
}

}  // namespace
