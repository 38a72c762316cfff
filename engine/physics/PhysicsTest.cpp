// Overlap boxes, ray casts and closest points over the shared collider world.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

class PhysicsTest : public mktest::EngineTest {
protected:
    // Registration order is the order of these calls, which the expected name lists below rely on.
    BoxCollider* Box(const std::string& name, Vector3 pos, int layer, Vector3 size = Vector3::one) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(pos);
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }
    // The second argument is half the box's size, unlike the full size that SetSize takes.
    // Capacity is the length of the result buffer, so a small one tests the cut-off.
    std::vector<std::string> Overlap(Vector3 c, Vector3 h, int mask, int capacity = 100) {
        std::vector<Collider*> buf(capacity);
        int n = Physics::OverlapBox(c, h, buf, mask);
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) names.push_back(buf[i]->name());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(PhysicsTest, OverlapBoxFiltersByLayerMaskAndKeepsRegistrationOrder) {
    Box("castle", {0, 0, 0}, 9);
    Box("monsterB", {2, 0, 0}, 11);
    Box("hero", {1, 0, 0}, 10);
    Box("monsterA", {-2, 0, 0}, 11);
    Box("far", {50, 0, 0}, 11);

    // The world searches layer by layer, which would give castle, hero and then the monsters. The
    // expected list shows that hits are put back into registration order across layers.
    EXPECT_EQ(Overlap({0, 0, 0}, {5, 10, 1}, Physics::kAllLayers), (Names{"castle", "monsterB", "hero", "monsterA"}));
    EXPECT_EQ(Overlap({0, 0, 0}, {5, 10, 1}, 1 << 11), (Names{"monsterB", "monsterA"}));
    EXPECT_EQ(Overlap({0, 0, 0}, {5, 10, 1}, (1 << 9) | (1 << 10)), (Names{"castle", "hero"}));
    EXPECT_EQ(Overlap({0, 0, 0}, {5, 10, 1}, 1 << 3), Names{});
    // Touching faces count; a gap does not.
    EXPECT_EQ(Overlap({3.5f, 0, 0}, {1, 1, 1}, 1 << 11), Names{"monsterB"});
    // monsterB spans x 1.5 to 2.5. The query before this one starts exactly at 2.5 and counts as
    // touching; this one starts at 3.6.
    EXPECT_EQ(Overlap({4.6f, 0, 0}, {1, 1, 1}, 1 << 11), Names{});
}

TEST_F(PhysicsTest, BufferLimitKeepsTheFirstInOrder) {
    // The boxes run from x 3.5 down to 0, so their order along x is the reverse of their
    // registration order. A result cut off before sorting would return m7, m6 and m5.
    for (int i = 0; i < 8; ++i) Box("m" + std::to_string(i), {static_cast<float>(7 - i) * 0.5f, 0, 0}, 11);
    EXPECT_EQ(Overlap({0, 0, 0}, {10, 10, 10}, -1, 3), (Names{"m0", "m1", "m2"}));
    std::array<Collider*, 8> buf{};
    // An empty buffer is valid input: the count is limited to the buffer's length, and nothing is
    // written.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {10, 10, 10}, std::span(buf.data(), 0)), 0);
    // Broken input finds nothing rather than everything.
    EXPECT_EQ(Physics::OverlapBox({NAN, 0, 0}, {10, 10, 10}, buf), 0);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {INFINITY, 1, 1}, buf), 0);
    RaycastHit hit;
    // A direction with NaN, or of zero length as below, ends the search before any box is tested,
    // and a miss leaves the caller's hit unchanged.
    EXPECT_FALSE(Physics::Raycast(Ray({-20, 0, 0}, {NAN, 0, 0}), hit));
    EXPECT_FALSE(Physics::Raycast(Ray({-20, 0, 0}, {0, 0, 0}), hit));
    // A box at NaN stays registered but is skipped by queries, so the count below is the eight
    // finite boxes and not nine.
    Box("lost", {NAN, 0, 0}, 11);
    std::array<Collider*, 16> big{};
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {10, 10, 10}, big), 8);
}

