// Create by class name and set fields by name.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LogTest.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine;
using nlohmann::json;

namespace {

// The numbers matter: one test writes 2 into the field and expects Ice.
enum class Element { Fire = 1, Ice = 2 };

// Kind() gives 0 here and 1 in Damage, so a call through an Action pointer shows which class
// Create really built.
struct Action {
    virtual ~Action() = default;
    virtual int Kind() const { return 0; }
};

// Holds one member per kind of value the registry converts: integers of two widths, float, bool,
// string, enum, vectors, colour and lists. The numeric defaults double as the "unchanged" values
// that the refusal test checks.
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

// The pure virtual F() means no instance can be constructed, which is the case canCreate() has to
// report.
struct Abstract {
    virtual ~Abstract() = default;
    virtual void F() = 0;
};

// Not a base of anything registered.
struct Unrelated {
    virtual ~Unrelated() = default;
};

// A skill shape: events and actions by class name, nested settings, a curve.
struct SkillAction {
    virtual ~SkillAction() = default;
    float delay = 0.0f;
};
struct ActionHit : SkillAction {
    int damage = 0;
};
// The owned follow-up action lets a chain nest to any depth. A unique_ptr member also rules out a
// compiler-made copy, so Clone has to build a new object for it.
struct ActionHeal : SkillAction {
    int amount = 0;
    std::unique_ptr<SkillAction> then;
};
// No virtual functions and no base: a plain value, so its JSON object carries no "type" key,
// unlike the actions and events.
struct Range {
    float min = 0.0f, max = 0.0f;
};
struct SkillEvent {
    virtual ~SkillEvent() = default;
    std::string name;
    std::vector<std::unique_ptr<SkillAction>> actions;
};
struct SkillData {
    std::vector<std::unique_ptr<SkillEvent>> events;
    Range range;
    std::vector<Range> bands;
    AnimationCurve falloff;
    // Read from data like an owned object, but a clone keeps pointing at the same instance.
    std::shared_ptr<SkillAction> shared;
};

class TypeRegistryTest : public mktest::LogTest {
protected:
    // Runs before each test in this fixture, so the same names are registered again each time.
    void SetUp() override {
        LogTest::SetUp();
        // The second template argument names the base class, which is what lets Create<Action>
        // return a Damage. The dotted name can be looked up in full or as "Damage".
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
        // The names serve both ways: "Ice" in JSON sets the enum, and GetField gives "Ice" back
        // rather than 2.
        TypeRegistry::RegisterEnum<Element>({{"Fire", Element::Fire}, {"Ice", Element::Ice}});
        TypeRegistry::Register<SkillAction>("Skill.SkillAction").Field("delay", &SkillAction::delay);
        // Lists only its own field. "delay" is registered on SkillAction and reached through the
        // base, so an ActionHit in JSON may still set it.
        TypeRegistry::Register<ActionHit, SkillAction>("Skill.ActionHit").Field("damage", &ActionHit::damage);
        TypeRegistry::Register<ActionHeal, SkillAction>("Skill.ActionHeal")
            .Field("amount", &ActionHeal::amount)
            .Field("then", &ActionHeal::then);
        TypeRegistry::Register<Range>("Range").Field("min", &Range::min).Field("max", &Range::max);
        TypeRegistry::Register<SkillEvent>("Skill.SkillEvent")
            .Field("name", &SkillEvent::name)
            .Field("actions", &SkillEvent::actions);
        TypeRegistry::Register<SkillData>("SkillData")
            .Field("events", &SkillData::events)
            .Field("range", &SkillData::range)
            .Field("bands", &SkillData::bands)
            .Field("falloff", &SkillData::falloff)
            .Field("shared", &SkillData::shared);
    }
    // Mixes the accepted spellings on purpose: short and full class names, and an action's fields
    // written either beside "type" or inside a "fields" object. The second band omits "min", and
    // the curve keys are given out of time order.
    static json SkillJson() {
        return json::parse(R"({
            "events": [{"type": "SkillEvent", "name": "OnCast", "actions": [
                {"type": "ActionHit", "damage": 12, "delay": 0.5},
                {"type": "Skill.ActionHeal", "fields": {"amount": 3, "then": {"type": "ActionHit", "damage": 1}}}]}],
            "range": {"min": 1, "max": 4},
            "bands": [{"min": 0, "max": 1}, {"max": 9}],
            "falloff": {"keys": [[1, 0], [0, 1, 0, -1]], "postWrapMode": "Loop"},
            "shared": {"type": "ActionHit", "damage": 5}})");
    }
};

