/*
 * Checks how ConfigMgr turns byte payloads into record tables: the first use of a table reads its
 * payload through the asset source, and later calls answer from what that read left behind, even
 * after a failed load. A test builds its bytes with Payload, stores them in FakeAssets under the
 * class name and hands the source to a manager. Values must be appended in the record's declared
 * field order, because the stream carries no field tags. Results are then compared with the number
 * of asset reads and with the lines held by ErrorCapture, which all tests share.
 */
#include "data/ConfigMgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/ConfigTestSupport.h"

using namespace DezureduzE;
using datatest::ErrorCapture;
using datatest::FakeAssets;
using datatest::Payload;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Record helpers in stream order.
void PosRecord(Payload& p, int id, int sub, int unlockLV, int type) { p.Int(id).Int(sub).Int(unlockLV).Int(type); }

// Writes lv equal to id, and fills the eight text fields with seven "x" and lastText. With the
// default text a record takes 36 bytes of numbers, 7 * 5 of short texts and 4 + 2 for "bg", 77 in
// all.
void CastleRecord(Payload& p, int id, double gold, std::string_view lastText = "bg") {
    p.Int(id).Int(1).Int(id).Double(gold).Int(0).Int(0).Int(0).Int(1000);
    for (int i = 0; i < 7; ++i) p.Text("x");
    p.Text(lastText);
}

// Accepts both result shapes of the manager: GetAllConfig yields records, while FindConfigArray
// and the resolved group references yield pointers to records. The order is kept, so callers can
// check it with ElementsAre.
std::vector<int> Ids(const auto& records) {
    std::vector<int> ids;
    for (const auto& r : records) {
        // r is a const reference, so the reference and const must be stripped before the pointer
        // test can be true.
        if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(r)>>) {
            ids.push_back(r->id());
        } else {
            ids.push_back(r.id());
        }
    }
    return ids;
}

class ConfigMgrTest : public testing::Test {
protected:
    // Tests count the captured errors exactly, so lines left by an earlier test would break them.
    void SetUp() override { ErrorCapture::Get().Clear(); }
    std::vector<std::string> Errors() { return ErrorCapture::Get().Lines(); }

    FakeAssets assets;
};

TEST_F(ConfigMgrTest, EmptyTableIsLoadedOnceAndAnswersNothing) {
    // A negative count behaves like zero: the table is empty and no error is reported, unlike a
    // negative text length or array count, which fails the load.
    for (int count : {0, -3}) {
        FakeAssets a;
        a.Set("BattleFiledPosCfg", Payload().Int(count).bytes());
        ConfigMgr mgr(a.Source());
        EXPECT_EQ(mgr.GetConfigSize<BattleFiledPosCfg>(), 0);
        EXPECT_TRUE(mgr.GetAllConfig<BattleFiledPosCfg>().empty());
        EXPECT_EQ(mgr.GetConfig<BattleFiledPosCfg>(1), nullptr);
        EXPECT_TRUE(mgr.FindConfigArray<BattleFiledPosCfg>(0).empty());
        // Four lookups share one read, so an empty table still counts as loaded.
        EXPECT_EQ(a.Reads("BattleFiledPosCfg"), 1);
    }
    EXPECT_TRUE(Errors().empty());
}

// Storage is reserved from the bytes left and the smallest record a table can hold: records as
// small as the stream allows, in every table, must all be kept, each found by id where stored.
template <class T>
void ExpectSmallestRecordsKept(ConfigMgr& mgr, int count) {
    // Names the table in a failure message, since one macro line runs this helper for all of them.
    SCOPED_TRACE(std::string(T::ClassName));
    const auto all = mgr.GetAllConfig<T>();
    // A failed ASSERT leaves only this helper, so the remaining tables are still checked.
    ASSERT_EQ(all.size(), static_cast<std::size_t>(count));
    // Comparing addresses rather than values proves that the id lookup leads to the stored record
    // itself and not to a copy.
    for (const T& r : all) EXPECT_EQ(mgr.GetConfig<T>(r.id()), &r);
}

