/*
 * Checks the name rules, a full round of file operations and the order in which the data folder is
 * chosen. The file tests work in temporary folders, while the data folder test changes the process
 * environment and the override and therefore puts them back.
 */
#include "engine/io/Files.h"

#include "engine/io/DataFolder.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;
using engine::Files;

TEST(FilesTest, OnlyPlainNamesAreAccepted) {
    struct Case {
        const char* name;
        bool ok;
    };
    const Case cases[] = {
        {"RewardItems.dat", true}, {"RewardItems.Array", true}, {"adult.es3", true}, {"List", true},
        {"", false}, {".", false}, {"..", false}, {"../x", false}, {"a/b", false}, {"/etc", false},
        {"a\\b", false}, {"x..", false}, {"c:x", false}, {"tab\there", false}, {"nl\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Files::IsSafeName(c.name), c.ok) << '"' << c.name << '"';
    // The explicit length keeps the embedded zero byte; built from the bare literal, the string
    // would stop at "a" and be accepted.
    EXPECT_FALSE(Files::IsSafeName(std::string("a\0b", 3)));
    // One byte over the limit of 255.
    EXPECT_FALSE(Files::IsSafeName(std::string(256, 'a')));

    mktest::TempDir dir;
    Files files(dir.path());
    EXPECT_FALSE(files.PathOf("DataType", "../../escape").has_value());
    EXPECT_FALSE(files.PathOf("..", "x").has_value());
    EXPECT_FALSE(files.WriteText("DataType", "../escape", "x"));
    // Root/DataType/../escape would land here, so this shows that the refused write left nothing
    // outside its folder.
    EXPECT_FALSE(fs::exists(dir.path() / "escape"));
    EXPECT_EQ(*files.PathOf("", "x"), dir.path() / "x");
}

TEST(FilesTest, WriteReadDeleteAndEmptyAFolder) {
    mktest::TempDir dir;
    Files files(dir.path());
    // Zero bytes in the middle and at the end, and 255, show that content is not treated as
    // terminated text or altered by sign.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0};
    ASSERT_TRUE(files.WriteBytes("DataType", "RewardItems.Array", bytes));
    ASSERT_TRUE(files.WriteText("Extensions", "RewardItems.dat", "Array"));
    EXPECT_TRUE(files.Exists("DataType", "RewardItems.Array"));
    EXPECT_EQ(*files.ReadBytes("DataType", "RewardItems.Array"), bytes);
    EXPECT_EQ(*files.ReadText("Extensions", "RewardItems.dat"), "Array");
    EXPECT_FALSE(files.ReadText("Extensions", "Missing.dat").has_value());
    // "Array" is five bytes, so a limit of 2 refuses it instead of returning a shortened text.
    EXPECT_FALSE(files.ReadText("Extensions", "RewardItems.dat", 2).has_value()); // over the limit

    ASSERT_TRUE(files.WriteText("DataType", "Other.List", "x"));
    EXPECT_EQ(files.List("DataType"), (std::vector<std::string>{"Other.List", "RewardItems.Array"}));
    EXPECT_TRUE(files.Delete("DataType", "Other.List"));
    EXPECT_TRUE(files.Delete("DataType", "Other.List")); // already gone is fine
    // Other.List was deleted above, which leaves RewardItems.Array as the one file to count.
    EXPECT_EQ(files.DeleteAllIn("DataType"), 1);
    EXPECT_EQ(files.DeleteAllIn("Nowhere"), 0);
    EXPECT_TRUE(fs::is_directory(dir.path() / "DataType"));
    EXPECT_TRUE(files.List("DataType").empty());
}

TEST(DataFolderTest, OverrideThenXdgThenHome) {
    mktest::TempDir dir;
    // The values are copied because setenv may invalidate the pointer that getenv returned.
    std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    engine::DataFolder::Set(dir.path() / "given" / "deep");
    EXPECT_EQ(engine::DataFolder::Get(), dir.path() / "given" / "deep");
    EXPECT_TRUE(fs::is_directory(dir.path() / "given" / "deep"));
    // While an override is set the environment is not consulted, so it has to be cleared before
    // the XDG and HOME checks.
    engine::DataFolder::Set({});

    setenv("XDG_DATA_HOME", (dir.path() / "xdg").c_str(), 1);
    EXPECT_EQ(engine::DataFolder::Get(), dir.path() / "xdg" / "minekeep");
    EXPECT_TRUE(fs::is_directory(dir.path() / "xdg" / "minekeep"));

    setenv("XDG_DATA_HOME", "relative/path", 1); // not absolute: ignored
    setenv("HOME", dir.path().c_str(), 1);
    // Default rather than Get, so no folder is created in this step.
    EXPECT_EQ(engine::DataFolder::Default(), dir.path() / ".local" / "share" / "minekeep");

    if (oldXdg.empty()) unsetenv("XDG_DATA_HOME");
    else setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

} // namespace