TEST_F(TypeRegistryTest, CreateByFullOrShortNameAsARegisteredBase) {
    auto a = TypeRegistry::Create<Action>("Skill.Damage");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Kind(), 1);
    EXPECT_NE(TypeRegistry::Create<Action>("Damage"), nullptr);
    EXPECT_NE(TypeRegistry::Create<Damage>("Damage"), nullptr);
    // ClassName gives the short form, while the TypeInfo keeps the full name it was registered
    // under.
    EXPECT_EQ(TypeRegistry::ClassName(*a), "Damage");
    EXPECT_EQ(TypeRegistry::Find("Damage")->name(), "Skill.Damage");
    EXPECT_EQ(TypeRegistry::ShortName("A::B.C"), "C");
    EXPECT_EQ(TypeRegistry::ShortName("Plain"), "Plain");
    // Unknown names, wrong bases: logged, nothing made.
    EXPECT_EQ(TypeRegistry::Create<Action>("Heal"), nullptr);
    // The class is known, but Damage does not derive from Unrelated, so the result is null rather
    // than a miscast pointer. With the unknown "Heal" above, that makes the two errors counted
    // next.
    EXPECT_EQ(TypeRegistry::Create<Unrelated>("Skill.Damage"), nullptr);
    EXPECT_EQ(errors.size(), 2u);
    // Types not registered still get a short, readable name.
    Unrelated u;
    // Unrelated sits in an anonymous namespace, and the returned name must not show that
    // qualifier.
    EXPECT_EQ(TypeRegistry::ClassName(u), "Unrelated");
    TypeRegistry::Register<Abstract>("Abstract");
    EXPECT_FALSE(TypeRegistry::Find("Abstract")->canCreate());
}

