// Templates by path: C++ builders, JSON kinds and generic JSON trees.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/io/Resources.h"
#include "engine/io/Templates.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine;

namespace {

class Mover : public Behaviour {
public:
    float speed = 1.0f;
    // Stays -1 until Awake runs, so a test can tell "never woke" from "woke with no children".
    int awakeChildren = -1;

protected:
    void Awake() override { awakeChildren = transform().childCount(); }
};

// One reference of each sort: a Transform, a GameObject and a component of a given class.
class Aimer : public Behaviour {
public:
    Ref<Transform> muzzle;
    Ref<GameObject> target;
    Ref<Mover> legs;
};

// Gives each test a fresh folder of template files as the asset root, and the two component
// classes registered by name.
class TemplatesTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        old_ = Resources::root();
        std::filesystem::create_directories(dir_.path() / "prefabs");
        std::filesystem::create_directories(dir_.path() / "skills");
        std::ofstream(dir_.path() / "prefabs" / "Orc.json") << R"({
            "name": "Orc", "layer": 8, "tag": "Enemy", "position": [1, 2, 3],
            "components": [{"type": "Mover", "fields": {"speed": 4.5}}],
            "children": [{"name": "Bow", "rotation": [0, 90, 0]},
                         {"name": "Sleeping", "active": false, "components": [{"type": "Mover"}]}]})";
        // Two separate faults: a class that is not registered, and a layer above 31.
        std::ofstream(dir_.path() / "prefabs" / "Broken.json") << R"({"components": [{"type": "Nope"}], "layer": 77})";
        // Four layers, each refused for its own reason: 4294967304 is 2^32 + 8 and would become 8
        // in 32 bits, -1 is negative, 18446744073709551615 would turn into -1 as a signed number,
        // and 2.5 is not an integer.
        std::ofstream(dir_.path() / "prefabs" / "Wrapped.json") << R"({"layer": 4294967304, "children": [
            {"layer": -1}, {"layer": 18446744073709551615}, {"layer": 2.5}]})";
        std::ofstream(dir_.path() / "skills" / "Fireball.json") << R"({"damage": 30})";
        // A tree of children 5,000 levels deep, and a field value as deep.
        std::string deep;
        // Each round opens an object and an array, so 2,500 rounds make the 5,000 levels.
        for (int i = 0; i < 2500; ++i) deep += R"({"children": [)";
        deep += "{}";
        for (int i = 0; i < 2500; ++i) deep += "]}";
        std::ofstream(dir_.path() / "prefabs" / "Deep.json") << deep;
        std::ofstream(dir_.path() / "prefabs" / "DeepField.json")
            << R"({"components": [{"type": "Mover", "fields": {"speed": )" + mktest::DeepJson() + "}}]}";
        Resources::SetRoot(dir_.path());
        // Templates create components by these names and set only the fields listed here.
        TypeRegistry::Register<Mover, Component>("Mover").Field("speed", &Mover::speed);
        TypeRegistry::Register<Aimer, Component>("Aimer")
            .Field("muzzle", &Aimer::muzzle)
            .Field("target", &Aimer::target)
            .Field("legs", &Aimer::legs);
        // The references name parts built after the component that holds them.
        std::ofstream(dir_.path() / "prefabs" / "Tower.json") << R"({
            "name": "Tower",
            "components": [{"type": "Aimer", "fields": {"muzzle": "Gun/Muzzle", "target": "Eye", "legs": "Base"}}],
            "children": [{"name": "Gun", "children": [{"name": "Muzzle"}, {"name": "Eye", "active": false}]},
                         {"name": "Base", "components": [{"type": "Mover"}]}]})";
        // Three references that must fail: a path whose last part does not exist, a number in
        // place of a name, and an object that has no Mover.
        std::ofstream(dir_.path() / "prefabs" / "BadRefs.json") << R"({
            "components": [{"type": "Aimer", "fields": {"muzzle": "Gun/Nothing", "target": 7, "legs": "Gun"}}],
            "children": [{"name": "Gun"}]})";
    }
    // Root and registrations are shared by the whole process. Builders capture locals of their
    // test by reference, so they must be dropped before another test could run them.
    void TearDown() override {
        Resources::SetRoot(old_);
        Templates::Clear();
        EngineTest::TearDown();
    }
    mktest::TempDir dir_;
    std::filesystem::path old_;
};

