/*
 * Runs DataSave against real files in a temporary data folder. The cases save an object, then
 * remove, alter or truncate its files from outside and load again. They also check the logged
 * errors, which separates a quiet absence from a refusal that must be reported.
 */
#include "framework/serial/DataSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/io/DataFolder.h"

namespace {

namespace fs = std::filesystem;

// Three 32-bit fields make 12 bytes per item in the file, a size the damage test below relies on.
struct RewardItem {
    std::int32_t ID = 0;
    std::int32_t RandomRate = 0;
    std::int32_t Count = 0;
    // The same listing serves the signature, writing and reading, so its order is the order in the
    // file.
    template <class A>
    void DataFields(A& a) {
        a("ID", ID);
        a("RandomRate", RandomRate);
        a("Count", Count);
    }
    bool operator==(const RewardItem&) const = default;
};

// Covers the field kinds RewardItem lacks: text, double, bool and a vector nested in a record.
struct Mixed {
    std::string title;
    double weight = 0;
    bool on = false;
    std::vector<std::int64_t> marks;
    template <class A>
    void DataFields(A& a) {
        a("title", title);
        a("weight", weight);
        a("on", on);
        a("marks", marks);
    }
    bool operator==(const Mixed&) const = default;
};

class DataSaveTest : public mktest::EngineTest {
protected:
    // The folder is set after the base set-up and cleared before the base tear-down, so a later
    // test does not inherit this one's folder.
    void SetUp() override {
        EngineTest::SetUp();
        engine::DataFolder::Set(dir.path());
    }
    void TearDown() override {
        engine::DataFolder::Set({});
        EngineTest::TearDown();
    }
    // A file that cannot be opened yields an empty vector rather than an error.
    static std::vector<char> Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Truncates first, so that a shorter content fully replaces a longer one.
    static void Write(const fs::path& p, const std::vector<char>& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // GoogleTest builds a new fixture object for each test, so no test sees files from another.
    mktest::TempDir dir;
};

TEST_F(DataSaveTest, SlotsRoundTripUnderTheirNameAndTag) {
    const std::vector<RewardItem> slots{{1, 250, 3}, {7, 100, 1}, {12, 650, 40}};
    ASSERT_TRUE(GF::DataSave::Save("RewardItems", slots));
    EXPECT_TRUE(fs::exists(dir / "Extensions/RewardItems.dat"));
    EXPECT_TRUE(fs::exists(dir / "DataType/RewardItems.Array"));
    EXPECT_EQ(GF::DataSave::DataExt("RewardItems"), "Array");
    EXPECT_TRUE(GF::DataSave::Exit("RewardItems"));
    auto back = GF::DataSave::Load<std::vector<RewardItem>>("RewardItems");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, slots);

