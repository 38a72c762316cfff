/*
 * Checks the life of a pooled effect from spawn to return, using one small template registered by
 * the fixture. The tests step the clock with Frames, at about 1/30 s per frame, and then look at
 * the number of records in EffectHelp, the active flag of the copies and the errors collected by
 * the base fixture. Besides the normal end of life they cover early and repeated recycling,
 * placement, a missing path, a copy destroyed with its owner, a copy returned without EffectHelp
 * knowing, and a spawn in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineTest.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "framework/pool/ResourcesBuilder.h"
#include "skills/EffectHelp.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

constexpr const char* kSpark = "Effect/Test/Spark";

class Spark : public engine::Behaviour {
public:
    // Counts activations, so a test can tell that a copy was switched on once per spawn and not
    // again by a late call.
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

// Spawns a life-0 effect from inside a frame's updates.
class Spawner : public engine::Behaviour {
public:
    Transform* spawned = nullptr;
    // Limits the component to one spawn; a new effect in each Update would hide whether the first
    // one was returned.
    bool once = true;

protected:
    void Update() override {
        if (!once) return;
        once = false;
        spawned = EffectHelp::PlayEffect(kSpark, Vector3(1, 2, 3), 0.0f);
    }
};

class EffectHelpTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Starts from an empty template table, so kSpark is the one path the tests here can spawn.
        engine::Templates::Clear();
        engine::Templates::Register(kSpark, [](GameObject& root) { root.AddComponent<Spark>(); });
    }
    void TearDown() override {
        engine::Templates::Clear();
        EngineTest::TearDown();
    }
    static size_t Playing() { return EffectHelp::Instance().effects().size(); }
    // An inactive copy is taken to be back in its pool. Null counts as not pooled, so a failed
    // spawn cannot pass for a returned effect.
    static bool Pooled(Transform* t) { return t && !t->gameObject().activeSelf(); }
};

TEST_F(EffectHelpTest, EffectsGoBackToTheirPoolWhenTheirLifeEndsEachOnce) {
    Transform* longer = EffectHelp::PlayEffect(kSpark, Vector3(1, 0, 0), 1.0f);
    Transform* shorter = EffectHelp::PlayEffect(kSpark, Vector3(2, 0, 0), 0.5f);
    ASSERT_NE(longer, nullptr);
    ASSERT_NE(shorter, nullptr);
    EXPECT_TRUE(longer->gameObject().activeSelf());
    EXPECT_EQ(Playing(), 2u);

    Frames(14);  // 0.47 s
    EXPECT_EQ(Playing(), 2u);
    Frames(2);  // 0.53 s
    EXPECT_EQ(Playing(), 1u);
    EXPECT_TRUE(Pooled(shorter));
    EXPECT_FALSE(Pooled(longer));
    // The float sum of thirty frame steps may land just beside 1.0, so two further frames put the
    // clock clearly past the longer life.
    Frames(14);  // 1.0 s
    Frames(2);
    EXPECT_EQ(Playing(), 0u);
    EXPECT_TRUE(Pooled(longer));

    // Already back by time: a late Recycle changes nothing, and the copies are reused.
    EffectHelp::Recycle(shorter);
    // One spawn has happened to this copy so far, hence one OnEnable; this must be read before the
    // next PlayEffect, which may reuse it.
    EXPECT_EQ(shorter->gameObject().GetComponent<Spark>()->enables, 1);
    Transform* again = EffectHelp::PlayEffect(kSpark, Vector3::zero, 1.0f);
    EXPECT_TRUE(again == shorter || again == longer);
    EXPECT_TRUE(errors.empty());
}

TEST_F(EffectHelpTest, RecycleHandsBackEarlyAndOnlyOnce) {
    Transform* e = EffectHelp::PlayEffect(kSpark, Vector3::zero, 5.0f);
    EffectHelp::Recycle(e);
    EXPECT_TRUE(Pooled(e));
    EXPECT_EQ(Playing(), 0u);
    // The first call removed the record, so this one finds nothing to match and the pool is not
    // handed the same copy twice.
    EffectHelp::Recycle(e);
    EXPECT_TRUE(e->gameObject().activeSelf() == false);
    Frames(2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(EffectHelpTest, EveryFormPlacesParentsAndScales) {
    GameObject* owner = GameObject::Create("Owner");
    owner->transform().SetPositionAndRotation(Vector3(5, 6, 7), Quaternion::Euler(0, 0, 30));
    // The owner's scale of 2 makes the scale check meaningful: a copy that kept its world scale of
    // 1 would show a local scale of 0.5, not the requested 1.
    owner->transform().SetLocalScale(Vector3(2, 2, 2));
    Transform* parent = &owner->transform();
    // Differs from the owner's 30 degrees, so a form that took the parent's rotation instead of
    // the given one would fail.
    const Quaternion turn = Quaternion::Euler(0, 0, 60);

    struct Case {
        const char* name;
        Transform* effect;
        Vector3 pos;
        Quaternion rot;
        Transform* parent;
        float localScale;
    };
    // All the effects are spawned while this array is built, so they play side by side on separate
    // copies. The row without a parent asks for size 3 and expects 1, because size is applied
    // under a parent only. The last row is read again by index 6 below, so a new row belongs after
    // it.
    const Case cases[] = {
        {"pos", EffectHelp::PlayEffect(kSpark, Vector3(1, 2, 3), 1.0f), {1, 2, 3}, Quaternion::identity, nullptr, 1},
        {"parent", EffectHelp::PlayEffect(kSpark, parent, 1.0f), {5, 6, 7}, parent->rotation(), parent, 1},
        {"pos+parent", EffectHelp::PlayEffect(kSpark, Vector3(1, 1, 1), parent, 1.0f), {1, 1, 1}, parent->rotation(),
         parent, 1},
        {"rotation", EffectHelp::PlayEffect(kSpark, Vector3(0, 1, 0), turn, 1.0f, parent, 0.5f), {0, 1, 0}, turn,
         parent, 0.5f},
        {"rotation, no parent", EffectHelp::PlayEffect(kSpark, Vector3(0, 1, 0), turn, 1.0f, nullptr, 3.0f),
         {0, 1, 0}, turn, nullptr, 1},
        {"forward +x", EffectHelp::PlayEffect(kSpark, Vector3(3, 0, 0), Vector3(1, 0, 0), 1.0f, nullptr, 1.0f),
         {3, 0, 0}, Quaternion::identity, nullptr, 1},
        {"forward +y", EffectHelp::PlayEffect(kSpark, Vector3(3, 0, 0), Vector3(0, 1, 0), 1.0f, parent, 2.0f),
         {3, 0, 0}, Quaternion::Euler(0, 0, 90), parent, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.effect, nullptr);
        EXPECT_TRUE(c.effect->gameObject().activeInHierarchy());
        EXPECT_TRUE(Vector3::Distance(c.effect->position(), c.pos) < 1e-4f);
        EXPECT_LT(Quaternion::Angle(c.effect->rotation(), c.rot), 0.05f);
        if (c.parent) {
            EXPECT_EQ(c.effect->parent(), c.parent);
        }
        EXPECT_NEAR(c.effect->localScale().x, c.localScale, 1e-5f);
    }
    // The forward form's right axis points along forward.
    EXPECT_TRUE(Vector3::Distance(cases[6].effect->right(), Vector3(0, 1, 0)) < 1e-4f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(EffectHelpTest, AMissingEffectSpawnsNothingAndIsLoggedOnce) {
    // The first call fails to make a pool and puts the path in missing_; the other four stop in
    // Intern, which is why a single error is expected.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(EffectHelp::PlayEffect("Effect/Test/Nowhere", Vector3::zero, 1.0f), nullptr);
    EXPECT_EQ(Playing(), 0u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Effect/Test/Nowhere"), std::string::npos);
}

TEST_F(EffectHelpTest, AnEffectThatDiedWithItsOwnerIsDroppedOnceWithoutRecycling) {
    GameObject* owner = GameObject::Create("Owner");
    Transform* e = EffectHelp::PlayEffect(kSpark, &owner->transform(), 0.5f);
    ASSERT_NE(e, nullptr);
    engine::Object::Destroy(owner);
    // Twenty frames are about 0.67 s, past the life of 0.5 s. The record of the destroyed copy
    // stays until that time is reached, and the pass then logs it instead of recycling.
    Frames(20);
    EXPECT_EQ(Playing(), 0u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string("被銷毀: ") + kSpark);
    // The pool skips the dead copy and builds a fresh one.
    Transform* fresh = EffectHelp::PlayEffect(kSpark, Vector3::zero, 0.5f);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject().activeSelf());
}

TEST_F(EffectHelpTest, ACopyRecycledElsewhereAndHandedOutAgainKeepsOnlyItsNewLife) {
    Transform* e = EffectHelp::PlayEffect(kSpark, Vector3::zero, 0.2f);
    // EffectHelp still holds the record with the 0.2 s life after this. The next spawn gets the
    // same copy and must drop that record, or the pass would take the copy away early.
    ResourcesBuilder::Instance().Recycle(&e->gameObject());  // behind EffectHelp's back
    Transform* again = EffectHelp::PlayEffect(kSpark, Vector3::zero, 2.0f);
    ASSERT_EQ(again, e);
    EXPECT_EQ(Playing(), 1u);
    // About 0.5 s, which lies between the old end at 0.2 s and the new one at 2 s.
    Frames(15);  // past the old record's time
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_TRUE(errors.empty());
}

TEST_F(EffectHelpTest, ALifeZeroEffectSpawnedDuringTheUpdatesIsBackBeforeTheFrameIsDrawn) {
    Spawner* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    // Creates the singleton before the frames run, so its LateUpdate does not depend on being set
    // up in the middle of the spawner's Update.
    EffectHelp::Instance();
    Frames(2);  // Start, then Update spawns
    ASSERT_NE(spawner->spawned, nullptr);
    // The end time equals the current time, and the pass in LateUpdate treats equal as due, so the
    // copy is inactive by the end of the frame that spawned it.
    EXPECT_TRUE(Pooled(spawner->spawned));
    EXPECT_EQ(Playing(), 0u);
}

}  // namespace
