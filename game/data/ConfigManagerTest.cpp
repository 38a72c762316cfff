// The older text configuration: JSON and XML record files, record tables, archives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "TestSupport.h"
#include "data/legacy/ConfigManager.h"
#include "data/legacy/LanguageConfig.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"

namespace {

// The base takes the row type as its parameter, so each row type has its own static table behind
// Get, Count and ClearMap. The id and name come from the base.
struct MonsterRow : Config::TBaseConfig<MonsterRow> {
    int hp = 0;
    std::vector<std::string> tags;
};
struct TowerRow : Config::TBaseConfig<TowerRow> {
    float range = 0;
};

// The strings given to Field are the keys looked up in the record text. Files name the class
// without the "Config." prefix used here.
void RegisterRows() {
    Config::BaseConfig::RegisterFields<MonsterRow>(engine::TypeRegistry::Register<MonsterRow, Config::BaseConfig>("Config.MonsterRow"))
        .Field("hp", &MonsterRow::hp)
        .Field("tags", &MonsterRow::tags);
    Config::BaseConfig::RegisterFields<TowerRow>(engine::TypeRegistry::Register<TowerRow, Config::BaseConfig>("Config.TowerRow"))
        .Field("range", &TowerRow::range);
}

// Creates missing folders and replaces an existing file. The temporary stream closes at the end of
// the statement, so the text is on disk when this returns.
void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class LegacyConfig : public mktest::EngineTest {
protected:
    // Record tables, roots and jsonPath are static and outlive a test, so each test empties or
    // redirects them first. The old resource root is saved before it is replaced.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRows();
        MonsterRow::ClearMap();
        TowerRow::ClearMap();
        oldRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(assets_.path());
        engine::DataFolder::Set(data_.path());
        Config::LanguageConfig::jsonPath.clear();
    }
    void TearDown() override {
        engine::Resources::SetRoot(oldRoot_);
        engine::DataFolder::Set({});
        Config::LanguageConfig::jsonPath.clear();
        EngineTest::TearDown();
    }
    ConfigManager& mgr() { return ConfigManager::Instance(); }

    // Both folders are removed with the fixture, after TearDown has pointed the engine away from
    // them.
    mktest::TempDir assets_;
    mktest::TempDir data_;
    std::filesystem::path oldRoot_;
};

// Five entries, one per case: a good record, an hp that is no number, a missing id, a repeated id
// and a bare 7. Three of them become objects and one stays in the table.
const char* const kMonsters = R"({"class_name": "MonsterRow", "dataMaps": [
    {"id": "1", "name": "slime", "hp": 30, "tags": "small, green"},
    {"id": "2", "hp": "x"},
    {"name": "no id", "hp": 5},
    {"id": "1", "name": "big slime", "hp": 90},
    7
]})";

} // namespace

TEST_F(LegacyConfig, JsonRecordsFillTheTableOfTheirClass) {
    const auto rows = mgr().ParseToInstances<MonsterRow>(kMonsters);
    // The bad value and the record that is not an object are skipped; the keyless record is
    // returned but not kept; the later "1" replaces the earlier one.
    ASSERT_EQ(rows.size(), 3u);
    // The text "small, green" is split at the comma and loses the blank. The first slime is still
    // intact in rows although the table now holds its successor.
    EXPECT_EQ(rows[0]->tags, (std::vector<std::string>{"small", "green"}));
    EXPECT_EQ(MonsterRow::Count(), 1u);
    ASSERT_NE(MonsterRow::Get("1"), nullptr);
    EXPECT_EQ(MonsterRow::Get("1")->name, "big slime");
    EXPECT_EQ(MonsterRow::Get("1")->hp, 90);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "配置表MonsterRow中发现重复key:1,已经被新的value覆盖"), warnings.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "[MonsterRow]类配置id不能为null"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "读取配置失败 class = MonsterRow,id = 2,key = hp,value = x"), errors.end());

    warnings.clear();
    // A miss through Get on "0" is silent, while GetBase on "9" below leaves a warning.
    EXPECT_EQ(MonsterRow::Get("0"), nullptr);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(MonsterRow::GetBase("9"), nullptr);
    EXPECT_EQ(warnings, (std::vector<std::string>{"id = 9 不存在MonsterRow"}));

    // A record of another class is refused, not cast.
    EXPECT_EQ(mgr().ParseToInstance<TowerRow>({{"classKey", "MonsterRow"}, {"id", "3"}}), nullptr);
    EXPECT_EQ(MonsterRow::Get("3"), nullptr);
}