TEST_F(PhysicsTest, MovesLayerChangesDisablingAndDestructionCountAtOnce) {
    BoxCollider* a = Box("a", {0, 0, 0}, 11);
    BoxCollider* b = Box("b", {0, 0, 0}, 11);
    Box("c", {0, 0, 0}, 11);
    EXPECT_EQ(Overlap({0, 0, 0}, {1, 1, 1}, 1 << 11), (Names{"a", "b", "c"}));

    // The move only marks the box as stale; the next query brings its stored bounds up to date
    // before searching.
    a->transform().SetPosition({30, 0, 0});                // moved away
    // Entries are kept per layer, so a layer change has to take the box out of one sorted list and
    // put it in another, not just change its mask bit.
    b->gameObject().SetLayer(0);                           // a dying creature's hit box
    EXPECT_EQ(Overlap({0, 0, 0}, {1, 1, 1}, 1 << 11), Names{"c"});
    EXPECT_EQ(Overlap({30, 0, 0}, {1, 1, 1}, 1 << 11), Names{"a"});

    // A parent's move carries its children's boxes along.
    GameObject* parent = GameObject::Create("parent");
    BoxCollider* child = Box("child", {0, 0, 0}, 11);
    // The child has no move of its own after this. Its box must become stale because the parent's
    // transform changed.
    child->transform().SetParent(&parent->transform());
    parent->transform().SetPosition({-40, 0, 5});
    EXPECT_EQ(Overlap({-40, 0, 5}, {1, 1, 1}, -1), Names{"child"});

    a->SetEnabled(false);
    EXPECT_EQ(Overlap({30, 0, 0}, {1, 1, 1}, -1), Names{});
    // Enabling registers the box afresh with a new order number, which is why a comes after c in
    // the list below.
    a->SetEnabled(true);  // back, now last in order
    a->transform().SetPosition({0, 0, 0});
    b->gameObject().SetLayer(11);
    EXPECT_EQ(Overlap({0, 0, 0}, {1, 1, 1}, 1 << 11), (Names{"b", "c", "a"}));

    b->gameObject().SetActive(false);
    Object::DestroyImmediate(&a->gameObject());
    EXPECT_EQ(Overlap({0, 0, 0}, {1, 1, 1}, -1), Names{"c"});
    // The child and c are left: b's object is inactive and a is destroyed.
    EXPECT_EQ(Physics::colliderCount(), 2);
}

// Several boxes on one object all follow its moves and layer, through removals and slot reuse
// by other objects' boxes.
TEST_F(PhysicsTest, EveryBoxOfAnObjectFollowsIt) {
    GameObject* go = GameObject::Create("multi");
    go->SetLayer(11);
    std::vector<BoxCollider*> boxes;
    for (float x : {0.0f, 10.0f, 20.0f}) {
        auto* c = go->AddComponent<BoxCollider>();
        // The boxes sit 10 apart on one object, so a query with half size 0.4 can reach one of
        // them at most, and each box is checked on its own.
        c->SetCenter({x, 0, 0});
        boxes.push_back(c);
    }
    auto hitsAt = [&](float x) { return Overlap({x, 0, 0}, {0.4f, 0.4f, 0.4f}, 1 << 11).size(); };
    // The world links an object's boxes in a chain that a move walks to mark them stale. Taking
    // out the middle one must join its neighbours, or a box beyond the gap would stay behind at z
    // 0.
    boxes[1]->SetEnabled(false);  // out of the middle of the object's boxes
    // If this box takes the freed slot, it must not inherit the old links, or it would be tied to
    // the other object's moves.
    BoxCollider* other = Box("other", {100, 0, 0}, 11);  // may take the freed slot
    go->transform().SetPosition({0, 0, 50});
    EXPECT_EQ(hitsAt(0), 0u);
    EXPECT_EQ(Overlap({0, 0, 50}, {0.4f, 0.4f, 0.4f}, 1 << 11), Names{"multi"});
    // The disabled box must stay out even though its object moved.
    EXPECT_EQ(Overlap({10, 0, 50}, {0.4f, 0.4f, 0.4f}, 1 << 11), Names{});
    EXPECT_EQ(Overlap({20, 0, 50}, {0.4f, 0.4f, 0.4f}, 1 << 11), Names{"multi"});
    EXPECT_EQ(Overlap({100, 0, 0}, {0.4f, 0.4f, 0.4f}, 1 << 11), Names{"other"});

    // Coming back puts this box at the head of the chain, and destroying boxes[0] then removes the
    // tail, so both ends are changed before the next move.
    boxes[1]->SetEnabled(true);
    Object::DestroyImmediate(boxes[0]);
    go->transform().SetPosition({0, 0, -50});
    // Both remaining boxes have to change layer lists, not just the one at the head of the chain.
    go->SetLayer(12);
    EXPECT_EQ(Overlap({0, 0, -50}, {0.4f, 0.4f, 0.4f}, 1 << 12), Names{});
    EXPECT_EQ(Overlap({10, 0, -50}, {0.4f, 0.4f, 0.4f}, 1 << 12), Names{"multi"});
    EXPECT_EQ(Overlap({20, 0, -50}, {0.4f, 0.4f, 0.4f}, 1 << 12), Names{"multi"});
    other->transform().SetPosition({-100, 0, 0});  // its own box only
    EXPECT_EQ(Overlap({-100, 0, 0}, {0.4f, 0.4f, 0.4f}, -1), Names{"other"});
    EXPECT_EQ(Overlap({20, 0, -50}, {0.4f, 0.4f, 0.4f}, -1), Names{"multi"});
    // Two boxes on the first object and the one on the other.
    EXPECT_EQ(Physics::colliderCount(), 3);
}