TEST_F(ConfigMgrTest, SmallestRecordsOfEveryTableAreAllKept) {
    constexpr int kCount = 3;
    // Walks the schema at run time, so a table added to the lists is covered without touching this
    // test.
    for (const auto& t : AllConfigTables()) {
        Payload p;
        p.Int(kCount);
        for (int id = 1; id <= kCount; ++id) {
            p.Int(id);
            // Tables without a sub_id must not get these 4 bytes, or each later field would be
            // read from the wrong offset.
            if (t.hasSubId) p.Int(0);
            for (const auto& f : t.fields) {
                if (f.kind == FieldKind::Double) {
                    // Double is the one kind whose smallest form is 8 bytes; an Int here would
                    // leave the record 4 bytes short.
                    p.Double(0);
                } else {
                    p.Int(0);  // zero, empty text, empty array, group 0
                }
            }
        }
        assets.Set(t.name, p.bytes());
    }
    ConfigMgr mgr(assets.Source());
// Expands to one call per table. The sub argument goes unused, but the table list passes it to
// whatever macro it is given.
#define MK_EXPECT_KEPT(Cls, sub) ExpectSmallestRecordsKept<Cls>(mgr, kCount);
    MK_CONFIG_TABLES(MK_EXPECT_KEPT)
#undef MK_EXPECT_KEPT
    EXPECT_TRUE(Errors().empty());
}

// The second record with id 2 is read in full and then dropped. Skipping its bytes matters: record
// 3 behind it must still come out with unlockLV 12 and type 2.
TEST_F(ConfigMgrTest, DuplicateIdKeepsTheFirstAndReadsOn) {
    Payload p;
    p.Int(4);
    PosRecord(p, 1, 1, 1, 1);
    PosRecord(p, 2, 1, 5, 2);
    PosRecord(p, 2, 1, 9, 1);
    PosRecord(p, 3, 1, 12, 2);
    assets.Set("BattleFiledPosCfg", p.bytes());
    ConfigMgr mgr(assets.Source());

    EXPECT_THAT(Ids(mgr.GetAllConfig<BattleFiledPosCfg>()), ElementsAre(1, 2, 3));
    EXPECT_EQ(mgr.GetConfig<BattleFiledPosCfg>(2)->unlockLV(), 5);
    EXPECT_EQ(mgr.GetConfig<BattleFiledPosCfg>(3)->unlockLV(), 12);
    EXPECT_EQ(mgr.GetConfig<BattleFiledPosCfg>(3)->type(), 2);
    ASSERT_EQ(Errors().size(), 1u);
    // The message carries the text of the rejected record, hence unlockLV 9 and not the stored 5.
    EXPECT_THAT(Errors()[0], HasSubstr("存在重复配置:id:2\n sub_id:1\n unlockLV:9\n type:1"));
}

// Ids arrive as 5, 1, 3, 9 with sub_ids 7, 8, 7, 8. Nothing is sorted: group 7 gives 5 then 3, and
// FindConfig on group 8 gives its first record, id 1.
TEST_F(ConfigMgrTest, TableOrderIsPayloadOrderAndGroupsKeepIt) {
    Payload p;
    p.Int(4);
    PosRecord(p, 5, 7, 1, 1);
    PosRecord(p, 1, 8, 2, 1);
    PosRecord(p, 3, 7, 3, 2);
    PosRecord(p, 9, 8, 4, 2);
    assets.Set("BattleFiledPosCfg", p.bytes());
    ConfigMgr mgr(assets.Source());

    EXPECT_THAT(Ids(mgr.GetAllConfig<BattleFiledPosCfg>()), ElementsAre(5, 1, 3, 9));
    EXPECT_THAT(Ids(mgr.FindConfigArray<BattleFiledPosCfg>(7)), ElementsAre(5, 3));
    // 9 exists as an id but not as a sub_id, so the group lookup comes back empty, and FindConfig
    // below returns null.
    EXPECT_TRUE(mgr.FindConfigArray<BattleFiledPosCfg>(9).empty());
    EXPECT_EQ(mgr.FindConfig<BattleFiledPosCfg>(8)->id(), 1);
    EXPECT_EQ(mgr.FindConfig<BattleFiledPosCfg>(9), nullptr);
    EXPECT_EQ(mgr.GetConfigSize<BattleFiledPosCfg>(), 4);
}

TEST_F(ConfigMgrTest, StreamWithoutSubIdGroupsEverythingUnderZero) {
    // Each record is just an id and a text. TalkConfig declares no sub_id, so the records keep the
    // default 0 and share that group.
    assets.Set("TalkConfig", Payload().Int(2).Int(1).Text("Dig!").Int(2).Text("").bytes());
    ConfigMgr mgr(assets.Source());
    auto all = mgr.FindConfigArray<TalkConfig>(0);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->tips(), "Dig!");
    EXPECT_EQ(all[1]->tips(), "");  // an empty text as the very last bytes of the payload
    EXPECT_TRUE(mgr.FindConfigArray<TalkConfig>(1).empty());
}

