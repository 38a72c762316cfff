// The data set the game ships, read through the loader exactly as the game reads it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "data/ConfigAssets.h"
#include "data/ConfigMgr.h"
#include "data/ConfigTestSupport.h"

using namespace DezureduzE;
using datatest::ErrorCapture;

namespace {

TEST(ShippedData, LoadsThroughTheRootRecordWithoutErrors) {
    ErrorCapture::Get().Clear();
    ConfigMgr mgr;  // the built payloads under the asset root
    const GameConfig* root = nullptr;
    ASSERT_NO_THROW(root = mgr.GetConfig<GameConfig>(1)) << "asset root: " << ConfigAssetRoot();
    ASSERT_NE(root, nullptr) << "asset root: " << ConfigAssetRoot();
    EXPECT_EQ(mgr.RegisteredCount(), 35);
    EXPECT_EQ(mgr.GetConfigSize<DayRewardConfig>(), 14);
    EXPECT_TRUE(ErrorCapture::Get().Lines().empty()) << ErrorCapture::Get().Lines().front();

    // What the game's rules and screens expect of the data.
    EXPECT_GE(root->battlefield().size(), 60u);
    EXPECT_EQ(root->battleFiledPos().size(), 6u);
    EXPECT_GE(root->checkpointConfig().size(), 200u);
    EXPECT_EQ(root->produceLine().size(), 30u);
    EXPECT_EQ(root->fetterLineConfig().size(), 10u);
    EXPECT_GE(root->heroConfig().size(), 21u);
    EXPECT_GE(root->limitedDungeonConfig().size(), 3u);
    EXPECT_GE(root->plotdungeonConfig().size(), 2u);
    EXPECT_LE(root->produceLine()[0]->unlockGold(), 1000.0);  // the starting gold opens line 1
    for (const auto& line : root->produceLine()) EXPECT_FALSE(line->summoner().empty()) << line->id();
    for (const auto& hero : root->heroConfig()) {
        EXPECT_GE(static_cast<int>(hero->starConfig().size()), hero->baseStar()) << hero->id();
        EXPECT_FALSE(hero->growthConfig().empty()) << hero->id();
    }
    for (int gift : {19, 20, 21}) EXPECT_NE(mgr.GetConfig<HeroConfig>(gift), nullptr);

    // Items the code names by id, and every item kind.
    const std::pair<int, int> named[] = {{304, 8}, {305, 7}, {306, 9}, {307, 10}, {235, 6}};
    for (auto [id, type] : named) {
        auto item = mgr.GetConfig<ItemConfig>(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->type(), type) << id;
    }
    std::set<int> kinds;
    for (const auto& item : root->itemConfig()) kinds.insert(item->type());
    for (int k = 1; k <= 12; ++k) EXPECT_TRUE(kinds.contains(k)) << "item type " << k;

    // Every number unit, in English and Simplified Chinese.
    for (int key = 159; key <= 187; ++key) {
        auto text = mgr.GetConfig<LanguageConfig>(key);
        ASSERT_NE(text, nullptr) << key;
        EXPECT_FALSE(text->English().empty());
        EXPECT_FALSE(text->ChineseSimplified().empty());
    }
    int daily = 0;
    for (const auto& task : mgr.GetAllConfig<TaskConfig>()) daily += task.type() == 1;
    EXPECT_GE(daily, 4);
}

}  // namespace
