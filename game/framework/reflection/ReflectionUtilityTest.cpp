// Listings of what a type registers, walks over held objects, and the deep copy of data assets.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/reflection/ScriptableUtility.h"

using EngineExtension::ReflectionUtility;
using EngineExtension::ScriptableObject;
using EngineExtension::ScriptableUtility;

namespace {

struct Wave;
struct Spawn : ScriptableObject {
    int count = 0;
    std::shared_ptr<Wave> next;  // may point back: a cycle
};
struct Wave : ScriptableObject {
    int level = 0;
    int seed = 0;  // private
    std::shared_ptr<Spawn> boss;
    std::vector<std::shared_ptr<Spawn>> spawns;
    void Roll() { ++seed; }
};
struct BigWave : Wave {
    float scale = 1.0f;
};

class ReflectionUtilityTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ReflectionUtility::Clear();
        engine::TypeRegistry::Register<Spawn, ScriptableObject>("Tests.Spawn")
            .Field("count", &Spawn::count)
            .Field("next", &Spawn::next);
        engine::TypeRegistry::Register<Wave, ScriptableObject>("Tests.Wave")
            .Field("level", &Wave::level)
            .PrivateField("seed", &Wave::seed)
            .Field("boss", &Wave::boss)
            .Field("spawns", &Wave::spawns)
            .Method("Roll", &Wave::Roll);
        engine::TypeRegistry::Register<BigWave, Wave, ScriptableObject>("Tests.BigWave")
            .Field("scale", &BigWave::scale);
    }
    // wave -> boss, spawns [a, boss, b]; b -> wave (back); a -> other wave.
    std::shared_ptr<BigWave> MakeWaves() {
        auto wave = ScriptableUtility::CreateInstance<BigWave>();
        wave->level = 3;
        wave->seed = 7;
        auto boss = ScriptableUtility::CreateInstance<Spawn>();
        boss->name = "boss";
        auto a = ScriptableUtility::CreateInstance<Spawn>();
        a->name = "a";
        auto b = ScriptableUtility::CreateInstance<Spawn>();
        b->name = "b";
        b->next = wave;
        other = ScriptableUtility::CreateInstance<Wave>();
        other->name = "other";
        a->next = other;
        wave->boss = boss;
        wave->spawns = {a, boss, b};
        return wave;
    }
    void TearDown() override {
        // Break the test's cycles so nothing leaks.
        for (auto* w : {waves.get(), copy.get()})
            if (w)
                for (auto& s : w->spawns) s->next.reset();
        EngineTest::TearDown();
    }
    std::shared_ptr<Wave> other;
    std::shared_ptr<BigWave> waves;
    std::shared_ptr<BigWave> copy;
};

TEST_F(ReflectionUtilityTest, ListingsOfWhatATypeRegisters) {
    using N = std::vector<std::string>;
    EXPECT_EQ(ReflectionUtility::GetFieldNames(typeid(BigWave)), (N{"scale", "level", "boss", "spawns"}));
    auto names = [](const std::vector<engine::FieldInfo>& fields) {
        N out;
        for (auto& f : fields) out.push_back(f.name);
        return out;
    };
    EXPECT_EQ(names(ReflectionUtility::GetSerializeFields(typeid(BigWave), false)), (N{"scale"}));
    EXPECT_EQ(names(ReflectionUtility::GetSerializeFields(typeid(BigWave), true)),
              (N{"scale", "level", "seed", "boss", "spawns"}));
    EXPECT_EQ(names(ReflectionUtility::GetSerializePrivateFields(typeid(BigWave), true)), (N{"seed"}));
    EXPECT_TRUE(ReflectionUtility::GetSerializePrivateFields(typeid(BigWave), false).empty());
    EXPECT_EQ(names(ReflectionUtility::GetPublicFields(typeid(Wave))), (N{"level", "boss", "spawns"}));
    EXPECT_EQ(ReflectionUtility::GetMethodNames(typeid(Wave)), (N{"Roll"}));
    EXPECT_TRUE(ReflectionUtility::GetMethodNames(typeid(BigWave)).empty());
    EXPECT_TRUE(ReflectionUtility::GetPropertyNames(typeid(Wave)).empty());
    EXPECT_EQ(ReflectionUtility::GetPropertyAndFieldNames(typeid(Spawn)), (N{"count", "next"}));
    EXPECT_TRUE(ReflectionUtility::IsSubclassOf(typeid(BigWave), typeid(ScriptableObject)));
    EXPECT_TRUE(ReflectionUtility::IsSubclassOf(typeid(BigWave), typeid(Wave)));
    EXPECT_FALSE(ReflectionUtility::IsSubclassOf(typeid(Wave), typeid(Wave)));
    EXPECT_FALSE(ReflectionUtility::IsSubclassOf(typeid(Spawn), typeid(Wave)));
}