TEST_F(PhysicsTest, CentreSizeScaleAndRotationShapeTheBox) {
    BoxCollider* c = Box("wide", {0, 0, 0}, 0, {4, 1, 1});
    // The box now spans x 8 to 12, so the object's own position is empty and a query from 8.1 to
    // 8.3 finds it.
    c->SetCenter({10, 0, 0});
    EXPECT_EQ(Overlap({0, 0, 0}, {1, 1, 1}, -1), Names{});
    EXPECT_EQ(Overlap({8.2f, 0, 0}, {0.1f, 0.1f, 0.1f}, -1), Names{"wide"});
    // The mirrored box spans x -12 to -8. Its bounds must still have a positive size, since
    // swapped minimum and maximum would fail the overlap tests.
    c->transform().SetLocalScale({-1, 1, 1});  // a creature facing left mirrors its box
    EXPECT_EQ(Overlap({-8.2f, 0, 0}, {0.1f, 0.1f, 0.1f}, -1), Names{"wide"});
    Bounds b = c->bounds();
    EXPECT_EQ(b.center, Vector3(-10, 0, 0));
    EXPECT_EQ(b.size(), Vector3(4, 1, 1));

    // A box turned 45 degrees: its bounds' corner is empty, its side is not.
    BoxCollider* d = Box("diamond", {0, 0, 20}, 0, {2, 2, 2});
    // The corner edge now points along x and reaches 1.414. The first query starts 1.2 out on both
    // x and z, within the bounds but beyond the slanted side; the second starts 1.2 out on x alone
    // and is inside.
    d->transform().SetEulerAngles({0, 45, 0});
    EXPECT_EQ(Overlap({1.3f, 0, 21.3f}, {0.1f, 0.1f, 0.1f}, -1), Names{});
    EXPECT_EQ(Overlap({1.3f, 0, 20.0f}, {0.1f, 0.1f, 0.1f}, -1), Names{"diamond"});
}

TEST_F(PhysicsTest, CollidersOfDifferentScenesShareOneWorld) {
    SceneManager::Register("SampleScene", [](Scene) {});
    SceneManager::Register("SampleScene2", [](Scene) {});
    SceneManager::LoadScene("SampleScene");
    Box("first", {0, 0, 0}, 11);
    SceneManager::LoadScene("SampleScene2", LoadSceneMode::Additive);
    Scene second = SceneManager::GetSceneByName("SampleScene2");
    ASSERT_TRUE(second.isLoaded());
    BoxCollider* other = Box("second", {0.5f, 0, 0}, 11);
    // Moving the object to another scene must not affect its box, since there is a single world
    // for all scenes.
    SceneManager::MoveGameObjectToScene(&other->gameObject(), second);
    EXPECT_EQ(Overlap({0, 0, 0}, {1, 1, 1}, 1 << 11), (Names{"first", "second"}));
    SceneManager::UnloadSceneAsync(second);
    // Unloading is asynchronous, so a few frames pass before the second box is expected to be
    // gone.
    Frames(3);
    EXPECT_EQ(Overlap({0, 0, 0}, {1, 1, 1}, 1 << 11), Names{"first"});
}

