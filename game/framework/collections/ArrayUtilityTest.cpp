/*
 * Pins down the edge cases of ArrayUtility and DictionaryExtension: index limits, misses, repeated
 * keys and the order of results. Expected values are written out in full, so a change in how an
 * index is counted or which duplicate wins shows up here.
 */
#include "framework/collections/ArrayUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/collections/DictionaryExtension.h"

using KoExtension::ArrayUtility;

TEST(ArrayUtility, ReturnsNewArraysAndChecksIndexes) {
    const std::vector<std::string> abc{"a", "b", "c"};
    EXPECT_EQ(ArrayUtility::Move(abc, 0, 2), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(ArrayUtility::Move(abc, 2, 0), (std::vector<std::string>{"c", "a", "b"}));
    // The two moves above must have left their input as it was.
    EXPECT_EQ(abc, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_THROW(ArrayUtility::Move(abc, 0, 3), std::out_of_range); // 3 is past the end after removal
    EXPECT_THROW(ArrayUtility::Insert(abc, std::string("x"), 4), std::out_of_range);
    // Index 3 equals the size and is the last one accepted, so the new element lands at the back.
    EXPECT_EQ(ArrayUtility::Insert(abc, std::string("x"), 3).back(), "x");
    EXPECT_THROW(ArrayUtility::RemoveAt(abc, -1), std::out_of_range);
    EXPECT_EQ(ArrayUtility::Remove(abc, std::string("z")), abc);
    EXPECT_EQ(ArrayUtility::FindA(abc, [](const std::string& s) { return s == "q"; }), "");
    // b - a is positive when b is larger, which puts the larger value first and yields a
    // descending order.
    EXPECT_EQ(ArrayUtility::Sort(std::vector<int>{3, 1, 2}, [](int a, int b) { return b - a; }), (std::vector<int>{3, 2, 1}));
}

TEST(ArrayUtility, ToDictionaryKeepsTheLaterOfEqualKeys) {
    const std::vector<std::pair<int, char>> items{{1, 'a'}, {1, 'b'}};
    const auto map = ArrayUtility::ToDictionary(items, [](const auto& p) { return p.first; });
    ASSERT_EQ(map.size(), 1u);
    // Both pairs have key 1; 'a' is stored first and then overwritten by 'b'.
    EXPECT_EQ(map.at(1).second, 'b');
}

TEST(DictionaryExtension, AddOverridesOnlyWhenAsked) {
    std::map<int, int> m{{1, 1}};
    KoExtension::DictionaryExtension::Add(m, std::map<int, int>{{1, 9}, {2, 2}}, false);
    // Without overriding, key 1 keeps its value and only the missing key 2 is added.
    EXPECT_EQ(m, (std::map<int, int>{{1, 1}, {2, 2}}));
    KoExtension::DictionaryExtension::Add(m, std::map<int, int>{{1, 9}}, true);
    EXPECT_EQ(m.at(1), 9);
    std::map<int, int> target{{2, 0}};
    // The predicate passes everything, and key 2 is already in the target, so the insertion is
    // refused and throws.
    EXPECT_THROW(KoExtension::DictionaryExtension::FindAll(m, target, [](int, int) { return true; }), std::invalid_argument);
    // Key 5 is missing, so the maker runs, and its result is both returned and stored, as the next
    // check confirms.
    EXPECT_EQ(KoExtension::DictionaryExtension::GetOrNewAdd(m, 5, [] { return 50; }), 50);
    EXPECT_EQ(m.at(5), 50);
}