TEST_F(ReflectionUtilityTest, ReferencesAreCollectedOnceEachAndCyclesEnd) {
    waves = MakeWaves();
    std::vector<ScriptableObject*> found;
    ReflectionUtility::GetAllReferenceInstance<ScriptableObject>(found, waves.get(), true);
    std::vector<std::string> order;
    for (auto* s : found) order.push_back(s->name);
    // Base fields after own ones: boss, then the list; b's way back to the wave is not taken twice.
    EXPECT_EQ(order, (std::vector<std::string>{"boss", "a", "other", "b", "BigWave"}));
    std::vector<ScriptableObject*> none;
    ReflectionUtility::GetAllReferenceInstance<ScriptableObject>(none, waves.get(), false);
    EXPECT_TRUE(none.empty());

    // Before and after run around each visit; a refused object is not walked into.
    std::vector<std::string> trace;
    std::vector<ScriptableObject*> entered;
    ReflectionUtility::RecursionSubclass<ScriptableObject>(
        waves.get(),
        [&](ScriptableObject* x) {
            if (x->name == "a" || std::find(entered.begin(), entered.end(), x) != entered.end()) return false;
            entered.push_back(x);
            return true;
        },
        [&](ScriptableObject* x) { trace.push_back("<" + x->name); }, [&](ScriptableObject* x) { trace.push_back(x->name + ">"); },
        true);
    EXPECT_EQ(trace, (std::vector<std::string>{"<boss", "boss>", "<a", "a>", "<boss", "boss>", "<b", "<BigWave", "<boss",
                                               "boss>", "<a", "a>", "<boss", "boss>", "<b", "b>", "BigWave>", "b>"}));
}

TEST_F(ReflectionUtilityTest, DeepCopyRepointsReferencesAtTheCopies) {
    waves = MakeWaves();
    copy = ScriptableUtility::Instantiate(waves);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, waves);
    EXPECT_EQ(copy->name, "BigWave");
    EXPECT_EQ(copy->level, 3);
    EXPECT_EQ(copy->seed, 7);  // private fields are copied too
    ASSERT_EQ(copy->spawns.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(copy->spawns[i], waves->spawns[i]);
        EXPECT_EQ(copy->spawns[i]->name, waves->spawns[i]->name);
    }
    EXPECT_EQ(copy->boss, copy->spawns[1]);  // one copy per source object
    EXPECT_EQ(copy->spawns[2]->next, copy);  // the cycle closes on the copy
    ASSERT_NE(copy->spawns[0]->next, nullptr);
    EXPECT_NE(copy->spawns[0]->next, other);
    EXPECT_EQ(copy->spawns[0]->next->name, "other");
    copy->boss->count = 50;
    EXPECT_EQ(waves->boss->count, 0);
    EXPECT_EQ(ScriptableUtility::Instantiate0(nullptr), nullptr);
    EXPECT_EQ(ScriptableUtility::CreateInstance<Wave>("Tests.Spawn"), nullptr);  // not a Wave
    auto made = ScriptableUtility::CreateInstance<ScriptableObject>("Spawn");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "Spawn");
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
