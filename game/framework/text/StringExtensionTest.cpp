// Texts to values: lists, numbers, bools, 3-vectors, and fields set from texts by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/reflection/ObjectExtension.h"
#include "framework/text/ParseBinder.h"
#include "framework/text/StringExtension.h"

using KoExtension::ObjectExtension;
using KoExtension::ParseError;
using KoExtension::StringExtension;
using XmlTypes::ParseBinder;

namespace {

enum class Tier { Low = 1, High = 2 };

struct Row {
    virtual ~Row() = default;
    int level = 0;
    float speed = 0;
    bool boss = false;
    std::string title;
    Tier tier = Tier::Low;
    engine::Vector3 pos;
    engine::Color tint = engine::Color::white;
    std::vector<int> drops;
};

void RegisterRow() {
    engine::TypeRegistry::RegisterEnum<Tier>({{"Low", Tier::Low}, {"High", Tier::High}});
    engine::TypeRegistry::Register<Row>("Tests.TextRow")
        .Field("level", &Row::level)
        .Field("speed", &Row::speed)
        .Field("boss", &Row::boss)
        .Field("title", &Row::title)
        .Field("tier", &Row::tier)
        .Field("pos", &Row::pos)
        .Field("tint", &Row::tint)
        .Field("drops", &Row::drops);
}

class TextParse : public mktest::EngineTest {};

} // namespace

TEST_F(TextParse, ListsSplitTrimAndDropEmptyParts) {
    EXPECT_EQ(StringExtension::ParseList(" a , b,,c "), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(StringExtension::ParseList("").empty());
    // A part that is only blanks is kept (empty after trimming), as it was not empty before.
    EXPECT_EQ(StringExtension::ParseList("a, ,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(StringExtension::ParseValue<std::vector<int>>(" 1 , 2 , 3 "), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(StringExtension::ParseValue<std::vector<int>>(""), std::vector<int>{});
    EXPECT_THROW(StringExtension::ParseValue<std::vector<int>>("1,x"), ParseError);
    const auto path = StringExtension::ParseValue<std::vector<engine::Vector3>>("1,2,3 # 4,5,6");
    ASSERT_TRUE(path.has_value());
    ASSERT_EQ(path->size(), 2u);
    EXPECT_EQ((*path)[1].x, 4.0f);
}

TEST_F(TextParse, NumbersFollowTheInvariantParsers) {
    EXPECT_EQ(ParseBinder::ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseBinder::ParseInt("-7"), -7);
    EXPECT_EQ(ParseBinder::ParseLong("9000000000"), 9000000000LL);
    EXPECT_FLOAT_EQ(ParseBinder::ParseFloat(" -1.5e2 "), -150.0f);
    EXPECT_DOUBLE_EQ(ParseBinder::ParseDouble(".25"), 0.25);
    for (const char* bad : {"", " ", "12a", "1.5", "+-1", "2147483648", "0x10"})
        EXPECT_THROW(ParseBinder::ParseInt(bad), ParseError) << bad;
    for (const char* bad : {"", "1,5", "abc", "inf", "1e999", "1e"}) EXPECT_THROW(ParseBinder::ParseDouble(bad), ParseError) << bad;
    EXPECT_EQ(ParseBinder::ParseFloat("1e-60"), 0.0f);
}

TEST_F(TextParse, BoolIsTrueUnlessExactlyZero) {
    EXPECT_TRUE(ParseBinder::ParseBool("false"));
    EXPECT_TRUE(ParseBinder::ParseBool(" 0"));
    EXPECT_FALSE(ParseBinder::ParseBool("0"));
}

TEST_F(TextParse, Vector3NeedsThreeParts) {
    const engine::Vector3 v = ParseBinder::ParseVector3("1, 2.5,-3");
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.5f);
    EXPECT_EQ(v.z, -3.0f);
    EXPECT_EQ(ParseBinder::ParseVector3("0").x, 0.0f);
    EXPECT_TRUE(errors.empty());
    const engine::Vector3 z = ParseBinder::ParseVector3("1,2");
    EXPECT_EQ(z.x, 0.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "parse to Vector3 error 1,2");
    EXPECT_THROW(ParseBinder::ParseVector3("1,b,3"), ParseError);
}

TEST_F(TextParse, SetValueSetsFieldsByNameIgnoringCase) {
    RegisterRow();
    Row row;
    ObjectExtension::SetValue(row, {{"LEVEL", "12"},
                                    {"speed", "2.5"},
                                    {"boss", "false"},
                                    {"title", "Cave"},
                                    {"tier", "High"},
                                    {"pos", "1,2,3"},
                                    {"drops", "4, 5"},
                                    {"tint", "1,0,0"}, // no text form: left alone
                                    {"unknown", "x"}});
    EXPECT_EQ(row.level, 12);
    EXPECT_EQ(row.speed, 2.5f);
    EXPECT_TRUE(row.boss); // only "0" is false
    EXPECT_EQ(row.title, "Cave");
    EXPECT_EQ(row.tier, Tier::High);
    EXPECT_EQ(row.pos.z, 3.0f);
    EXPECT_EQ(row.drops, (std::vector<int>{4, 5}));
    EXPECT_EQ(row.tint.g, 1.0f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextParse, SetValueLogsTheRecordAndRethrows) {
    RegisterRow();
    Row row;
    EXPECT_THROW(ObjectExtension::SetValue(row, {{"id", "7"}, {"level", "ten"}}), ParseError);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "读取配置失败 class = TextRow,id = 7,key = level,value = ten");
    EXPECT_EQ(row.level, 0);
}
