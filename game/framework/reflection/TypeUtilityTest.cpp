// Classes by simple name, subclasses, enum values by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/reflection/TypeUtility.h"

using KoExtension::TypeUtility;

namespace {

// Polymorphic base, so instances of the subclasses can be owned and deleted as Shape.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};
// The values differ from the positions 0 and 1, so returning an index would fail the test.
enum class Mood { Calm = 4, Angry = 9 };

class TypeUtilityTest : public mktest::EngineTest {};

} // namespace

TEST_F(TypeUtilityTest, SubclassesByName) {
    engine::TypeRegistry::Register<Shape>("Tests.Shape");
    engine::TypeRegistry::Register<Circle, Shape>("Tests.Circle");
    // The extra "Geo" shows that the simple name is what follows the last dot.
    engine::TypeRegistry::Register<Square, Shape>("Tests.Geo.Square");
    // This first query also fixes the cached list for Shape, so all three registrations must come
    // before it.
    EXPECT_EQ(TypeUtility::GetSubTypeNames(typeid(Shape)), (std::vector<std::string>{"Circle", "Square"}));
    EXPECT_NE(TypeUtility::GetSubInstanceByName<Shape>("Square"), nullptr);
    EXPECT_EQ(TypeUtility::GetSubInstanceByName<Shape>("Shape"), nullptr); // not its own subclass
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "not find the sub class[Shape] in [Shape]");
    // Same miss as above without the creation step; the warning comes from the lookup they share.
    EXPECT_EQ(TypeUtility::GetSubTypeByName(typeid(Shape), "Shape"), nullptr);
    EXPECT_EQ(warnings.size(), 2u); // once per call

    // The subclass list is computed once: a class registered later is not seen.
    struct Late : Shape {};
    engine::TypeRegistry::Register<Late, Shape>("Tests.Late");
    EXPECT_EQ(TypeUtility::GetSubTypes(typeid(Shape)).size(), 2u);

    ASSERT_NE(TypeUtility::GetType("Square"), nullptr);
    // GetType takes the simple name, while name() on the result gives the full one.
    EXPECT_EQ(TypeUtility::GetType("Square")->name(), "Tests.Geo.Square");
    EXPECT_EQ(TypeUtility::GetType("Nothing"), nullptr);
}

TEST_F(TypeUtilityTest, EnumValuesIgnoreCase) {
    engine::TypeRegistry::RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    // "angry" matches "Angry", and the result is the member's value 9.
    EXPECT_EQ(TypeUtility::GetValueByName<Mood>("angry"), 9);
    EXPECT_THROW(TypeUtility::GetValueByName<Mood>("Sad"), KoExtension::ParseError);
    // Only the failed lookup logs; the match on "angry" adds nothing.
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 tests for a prefix. The rest of the message is the demangled enum
    // name, which is left unchecked.
    EXPECT_EQ(errors[0].rfind("node find Sad in class ", 0), 0u);
}

#include "engine/core/Behaviour.h"
#include "framework/reflection/ReflectionUtility.h"

namespace {
// Derives from Behaviour, so it belongs in the component listing, which Shape does not.
struct Probe : engine::Behaviour {
    int hits = 0;
    float range = 0;
};
} // namespace

TEST_F(TypeUtilityTest, FieldAndComponentListings) {
    using EngineExtension::ReflectionUtility;
    engine::TypeRegistry::Register<Probe>("Tests.Probe").Field("hits", &Probe::hits).Field("range", &Probe::range);
    ReflectionUtility::Clear();
    // Fields are listed in the order they were registered.
    EXPECT_EQ(ReflectionUtility::GetFieldNames(typeid(Probe)), (std::vector<std::string>{"hits", "range"}));
    // An enum has no fields, which gives an empty list and not a failure.
    EXPECT_TRUE(ReflectionUtility::GetFieldNames(typeid(Mood)).empty());
    const auto names = ReflectionUtility::GetAllComponentNames();
    // Components are listed by full name, so "Probe" alone would not match.
    EXPECT_NE(std::find(names.begin(), names.end(), "Tests.Probe"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Tests.Shape"), names.end());
}