TEST_F(LegacyConfig, BadFilesGiveNoRecords) {
    // In turn: empty text, a cut-off object, an array at the top, dataMaps as an object, an
    // unknown class and bytes that are not UTF-8.
    for (const char* text : {"", "{", "[1, 2]", "{\"class_name\": \"MonsterRow\", \"dataMaps\": {}}",
                             "{\"class_name\": \"Nobody\", \"dataMaps\": [{\"id\": \"1\"}]}", "\xff\xfe"}) {
        EXPECT_TRUE(mgr().ParseToInstances(text).empty()) << text;
    }
    EXPECT_EQ(MonsterRow::Count(), 0u);

    // A member nested 5,000 deep refuses the file, with the reason.
    errors.clear();
    const std::string deep = R"({"class_name": "MonsterRow", "dataMaps": [{"id": "1", "tags": )" + mktest::DeepJson() + "}]}";
    EXPECT_TRUE(mgr().ParseToInstances(deep).empty());
    EXPECT_EQ(MonsterRow::Count(), 0u);
    // Exactly one error: the file is refused as a whole, not once per level.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nested deeper than"), std::string::npos) << errors[0];
}

TEST_F(LegacyConfig, XmlRecordsTakeTheirClassFromTheTag) {
    const auto maps = mgr().ParseData2Maps(R"(<?xml version="1.0"?>
<!-- monsters and towers -->
<root>
  <MonsterRow id="4" name="a &amp; b &#x4E2D;" hp='12'/>
  <TowerRow id="5" range="2.5">text is ignored<!-- x --></TowerRow>
</root>)",
                                           0);
    ASSERT_EQ(maps.size(), 2u);
    // The map keeps the attributes in written order and puts classKey last, so the comparison
    // depends on order. Named and numeric entities are decoded, and single quotes work like double
    // ones.
    EXPECT_EQ(maps[0], (KoExtension::TextMap{{"id", "4"}, {"name", "a & b 中"}, {"hp", "12"}, {"classKey", "MonsterRow"}}));
    for (const auto& map : maps) EXPECT_NE(mgr().ParseToInstance(map), nullptr);
    // 2.5 has an exact binary form, so comparing floats with == holds.
    EXPECT_EQ(TowerRow::Get("5")->range, 2.5f);

    const std::string deep = std::string(200, '<') ;
    // In turn: a tag never closed, a quote never closed, a second root, text without an end tag,
    // 200 opening brackets and 500 nested elements. Each must end in one error and no records.
    for (const std::string& bad : {std::string("<root><MonsterRow id=\"1\"></root>"), std::string("<root><a b=\"1></root>"),
                                   std::string("<root/><more/>"), std::string("<a>") + std::string(100, 'x'), deep,
                                   []{ std::string s; for (int i = 0; i < 500; ++i) s += "<a>"; return s; }()}) {
        errors.clear();
        EXPECT_TRUE(mgr().ParseData2Maps(bad, 0).empty()) << bad;
        EXPECT_EQ(errors.size(), 1u) << bad;
    }
    // Entities the reader does not know stay as written.
    const auto lenient = mgr().ParseData2Maps(R"(<root><MonsterRow id="6" name="&bogus;"/></root>)", 0);
    ASSERT_EQ(lenient.size(), 1u);
    // Index 1 is the name, since id was written first.
    EXPECT_EQ(lenient[0][1].second, "&bogus;");
}

TEST_F(LegacyConfig, ResourcesLoadByPath) {
    WriteFile(assets_ / "Configs/monsters.json", kMonsters);
    WriteFile(assets_ / "Config/Json/Config/b.json", R"({"class_name": "TowerRow", "dataMaps": [{"id": "8", "range": 3}]})");
    WriteFile(assets_ / "Config/Json/Config/a.json", R"({"class_name": "MonsterRow", "dataMaps": [{"id": "6"}]})");

    // LoadResourceConfig puts "Configs/" in front of the name, whereas Load<T> below takes the
    // path with its folder. Neither is given the ".json" extension.
    auto rows = mgr().LoadResourceConfig<MonsterRow>("monsters");
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->size(), 3u);
    // A missing file gives no value at all, which callers can tell from a file with no records.
    EXPECT_FALSE(mgr().Load<MonsterRow>("Configs/none").has_value());
    EXPECT_EQ(errors.back(), "没有读取到文件:Configs/none");

    // Clearing files makes the count of 2 cover the folder load alone. Since b.json was written
    // before a.json, finding MonsterRow first shows sorting by name, not by creation.
    mgr().files.clear();
    mgr().Load();
    ASSERT_EQ(mgr().files.size(), 2u);
    EXPECT_NE(mgr().files[0].find("MonsterRow"), std::string::npos); // name order
    EXPECT_NE(MonsterRow::Get("6"), nullptr);
    EXPECT_EQ(TowerRow::Get("8")->range, 3.0f);
}