TEST_F(PhysicsTest, RaycastFindsTheNearestAndRaycastAllEveryHitInOrder) {
    // The farthest box is registered first, so returning the first hit in registration order
    // instead of the nearest would fail here.
    Box("far", {10, 0, 0}, 11);
    Box("near", {4, 0, 0}, 11);
    Box("hero", {6, 0, 0}, 10);
    Box("beyond", {200, 0, 0}, 11);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 100.0f, 1 << 11));
    EXPECT_EQ(hit.collider->name(), "near");
    // The near box is centred at 4 with half size 0.5, so its face is at 3.5. That is also why a
    // limit of 3 finds nothing below.
    EXPECT_FLOAT_EQ(hit.distance, 3.5f);
    EXPECT_EQ(hit.point, Vector3(3.5f, 0, 0));
    EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));
    EXPECT_EQ(hit.transform(), &hit.collider->transform());
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 3.0f, 1 << 11));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {-1, 0, 0}), hit, 100.0f));

    std::array<RaycastHit, 99> hits;
    // The box at 200 starts at 199.5, beyond the limit of 100, which leaves three hits.
    int n = Physics::RaycastAll(Ray({0, 0, 0}, {1, 0, 0}), hits, 100.0f, (1 << 11) | (1 << 10));
    ASSERT_EQ(n, 3);
    // Hits come in registration order, not by distance, so a caller that wants the nearest first
    // has to sort them.
    EXPECT_EQ(hits[0].collider->name(), "far");
    EXPECT_EQ(hits[1].collider->name(), "near");
    EXPECT_EQ(hits[2].collider->name(), "hero");
    // With this range and all layers four boxes are hit, but the buffer holds two, and the return
    // value is the number written.
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {1, 0, 0}), std::span(hits.data(), 2), 1000.0f), 2);
    // A ray starting inside a box does not hit it.
    EXPECT_EQ(Physics::RaycastAll(Ray({4, 0, 0}, {1, 0, 0}), hits, 7.0f, 1 << 11), 1);
}

TEST_F(PhysicsTest, SingleColliderRaycastAndClosestPoints) {
    BoxCollider* c = Box("castle", {0, 0, 0}, 9, {2, 4, 2});
    RaycastHit hit;
    // The box spans x -1 to 1, y -2 to 2 and z -1 to 1, so the ray enters after 9 units. The next
    // call stops at 5, and the one after passes above the top at y 3.
    ASSERT_TRUE(c->Raycast(Ray({-10, 1, 0.5f}, {1, 0, 0}), hit, 100.0f));
    EXPECT_EQ(hit.point, Vector3(-1, 1, 0.5f));
    EXPECT_FALSE(c->Raycast(Ray({-10, 1, 0.5f}, {1, 0, 0}), hit, 5.0f));
    EXPECT_FALSE(c->Raycast(Ray({-10, 3, 0}, {1, 0, 0}), hit, 100.0f));

    // Each axis is limited on its own: 5 becomes 1, 0.5 is already inside, and 3 becomes 1.
    EXPECT_EQ(c->ClosestPoint({5, 0.5f, 3}), Vector3(1, 0.5f, 1));
    EXPECT_EQ(c->ClosestPoint({0.2f, 0.3f, 0.1f}), Vector3(0.2f, 0.3f, 0.1f));  // inside: itself
    EXPECT_EQ(c->ClosestPointOnBounds({-5, 9, 0}), Vector3(-1, 2, 0));
    // Turned by 45 degrees, the box has an edge on the x axis at the square root of 2, about
    // 1.41421, which is the closest point to (5, 0, 0).
    c->transform().SetEulerAngles({0, 45, 0});
    Vector3 p = c->ClosestPoint({5, 0, 0});
    EXPECT_NEAR(p.x, 1.41421f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, InstantiatedCopiesBringTheirOwnBoxes) {
    BoxCollider* orc = Box("orc", {0, 0, 0}, 11, {2, 2, 2});
    // Set before copying, so the checks below show that the copy takes over the flag as well as
    // the size.
    orc->SetIsTrigger(true);
    GameObject* copy = Object::Instantiate(orc->gameObject(), Vector3(10, 0, 0), Quaternion::identity);
    auto* c = copy->GetComponent<BoxCollider>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isTrigger());
    EXPECT_EQ(c->size(), Vector3(2, 2, 2));
    // The copy spans x 9 to 11 and the original ends at 1, so this finds the copy through its own
    // registration.
    EXPECT_EQ(Overlap({10, 0, 0}, {0.5f, 0.5f, 0.5f}, 1 << 11), Names{copy->name()});
    EXPECT_GT(c->registrationOrder(), orc->registrationOrder());
    EXPECT_EQ(Physics::colliderCount(), 2);
}

