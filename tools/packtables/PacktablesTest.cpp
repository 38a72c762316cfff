/*
 * Tests the table checks and the conversions between TSV text and the binary stream. The shipped
 * tables must pass CheckDataSet and come through encoding, decoding, dumping and rereading with
 * identical bytes. Two tests feed damaged input, a payload cut short and a header in the wrong
 * order. The last one breaks a copy of the shipped data in one way per case and looks for the
 * message that names the place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "Checks.h"
#include "TableData.h"
#include "PacktablesTestSupport.h"
#include "TestSupport.h"

using namespace packtables;

namespace {

// Comparing the bytes at both ends covers Encode, Decode, ToTsv and ReadTsv together: a value lost
// or altered on the way shows up as a difference.
TEST(Packtables, ShippedTablesPassTheChecksAndSurviveDumpAndRepack) {
    DataSet data = LoadShipped();
    Diagnostics diag;
    CheckDataSet(data, diag);
    for (const auto& e : diag.errors) ADD_FAILURE() << e;

    mktest::TempDir dir;
    for (const auto& [name, table] : data) {
        std::vector<std::uint8_t> bytes = Encode(table);
        Table decoded;
        std::string error;
        ASSERT_TRUE(Decode(bytes, *table.info, decoded, error)) << name << ": " << error;
        auto file = dir / (name + ".tsv");
        // The temporary stream closes at the end of the statement, so ReadTsv sees the whole file.
        // Binary mode prevents newline translation.
        std::ofstream(file, std::ios::binary) << ToTsv(decoded);
        Table reread;
        ASSERT_TRUE(ReadTsv(file, *table.info, reread, diag)) << name;
        EXPECT_EQ(Encode(reread), bytes) << name;
    }
}

TEST(Packtables, CutPayloadDumpsTheCompletedRecordsAndFails) {
    DataSet data = LoadShipped();
    const Table& pos = data.at("BattleFiledPosCfg");
    std::vector<std::uint8_t> bytes = Encode(pos);
    // Losing the final two bytes damages only the last record, so the records before it must still
    // be decoded although the call fails.
    bytes.resize(bytes.size() - 2);
    Table decoded;
    std::string error;
    EXPECT_FALSE(Decode(bytes, *pos.info, decoded, error));
    EXPECT_EQ(decoded.rows.size(), pos.rows.size() - 1);
    EXPECT_NE(error.find("cut short"), std::string::npos);
}

TEST(Packtables, HeaderMustListTheStreamFields) {
    mktest::TempDir dir;
    std::ofstream(dir / "t.tsv") << "id\tsub_id\ttype\tunlockLV\n1\t1\t1\t1\n";
    // The names are all valid, but type and unlockLV are swapped. Order matters as well as
    // presence.
    Table t;
    Diagnostics diag;
    EXPECT_FALSE(ReadTsv(dir / "t.tsv", *DezureduzE::FindConfigTable("BattleFiledPosCfg"), t, diag));
    // ASSERT leaves the test here if the count is wrong, which protects the index in the next
    // check.
    ASSERT_EQ(diag.errors.size(), 1u);
    EXPECT_NE(diag.errors[0].find("header must list the stream fields in order: id sub_id unlockLV type"), std::string::npos);
}

// Each broken copy of the data is refused with a message naming table, row and field.
TEST(Packtables, BrokenDataIsRefusedWithTableRowAndField) {
    // Cells are found by the id before the break, while the message shows the id after it:
    // changing hero 2 to 7 is reported as row id=7.
    struct Case {
        const char* expect;
        std::function<void(DataSet&)> breakIt;
    };
    // The hit point cases sit just past the int32 limit of 2,147,483,647. With kMaxCheckpoint at
    // 4000, a baseHP of 135 gives 4000 * 4000 * 135 = 2,160,000,000, whereas 134 would give
    // 2,144,000,000 and fit. Other cases exceed a cap in the same manner, such as 2700 against
    // kMaxDiamondCost of 2600.
    const Case cases[] = {
        {"HeroConfig row id=7, field id: ids of the group must run 1..30",
         [](DataSet& d) { std::get<std::int32_t>(At(d, "HeroConfig", 2, "id")) = 7; }},
        {"HeroConfig row id=3, field id: duplicate id",
         [](DataSet& d) { std::get<std::int32_t>(At(d, "HeroConfig", 4, "id")) = 3; }},
        {"BattleFiledPosCfg row id=1, field type: 3 outside 1..2",
         [](DataSet& d) { std::get<std::int32_t>(At(d, "BattleFiledPosCfg", 1, "type")) = 3; }},
        {"MonsterCfg row id=1, field baseHP: monster hit points leave int32",
         [](DataSet& d) { std::get<std::int32_t>(At(d, "MonsterCfg", 1, "baseHP")) = 135; }},
        {"MonsterCfg row id=31, field baseHP: boss hit points leave int32",
         [](DataSet& d) { std::get<std::int32_t>(At(d, "MonsterCfg", 31, "baseHP")) = 8590; }},
        {"StarConfig row id=2, field skillIDs: a star needs at least two skills",
         [](DataSet& d) { std::get<IntList>(At(d, "StarConfig", 2, "skillIDs")).resize(1); }},
        {"CheckpointConfig row id=1, field monsterDropProb: array length must match",
         [](DataSet& d) { std::get<IntList>(At(d, "CheckpointConfig", 1, "monsterDropProb")).pop_back(); }},
        {"CheckpointConfig row id=5, field monsterGroup: 99999 is not a MonsterCreateCfg id",
         [](DataSet& d) { std::get<IntList>(At(d, "CheckpointConfig", 5, "monsterGroup"))[0] = 99999; }},
        {"BattlefieldCfg row id=11, field upgradeDiamod: 2700 outside 0..2600",
         [](DataSet& d) { std::get<std::int32_t>(At(d, "BattlefieldCfg", 11, "upgradeDiamod")) = 2700; }},
        {"TaskConfig row id=1, field reward_num: 50000 outside 0..40000",
         [](DataSet& d) { std::get<IntList>(At(d, "TaskConfig", 1, "reward_num"))[0] = 50000; }},
        {"SummonerCfg row id=2, field id: records of a group must stand in level (id) order",
         [](DataSet& d) { std::swap(d.at("SummonerCfg").rows[1], d.at("SummonerCfg").rows[2]); }},
        {"BattlefieldSkillConfig, field type: types must run 1..N without gaps",
         [](DataSet& d) {
             for (auto& r : d.at("BattlefieldSkillConfig").rows) {
                 // Reads the type by position, so this depends on it being the fifth column and an
                 // int32.
                 auto& type = std::get<std::int32_t>(r.cells[4]);
                 // Renumbering every row of type 2 leaves no type 2 at all, which makes the gap.
                 // The fault belongs to the table as a whole, so the expected message names no
                 // row.
                 if (type == 2) type = 5;
             }
         }},
        {"ItemConfig row id=1, field name: text key 999999 has no LanguageConfig record",
         [](DataSet& d) { std::get<std::string>(At(d, "ItemConfig", 1, "name")) = "999999"; }},
        {"LanguageConfig row id=159, field Thai: every language column needs a text",
         [](DataSet& d) { std::get<std::string>(At(d, "LanguageConfig", 159, "Thai")).clear(); }},
        {"LanguageConfig row id=20, field Arabic: a copy of the English text, not a translation",
         [](DataSet& d) { At(d, "LanguageConfig", 20, "Arabic") = At(d, "LanguageConfig", 20, "English"); }},
        {"LanguageConfig row id=133, field Japanese: placeholders and colour tags differ from the English text: missing {0}",
         [](DataSet& d) { std::get<std::string>(At(d, "LanguageConfig", 133, "Japanese")) = "秒"; }},
        {"LanguageConfig row id=20, field Russian: placeholders and colour tags differ from the English text: "
         "missing </color> missing <color=#FF0000>",
         [](DataSet& d) { std::get<std::string>(At(d, "LanguageConfig", 20, "English")) = "<color=#FF0000>Claim</color>"; }},
        {"GameConfig row id=1, field heroConfig: group 4 selects no record of HeroConfig",
         [](DataSet& d) { std::get<std::int32_t>(At(d, "GameConfig", 1, "heroConfig")) = 4; }},
        {"ItemConfig row id=116, field values: a chest may not hold itself",
         [](DataSet& d) {
             // Makes the two chests contain each other, so 116 holds itself only by way of 115.
             // The check has to follow nested chests to find this.
             std::get<IntList>(At(d, "ItemConfig", 115, "values"))[0] = 116;
             std::get<IntList>(At(d, "ItemConfig", 116, "values"))[0] = 115;
         }},
        {"StoreConfig row id=13, field productID: a chest box names its key item id",
         [](DataSet& d) { std::get<std::string>(At(d, "StoreConfig", 13, "productID")) = "silver"; }},
    };
    // Loaded once and copied for each case, so the files are not read again and one break cannot
    // leak into the next.
    const DataSet shipped = LoadShipped();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expect);
        DataSet data = shipped;
        c.breakIt(data);
        Diagnostics diag;
        CheckDataSet(data, diag);
        bool found = false;
        // A single break may trip several checks, so the expected text can be in any of the
        // errors. If it is absent, the first error is printed as a hint.
        for (const auto& e : diag.errors) found |= e.find(c.expect) != std::string::npos;
        EXPECT_TRUE(found) << (diag.errors.empty() ? std::string("no error") : diag.errors.front());
    }
}

}  // namespace
