/*
 * Checks dispatch by first word, trimming of the arguments and the result of Run() for unknown,
 * empty and unregistered words, with no fallback set.
 */
#include "framework/debug/ScriptCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using DezureduzE::ScriptCommands;

TEST(ScriptCommandsTest, TheFirstWordPicksTheHandlerWhichGetsTheRest) {
    std::vector<std::string> seen;
    ScriptCommands::Register("ad", [&](std::string_view a) { seen.push_back("ad:" + std::string(a)); });
    ScriptCommands::Register("main", [&](std::string_view a) { seen.push_back("main:" + std::string(a)); });
    EXPECT_TRUE(ScriptCommands::Run("ad reward"));
    EXPECT_TRUE(ScriptCommands::Run("  main   AddGold 500  "));
    EXPECT_TRUE(ScriptCommands::Run("ad"));
    EXPECT_FALSE(ScriptCommands::Run("gold 5"));
    EXPECT_FALSE(ScriptCommands::Run(""));
    ScriptCommands::Unregister("ad");
    EXPECT_FALSE(ScriptCommands::Run("ad reward"));
    EXPECT_EQ(seen, (std::vector<std::string>{"ad:reward", "main:AddGold 500", "ad:"}));
    // The handlers hold references to the local seen, so they must leave the shared table before
    // it goes out of scope.
    ScriptCommands::Clear();
}
