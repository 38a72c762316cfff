/*
 * Covers the forgiving and the strict sides of ListUtility: reads past the end, repeated keys, and
 * callbacks that resize the list being walked.
 */
#include "framework/collections/ListUtility.h"

#include <gtest/gtest.h>

#include "engine/base/Debug.h"

using KoExtension::ListUtility;

TEST(ListUtility, GetPastTheEndWarnsAndGivesTheLast) {
    std::vector<std::string> warnings;
    // The listener records warnings only, so other log levels cannot disturb the comparison at the
    // end.
    const int id = engine::Debug::AddListener([&](engine::LogLevel l, std::string_view t) {
        if (l == engine::LogLevel::Warning) warnings.emplace_back(t);
    });
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ListUtility::Get(list, 5), 3);
    EXPECT_EQ(ListUtility::Get(std::vector<int>{}, 4), 0);
    EXPECT_EQ(ListUtility::Get(list, 1), 2);
    EXPECT_THROW(ListUtility::Get(list, -1), std::out_of_range);
    // The listener holds a reference to the local warnings vector, so it must be gone before the
    // test returns.
    engine::Debug::RemoveListener(id);
    // Exactly two entries: the valid read logs nothing, and the negative index throws without a
    // warning.
    EXPECT_EQ(warnings, (std::vector<std::string>{"数组越界了!count =3,indx = 2", "一个元素都没有 还要去索引4的值"}));
}

TEST(ListUtility, ToDictionaryRefusesEqualKeys) {
    const std::vector<int> items{1, 1};
    EXPECT_THROW(ListUtility::ToDictionary(items, [](int v) { return v; }), std::invalid_argument);
}

TEST(ListUtility, WalksSurviveListsThatChangeUnderThem) {
    std::vector<int> list{1, 2, 3};
    int calls = 0;
    // The callback takes its int by value, because push_back may reallocate the list and would
    // leave a reference dangling.
    ListUtility::ForEach(list, [&](int) {
        ++calls;
        list.push_back(0); // size taken once: the additions are not visited
    });
    EXPECT_EQ(calls, 3);
    std::vector<int> shrinking{1, 2, 3};
    // The walk is fixed at three steps. After two calls one element is left, so at(2) throws on
    // the third.
    EXPECT_THROW(ListUtility::ForEach(shrinking, [&](int) { shrinking.pop_back(); }), std::out_of_range);
    // The count of 2 limits the copy to 7 and 8.
    ListUtility::AddRange(list, std::vector<int>{7, 8, 9}, 2);
    EXPECT_EQ(list.back(), 8);
}
