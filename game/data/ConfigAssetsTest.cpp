/*
 * Checks that LoadConfigAsset returns the exact bytes of files below the root and nothing for any
 * other kind of path. RootGuard swaps the process-wide root for a temporary folder while the test
 * runs.
 */
#include "data/ConfigAssets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"

using namespace DezureduzE;

namespace {

// Points the asset root at a folder for one test and puts the previous root back.
class RootGuard {
public:
    // The old root is read in the initialiser, before the body replaces it.
    explicit RootGuard(std::filesystem::path root) : old_(ConfigAssetRoot()) { SetConfigAssetRoot(std::move(root)); }
    ~RootGuard() { SetConfigAssetRoot(old_); }

private:
    std::filesystem::path old_;
};

TEST(ConfigAssets, ReadsPayloadsBelowTheRootOnly) {
    mktest::TempDir dir;
    std::filesystem::create_directories(dir / "root/Configs");
    // The explicit length 4 keeps the zero bytes; the bare literal would end after the first byte.
    std::ofstream(dir / "root/Configs/TalkConfig", std::ios::binary) << std::string("\x01\x00\x00\x00", 4);
    std::ofstream(dir / "outside", std::ios::binary) << "secret";
    std::ofstream(dir / "root/Configs/Empty", std::ios::binary);
    // Declared after dir, so the old root is back before the folder is deleted.
    RootGuard guard(dir / "root");

    auto bytes = LoadConfigAsset("Configs/TalkConfig");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{1, 0, 0, 0}));
    auto empty = LoadConfigAsset("Configs/Empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    // In turn: no file, a folder, two climbs through "..", an empty path and an absolute one.
    for (const char* path : {"Configs/Missing", "Configs", "../outside", "Configs/../../outside", "", "/etc/hostname"}) {
        EXPECT_FALSE(LoadConfigAsset(path)) << path;
    }
}

}  // namespace
