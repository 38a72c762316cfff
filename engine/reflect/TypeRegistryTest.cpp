// Create by class name and set fields by name.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine;
using nlohmann::json;

namespace {

enum class Element { Fire = 1, Ice = 2 };

struct Action {
    virtual ~Action() = default;
    virtual int Kind() const { return 0; }
};

struct Damage : Action {
    int amount = 0;
    std::int64_t total = 0;
    float radius = 1.0f;
    bool pierce = false;
    std::string effect;
    Element element = Element::Fire;
    Vector3 offset;
    Vector2Int cell;
    Color tint = Color::white;
    std::vector<int> ticks;
    std::vector<std::string> tags;
    int Kind() const override { return 1; }
};

struct Abstract {
    virtual ~Abstract() = default;
    virtual void F() = 0;
};

class Spinner : public Behaviour {
public:
    float speed = 0.0f;
};

class TypeRegistryTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Register<Damage, Action>("Skill.Damage")
            .Field("amount", &Damage::amount)
            .Field("total", &Damage::total)
            .Field("radius", &Damage::radius)
            .Field("pierce", &Damage::pierce)
            .Field("effect", &Damage::effect)
            .Field("element", &Damage::element)
            .Field("offset", &Damage::offset)
            .Field("cell", &Damage::cell)
            .Field("tint", &Damage::tint)
            .Field("ticks", &Damage::ticks)
            .Field("tags", &Damage::tags);
        TypeRegistry::RegisterEnum<Element>({{"Fire", Element::Fire}, {"Ice", Element::Ice}});
        TypeRegistry::Register<Spinner>("Spinner").Field("speed", &Spinner::speed);
    }
};

TEST_F(TypeRegistryTest, CreateByFullOrShortNameAsARegisteredBase) {
    auto a = TypeRegistry::Create<Action>("Skill.Damage");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Kind(), 1);
    EXPECT_NE(TypeRegistry::Create<Action>("Damage"), nullptr);
    EXPECT_NE(TypeRegistry::Create<Damage>("Damage"), nullptr);
    EXPECT_EQ(TypeRegistry::ClassName(*a), "Damage");
    EXPECT_EQ(TypeRegistry::Find("Damage")->name(), "Skill.Damage");
    EXPECT_EQ(TypeRegistry::ShortName("A::B.C"), "C");
    EXPECT_EQ(TypeRegistry::ShortName("Plain"), "Plain");
    // Unknown names, wrong bases: logged, nothing made.
    EXPECT_EQ(TypeRegistry::Create<Action>("Heal"), nullptr);
    EXPECT_EQ(TypeRegistry::Create<Component>("Skill.Damage"), nullptr);
    EXPECT_EQ(errors.size(), 2u);
    // Types not registered still get a short, readable name.
    Spinner* s = GameObject::Create("S")->AddComponent<Spinner>();
    EXPECT_EQ(TypeRegistry::ClassName(*s), "Spinner");
}

TEST_F(TypeRegistryTest, FieldsSetFromJson) {
    auto a = TypeRegistry::Create<Action>("Damage");
    json fields = {{"amount", 12},     {"radius", 2.5},          {"pierce", true},
                   {"effect", "boom"}, {"element", "Ice"},       {"offset", {1, 2, 3}},
                   {"cell", {{"x", 4}, {"y", 5}}}, {"tint", {1, 0, 0}}, {"ticks", {1, 2, 3}},
                   {"tags", {"a", "b"}}};
    EXPECT_EQ(TypeRegistry::ApplyFields(*a, fields), 10);
    auto& d = static_cast<Damage&>(*a);
    EXPECT_EQ(d.amount, 12);
    EXPECT_FLOAT_EQ(d.radius, 2.5f);
    EXPECT_TRUE(d.pierce);
    EXPECT_EQ(d.effect, "boom");
    EXPECT_EQ(d.element, Element::Ice);
    EXPECT_EQ(d.offset, Vector3(1, 2, 3));
    EXPECT_EQ(d.cell, Vector2Int(4, 5));
    EXPECT_EQ(d.tint, Color(1, 0, 0, 1));
    EXPECT_EQ(d.ticks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(d.tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(TypeRegistry::GetField(*a, "element"), json("Ice"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(TypeRegistryTest, BadValuesAreRefusedAndLeaveTheField) {
    Damage d;
    struct Case {
        const char* field;
        json value;
    };
    for (const Case& c : {Case{"amount", "12"}, Case{"amount", 1.5}, Case{"amount", 1e12}, Case{"pierce", 2},
                          Case{"element", "Wind"}, Case{"offset", {1, 2, 3, 4}}, Case{"ticks", {1, "x"}},
                          Case{"effect", 3}, Case{"amount", 2147483648.0}, Case{"total", 9223372036854775808.0},
                          Case{"total", -9.3e18}})
        EXPECT_FALSE(TypeRegistry::SetField(d, c.field, c.value)) << c.field << " " << c.value.dump();
    EXPECT_EQ(d.amount, 0);
    EXPECT_EQ(d.total, 0);
    EXPECT_FALSE(d.pierce);
    EXPECT_TRUE(d.ticks.empty());
    EXPECT_EQ(errors.size(), 11u);
    // Whole floats at the very ends of the range still fit.
    EXPECT_TRUE(TypeRegistry::SetField(d, "amount", -2147483648.0));
    EXPECT_EQ(d.amount, INT32_MIN);
    EXPECT_TRUE(TypeRegistry::SetField(d, "total", -9223372036854775808.0));
    EXPECT_EQ(d.total, INT64_MIN);
    EXPECT_FALSE(TypeRegistry::SetField(d, "nope", 1));  // unknown: a warning
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(TypeRegistry::SetField(d, "element", 2));  // enums by number too
    EXPECT_EQ(d.element, Element::Ice);
}

TEST_F(TypeRegistryTest, ComponentsByClassNameOnGameObjects) {
    GameObject* g = GameObject::Create("G");
    Component* c = g->AddComponent("Spinner");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(TypeRegistry::SetField(*c, "speed", 3.5));
    EXPECT_FLOAT_EQ(g->GetComponent<Spinner>()->speed, 3.5f);
    EXPECT_EQ(g->AddComponent("Missing"), nullptr);
    TypeRegistry::Register<Abstract>("Abstract");
    EXPECT_FALSE(TypeRegistry::Find("Abstract")->canCreate());
}

} // namespace
