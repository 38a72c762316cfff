/*
 * Checks that preferences reach the disk at once, survive a damaged file and stay consistent
 * through the shared instance. Most checks open a second Preferences on the same folder, because
 * the instance that made a change would answer from its own memory.
 */
#include "engine/io/Preferences.h"

#include "engine/io/DataFolder.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

TEST(PreferencesTest, ValuesPersistAcrossInstances) {
    mktest::TempDir dir;
    {
        Preferences p(dir.path());
        EXPECT_EQ(p.GetInt("Language", -1), -1);
        p.SetInt("Language", 3);
        p.SetFloat("UiVolume", std::bit_cast<float>(0x3dcccccdu));
        p.SetString("key_install_time", "2026-12-26T08:00:00");
    }
    Preferences p(dir.path());
    EXPECT_EQ(p.GetInt("Language", -1), 3);
    // Comparing bit patterns demands that the float comes back exactly, not just nearly, after
    // being stored.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(p.GetFloat("UiVolume", 1.0f)), 0x3dcccccdu);
    EXPECT_EQ(p.GetString("key_install_time"), "2026-12-26T08:00:00");
    // Another kind reads as the default.
    EXPECT_EQ(p.GetFloat("Language", 0.5f), 0.5f);
    // The key exists but holds a float, so the fallback 7 is returned and no conversion takes
    // place.
    EXPECT_EQ(p.GetInt("UiVolume", 7), 7);
}

TEST(PreferencesTest, DeleteAllAndDeleteKeyReachTheDisk) {
    mktest::TempDir dir;
    Preferences p(dir.path());
    p.SetInt("a", 1);
    p.SetInt("b", 2);
    p.DeleteKey("a");
    EXPECT_FALSE(Preferences(dir.path()).HasKey("a"));
    EXPECT_EQ(Preferences(dir.path()).GetInt("b"), 2);
    // "b" was the last key, so this empties the store and takes the path that deletes the file,
    // whereas DeleteKey above rewrote it.
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("b"));
    EXPECT_FALSE(Preferences(dir.path()).HasKey("b"));
    EXPECT_FALSE(fs::exists(dir.path() / Preferences::kFileName));
}

TEST(PreferencesTest, CorruptFileIsKeptAsideAndDefaultsApply) {
    mktest::TempDir dir;
    // The temporary stream closes at the end of the statement, so the damaged text is on disk
    // before p is built.
    std::ofstream(dir.path() / Preferences::kFileName) << "{\"truncated";
    Preferences p(dir.path());
    EXPECT_EQ(p.GetInt("Language", -1), -1);
    p.SetInt("Language", 2);
    EXPECT_EQ(Preferences(dir.path()).GetInt("Language", -1), 2);
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().find(".bad-") != std::string::npos) ++aside;
    // Exactly one: the file written by SetInt is valid, so opening it again moves nothing more
    // aside.
    EXPECT_EQ(aside, 1);
}

} // namespace

namespace {

// Two parts of the game writing different keys must not undo each other, and the shared store
// follows the data folder.
TEST(PreferencesTest, SharedStoreKeepsEveryWritersKeys) {
    mktest::TempDir a, b;
    engine::DataFolder::Set(a.path());
    Preferences::Shared().SetInt("Language", 2);
    Preferences::Shared().SetFloat("UiVolume", 0.5f);
    Preferences onDisk(a.path());
    EXPECT_EQ(onDisk.GetInt("Language", -1), 2);
    EXPECT_EQ(onDisk.GetFloat("UiVolume", 0.0f), 0.5f);

    engine::DataFolder::Set(b.path());
    // Language was set in the first folder only; finding it here would mean that the old instance
    // was still in use.
    EXPECT_FALSE(Preferences::Shared().HasKey("Language"));
    engine::DataFolder::Set({});
}

}  // namespace