TEST_F(TemplatesTest, CppBuilderGivesAFreshTreeEachTimeAwakeAfterItIsComplete) {
    int builds = 0;
    Templates::Register("units/Knight", [&](GameObject& root) {
        ++builds;
        root.AddComponent<Mover>();
        GameObject::Create("Sword", &root.transform());
    });
    GameObject* a = Templates::Instantiate("units/Knight");
    GameObject* b = Templates::Instantiate("units/Knight");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // The builder runs once for each Instantiate; no tree is kept and copied.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(a->name(), "Knight");
    // The one child is Sword, which the builder creates after it adds the Mover. An Awake run at
    // once by AddComponent would have counted 0.
    EXPECT_EQ(a->GetComponent<Mover>()->awakeChildren, 1);  // Awake saw the whole tree
    GameObject* parent = GameObject::Create("Parent");
    GameObject* c = Templates::Instantiate("units/Knight", &parent->transform());
    EXPECT_EQ(c->transform().parent(), &parent->transform());
    // Records the world position that Awake sees, which shows whether the placement came before
    // it.
    class WhereAwake : public Behaviour {
    public:
        Vector3 at;

    protected:
        void Awake() override { at = transform().position(); }
    };
    // Added by type, so the class needs no name in TypeRegistry.
    Templates::Register("units/Scout", [](GameObject& root) { root.AddComponent<WhereAwake>(); });
    GameObject* d = Templates::Instantiate("units/Scout", Vector3{3, 4, 5}, Quaternion::identity);
    EXPECT_EQ(d->GetComponent<WhereAwake>()->at, Vector3(3, 4, 5));  // placed before it woke
}

TEST_F(TemplatesTest, GenericJsonTree) {
    GameObject* orc = Templates::Instantiate("prefabs/Orc");
    ASSERT_NE(orc, nullptr);
    EXPECT_EQ(orc->layer(), 8);
    EXPECT_EQ(orc->tag(), "Enemy");
    EXPECT_EQ(orc->transform().position(), Vector3(1, 2, 3));
    ASSERT_NE(orc->GetComponent<Mover>(), nullptr);
    // 4.5 comes from the file; the class's own default is 1.
    EXPECT_FLOAT_EQ(orc->GetComponent<Mover>()->speed, 4.5f);
    Transform* bow = orc->transform().Find("Bow");
    ASSERT_NE(bow, nullptr);
    // A turn of 90 degrees about y carries the forward axis from +z to +x.
    EXPECT_EQ(bow->forward(), Vector3(1, 0, 0));
    Transform* sleeping = orc->transform().Find("Sleeping");
    ASSERT_NE(sleeping, nullptr);
    EXPECT_FALSE(sleeping->gameObject().activeSelf());
    // Still -1: the object was switched off before the batch closed, so its Mover never woke.
    EXPECT_EQ(sleeping->gameObject().GetComponent<Mover>()->awakeChildren, -1);
    EXPECT_TRUE(errors.empty());
}