TEST_F(ConfigMgrTest, BytesAfterTheLastRecordAreIgnored) {
    Payload p;
    p.Int(1);
    PosRecord(p, 1, 1, 1, 1);
    // The count of 1 decides where reading stops; these bytes are never taken for a second record.
    p.Int(77).Text("trailing");
    assets.Set("BattleFiledPosCfg", p.bytes());
    ConfigMgr mgr(assets.Source());
    EXPECT_EQ(mgr.GetConfigSize<BattleFiledPosCfg>(), 1);
    EXPECT_TRUE(Errors().empty());
}

// A payload cut inside a value fails the load; the completed records stay and nothing is retried.
TEST_F(ConfigMgrTest, CutPayloadKeepsCompletedRecordsAndIsNotRetried) {
    struct Case {
        const char* name;
        datatest::Bytes bytes;
    };
    Payload full;
    // The count promises three records while only two follow; each case below adds its own broken
    // third one.
    full.Int(3);
    CastleRecord(full, 1, 100.0);
    CastleRecord(full, 2, 250.5);
    // Copies the payload, so full keeps two records and the size difference gives the third
    // record's length: 36 bytes of numbers, 7 * 5 of short texts and 4 + 8 for "lastText", 83 in
    // all.
    Payload third = full;
    CastleRecord(third, 3, 1e6, "lastText");
    std::size_t thirdSize = third.bytes().size() - full.bytes().size();
    // Offsets inside the third record: its upgradeGold starts after id, sub_id, lv.
    Payload negText = full;
    // Complete up to hp, then -1 where the length of the first text, name, belongs.
    negText.Int(3).Int(1).Int(3).Double(1).Int(0).Int(0).Int(0).Int(1).Int(-1);
    // Cut drops bytes from the end. The first case drops 83 - 12 - 3 = 68, leaving 15 bytes of the
    // third record: three int32 and 3 of the 8 bytes of upgradeGold. The third case drops the last
    // text with its length, so the data ends on a field boundary yet one field too early.
    const Case cases[] = {
        {"inside the float64", third.Cut(thirdSize - 12 - 3)},
        {"inside the last text", third.Cut(2)},
        {"right before a count", third.Cut(4 + 8)},
        {"negative text length", negText.bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, not per case, and each case expects exactly one error.
        ErrorCapture::Get().Clear();
        FakeAssets a;
        a.Set("BattlefieldCfg", c.bytes);
        ConfigMgr mgr(a.Source());
        // The call that triggers the load gets the exception, even though the record it asks for
        // was complete. The calls after it answer normally from records 1 and 2.
        EXPECT_THROW(mgr.GetConfig<BattlefieldCfg>(1), ConfigLoadError);
        EXPECT_THAT(Ids(mgr.GetAllConfig<BattlefieldCfg>()), ElementsAre(1, 2));
        EXPECT_EQ(mgr.GetConfig<BattlefieldCfg>(2)->upgradeGold(), 250.5);
        EXPECT_EQ(mgr.GetConfig<BattlefieldCfg>(3), nullptr);
        EXPECT_EQ(a.Reads("BattlefieldCfg"), 1);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_THAT(Errors()[0], HasSubstr("DezureduzE.BattlefieldCfg"));
    }
}

TEST_F(ConfigMgrTest, MissingOrShortPayloadFailsOnceAndStaysEmpty) {
    struct Case {
        const char* name;
        std::optional<datatest::Bytes> bytes;
    };
    // Three bytes are too few for the int32 count that starts a payload, so this case fails before
    // any record is begun.
    const Case cases[] = {{"no asset", std::nullopt}, {"empty asset", datatest::Bytes{}}, {"3 bytes", datatest::Bytes{1, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAssets a;
        // The first case sets nothing, yet Reads still reports 1 for it below: the attempt itself
        // is counted.
        if (c.bytes) a.Set("ItemConfig", *c.bytes);
        ConfigMgr mgr(a.Source());
        EXPECT_THROW(mgr.GetConfigSize<ItemConfig>(), ConfigLoadError);
        // A failed table stays registered, which is what stops the next call from reading again or
        // throwing again.
        EXPECT_TRUE(mgr.IsRegistered<ItemConfig>());
        EXPECT_EQ(mgr.GetConfigSize<ItemConfig>(), 0);
        EXPECT_EQ(a.Reads("ItemConfig"), 1);
    }
}

TEST_F(ConfigMgrTest, NegativeArrayCountFailsTheRecord) {
    Payload p;
    p.Int(2);
    p.Int(1).Int(1).Ints({1, 2}).Ints({3, 4}).Float(1.5f).Int(1);
    // The second record breaks at the count of monsterIds, its first field after id and sub_id.
    p.Int(2).Int(1).Int(-1);
    assets.Set("MonsterCreateCfg", p.bytes());
    ConfigMgr mgr(assets.Source());
    EXPECT_THROW(mgr.GetAllConfig<MonsterCreateCfg>(), ConfigLoadError);
    auto g = mgr.GetConfig<MonsterCreateCfg>(1);
    ASSERT_NE(g, nullptr);
    EXPECT_THAT(g->monsterNums(), ElementsAre(3, 4));
    EXPECT_EQ(g->speed(), 1.5f);
}

// A hero's star group is read from StarConfig while the hero is read.
Payload HeroRecord(Payload p, int id, int starGroup, int growthGroup) {
    p.Int(id).Int(1).Int(1).Text("flag").Text("").Texts({"r1", "r2"}).Texts({"u1"}).Text("100").Texts({"i1"}).Texts({"b1"});
    p.Float(1.0f).Text("").Int(0).Int(300).Int(20).Float(1.2f).Int(1).Int(starGroup).Int(growthGroup);
    return p;
}

// Writes the seven int fields with fixed values and ends in a two-element array, so the last 4
// bytes of a record belong to the element 32.
void StarRecord(Payload& p, int id, int sub) { p.Int(id).Int(sub).Int(61).Int(20).Int(61).Int(10).Int(91).Int(5).Int(0).Ints({2, 32}); }

TEST_F(ConfigMgrTest, GroupReferencesLoadTheirTablesAtAnyDepth) {
    Payload stars;
    stars.Int(3);
    // Sub_ids 1, 2, 1 make group 1 hold stars 1 and 3, which are not neighbours in the table.
    StarRecord(stars, 1, 1);
    StarRecord(stars, 2, 2);
    StarRecord(stars, 3, 1);
    assets.Set("StarConfig", stars.bytes());
    assets.Set("GrowthConfig", Payload().Int(1).Int(1).Int(5).Double(10).Int(0).Int(0).Int(0).Float(1).Float(2).Float(1).bytes());
    Payload heroes;
    heroes.Int(2);
    // HeroRecord takes the payload by value and returns the extended copy, so the result has to be
    // assigned back or the record is lost.
    heroes = HeroRecord(heroes, 1, 1, 5);
    heroes = HeroRecord(heroes, 2, 2, 9);
    assets.Set("HeroConfig", heroes.bytes());
    ConfigMgr mgr(assets.Source());

    auto h1 = mgr.GetConfig<HeroConfig>(1);
    ASSERT_NE(h1, nullptr);
    EXPECT_THAT(Ids(h1->starConfig()), ElementsAre(1, 3));
    ASSERT_EQ(h1->growthConfig().size(), 1u);
    EXPECT_EQ(h1->growthConfig()[0]->factorAttack(), 2.0f);
    EXPECT_THAT(Ids(mgr.GetConfig<HeroConfig>(2)->starConfig()), ElementsAre(2));
    // Hero 2 names growth group 9, which no record carries; an unknown group gives an empty array
    // and not a failure.
    EXPECT_TRUE(mgr.GetConfig<HeroConfig>(2)->growthConfig().empty());
    EXPECT_EQ(h1->starConfig()[1], mgr.GetConfig<StarConfig>(3));  // records are shared, not copied
    // Two heroes refer to the star table, but only the first reference reads it.
    EXPECT_EQ(assets.Reads("StarConfig"), 1);
    EXPECT_EQ(mgr.RegisteredCount(), 3);
}

TEST_F(ConfigMgrTest, NestedFailurePassesOutAndDropsTheReferringRecord) {
    Payload stars;
    stars.Int(2);
    StarRecord(stars, 1, 1);
    StarRecord(stars, 2, 1);
    // Loses 3 bytes of the final array element, so star 1 is complete and star 2 fails.
    assets.Set("StarConfig", stars.Cut(3));
    assets.Set("GrowthConfig", Payload().Int(0).bytes());
    Payload heroes;
    heroes.Int(1);
    heroes = HeroRecord(heroes, 1, 1, 1);
    assets.Set("HeroConfig", heroes.bytes());
    ConfigMgr mgr(assets.Source());

    EXPECT_THROW(mgr.GetConfig<HeroConfig>(1), ConfigLoadError);
    // The hero's own payload was intact, but the exception left its reading before the record was
    // added. The table counts as loaded, so this call returns 0 and does not throw.
    EXPECT_EQ(mgr.GetConfigSize<HeroConfig>(), 0);
    EXPECT_EQ(mgr.GetConfigSize<StarConfig>(), 1);
    EXPECT_FALSE(mgr.IsRegistered<GrowthConfig>());  // the hero stopped before its growth group
    // Only the star table, where the failure began, logs a line; the hero table it passes through
    // adds none.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("DezureduzE.StarConfig"));
}

TEST_F(ConfigMgrTest, LoadWithoutCacheReadsAFreshTable) {
    Payload p;
    p.Int(2);
    PosRecord(p, 1, 1, 1, 1);
    PosRecord(p, 2, 1, 3, 2);
    assets.Set("BattleFiledPosCfg", p.bytes());
    ConfigMgr mgr(assets.Source());
    auto table = mgr.LoadConfigNoCache<BattleFiledPosCfg>();
    EXPECT_EQ(table.Size(), 2);
    EXPECT_EQ(table.Get(2)->unlockLV(), 3);
    // The uncached load leaves no trace in the manager, so the GetConfigSize call below has to
    // read the asset a second time.
    EXPECT_FALSE(mgr.IsRegistered<BattleFiledPosCfg>());
    EXPECT_EQ(mgr.GetConfigSize<BattleFiledPosCfg>(), 2);
    EXPECT_EQ(assets.Reads("BattleFiledPosCfg"), 2);
}

TEST_F(ConfigMgrTest, RecordText) {
    Payload p;
    p.Int(1);
    PosRecord(p, 3, 1, 10, 2);
    assets.Set("BattleFiledPosCfg", p.bytes());
    Payload s;
    s.Int(1).Int(4).Int(2).Int(0).Text("Fire").Text("7").Text("ic").Float(1.5f).Int(30).Float(0.25f).Float(0).Float(2).Float(1).Float(0)
        .Int(1).Text("res").Int(0).Int(0);
    assets.Set("SkillConfig", s.bytes());
    ConfigMgr mgr(assets.Source());

    EXPECT_EQ(mgr.GetConfig<BattleFiledPosCfg>(3)->ToString(), "id:3\n sub_id:1\n unlockLV:10\n type:2");
    // Floats print in their shortest fixed form: 1.5f gives "1.5" and 2.0f gives "2", with no
    // trailing zeros.
    EXPECT_EQ(mgr.GetConfig<SkillConfig>(4)->ToString(),
              "id:4\n sub_id:2\n type:0\n name:Fire\n tip:7\n icon:ic\n atkSpeed:1.5\n atk:30\n cd:0.25\n minDistance:0\n"
              " rangLength:2\n rangWidth:1\n speed:0\n num:1\n res:res\n buffID:0\n buffProb:0");
    // Arrays and group references show their type only; the root record has no sub_id line.
    HeroConfig hero;
    EXPECT_THAT(hero.ToString(), HasSubstr("\n res:System.String[]\n"));
    EXPECT_THAT(hero.ToString(), HasSubstr("\n starConfig:DezureduzE.StarConfig[]"));
    GameConfig root;
    // rfind with start position 0 can match only at the beginning, which makes this a starts-with
    // test.
    EXPECT_EQ(root.ToString().rfind("id:0\n battlefield:DezureduzE.BattlefieldCfg[]\n battleFiledPos:", 0), 0u);
}

// A record class that names no asset path loads as an empty table with one message.
class PathlessConfig final : public BaseConfig {
public:
    static constexpr std::string_view ClassName = "PathlessConfig";
    std::string ToString() const override { return "pathless"; }
    void Serialize(const std::vector<std::uint8_t>&, int&, ConfigMgr&) override {}
};

// A table whose records refer to their own table: the reference sees the records added so far.
class SelfConfig final : public BaseConfig {
public:
    static constexpr std::string_view ClassName = "SelfConfig";
    static constexpr std::string_view ConfigPath = "Configs/SelfConfig";
    std::string ToString() const override { return "self"; }
    void Serialize(const std::vector<std::uint8_t>& data, int& index, ConfigMgr& mgr) override {
        set_id(Util::ReadIntU(data, index));
        set_sub_id(Util::ReadIntU(data, index));
        // Looks up the table that is being loaded at this moment, so the manager must answer from
        // the records so far and not start a second load. This record is not among them, as it is
        // added only after Serialize returns.
        const auto group = mgr.FindConfigArray<SelfConfig>(Util::ReadIntU(data, index));
        seen = group.size();
        // Keeps the pointers seen during the load, so the test can compare them with the final
        // addresses.
        earlier.assign(group.begin(), group.end());
    }
    std::size_t seen = 0;
    std::vector<const SelfConfig*> earlier;
};

TEST_F(ConfigMgrTest, PathlessClassAndSelfReferenceTerminate) {
    ConfigMgr mgr(assets.Source());
    EXPECT_EQ(mgr.GetConfigSize<PathlessConfig>(), 0);
    // The repeated call proves that the message is logged once and not per access.
    EXPECT_EQ(mgr.GetConfigSize<PathlessConfig>(), 0);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("加载配置失败:DezureduzE.PathlessConfig"));

    // Stored after the manager was built and used, which works because bytes are fetched on first
    // access. The records are (1, 0, 0), (2, 0, 0) and (3, 5, 0) as id, sub_id and group; the
    // third sits in group 5 but refers to group 0, so it sees the two before it.
    assets.Set("SelfConfig", Payload().Int(3).Int(1).Int(0).Int(0).Int(2).Int(0).Int(0).Int(3).Int(5).Int(0).bytes());
    auto all = mgr.GetAllConfig<SelfConfig>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].seen, 0u);
    EXPECT_EQ(all[1].seen, 1u);
    EXPECT_EQ(all[2].seen, 2u);
    // Records taken while the table was still being read are the stored ones, not moved away.
    EXPECT_THAT(all[2].earlier, ElementsAre(&all[0], &all[1]));
}

