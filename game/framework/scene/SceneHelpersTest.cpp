/*
 * Exercises the scene, transform and rectangle helpers, partly on a small object tree that the
 * fixture builds anew for each test. The fixture tests change that tree as they go, adding
 * components, duplicate names, layers and poses, so within one test the expectations depend on the
 * order of the statements. The plain tests need no tree and check rectangle geometry, seeded
 * random values, colour packing and the ground matrix with worked numbers.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/DezureduzEUtil.h"
#include "framework/scene/GameHelp.h"
#include "framework/core/GameObjectUtility.h"
#include "framework/scene/RectUtil.h"
#include "framework/core/Util.h"

using namespace engine;

namespace {

// Carries no data. The tests compare its address to see which object a typed search has reached.
class Marker : public Behaviour {};

class SceneHelpersTest : public mktest::EngineTest {
protected:
    // root / a / b / target, root / c
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("root");
        a = GameObject::Create("a", &root->transform());
        b = GameObject::Create("b", &a->transform());
        target = GameObject::Create("target", &b->transform());
        c = GameObject::Create("c", &root->transform());
    }
    GameObject *root = nullptr, *a = nullptr, *b = nullptr, *target = nullptr, *c = nullptr;
};

} // namespace

TEST_F(SceneHelpersTest, AddMissingComponentAddsOnce) {
    Marker* m = Util::AddMissingComponent<Marker>(*root);
    // The second call must hand back the component made by the first, so the object still carries
    // one Marker.
    EXPECT_EQ(Util::AddMissingComponent<Marker>(*root), m);
    EXPECT_EQ(root->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(EngineExtension::GameObjectUtility::GetComponentOrAdd<Marker>(nullptr), nullptr);
}

TEST_F(SceneHelpersTest, ChildSearches) {
    // The search includes its starting transform, so the root's own name finds the root.
    EXPECT_EQ(Util::FindChildRecursive(&root->transform(), "root"), &root->transform());
    EXPECT_EQ(Util::FindChildRecursive(&root->transform(), "target"), &target->transform());
    EXPECT_EQ(Util::FindChildRecursive(&root->transform(), "nothing"), nullptr);
    EXPECT_EQ(EngineExtension::TransformUtility::FindChildByName(&root->transform(), "target"), &target->transform());

    Marker* deep = b->AddComponent<Marker>();
    EXPECT_EQ(Util::FindChildrecursive<Marker>(&root->transform()), deep);
    EXPECT_EQ(Util::FindType<Marker>(root), nullptr); // only direct children count
    // b hangs directly under a, so the marker that was out of reach from root is found from here.
    EXPECT_EQ(Util::FindType<Marker>(a), deep);

    // A second child with the same name: both must be collected, not just the first.
    GameObject::Create("c", &root->transform());
    EXPECT_EQ(Util::FindAllChild(root->transform(), "c").size(), 2u);
    GameObject::Create("b", &target->transform()); // below a match: not collected
    EXPECT_EQ(Util::GetAllChild(root->transform(), "b"), (std::vector<Transform*>{&b->transform()}));

    std::vector<Transform*> all;
    DezureduzE::Util::GetAllGameObjectInChild(all, &a->transform());
    // The list begins with the given transform: a, b, target and the extra b made under target,
    // four in all. The size is asserted because the lines below index into the list.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], &a->transform());
    EXPECT_EQ(all[2], &target->transform());
}

TEST_F(SceneHelpersTest, NormalizeAndLayers) {
    // Position, scale and rotation all start away from their defaults, so a Normalize that did
    // nothing would fail.
    b->transform().SetLocalPosition({1, 2, 3});
    b->transform().SetLocalScale({2, 2, 2});
    b->transform().SetLocalEulerAngles({0, 90, 0});
    Util::Normalize(*b);
    EXPECT_EQ(b->transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(b->transform().localScale(), Vector3(1, 1, 1));
    // With a zero local position, b lies exactly on its parent's world position.
    EXPECT_EQ(b->transform().position(), a->transform().position());

    // The layer reaches target, two levels below a, but does not climb to the parent.
    Util::ChangeLayer(*a, 11);
    EXPECT_EQ(target->layer(), 11);
    EXPECT_EQ(root->layer(), 0);
}

TEST_F(SceneHelpersTest, FindOrNewFindsActiveObjectsOrMakesOne) {
    EXPECT_EQ(EngineExtension::GameObjectUtility::FindOrNew("c", false), c);
    // An inactive object is not found by name, so the next call makes a second c, and later
    // lookups return that one.
    c->SetActive(false);
    GameObject* made = EngineExtension::GameObjectUtility::FindOrNew("c", true);
    EXPECT_NE(made, c);
    EXPECT_EQ(EngineExtension::GameObjectUtility::FindOrNew("c", false), made);
    EXPECT_EQ(EngineExtension::GameObjectUtility::FindChild(root, "a/b"), b);
}

TEST(RectUtil, IntersectionAndMoves) {
    // Rects are x, y, width, height. On both axes 0..2 and 1..3 share 1..2.
    EXPECT_EQ(RectUtil::Intersection({0, 0, 2, 2}, {1, 1, 2, 2}), Rect(1, 1, 1, 1));
    // Disjoint rects are not clamped to empty: right edge min(1, 4) minus left edge max(0, 3)
    // gives -2.
    EXPECT_EQ(RectUtil::Intersection({0, 0, 1, 1}, {3, 3, 1, 1}).width, -2);
    const Rect square(-2, -2, 4, 4);
    // The result is the shortest move that brings the square, -2..2 on both axes, to the target. A
    // point inside needs none, x = 5 needs 5 - 2 = 3, and y = -6 needs -6 + 2 = -4.
    EXPECT_EQ(RectUtil::MoveMinTarget(square, Vector2(1, 1)), Vector2(0, 0));
    EXPECT_EQ(RectUtil::MoveMinTarget(square, Vector2(5, 0)), Vector2(3, 0));
    EXPECT_EQ(RectUtil::MoveMinTarget(square, Vector2(0, -6)), Vector2(0, -4));
    EXPECT_EQ(RectUtil::MoveMinTarget(square, Vector2(5, 5)), Vector2(3, 3));
}

TEST(RectUtil, MinDistanceIsTheGap) {
    // Two 2x2 squares 3 apart between centres leave a gap of 1.
    EXPECT_FLOAT_EQ(RectUtil::MinDistanceOfRect({0, 0, 2, 2}, {0, 3, 2, 2}), 1);
    EXPECT_FLOAT_EQ(RectUtil::MinDistanceOfRect({0, 0, 2, 2}, {3, 0, 2, 2}), 1);
    EXPECT_FLOAT_EQ(RectUtil::MinDistanceOfRect({0, 0, 2, 2}, {5, 6, 2, 2}), 5); // 3-4-5 corner gap
    // Overlapping rects give a negative distance; these overlap by 1 on both axes.
    EXPECT_FLOAT_EQ(RectUtil::MinDistanceOfRect({0, 0, 2, 2}, {1, 1, 2, 2}), -1);
}

TEST(RectUtil, IntersectPointTable) {
    const Rect r(0, 0, 4, 2); // centre (2, 1)
    // The second argument is a direction from the centre, not a point: (5, 0) leaves through the
    // middle of the right edge.
    EXPECT_EQ(RectUtil::GetIntersectPoint(r, {5, 0}), Vector2(4, 1));
    EXPECT_EQ(RectUtil::GetIntersectPoint(r, {0, 5}), Vector2(2, 2));
    // A zero direction gives (0, 0), not the centre.
    EXPECT_EQ(RectUtil::GetIntersectPoint(r, {0, 0}), Vector2(0, 0));
    EXPECT_EQ(RectUtil::GetIntersectPoint(r, {4, 1}), Vector2(4, 1 + 0.25f * 2)); // r = 0.25, not steep
    EXPECT_EQ(RectUtil::GetIntersectPoint(r, {1, 4}), Vector2(2 + 0.25f * 1, 2)); // steep
}

TEST(DezureduzEUtilMisc, SeededRangesAndColours) {
    const int first = DezureduzE::Util::Range(42u, 1, 6);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(DezureduzE::Util::Range(42u, 1, 6), first);
        const int v = DezureduzE::Util::Range(static_cast<std::uint32_t>(i), 1, 6);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 6);
    }
    // The upper bound is the largest int32, so a 32-bit count taken one past it would overflow. No
    // upper check is needed, as an int cannot exceed it.
    const int top = DezureduzE::Util::Range(7u, 2147483646, 2147483647);
    EXPECT_GE(top, 2147483646);
    const float f = DezureduzE::Util::RandomFloat(3u);
    EXPECT_TRUE(std::isfinite(f));

    // Four full channels set all 32 bits, which read as a signed int is -1.
    EXPECT_EQ(DezureduzE::Util::RGBAToHex(Color(1, 1, 1, 1)), -1);
    EXPECT_EQ(DezureduzE::Util::HexToRGBA(-1), Color(1, 1, 1, 1));
    // The RGB form drops alpha: 0.5 leaves no trace here, and the way back below gives alpha 1.
    EXPECT_EQ(DezureduzE::Util::RGBToHex(Color(1, 0, 0, 0.5f)), 0xFF0000);
    EXPECT_EQ(DezureduzE::Util::HexToRGB(0x00FF00), Color(0, 1, 0, 1));
}

TEST(GameHelp, GroundMatrixRaisesYWithDepth) {
    // GameHelp keeps the ground point and slope, and the next two calls depend on them, so this
    // comes first.
    GameHelp::SetGround({0, 1, 10}, 0.5f);
    EXPECT_EQ(GameHelp::GroundHeight(), 1);
    const Vector3 p = GameHelp::ConvertMatrix().MultiplyPoint3x4({0, 0, 12});
    EXPECT_FLOAT_EQ(p.y, 1.0f); // two units beyond the ground point: y + 0.5 * 2
    EXPECT_EQ(GameHelp::ConvertCoord2To3(Vector2(1, 2)), Vector3(1, 2, 0));
}

TEST_F(SceneHelpersTest, RandomPosLiesOnTheTopFace) {
    // An unrotated, unscaled box: x and z within the extents around the centre, y the half height.
    root->transform().SetPosition({10, 0, 5});
    // Centre and full size: half of (4, 2, 6) gives x 10 ± 2, z 5 ± 3 and a top face at y = 1.
    const Bounds bounds({10, 0, 5}, {4, 2, 6});
    for (int i = 0; i < 20; ++i) {
        const Vector3 p = Util::GetRandomPos(bounds, root->transform());
        EXPECT_GE(p.x, 8.0f);
        EXPECT_LE(p.x, 12.0f);
        EXPECT_GE(p.z, 2.0f);
        EXPECT_LE(p.z, 8.0f);
        EXPECT_FLOAT_EQ(p.y, 1.0f);
    }
}

TEST_F(SceneHelpersTest, NormalizeStretchesALayoutRectOverItsParent) {
    auto* panel = GameObject::Create("panel");
    auto* prt = panel->AddComponent<RectTransform>();
    prt->SetSizeDelta({200, 100});
    auto* child = GameObject::Create("child", &panel->transform());
    auto* crt = child->AddComponent<RectTransform>();
    // Anchors, size, offset and pivot all differ from the values expected after Normalize.
    crt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    crt->SetSizeDelta({30, 40});
    crt->SetAnchoredPosition({7, 9});
    crt->SetPivot({0, 1});
    Util::Normalize(*child);
    EXPECT_EQ(crt->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(crt->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(crt->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(crt->anchoredPosition(), Vector2(0, 0));
    // The old 30 x 40 must not survive: the child now measures exactly what its parent does.
    EXPECT_EQ(crt->size(), Vector2(200, 100));

    // A plain transform keeps whatever else it has: nothing but position, rotation, scale.
    b->transform().SetLocalPosition({1, 1, 1});
    Util::Normalize(b->transform());
    EXPECT_EQ(b->transform().localPosition(), Vector3(0, 0, 0));
}