TEST_F(LegacyConfig, ArchivesRoundTripAndKeepUnreadableFiles) {
    using Config::LanguageConfig;
    // Without a name the archive file is called after the class.
    const std::filesystem::path file = data_ / "Config/Json/LanguageConfig.json";

    // Nothing archived, nothing packaged: a new object, saved.
    LanguageConfig fresh = LanguageConfig::LoadArchiveJson();
    EXPECT_TRUE(fresh.dataMaps.empty());
    EXPECT_TRUE(std::filesystem::exists(file));

    // Changing class_name does not change the file: the save and the load without a name still
    // meet at the same path.
    fresh.class_name = "ui";
    fresh.dataMaps = {{"10", "Start"}, {"11", "Quit"}};
    ASSERT_TRUE(fresh.Save2Json());
    const LanguageConfig back = LanguageConfig::LoadArchiveJson();
    EXPECT_EQ(back.class_name, "ui");
    EXPECT_EQ(back.GetTextById("11"), "Quit");
    // An unknown id yields the literal text "null" plus a warning, so callers cannot test for an
    // empty string.
    EXPECT_EQ(back.GetTextById("12"), "null");
    EXPECT_EQ(warnings.back(), "没有找到id =12 的语言配置 ");

    // A packaged text seeds the archive.
    WriteFile(assets_ / "Config/Json/menu.json", R"({"id": "menu", "dataMaps": [{"id": "1", "value": "Play"}]})");
    // Loading also writes: the packaged text is copied into the data folder, where the next line
    // finds it.
    EXPECT_EQ(LanguageConfig::LoadArchiveJson("menu").GetTextById("1"), "Play");
    EXPECT_TRUE(std::filesystem::exists(data_ / "Config/Json/menu.json"));

    // A corrupt archive is moved aside, not overwritten.
    WriteFile(file, "{\"dataMaps\": [");
    errors.clear();
    EXPECT_TRUE(LanguageConfig::LoadArchiveJson().dataMaps.empty());
    EXPECT_FALSE(errors.empty());
    int aside = 0;
    // Only the start of the name is compared, so whatever follows ".bad" does not matter.
    for (auto& e : std::filesystem::directory_iterator(data_ / "Config/Json"))
        if (e.path().filename().string().starts_with("LanguageConfig.json.bad")) ++aside;
    EXPECT_EQ(aside, 1);
}

TEST_F(LegacyConfig, ArchiveNamesThatLeaveTheFolderAreRefused) {
    using Config::LanguageConfig;
    // Packaged texts under those names must not be copied out either.
    WriteFile(assets_ / "escaped.json", R"({"dataMaps": [{"id": "1", "value": "Play"}]})");
    // Seen from Config/Json, "../../escaped" is the packaged escaped.json written above, so a load
    // that followed the name would find it. A subfolder and a backslash are refused as well,
    // though they do not climb.
    for (const char* name : {"../../escaped", "../escaped", "..", "sub/escaped", "a\\b"}) {
        SCOPED_TRACE(name);
        errors.clear();
        LanguageConfig value;
        value.dataMaps = {{"1", "x"}};
        EXPECT_FALSE(value.Save2Json(name));
        EXPECT_TRUE(LanguageConfig::LoadArchiveJson(name).dataMaps.empty());
        // One error comes from the refused save and one from the refused load.
        EXPECT_EQ(errors.size(), 2u);
    }
    std::vector<std::string> written;
    for (auto& e : std::filesystem::recursive_directory_iterator(data_.path()))
        if (e.is_regular_file()) written.push_back(e.path().string());
    // written[0] is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(written.empty()) << written[0];
    EXPECT_FALSE(std::filesystem::exists(data_.path().parent_path() / "escaped.json"));
}
