/*
 * Exercises plain-object and scene-component singletons: when an instance is created, which one
 * wins and what follows its destruction. The instances are static and outlive a single test, so
 * the order of calls on one type matters.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/NormalSingleMono.h"
#include "framework/core/Singleton.h"
#include "framework/core/SingletonMonoAsync.h"

using namespace engine;

namespace {

struct Counter : DezureduzE::Singleton<Counter> {
    int value = 0;
};

// Throws on its first construction only; the counter is static because the failed object does not
// survive to hold it.
struct Flaky : DezureduzE::Singleton<Flaky> {
    static inline int attempts = 0;
    Flaky() {
        if (++attempts == 1) throw std::runtime_error("first try fails");
    }
};

struct Shared : SingletonObjectAsync<Shared> {
    int value = 3;
};

class UIManager : public DezureduzE::MonoSingleton<UIManager> {};
class Localizer : public DezureduzE::NormalSingleMono<Localizer> {};
// Two types over one template, so each has an instance of its own.
class AutoSkillHandle : public SingletonMonoAsync<AutoSkillHandle> {};
class SecondAsync : public SingletonMonoAsync<SecondAsync> {};

class SingletonTest : public mktest::EngineTest {};

} // namespace

TEST(Singleton, CreatesLazilyAndDestoryStartsAfresh) {
    Counter& a = Counter::Instance();
    a.value = 5;
    EXPECT_EQ(&Counter::Instance(), &a);
    a.Destory();
    Counter& b = Counter::Instance();
    // The retired object still occupies its memory, so the new one cannot have the same address.
    EXPECT_NE(&b, &a);
    EXPECT_EQ(b.value, 0);
    EXPECT_EQ(a.value, 5); // whoever kept the old one can still use it

    EXPECT_THROW(Flaky::Instance(), std::runtime_error);
    EXPECT_FALSE(Flaky::HasInstance());
    EXPECT_NO_THROW(Flaky::Instance()); // tried again
    EXPECT_EQ(Shared::Instance().value, 3);
}

TEST_F(SingletonTest, MonoSingletonCreatesOneObjectNamedAfterTheClass) {
    UIManager& ui = UIManager::Instance();
    EXPECT_EQ(ui.gameObject().name(), "UIManager");
    EXPECT_EQ(&UIManager::Instance(), &ui);
    // The repeated Instance() above must not have added a second component.
    EXPECT_EQ(Object::FindObjectsOfType<UIManager>().size(), 1u);

    Localizer& l = Localizer::Instance();
    EXPECT_EQ(l.gameObject().name(), "GameObject");
}

TEST_F(SingletonTest, LastWokenWinsAndADestroyedInstanceIsReplaced) {
    auto* first = GameObject::Create("a")->AddComponent<UIManager>();
    // Each Awake registers its component unconditionally, so this one displaces the first.
    auto* second = GameObject::Create("b")->AddComponent<UIManager>();
    EXPECT_EQ(&UIManager::Instance(), second);
    Object::DestroyImmediate(&second->gameObject());
    EXPECT_EQ(&UIManager::Instance(), first); // found again in the scene
    // With both gone the scene search finds nothing either, and a new object named after the class
    // is made.
    Object::DestroyImmediate(&first->gameObject());
    UIManager& fresh = UIManager::Instance();
    EXPECT_EQ(fresh.gameObject().name(), "UIManager");
}

TEST_F(SingletonTest, AsyncSingletonKeepsTheFirstAndUsesMain) {
    // No component anywhere: it goes on "Main", created and kept across loads.
    AutoSkillHandle* a = AutoSkillHandle::instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject().name(), "Main");
    SecondAsync* b = SecondAsync::instance();
    // "Main" exists by now, so FindOrNew returns it and both components share one object.
    EXPECT_EQ(&b->gameObject(), &a->gameObject());

    GameObject::Create("other")->AddComponent<AutoSkillHandle>(); // wakes later: not taken
    EXPECT_EQ(AutoSkillHandle::instance(), a);
    Object::DestroyImmediate(&a->gameObject());
    // instanceIsNull stays false after the destruction, so nothing is searched for or created
    // again, and this type answers null for the rest of the run.
    EXPECT_EQ(AutoSkillHandle::instance(), nullptr); // the first registration is kept for good
}
