// Objects from name -> text tables with the older data's conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/reflection/String2Instance.h"

using XmlTypes::String2Instance;

namespace {

// The values leave a gap, so "3" names a member while "1" is a number that names none.
enum class Kind { Melee = 0, Ranged = 3 };

// One field for each conversion under test: bool, enum, lists of numbers, strings and vectors, a
// single vector and a double.
struct Unit {
    virtual ~Unit() = default;
    bool flying = false;
    Kind kind = Kind::Melee;
    std::vector<int> skills;
    std::vector<std::string> tags;
    engine::Vector2 size;
    std::vector<engine::Vector3> path;
    double hp = 0;
};

// Each test calls this first. The class is registered as "Tests.XmlUnit", yet the table test asks
// for plain "XmlUnit".
void RegisterUnit() {
    engine::TypeRegistry::RegisterEnum<Kind>({{"Melee", Kind::Melee}, {"Ranged", Kind::Ranged}});
    engine::TypeRegistry::Register<Unit>("Tests.XmlUnit")
        .Field("flying", &Unit::flying)
        .Field("kind", &Unit::kind)
        .Field("skills", &Unit::skills)
        .Field("tags", &Unit::tags)
        .Field("size", &Unit::size)
        .Field("path", &Unit::path)
        .Field("hp", &Unit::hp);
}

class String2InstanceTest : public mktest::EngineTest {};

} // namespace

TEST_F(String2InstanceTest, ConvertsByFieldKind) {
    RegisterUnit();
    // Any non-zero number makes a bool true, "3" picks Ranged, and "HP" reaches hp because flags
    // holds IgnoreCase. In skills the "0" and the empty part drop out, which leaves 5 and 6.
    auto unit = String2Instance::Table2Instance<Unit>(
        "XmlUnit", {{"flying", "2"}, {"kind", "3"}, {"skills", "0, 5,,6 "}, {"tags", "a,0,b"}, {"HP", "1.5"}, {"path", "1,2,3,9 # 0 # 4,x,6 # 7,8 #"}});
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->flying);
    EXPECT_EQ(unit->kind, Kind::Ranged);
    EXPECT_EQ(unit->skills, (std::vector<int>{5, 6}));
    EXPECT_EQ(unit->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(unit->hp, 1.5);
    ASSERT_EQ(unit->path.size(), 2u); // "0", short and empty parts are skipped
    // The first part, "1,2,3,9", has a number too many: x, y and z come from the first three.
    EXPECT_EQ(unit->path[0].z, 3.0f);
    // The "x" in "4,x,6" is read as 0 and does not reject the part.
    EXPECT_EQ(unit->path[1].y, 0.0f);
    EXPECT_EQ(unit->path[1].z, 6.0f);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(String2Instance::Table2Instance<Unit>("NoSuchUnit", {}), nullptr);
}

TEST_F(String2InstanceTest, MissingFieldsAndEmptyTextsChangeNothing) {
    RegisterUnit();
    Unit unit;
    EXPECT_EQ(String2Instance::Set(unit, "speed", "1", String2Instance::flags), -1);
    // The message carries the full registered name, not the short one.
    EXPECT_EQ(warnings.back(), "Property [speed] function not exist in class Tests.XmlUnit");
    EXPECT_EQ(String2Instance::Set(unit, "hp", "", String2Instance::flags), -1);
    EXPECT_EQ(warnings.back(), "key = hp value = Tests.XmlUnit is null叫策划填写配置");
    EXPECT_EQ(unit.hp, 0);
}

TEST_F(String2InstanceTest, BadValuesAreReportedAndLeaveTheField) {
    RegisterUnit();
    Unit unit;
    // Enum names are exact, and a number must name a member.
    for (const char* bad : {"ranged", "1"}) {
        // The result is 1 although nothing is set: Convert logs the error and returns no value, so
        // SetField is skipped and nothing is thrown.
        EXPECT_EQ(String2Instance::Set(unit, "kind", bad, String2Instance::flags), 1);
        EXPECT_NE(errors.back().find("没有值"), std::string::npos);
    }
    EXPECT_EQ(unit.kind, Kind::Melee);
    // A single Vector2 has no conversion from text, unlike the list of Vector3 above, so this too
    // is logged and counted as handled.
    EXPECT_EQ(String2Instance::Set(unit, "size", "1,2", String2Instance::flags), 1);
    EXPECT_EQ(errors.back(), "no method Parse");
    EXPECT_THROW(String2Instance::Set(unit, "flying", "yes", String2Instance::flags), KoExtension::ParseError);
    EXPECT_THROW(String2Instance::Set(unit, "skills", "1,x", String2Instance::flags), KoExtension::ParseError);
    // The whole list is converted before SetField is reached, so the good "1" ahead of "x" is not
    // kept.
    EXPECT_TRUE(unit.skills.empty());
}
