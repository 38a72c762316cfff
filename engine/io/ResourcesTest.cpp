// Resources by path under the asset root.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/io/Resources.h"

using namespace engine;

namespace {

// The asset root is static state shared by the whole process, so the fixture swaps in a temporary
// tree for one test and puts the old root back afterwards.
class ResourcesTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        old_ = Resources::root();
        std::filesystem::create_directories(dir_.path() / "skills" / "Fire");
        // The text starts with a UTF-8 byte order mark, so the JSON checks below also prove that
        // the loader accepts one.
        std::ofstream(dir_.path() / "skills" / "Fire" / "Ball.json") << "\xEF\xBB\xBF{\"damage\": 7}";
        // The explicit length of 3 is needed because the zero byte would otherwise end the string
        // after its first character.
        std::ofstream(dir_.path() / "Configs.bytes", std::ios::binary) << std::string("\x01\x00\x02", 3);
        std::ofstream(dir_.path() / "bad.json") << "[1, 2";
        std::ofstream(dir_.path() / "outside.txt") << "secret";
        // The root sits one level below the temporary folder, so outside.txt really exists just
        // beyond it and a parent step that was not refused would find it.
        Resources::SetRoot(dir_.path() / "skills");
    }
    void TearDown() override {
        Resources::SetRoot(old_);
        EngineTest::TearDown();
    }
    mktest::TempDir dir_;
    std::filesystem::path old_;
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtensionAndIgnoringCase) {
    auto j = Resources::LoadJson("Fire/Ball");
    ASSERT_NE(j, nullptr);
    EXPECT_EQ((*j)["damage"], 7);
    // Comparing the shared pointers checks identity: a second parse would give equal contents at
    // another address.
    EXPECT_EQ(Resources::LoadJson("fire/ball"), Resources::LoadJson("fire/ball"));  // cached
    EXPECT_EQ(Resources::LoadJson("Fire/Ball"), Resources::LoadJson("FIRE//ball/"));  // one entry per path
    EXPECT_EQ(Resources::Key("Skills//Fire/Ball/"), "skills/fire/ball");
    EXPECT_NE(Resources::LoadJson("FIRE/BALL.json"), nullptr);
    EXPECT_TRUE(Resources::Exists("Fire/Ball"));
    EXPECT_FALSE(Resources::Exists("Fire/Nope"));
    EXPECT_TRUE(errors.empty());
    // Configs.bytes lies beside the skills folder, so the root has to move up before it can be
    // found.
    Resources::SetRoot(dir_.path());
    auto bytes = Resources::LoadBytes("Configs");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{1, 0, 2}));
}

TEST_F(ResourcesTest, MissingBrokenAndEscapingPathsAreLoggedWithThePath) {
    EXPECT_FALSE(Resources::LoadText("Fire/Nope").has_value());
    EXPECT_FALSE(Resources::LoadText("../outside").has_value());
    EXPECT_FALSE(Resources::LoadText("Fire/../../outside").has_value());
    EXPECT_FALSE(Resources::LoadText((dir_.path() / "outside").string()).has_value());
    Resources::SetRoot(dir_.path());
    EXPECT_EQ(Resources::LoadJson("bad"), nullptr);
    // The four refused LoadText calls log one error each and the parse failure adds the fifth,
    // which puts "bad" at index 4.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_NE(errors[0].find("Fire/Nope"), std::string::npos);
    EXPECT_NE(errors[4].find("bad"), std::string::npos);
}

TEST_F(ResourcesTest, TypedLoadersAreCachedUntilUnused) {
    struct Sprite {
        std::string path;
    };
    int loads = 0;
    Resources::RegisterLoader<Sprite>([&](std::string_view p) {
        ++loads;
        return std::make_shared<Sprite>(Sprite{std::string(p)});
    });
    auto a = Resources::Load<Sprite>("ui/icon");
    auto b = Resources::Load<Sprite>("ui/icon");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->path, "ui/icon");
    EXPECT_EQ(loads, 1);
    // Both handles must be released first, since an asset that is still held survives the unload
    // and loads would stay at 1.
    a.reset();
    b.reset();
    Resources::UnloadUnusedAssets();
    Resources::Load<Sprite>("ui/icon");
    EXPECT_EQ(loads, 2);
}

TEST(PackedAssets, EveryContentFolderButTheTablesIsCopied) {
    namespace fs = std::filesystem;
    fs::path content = mktest::SourceDir() / "content";
    int folders = 0;
    for (const auto& dir : fs::directory_iterator(content)) {
        if (!dir.is_directory() || dir.path().filename() == "tables") continue;
        ++folders;
        for (const auto& f : fs::recursive_directory_iterator(dir.path())) {
            if (!f.is_regular_file()) continue;
            EXPECT_TRUE(fs::exists(Resources::DefaultRoot() / fs::relative(f.path(), content)))
                << fs::relative(f.path(), content);
        }
    }
    // Without this check an empty content folder would pass, because the loop would have compared
    // nothing.
    EXPECT_GT(folders, 0);
    EXPECT_FALSE(fs::exists(Resources::DefaultRoot() / "tables"));
}

} // namespace