// A copy of a built tree (a pool's prototype copied, say): components made by class name keep
// every field, their base's too, and their references point into the copy, or stay on objects
// outside the tree.
TEST_F(TemplatesTest, CopiesOfABuiltTreeReferToTheirOwnPartsAndKeepBaseFields) {
    // Adds one field to Aimer, so that a copy has to carry fields from both levels of the class.
    class LongAimer : public Aimer {
    public:
        float reach = 0.0f;
    };
    // Naming Aimer as the base lets the JSON set muzzle and legs, which are registered only for
    // Aimer.
    TypeRegistry::Register<LongAimer, Aimer>("LongAimer").Field("reach", &LongAimer::reach);
    std::ofstream(dir_.path() / "prefabs" / "LongTower.json") << R"({
        "name": "LongTower",
        "components": [{"type": "LongAimer", "fields": {"muzzle": "Gun/Muzzle", "legs": "Base", "reach": 7}}],
        "children": [{"name": "Gun", "children": [{"name": "Muzzle"}]},
                     {"name": "Base", "components": [{"type": "Mover"}]}]})";
    GameObject* proto = Templates::Instantiate("prefabs/LongTower");
    ASSERT_NE(proto, nullptr);
    GameObject* outside = GameObject::Create("Outside");
    // Set in code because a template can name only its own parts.
    proto->GetComponent<LongAimer>()->target = outside;
    GameObject* copy = Object::Instantiate(*proto);
    ASSERT_NE(copy, nullptr);
    auto* a = copy->GetComponent<LongAimer>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->reach, 7.0f);
    // Compared with the copy's own child; a plain copy of the reference would still point into
    // proto.
    EXPECT_EQ(a->muzzle.Get(), copy->transform().Find("Gun/Muzzle"));
    EXPECT_EQ(a->legs.Get(), copy->transform().Find("Base")->gameObject().GetComponent<Mover>());
    // Outside is not part of the copied tree, so there is no counterpart to move the reference to.
    EXPECT_EQ(a->target.Get(), outside);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TemplatesTest, ReferencesNameObjectsOfTheSameTemplateByPathOrName) {
    GameObject* tower = Templates::Instantiate("prefabs/Tower");
    ASSERT_NE(tower, nullptr);
    auto* aimer = tower->GetComponent<Aimer>();
    ASSERT_NE(aimer, nullptr);
    EXPECT_EQ(aimer->muzzle.Get(), tower->transform().Find("Gun/Muzzle"));
    // The file says just "Eye", which lies two levels down under Gun: a bare name is looked for in
    // the whole tree, and the object is found although it is inactive.
    ASSERT_TRUE(aimer->target);
    EXPECT_EQ(aimer->target->name(), "Eye");
    EXPECT_FALSE(aimer->target->activeSelf());
    // The field names the object Base, and the reference ends on the Mover that this object
    // carries.
    EXPECT_EQ(aimer->legs.Get(), tower->transform().Find("Base")->gameObject().GetComponent<Mover>());
    // Reading a reference back as text gives the object's name, not the path "Gun/Muzzle" that set
    // it.
    EXPECT_EQ(TypeRegistry::GetField<Component>(*aimer, "muzzle"), "Muzzle");
    EXPECT_TRUE(errors.empty());
    // Each copy refers to its own parts.
    GameObject* other = Templates::Instantiate("prefabs/Tower");
    EXPECT_EQ(other->GetComponent<Aimer>()->muzzle.Get(), other->transform().Find("Gun/Muzzle"));
    // Names that resolve to nothing, or to an object without the component, leave the field empty.
    GameObject* bad = Templates::Instantiate("prefabs/BadRefs");
    ASSERT_NE(bad, nullptr);
    auto* b = bad->GetComponent<Aimer>();
    EXPECT_FALSE(b->muzzle);
    EXPECT_FALSE(b->target);
    EXPECT_FALSE(b->legs);
    // At least one error for each of the three bad references.
    EXPECT_GE(errors.size(), 3u);
    // Outside a tree a reference cannot be read.
    errors.clear();
    Aimer* loose = GameObject::Create("Loose")->AddComponent<Aimer>();
    // An object called "Loose" does exist, but no build is under way, so there is no resolver to
    // look the name up.
    EXPECT_FALSE(TypeRegistry::SetField<Component>(*loose, "target", "Loose"));
    EXPECT_FALSE(errors.empty());
}