TEST_F(PhysicsTest, TriggersCanBeLeftOutOfQueries) {
    Box("solid", {0, 0, 0}, 0);
    Box("zone", {0, 0, 0}, 0)->SetIsTrigger(true);
    std::array<Collider*, 4> buf{};
    // The buffer has room for both boxes, so the count of 1 comes from leaving out the trigger and
    // not from the buffer's length.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {1, 1, 1}, buf, -1, QueryTriggerInteraction::Ignore), 1);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {1, 1, 1}, buf, -1, QueryTriggerInteraction::Collide), 2);
}

// Single moves, moves of everything, boxes leaving and coming back, boxes too wide for the sweep:
// the broad phase always answers what a scan of every box would.
TEST_F(PhysicsTest, BroadPhaseAgreesWithBruteForceOnAScatteredField) {
    // The fixed seed makes the field and all later steps repeat from run to run, so a failing
    // query number can be reproduced.
    engine::Random rng(7);
    std::vector<BoxCollider*> all;
    for (int i = 0; i < 300; ++i) {
        Vector3 size(rng.Range(0.2f, 3.0f), 1, rng.Range(0.2f, 3.0f));
        if (i % 50 == 0) size = {300, 1, 2};  // some boxes too wide for the sweep
        all.push_back(Box("b" + std::to_string(i), {rng.Range(-60.f, 60.f), 0, rng.Range(-10.f, 10.f)},
                          8 + i % 4, size));
    }
    for (int q = 0; q < 200; ++q) {
        // A lone move has its own path in the world, which slides one entry into place instead of
        // sorting the whole layer.
        if (q % 10 == 0) all[q]->transform().SetPosition({rng.Range(-60.f, 60.f), 0, rng.Range(-10.f, 10.f)});
        if (q % 25 == 7)  // every box steps, as a whole battle does in a frame
            for (BoxCollider* b : all) b->transform().Translate({rng.Range(-0.5f, 0.5f), 0, 0}, Space::World);
        if (q % 40 == 13) {
            // At q = 13 these two lines take out boxes 91 and 143, both on layer 11, so that
            // layer's list has two holes to close before the next search.
            all[(q * 7) % 300]->SetEnabled(false);
            all[(q * 11) % 300]->gameObject().SetActive(false);
            all[(q * 3) % 300]->SetEnabled(true);
            all[(q * 13) % 300]->gameObject().SetActive(true);
        }
        if (q == 150) all[42]->SetSize({80, 1, 1});   // becomes too wide, and back again later
        if (q == 170) all[42]->SetSize({1, 1, 1});
        // The query is 20 high and the boxes lie at y 0, so x and z alone decide what it finds.
        Vector3 c(rng.Range(-70.f, 70.f), 0, rng.Range(-12.f, 12.f)), h(rng.Range(0.1f, 8.f), 10, rng.Range(0.1f, 4.f));
        // Every third query covers all layers; the others pick one of the four in use, 8 to 11.
        int mask = q % 3 == 0 ? -1 : (1 << (8 + q % 4));
        std::vector<BoxCollider*> found;  // in registration order (re-enabled boxes come last)
        // The scan reads each box's current bounds rather than the world's stored copy. No box
        // here is turned, so testing the bounds is exact. Bounds takes a full size, hence h * 2.
        for (BoxCollider* b : all)
            if (b->isActiveAndEnabled() && (mask & (1 << b->gameObject().layer())) &&
                b->bounds().Intersects(Bounds(c, h * 2.0f)))
                found.push_back(b);
        std::sort(found.begin(), found.end(),
                  [](BoxCollider* x, BoxCollider* y) { return x->registrationOrder() < y->registrationOrder(); });
        Names expected;
        for (BoxCollider* b : found) expected.push_back(b->name());
        // Room for 400 exceeds the 300 boxes, so the buffer cannot hide a difference.
        ASSERT_EQ(Overlap(c, h, mask, 400), expected) << "query " << q;
    }
}

}  // namespace
