// Weak handles: validation by generation, conversions, use as keys.
#include <gtest/gtest.h>

#include <unordered_set>

#include "EngineTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class Unit : public Behaviour {};
class Tower : public Unit {};

class RefTest : public mktest::EngineTest {};

TEST_F(RefTest, StaleHandlesNeverReachANewObjectInTheSameSlot) {
    GameObject* a = GameObject::Create("A");
    Ref<GameObject> ra = a;
    ObjectId old = ra.id();
    Object::DestroyImmediate(a);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(ra == nullptr);
    EXPECT_EQ(ra.Get(), nullptr);
    // The freed slot is reused by the next object; the old handle stays null.
    GameObject* b = GameObject::Create("B");
    Ref<GameObject> rb = b;
    EXPECT_EQ(rb.id().index, old.index);
    EXPECT_NE(rb.id().generation, old.generation);
    EXPECT_FALSE(ra);
    EXPECT_NE(ra, rb);
    EXPECT_FALSE(Ref<GameObject>());
    EXPECT_FALSE(Ref<GameObject>::FromId({12345, 1}));
}

TEST_F(RefTest, ConversionsAndKeys) {
    GameObject* g = GameObject::Create("G");
    Tower* t = g->AddComponent<Tower>();
    Ref<Tower> rt = t;
    Ref<Unit> ru = rt;  // to a base
    Ref<Behaviour> rb = ru;
    EXPECT_EQ(ru.Get(), t);
    EXPECT_EQ(rb.As<Tower>().Get(), t);
    EXPECT_FALSE(Ref<Behaviour>(g->AddComponent<Unit>()).As<Tower>());
    std::unordered_set<Ref<Unit>> set{ru, Ref<Unit>(rt)};
    EXPECT_EQ(set.size(), 1u);
    Object::Destroy(g);
    Frames(1);
    EXPECT_EQ(set.count(ru), 1u);  // a dead handle is still the same key
    EXPECT_FALSE(*set.begin());
}

} // namespace