// The root record loads itself, its 30 referenced tables and the 4 tables those reference.
TEST_F(ConfigMgrTest, RootRecordLoadsThirtyFiveTables) {
    // Gives each table a zero count first; the Set calls below replace five of these payloads.
    for (const auto& t : AllConfigTables()) assets.Set(t.name, Payload().Int(0).bytes());
    Payload root;
    // One record with id 1 and no sub_id, followed by thirty group numbers, all 1.
    root.Int(1).Int(1);
    for (int i = 0; i < 30; ++i) root.Int(1);
    assets.Set("GameConfig", root.bytes());
    Payload hero;
    hero.Int(1);
    // References are resolved while a record is read, so a table without records pulls in nothing.
    // Hero, fetter line and produce line therefore need one record each to reach StarConfig,
    // GrowthConfig, FetterAttCfg and SummonerCfg.
    assets.Set("HeroConfig", HeroRecord(hero, 1, 1, 1).bytes());
    assets.Set("FetterLineConfig", Payload().Int(1).Int(1).Int(1).Int(1).Int(3).Text("f").Int(1).bytes());
    assets.Set("ProduceLineCfg", Payload().Int(1).Int(1).Int(1).Int(1).Int(1).Double(300).Int(0).Int(0).Int(1).Text("l").bytes());
    Payload pos;
    pos.Int(2);
    PosRecord(pos, 1, 1, 1, 1);
    PosRecord(pos, 2, 2, 1, 2);
    assets.Set("BattleFiledPosCfg", pos.bytes());
    ConfigMgr mgr(assets.Source());

    auto cfg = mgr.GetConfig<GameConfig>(1);
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(mgr.RegisteredCount(), 35);
    // No field list refers to DayRewardConfig, so loading the root does not touch it: 1 + 30 + 4 =
    // 35 of the 36 tables.
    EXPECT_FALSE(mgr.IsRegistered<DayRewardConfig>());
    EXPECT_TRUE(mgr.IsRegistered<SummonerCfg>());
    EXPECT_TRUE(mgr.IsRegistered<FetterAttCfg>());
    EXPECT_THAT(Ids(cfg->battleFiledPos()), ElementsAre(1));
    EXPECT_THAT(Ids(cfg->heroConfig()), ElementsAre(1));
    EXPECT_EQ(cfg->sub_id(), 0);
    EXPECT_TRUE(Errors().empty());

    FakeAssets empty;
    empty.Set("GameConfig", Payload().Int(0).bytes());
    ConfigMgr other(empty.Source());
    EXPECT_EQ(other.GetConfig<GameConfig>(1), nullptr);
    // With no root record there are no references to follow, so only the root table is registered
    // and the assets absent here are not asked for.
    EXPECT_EQ(other.RegisteredCount(), 1);
}

}  // namespace
