// 2D trigger contacts and point/box queries between interface objects.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

// One list shared by all recorders, so a test can check the order of callbacks across objects as
// well as within one.
std::vector<std::string> g_log;

class Recorder : public Behaviour, public TriggerListener2D {
public:
    bool disableOnEnter = false;
    void OnTriggerEnter2D(Collider2D& other) override {
        g_log.push_back(name() + " enter " + other.name());
        // Switching the other collider off here ends its contacts before this callback returns, so
        // exits can be logged while enters are still being delivered.
        if (disableOnEnter) other.SetEnabled(false);
    }
    void OnTriggerExit2D(Collider2D& other) override { g_log.push_back(name() + " exit " + other.name()); }
};

class Physics2DTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log outlives a test, so lines left by the previous one are dropped here.
        g_log.clear();
    }
    BoxCollider2D* Box(const std::string& name, Vector2 pos, bool trigger, Vector2 size = Vector2::one) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->AddComponent<Recorder>();
        auto* c = go->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
};

TEST_F(Physics2DTest, TriggerEnterAndExitReachBothSidesOncePerContact) {
    BoxCollider2D* hook = Box("hook", {0, 5}, false);
    Box("ore", {0, 0}, true);
    Box("gold", {3, 0}, true);
    Frames(1);
    EXPECT_TRUE(g_log.empty());

    // The hook now spans y 0.3 to 1.3 and the ore ends at 0.5. Three frames in contact must still
    // give one enter per side.
    hook->transform().SetPosition({0, 0.8f});
    Frames(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"hook enter ore", "ore enter hook"}));
    g_log.clear();
    // The hook spans x 1.7 to 2.7, past the ore's edge at 0.5 and over the gold's at 2.5.
    hook->transform().SetPosition({2.2f, 0.8f});  // leaves the ore, touches the gold
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"hook enter gold", "gold enter hook", "hook exit ore", "ore exit hook"}));
}

TEST_F(Physics2DTest, TwoSolidCollidersMakeNoContactAndTurnedBoxesUseTheirOutline) {
    Box("a", {0, 0}, false);
    Box("b", {0.5f, 0}, false);
    BoxCollider2D* item = Box("item", {10, 0}, true, {2, 2});
    // Half the diagonal is 1.414, so the bounds reach x 11.414. The probe's nearest corner lies
    // 1.2 out on both axes, and 1.2 + 1.2 is more than 1.414, so it misses the outline. At y 0 it
    // overlaps.
    item->transform().SetEulerAngles({0, 0, 45});
    BoxCollider2D* probe = Box("probe", {11.3f, 1.3f}, false, {0.2f, 0.2f});  // in the bounds' corner only
    Frames(2);
    EXPECT_TRUE(g_log.empty());
    probe->transform().SetPosition({11.3f, 0});
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"item enter probe", "probe enter item"}));
}

TEST_F(Physics2DTest, DisablingOrDestroyingEndsContactsAtOnceAndCallbacksMayChangeTheWorld) {
    BoxCollider2D* hook = Box("hook", {0, 0}, true);
    BoxCollider2D* ore = Box("ore", {0, 0}, true);
    Box("gem", {0.2f, 0}, true);
    Frames(1);
    // Drops the six enters of the three overlapping pairs.
    g_log.clear();
    // For each contact the other side hears of the exit first, then the collider being switched
    // off.
    ore->SetEnabled(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"hook exit ore", "ore exit hook", "gem exit ore", "ore exit gem"}));
    g_log.clear();
    // The destroyed hook logs no exit of its own; its contact with the ore has already ended.
    Object::DestroyImmediate(&hook->gameObject());
    EXPECT_EQ(g_log, std::vector<std::string>{"gem exit hook"});

    // A listener that switches the other collider off during its enter callback.
    g_log.clear();
    BoxCollider2D* grab = Box("grab", {20, 0}, true);
    grab->GetComponent<Recorder>()->disableOnEnter = true;
    Box("coin", {20, 0}, true);
    // The coin is off before its own enter is due, so it logs an exit without an enter.
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"grab enter coin", "grab exit coin", "coin exit grab"}));
    // The gem and the grab; disabled colliders are not counted.
    EXPECT_EQ(Physics2D::colliderCount(), 2);
}

TEST_F(Physics2DTest, PointAndBoxQueriesAndPolygons) {
    GameObject* go = GameObject::Create("castle");
    go->transform().SetPosition({5, 0});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // The points are relative to the object, so the notch's lowest point is at (7, 1) in the
    // world.
    poly->SetPoints({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}});  // a notched outline
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0.5f}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({7, 3}), nullptr);  // in the notch
    EXPECT_TRUE(poly->OverlapPoint({5, 0}));              // on the outline
    Bounds b = poly->bounds();
    EXPECT_EQ(b.min(), Vector3(5, 0, 0));
    EXPECT_EQ(b.max(), Vector3(9, 4, 0));
    std::array<Collider2D*, 2> buf{};
    // At this height the notch is at least 3 wide, so the box fits inside it without touching an
    // edge.
    EXPECT_EQ(Physics2D::OverlapBox({7, 3.5f}, {0.5f, 0.5f}, buf), 0);
    EXPECT_EQ(Physics2D::OverlapBox({7, 0.5f}, {0.5f, 0.5f}, buf), 1);
}

}  // namespace