TEST_F(TypeRegistryTest, FieldsSetFromJson) {
    auto a = TypeRegistry::Create<Action>("Damage");
    json fields = {{"amount", 12},     {"radius", 2.5},          {"pierce", true},
                   {"effect", "boom"}, {"element", "Ice"},       {"offset", {1, 2, 3}},
                   {"cell", {{"x", 4}, {"y", 5}}}, {"tint", {1, 0, 0}}, {"ticks", {1, 2, 3}},
                   {"tags", {"a", "b"}}};
    // The result counts the fields that were set: the JSON has ten keys and all ten are accepted.
    // "total" is left out and is not counted.
    EXPECT_EQ(TypeRegistry::ApplyFields(*a, fields), 10);
    auto& d = static_cast<Damage&>(*a);
    EXPECT_EQ(d.amount, 12);
    EXPECT_FLOAT_EQ(d.radius, 2.5f);
    EXPECT_TRUE(d.pierce);
    EXPECT_EQ(d.effect, "boom");
    EXPECT_EQ(d.element, Element::Ice);
    EXPECT_EQ(d.offset, Vector3(1, 2, 3));
    EXPECT_EQ(d.cell, Vector2Int(4, 5));
    // Three numbers are enough for a colour; alpha then becomes 1.
    EXPECT_EQ(d.tint, Color(1, 0, 0, 1));
    EXPECT_EQ(d.ticks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(d.tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(TypeRegistry::GetField(*a, "element"), json("Ice"));
    EXPECT_TRUE(errors.empty());
}

// A refused value must return false, log one error and leave the member as it was.
TEST_F(TypeRegistryTest, BadValuesAreRefusedAndLeaveTheField) {
    Damage d;
    struct Case {
        const char* field;
        json value;
    };
    // Numbers in strings, fractions and numbers for bools are not converted. The large ones test
    // the range limits: 2147483648.0 is one above INT32_MAX, and 9223372036854775808.0 is 2^63,
    // one above INT64_MAX. That limit is easy to get wrong, because INT64_MAX itself rounds up to
    // 2^63 when turned into a double.
    for (const Case& c : {Case{"amount", "12"}, Case{"amount", 1.5}, Case{"amount", 1e12}, Case{"pierce", 2},
                          Case{"element", "Wind"}, Case{"offset", {1, 2, 3, 4}}, Case{"ticks", {1, "x"}},
                          Case{"effect", 3}, Case{"amount", 2147483648.0}, Case{"total", 9223372036854775808.0},
                          Case{"total", -9.3e18}})
        EXPECT_FALSE(TypeRegistry::SetField(d, c.field, c.value)) << c.field << " " << c.value.dump();
    EXPECT_EQ(d.amount, 0);
    EXPECT_EQ(d.total, 0);
    EXPECT_FALSE(d.pierce);
    // The 1 in {1, "x"} is valid, yet it must not be left behind: a list is taken whole or not at
    // all.
    EXPECT_TRUE(d.ticks.empty());
    // Eleven cases, one error for each.
    EXPECT_EQ(errors.size(), 11u);
    // Whole floats at the very ends of the range still fit.
    EXPECT_TRUE(TypeRegistry::SetField(d, "amount", -2147483648.0));
    EXPECT_EQ(d.amount, INT32_MIN);
    // -2^63 is exactly representable as a double, so it converts without loss, while -9.3e18 above
    // lies below it.
    EXPECT_TRUE(TypeRegistry::SetField(d, "total", -9223372036854775808.0));
    EXPECT_EQ(d.total, INT64_MIN);
    EXPECT_FALSE(TypeRegistry::SetField(d, "nope", 1));  // unknown: a warning
    // An unknown field name is reported as a warning, apart from the errors that bad values raise.
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(TypeRegistry::SetField(d, "element", 2));  // enums by number too
    EXPECT_EQ(d.element, Element::Ice);
}

TEST_F(TypeRegistryTest, PolymorphicListsNestedObjectsAndCurves) {
    SkillData d;
    // Five top-level keys give 5; fields set inside nested objects do not add to the count.
    EXPECT_EQ(TypeRegistry::ApplyFields(d, SkillJson()), 5);
    ASSERT_EQ(d.events.size(), 1u);
    EXPECT_EQ(d.events[0]->name, "OnCast");
    auto& actions = d.events[0]->actions;
    ASSERT_EQ(actions.size(), 2u);
    // The list stores SkillAction pointers, so the cast proves that "type" chose the derived
    // class.
    auto* hit = dynamic_cast<ActionHit*>(actions[0].get());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->damage, 12);
    EXPECT_FLOAT_EQ(hit->delay, 0.5f);  // a base class's field
    auto* heal = dynamic_cast<ActionHeal*>(actions[1].get());
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->amount, 3);
    ASSERT_NE(dynamic_cast<ActionHit*>(heal->then.get()), nullptr);
    EXPECT_FLOAT_EQ(d.range.max, 4.0f);
    ASSERT_EQ(d.bands.size(), 2u);
    // {"max": 9} sets just the one member; "min" keeps its default of 0.
    EXPECT_FLOAT_EQ(d.bands[1].max, 9.0f);
    ASSERT_EQ(d.falloff.length(), 2);
    EXPECT_FLOAT_EQ(d.falloff.keys()[0].time, 0.0f);  // keys sorted by time
    // The four-number key [0, 1, 0, -1] starts with time 0 and value 1, so the curve is 1 at time
    // 0.
    EXPECT_FLOAT_EQ(d.falloff.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(d.falloff.postWrapMode, WrapMode::Loop);
    ASSERT_NE(dynamic_cast<ActionHit*>(d.shared.get()), nullptr);
    EXPECT_TRUE(errors.empty());

    // What is read writes back the same way.
    SkillData again;
    // Written with two keys, hence the 2 below. The cast after it succeeds only if GetField also
    // wrote the class name of each owned object, since reading needs it to pick the class.
    json written = {{"events", TypeRegistry::GetField(d, "events")}, {"falloff", TypeRegistry::GetField(d, "falloff")}};
    EXPECT_EQ(TypeRegistry::ApplyFields(again, written), 2);
    ASSERT_EQ(again.events.size(), 1u);
    EXPECT_EQ(dynamic_cast<ActionHit*>(again.events[0]->actions[0].get())->damage, 12);
    EXPECT_EQ(again.falloff.postWrapMode, WrapMode::Loop);

    // Bad data: the field keeps its value and the error names it.
    struct Case {
        const char* field;
        json value;
    };
    // In order: an event without a type, an unknown type, a type that is not a SkillEvent, an
    // object where a list belongs, a curve key with one number, a key without a time, an unknown
    // wrap mode, and a number for a nested object.
    for (const Case& c : {Case{"events", {{{"name", "no type"}}}}, Case{"events", {{{"type", "Nope"}}}},
                          Case{"events", {{{"type", "ActionHit"}}}}, Case{"events", json::object()},
                          Case{"falloff", {{1}}}, Case{"falloff", {{"keys", {{{"value", 1}}}}}},
                          Case{"falloff", {{"keys", json::array()}, {"preWrapMode", "Sideways"}}}, Case{"range", 3}}) {
        // Cleared on every pass, so an error found below belongs to this case and not to an
        // earlier one.
        errors.clear();
        EXPECT_FALSE(TypeRegistry::SetField(d, c.field, c.value)) << c.value.dump();
        EXPECT_FALSE(errors.empty());
    }
    EXPECT_EQ(d.events.size(), 1u);
    // The unknown wrap mode came with an empty key list; the two old keys remain, so a curve is
    // not half applied.
    EXPECT_EQ(d.falloff.length(), 2);
}

// Different addresses at three depths (event, action, follow-up action) show that owned objects
// are duplicated all the way down.
TEST_F(TypeRegistryTest, CloneCopiesOwnedObjectsAndSharesReferences) {
    auto src = std::make_unique<SkillData>();
    TypeRegistry::ApplyFields(*src, SkillJson());
    std::unique_ptr<SkillData> copy = TypeRegistry::Clone(*src);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->events.size(), 1u);
    EXPECT_NE(copy->events[0].get(), src->events[0].get());
    EXPECT_NE(copy->events[0]->actions[1].get(), src->events[0]->actions[1].get());
    auto* heal = dynamic_cast<ActionHeal*>(copy->events[0]->actions[1].get());
    ASSERT_NE(heal, nullptr);
    EXPECT_NE(heal->then, nullptr);
    EXPECT_NE(heal->then.get(), dynamic_cast<ActionHeal&>(*src->events[0]->actions[1]).then.get());
    EXPECT_FLOAT_EQ(copy->range.max, 4.0f);
    EXPECT_EQ(copy->falloff.length(), 2);
    EXPECT_EQ(copy->shared, src->shared);  // a reference stays shared
    // Writes through the copy and reads the source: 99 in one must leave 12 in the other.
    dynamic_cast<ActionHit&>(*copy->events[0]->actions[0]).damage = 99;
    EXPECT_EQ(dynamic_cast<ActionHit&>(*src->events[0]->actions[0]).damage, 12);
}

