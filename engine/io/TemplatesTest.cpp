// Templates by path: C++ builders, JSON kinds and generic JSON trees.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/io/Templates.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine;

namespace {

class Mover : public Behaviour {
public:
    float speed = 1.0f;
    int awakeChildren = -1;

protected:
    void Awake() override { awakeChildren = transform().childCount(); }
};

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
        std::ofstream(dir_.path() / "prefabs" / "Broken.json") << R"({"components": [{"type": "Nope"}], "layer": 77})";
        std::ofstream(dir_.path() / "prefabs" / "Wrapped.json") << R"({"layer": 4294967304, "children": [
            {"layer": -1}, {"layer": 18446744073709551615}, {"layer": 2.5}]})";
        std::ofstream(dir_.path() / "skills" / "Fireball.json") << R"({"damage": 30})";
        // A tree of children 5,000 levels deep, and a field value as deep.
        std::string deep;
        for (int i = 0; i < 2500; ++i) deep += R"({"children": [)";
        deep += "{}";
        for (int i = 0; i < 2500; ++i) deep += "]}";
        std::ofstream(dir_.path() / "prefabs" / "Deep.json") << deep;
        std::ofstream(dir_.path() / "prefabs" / "DeepField.json")
            << R"({"components": [{"type": "Mover", "fields": {"speed": )" + mktest::DeepJson() + "}}]}";
        Resources::SetRoot(dir_.path());
        TypeRegistry::Register<Mover, Component>("Mover").Field("speed", &Mover::speed);
    }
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
    GameObject* a = Object::Instantiate("units/Knight");
    GameObject* b = Object::Instantiate("units/Knight");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(a->name(), "Knight");
    EXPECT_EQ(a->GetComponent<Mover>()->awakeChildren, 1);  // Awake saw the whole tree
    GameObject* parent = GameObject::Create("Parent");
    GameObject* c = Templates::Instantiate("units/Knight", &parent->transform());
    EXPECT_EQ(c->transform().parent(), &parent->transform());
    class WhereAwake : public Behaviour {
    public:
        Vector3 at;

    protected:
        void Awake() override { at = transform().position(); }
    };
    Templates::Register("units/Scout", [](GameObject& root) { root.AddComponent<WhereAwake>(); });
    GameObject* d = Object::Instantiate("units/Scout", Vector3{3, 4, 5}, Quaternion::identity);
    EXPECT_EQ(d->GetComponent<WhereAwake>()->at, Vector3(3, 4, 5));  // placed before it woke
}

TEST_F(TemplatesTest, GenericJsonTree) {
    GameObject* orc = Object::Instantiate("prefabs/Orc");
    ASSERT_NE(orc, nullptr);
    EXPECT_EQ(orc->layer(), 8);
    EXPECT_EQ(orc->tag(), "Enemy");
    EXPECT_EQ(orc->transform().position(), Vector3(1, 2, 3));
    ASSERT_NE(orc->GetComponent<Mover>(), nullptr);
    EXPECT_FLOAT_EQ(orc->GetComponent<Mover>()->speed, 4.5f);
    Transform* bow = orc->transform().Find("Bow");
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->forward(), Vector3(1, 0, 0));
    Transform* sleeping = orc->transform().Find("Sleeping");
    ASSERT_NE(sleeping, nullptr);
    EXPECT_FALSE(sleeping->gameObject().activeSelf());
    EXPECT_EQ(sleeping->gameObject().GetComponent<Mover>()->awakeChildren, -1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TemplatesTest, JsonKindBuildsFromItsData) {
    int damage = 0;
    Templates::RegisterJsonKind("skills", [&](GameObject& root, const nlohmann::json& data) {
        damage = data.value("damage", 0);
        root.AddComponent<Mover>();
    });
    GameObject* s = Object::Instantiate("skills/Fireball");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(damage, 30);
    EXPECT_EQ(s->name(), "Fireball");
}

TEST_F(TemplatesTest, MissingAndBrokenTemplatesAreLogged) {
    EXPECT_EQ(Object::Instantiate("prefabs/Ghost"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("prefabs/Ghost"), std::string::npos);
    // A bad part is logged; the rest of the template still builds.
    GameObject* b = Object::Instantiate("prefabs/Broken");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->componentCount(), 1);
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(TemplatesTest, LayersOutsideTheRangeAreRefusedNotWrapped) {
    GameObject* w = Object::Instantiate("prefabs/Wrapped");  // 2^32 + 8 must not become layer 8
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->layer(), 0);
    ASSERT_EQ(w->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w->transform().GetChild(i)->gameObject().layer(), 0);
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(TemplatesTest, DeeplyNestedTemplatesAreRefusedWithTheirPath) {
    for (const char* path : {"prefabs/Deep", "prefabs/DeepField"}) {
        SCOPED_TRACE(path);
        errors.clear();
        EXPECT_EQ(Object::Instantiate(path), nullptr);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("nested deeper than"), std::string::npos) << errors[0];
    }
}

} // namespace
