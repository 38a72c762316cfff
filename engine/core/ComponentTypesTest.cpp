// Components made, named and set by class name through the type registry.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine;

namespace {

class Spinner : public Behaviour {
public:
    float speed = 0.0f;
};

class Unnamed : public Behaviour {};

struct Action {
    virtual ~Action() = default;
};

class ComponentTypesTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Register<Spinner>("Spinner").Field("speed", &Spinner::speed);
        TypeRegistry::Register<Action>("Skill.Action");
    }
};

TEST_F(ComponentTypesTest, ComponentsByClassNameOnGameObjects) {
    GameObject* g = GameObject::Create("G");
    Component* c = g->AddComponent("Spinner");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(TypeRegistry::SetField(*c, "speed", 3.5));
    EXPECT_FLOAT_EQ(g->GetComponent<Spinner>()->speed, 3.5f);
    // Unknown names and classes that are no components: logged, nothing added.
    EXPECT_EQ(g->AddComponent("Missing"), nullptr);
    EXPECT_EQ(TypeRegistry::Create<Component>("Skill.Action"), nullptr);
    EXPECT_EQ(g->AddComponent("Skill.Action"), nullptr);
    EXPECT_EQ(errors.size(), 3u);
    // Components not registered still get a short, readable name.
    EXPECT_EQ(TypeRegistry::ClassName(*g->AddComponent<Unnamed>()), "Unnamed");
}

}  // namespace