TEST_F(TemplatesTest, JsonKindBuildsFromItsData) {
    int damage = 0;
    Templates::RegisterJsonKind("skills", [&](GameObject& root, const nlohmann::json& data) {
        // Captured by reference, so the value shows that the parsed file reached the builder.
        damage = data.value("damage", 0);
        root.AddComponent<Mover>();
    });
    GameObject* s = Templates::Instantiate("skills/Fireball");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(damage, 30);
    // The file holds no name; this one comes from the file's stem.
    EXPECT_EQ(s->name(), "Fireball");
    // Tables spell folders in capitals; the kind, the file and the builders match anyway.
    damage = 0;
    GameObject* t = Templates::Instantiate("Skills/fireball");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(damage, 30);
    Templates::Register("UI/Panels/Toast", [](GameObject& root) { root.AddComponent<Mover>(); });
    EXPECT_TRUE(Templates::Exists("ui/panels/toast"));
    GameObject* toast = Templates::Instantiate("ui/Panels/TOAST");
    ASSERT_NE(toast, nullptr);
    // The Mover proves that the builder ran, although the path differs in case from the registered
    // one.
    EXPECT_NE(toast->GetComponent<Mover>(), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TemplatesTest, ComponentKindReadsItsFieldsFromTheFile) {
    // "." stands for the root itself, and "Volley" is the root's own name. The latter resolves
    // only because Build names the object before its builder runs.
    std::ofstream(dir_.path() / "skills" / "Volley.json") << R"({"muzzle": ".", "target": "Volley"})";
    // Valid JSON, but not an object, so it loads and is refused by the component kind.
    std::ofstream(dir_.path() / "skills" / "List.json") << "[1, 2]";
    Templates::RegisterComponentKind("Skills", "Aimer");
    GameObject* v = Templates::Instantiate("Skills/volley");  // named Volley, as the file
    ASSERT_NE(v, nullptr);
    auto* aimer = v->GetComponent<Aimer>();
    ASSERT_NE(aimer, nullptr);
    EXPECT_EQ(aimer->muzzle.Get(), &v->transform());
    EXPECT_EQ(aimer->target.Get(), v);
    EXPECT_TRUE(errors.empty());
    GameObject* list = Templates::Instantiate("skills/List");
    ASSERT_NE(list, nullptr);
    // The root is still given, just without its component.
    EXPECT_EQ(list->GetComponent<Aimer>(), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TemplatesTest, MissingAndBrokenTemplatesAreLogged) {
    EXPECT_EQ(Templates::Instantiate("prefabs/Ghost"), nullptr);
    EXPECT_EQ(Templates::Instantiate("Prefabs/ghost"), nullptr);  // the same path: logged once
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("prefabs/Ghost"), std::string::npos);
    // A bad part is logged; the rest of the template still builds.
    GameObject* b = Templates::Instantiate("prefabs/Broken");
    ASSERT_NE(b, nullptr);
    // The one component left is the Transform; the unknown class added nothing.
    EXPECT_EQ(b->componentCount(), 1);
    // One error from the missing path above, one for the class "Nope" and one for layer 77.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(TemplatesTest, LayersOutsideTheRangeAreRefusedNotWrapped) {
    GameObject* w = Templates::Instantiate("prefabs/Wrapped");  // 2^32 + 8 must not become layer 8
    ASSERT_NE(w, nullptr);
    // 0 is the layer that a new object keeps when the template's value is refused.
    EXPECT_EQ(w->layer(), 0);
    ASSERT_EQ(w->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w->transform().GetChild(i)->gameObject().layer(), 0);
    // One error for the root and one for each of the three children.
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(TemplatesTest, DeeplyNestedTemplatesAreRefusedWithTheirPath) {
    // One file is deep in its children, the other inside a field value. Both are refused while
    // loading, so Build returns null before it creates an object.
    for (const char* path : {"prefabs/Deep", "prefabs/DeepField"}) {
        SCOPED_TRACE(path);
        // Each path must produce its own error at index 0.
        errors.clear();
        EXPECT_EQ(Templates::Instantiate(path), nullptr);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("nested deeper than"), std::string::npos) << errors[0];
    }
}

} // namespace