    // Values that expose lossy storage: 0.1 + 0.2 differs from 0.3 in its last bits, -1 and
    // INT64_MAX fill the high bytes, and the title takes 11 bytes for 7 characters, so a count of
    // characters would fail.
    const Mixed m{"北风 wind", 0.1 + 0.2, true, {-1, INT64_MAX, 0}};
    ASSERT_TRUE(GF::DataSave::Save("Mixed", m));
    EXPECT_EQ(GF::DataSave::DataExt("Mixed"), "Mixed");
    EXPECT_EQ(GF::DataSave::Load<Mixed>("Mixed"), m);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DataSaveTest, MissingFilesAndDeletion) {
    // Never saved: absent, quietly.
    EXPECT_FALSE(GF::DataSave::Load<std::vector<RewardItem>>("RewardItems").has_value());
    EXPECT_FALSE(GF::DataSave::Exit("RewardItems"));
    EXPECT_EQ(GF::DataSave::DataExt("RewardItems"), "");
    EXPECT_TRUE(errors.empty());

    ASSERT_TRUE(GF::DataSave::Save("RewardItems", std::vector<RewardItem>{{1, 2, 3}}));
    // With the tag file still present, the object counts as saved, so the missing data file must
    // be logged, unlike the absence above.
    fs::remove(dir / "DataType/RewardItems.Array");
    EXPECT_FALSE(GF::DataSave::Load<std::vector<RewardItem>>("RewardItems").has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Doesn't Exit:/DataType/RewardItems.Array");

    // Saved again so that Delete has both files to remove.
    ASSERT_TRUE(GF::DataSave::Save("RewardItems", std::vector<RewardItem>{{1, 2, 3}}));
    GF::DataSave::Delete("RewardItems");
    EXPECT_FALSE(GF::DataSave::Exit("RewardItems"));
    EXPECT_FALSE(fs::exists(dir / "DataType/RewardItems.Array"));
    EXPECT_FALSE(GF::DataSave::Load<std::vector<RewardItem>>("RewardItems").has_value());

    // Two types give two different extensions, showing that the clearing does not depend on the
    // tag. The folders themselves must remain.
    ASSERT_TRUE(GF::DataSave::Save("A", std::int32_t{5}));
    ASSERT_TRUE(GF::DataSave::Save("B", std::string("b")));
    GF::DataSave::DeleteAllData();
    EXPECT_TRUE(fs::is_directory(dir / "Extensions"));
    EXPECT_TRUE(fs::is_directory(dir / "DataType"));
    EXPECT_TRUE(fs::is_empty(dir / "Extensions"));
    EXPECT_TRUE(fs::is_empty(dir / "DataType"));
}

TEST_F(DataSaveTest, ATamperedTagNeverSteersThePath) {
    ASSERT_TRUE(GF::DataSave::Save("RewardItems", std::vector<RewardItem>{{1, 2, 3}}));
    // A secret beside the data folder that a tag like "../secret" would reach.
    Write(dir / "DataType/RewardItems..", {'x'});
    fs::create_directories(dir / "elsewhere");
    std::vector<char> tagFile = Read(dir / "Extensions/RewardItems.dat");
    // Same length as "Array", so the lengths in the file still fit: only the text changes.
    const std::string evil = "../..";
    auto pos = std::search(tagFile.begin(), tagFile.end(), std::begin("Array"), std::end("Array") - 1);
    ASSERT_NE(pos, tagFile.end());
    std::copy(evil.begin(), evil.end(), pos);
    Write(dir / "Extensions/RewardItems.dat", tagFile);

    EXPECT_EQ(GF::DataSave::DataExt("RewardItems"), "");
    EXPECT_FALSE(GF::DataSave::Load<std::vector<RewardItem>>("RewardItems").has_value());
    ASSERT_FALSE(errors.empty());
    // The message shows that the tag check refused the file, not a broken length or header.
    EXPECT_NE(errors.back().find("not a plain type name"), std::string::npos);
    GF::DataSave::Delete("RewardItems");  // removes the tag file only
    EXPECT_FALSE(fs::exists(dir / "Extensions/RewardItems.dat"));
    // With the tag refused, Delete has no data file name to build, so this file must survive.
    EXPECT_TRUE(fs::exists(dir / "DataType/RewardItems.."));

    // Names from callers are checked the same way.
    errors.clear();
    EXPECT_FALSE(GF::DataSave::Save("../escape", std::int32_t{1}));
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape.dat"));
    // One error means the name check stopped the save at once, before any write was tried.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(DataSaveTest, DamagedOrForeignDataIsRefusedWithALog) {
    ASSERT_TRUE(GF::DataSave::Save("RewardItems", std::vector<RewardItem>{{1, 2, 3}, {4, 5, 6}}));
    const fs::path data = dir / "DataType/RewardItems.Array";
    const std::vector<char> good = Read(data);

    // Another type asked for.
    EXPECT_FALSE(GF::DataSave::Load<std::vector<std::int32_t>>("RewardItems").has_value());
    // Both requests are for vectors, whose tag is "Array" too, so the signature alone tells them
    // apart: "[i32]" for the first, a different record's name and fields here.
    EXPECT_FALSE(GF::DataSave::Load<std::vector<Mixed>>("RewardItems").has_value());
    EXPECT_EQ(errors.size(), 2u);

    // Every truncation, a count far beyond the bytes, trailing bytes, a bad magic.
    for (std::size_t n = 0; n < good.size(); ++n) {
        // Lengths run from 0 to one byte short of the full file, so cuts fall in the magic,
        // version, signature, count and items.
        Write(data, std::vector<char>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)));
        EXPECT_FALSE(GF::DataSave::Load<std::vector<RewardItem>>("RewardItems").has_value()) << n;
    }
    std::vector<char> huge = good;
    // The file ends with a 4-byte count and two 12-byte items, so this is the offset of the
    // count's lowest byte.
    const std::size_t countAt = good.size() - 2 * 12 - 4;
    // Sets the count's top byte, turning 2 into 0x7F000002, or 2130706434. Only 24 bytes follow,
    // so the codec must refuse before reserving memory for the items.
    huge[countAt + 3] = '\x7f';
    Write(data, huge);
    EXPECT_FALSE(GF::DataSave::Load<std::vector<RewardItem>>("RewardItems").has_value());
    std::vector<char> longer = good;
    // Both items still decode in full here; the atEnd check is what catches the extra byte.
    longer.push_back('\0');
    Write(data, longer);
    EXPECT_FALSE(GF::DataSave::Load<std::vector<RewardItem>>("RewardItems").has_value());
    std::vector<char> magic = good;
    magic[0] = 'X';
    Write(data, magic);
    EXPECT_FALSE(GF::DataSave::Load<std::vector<RewardItem>>("RewardItems").has_value());

    // The untouched bytes load again, which shows that the refusals came from the damage and that
    // failed loads left the tag file usable.
    Write(data, good);
    EXPECT_TRUE(GF::DataSave::Load<std::vector<RewardItem>>("RewardItems").has_value());
}

}  // namespace
