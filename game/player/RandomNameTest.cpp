/*
 * Checks the name table, the distinct draw and the leaderboard rows built by PlayerData. The
 * expected sizes follow the table, so a change to the names must change 103 and 98 as well.
 */
#include "player/RandomName.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "player/PlayerData.h"

namespace {

TEST(RandomNameTest, TableAndDistinctPicks) {
    const auto& all = RandomName::Instance().AllName();
    ASSERT_EQ(all.size(), 103u);
    EXPECT_EQ(all[0], "Nancy");
    EXPECT_EQ(all[1], "Hedda");
    EXPECT_EQ(all[2], "Basil");
    EXPECT_EQ(RandomName::Instance().DistinctCount(), 98);
    for (const auto& name : all) {
        EXPECT_GE(name.size(), 4u) << name;
        EXPECT_LE(name.size(), 8u) << name;
    }
    engine::Random::Global().InitState(7);
    const auto three = RandomName::Instance().GetRandomName(3);
    EXPECT_EQ(std::set<std::string>(three.begin(), three.end()).size(), 3u);
}

// 98 results that are all different mean the whole set was handed out, including the last names,
// which need repeated draws.
TEST(RandomNameTest, AskingForMoreThanThereAreEnds) {
    const auto names = RandomName::Instance().GetRandomName(500);
    EXPECT_EQ(names.size(), 98u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 98u);
    EXPECT_TRUE(RandomName::Instance().GetRandomName(0).empty());
}

// A hundred rows exceed the 98 different names, so names are only required to be non-empty, not
// distinct.
TEST(RandomNameTest, BoardOfAHundredRows) {
    const auto rows = PlayerData::GetRankData();
    ASSERT_EQ(rows.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].id, i);
        EXPECT_GE(rows[static_cast<std::size_t>(i)].score, 10);
        EXPECT_LE(rows[static_cast<std::size_t>(i)].score, 10000);
        EXPECT_FALSE(rows[static_cast<std::size_t>(i)].name.empty());
    }
}

} // namespace
