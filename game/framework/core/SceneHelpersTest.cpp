/*
 * Runs the scene look-ups and transform helpers on a small object tree that is rebuilt before each
 * test. The tests reach its objects through the fixture's pointers and compare addresses to see
 * which object was found. Several add, hide or move objects as they go, so the order of steps
 * within a test matters.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameObjectUtility.h"
#include "framework/core/Util.h"

using namespace engine;

namespace {

// Empty component: a search for it can only hit what the test itself attached.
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
    // The second call has to find the component of the first one instead of adding another.
    EXPECT_EQ(Util::AddMissingComponent<Marker>(*root), m);
    EXPECT_EQ(root->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(EngineExtension::GameObjectUtility::GetComponentOrAdd<Marker>(nullptr), nullptr);
}

TEST_F(SceneHelpersTest, ChildSearches) {
    EXPECT_EQ(Util::FindChildRecursive(&root->transform(), "root"), &root->transform());
    EXPECT_EQ(Util::FindChildRecursive(&root->transform(), "target"), &target->transform());
    EXPECT_EQ(Util::FindChildRecursive(&root->transform(), "nothing"), nullptr);
    EXPECT_EQ(EngineExtension::TransformUtility::FindChildByName(&root->transform(), "target"), &target->transform());

    Marker* deep = b->AddComponent<Marker>();
    EXPECT_EQ(Util::FindChildrecursive<Marker>(&root->transform()), deep);
    // The marker sits on b, a grandchild of root but a direct child of a, so only the next call
    // sees it.
    EXPECT_EQ(Util::FindType<Marker>(root), nullptr); // only direct children count
    EXPECT_EQ(Util::FindType<Marker>(a), deep);

    // A second child of the same name: FindAllChild returns both instead of stopping at the first.
    GameObject::Create("c", &root->transform());
    EXPECT_EQ(Util::FindAllChild(root->transform(), "c").size(), 2u);
    GameObject::Create("b", &target->transform()); // below a match: not collected
    EXPECT_EQ(Util::GetAllChild(root->transform(), "b"), (std::vector<Transform*>{&b->transform()}));
}

TEST_F(SceneHelpersTest, NormalizeAndLayers) {
    b->transform().SetLocalPosition({1, 2, 3});
    b->transform().SetLocalScale({2, 2, 2});
    b->transform().SetLocalEulerAngles({0, 90, 0});
    Util::Normalize(*b);
    EXPECT_EQ(b->transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(b->transform().localScale(), Vector3(1, 1, 1));
    // With a local offset of zero, b coincides with its parent wherever that stands.
    EXPECT_EQ(b->transform().position(), a->transform().position());

    Util::ChangeLayer(*a, 11);
    EXPECT_EQ(target->layer(), 11);
    // The change runs downwards only, so the parent of the starting object keeps its layer.
    EXPECT_EQ(root->layer(), 0);
}

TEST_F(SceneHelpersTest, FindOrNewFindsActiveObjectsOrMakesOne) {
    EXPECT_EQ(EngineExtension::GameObjectUtility::FindOrNew("c", false), c);
    // The look-up by name passes over inactive objects, so the next call has to make a second "c",
    // and the one after it finds that new object.
    c->SetActive(false);
    GameObject* made = EngineExtension::GameObjectUtility::FindOrNew("c", true);
    EXPECT_NE(made, c);
    EXPECT_EQ(EngineExtension::GameObjectUtility::FindOrNew("c", false), made);
    EXPECT_EQ(EngineExtension::GameObjectUtility::FindChild(root, "a/b"), b);
}

TEST_F(SceneHelpersTest, RandomPosLiesOnTheTopFace) {
    // An unrotated, unscaled box: x and z within the extents around the centre, y the half height.
    root->transform().SetPosition({10, 0, 5});
    // The second argument is the full size: the extents are 2, 1 and 3, hence x in 10 ± 2, z in 5
    // ± 3 and a height of 1.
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
    // The size the child must end up with once it is stretched.
    prt->SetSizeDelta({200, 100});
    auto* child = GameObject::Create("child", &panel->transform());
    auto* crt = child->AddComponent<RectTransform>();
    // Anchors, size, position and pivot all start away from what Normalize sets, so a step it left
    // out would show below.
    crt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    crt->SetSizeDelta({30, 40});
    crt->SetAnchoredPosition({7, 9});
    crt->SetPivot({0, 1});
    Util::Normalize(*child);
    EXPECT_EQ(crt->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(crt->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(crt->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(crt->anchoredPosition(), Vector2(0, 0));
    // Anchors 0..1 with no size delta give the parent's full size, not the child's former 30 by
    // 40.
    EXPECT_EQ(crt->size(), Vector2(200, 100));

    // A plain transform keeps whatever else it has: nothing but position, rotation, scale.
    b->transform().SetLocalPosition({1, 1, 1});
    // This is the Transform overload; b has no layout rectangle, so that branch is passed over.
    Util::Normalize(b->transform());
    EXPECT_EQ(b->transform().localPosition(), Vector3(0, 0, 0));
}