TEST_F(TypeRegistryTest, PropertiesMethodsAndPrivateFieldsAsRegistered) {
    // The members are public so that the test can take their addresses; "private" is here just a
    // mark made by the registration.
    class Gauge {
    public:
        int level() const { return level_; }
        void SetLevel(int v) { level_ = v; }
        std::string label() const { return "L" + std::to_string(level_); }
        void Reset() { level_ = 0; }
        int level_ = 1;
        int secret_ = 0;
    };
    TypeRegistry::Register<Gauge>("Gauge")
        .PrivateField("secret", &Gauge::secret_)
        .Property("level", &Gauge::level, &Gauge::SetLevel)
        .Property("label", &Gauge::label)
        .Method("Reset", &Gauge::Reset);
    const TypeInfo* t = TypeRegistry::Of<Gauge>();
    ASSERT_NE(t, nullptr);
    // Properties are kept in a list of their own, so "secret" is the sole field.
    ASSERT_EQ(t->fields().size(), 1u);
    EXPECT_TRUE(t->fields()[0].isPrivate);
    ASSERT_EQ(t->properties().size(), 2u);
    EXPECT_TRUE(t->properties()[0].canWrite);
    // "label" was registered with a getter and no setter, which makes it read-only.
    EXPECT_FALSE(t->properties()[1].canWrite);
    Gauge g;
    EXPECT_TRUE(t->properties()[0].set(&g, 7));
    EXPECT_EQ(g.level(), 7);
    // The setter converts the JSON value first; a string cannot become the int SetLevel takes, so
    // the level stays 7, as the label read next confirms.
    EXPECT_FALSE(t->properties()[0].set(&g, "x"));
    EXPECT_EQ(t->properties()[1].get(&g), "L7");
    ASSERT_EQ(t->methods().size(), 1u);
    t->methods()[0].invoke(&g);
    EXPECT_EQ(g.level(), 0);
    // The private mark does not stop SetField from writing the field.
    EXPECT_TRUE(TypeRegistry::SetField(g, "secret", 4));  // still read from data
    EXPECT_EQ(g.secret_, 4);
}

} // namespace
