// Hierarchy and local/world conversions.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// The fixture adds nothing of its own; the `errors` list read below comes from EngineTest.
class TransformTest : public mktest::EngineTest {};

// Compares axis by axis within an absolute tolerance, since rotations and matrix inverses leave
// small float residue, such as a cosine of 90° that is not exactly 0.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// One parent with offset, yaw and uniform scale, so a wrong order of scale, rotation and
// translation shows up as a wrong number.
TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    Transform& p = GameObject::Create("P")->transform();
    Transform& c = GameObject::Create("C", &p)->transform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});
    ExpectNear(c.position(), {12, 0, 0});  // forward of a 90° yaw is +x, scaled by 2
    ExpectNear(c.forward(), {1, 0, 0});
    ExpectNear(c.right(), {0, 0, -1});
    ExpectNear(c.lossyScale(), {2, 2, 2});
    ExpectNear(p.InverseTransformPoint(c.position()), c.localPosition());
    ExpectNear(c.TransformDirection(Vector3::forward), {1, 0, 0});
    // A vector takes scale and rotation but not the parent's offset: (0,0,1) doubles to (0,0,2),
    // then yaws to (2,0,0), with no 10 added.
    ExpectNear(p.TransformVector({0, 0, 1}), {2, 0, 0});

    // Moving the parent moves the child (the cache is refreshed).
    p.SetPosition({0, 5, 0});
    ExpectNear(c.position(), {2, 5, 0});
    c.SetPosition({0, 5, 4});
    // The world offset from the parent is (0,0,4). The parent's right axis is world -z, so that is
    // -4 along local x, and the scale of 2 halves it to -2.
    ExpectNear(c.localPosition(), {-2, 0, 0});
    c.SetRotation(Quaternion::identity);
    EXPECT_TRUE(c.rotation() == Quaternion::identity);
    // Identity in the world under a 90° parent needs a local yaw of -90, which reads back as 270.
    ExpectNear(c.localEulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
    Transform& a = GameObject::Create("A")->transform();
    Transform& b = GameObject::Create("B")->transform();
    a.SetPosition({1, 2, 3});
    b.SetPosition({10, 0, 0});
    b.SetLocalScale({2, 1, 1});
    a.SetParent(&b);  // world stays
    ExpectNear(a.position(), {1, 2, 3});
    // Local x is (1 - 10) / 2 = -4.5: the parent's position is taken off first, then its scale
    // divided out. Y and z have scale 1 and stay.
    ExpectNear(a.localPosition(), {-4.5f, 2, 3});
    ExpectNear(a.lossyScale(), {1, 1, 1});
    a.SetParent(nullptr, false);  // local stays
    // The same local numbers now count from the world origin, so the object jumps from x = 1 to x
    // = -4.5.
    ExpectNear(a.position(), {-4.5f, 2, 3});
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(TransformTest, SiblingsFindAndCyclesRefused) {
    GameObject* root = GameObject::Create("Root");
    Transform& r = root->transform();
    Transform& a = GameObject::Create("a", &r)->transform();
    Transform& b = GameObject::Create("b", &r)->transform();
    Transform& c = GameObject::Create("c", &b)->transform();
    EXPECT_EQ(r.childCount(), 2);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    b.SetAsFirstSibling();
    EXPECT_EQ(r.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_EQ(r.Find("b/c"), &c);
    EXPECT_EQ(r.Find("a"), &a);
    EXPECT_EQ(r.Find("b/x"), nullptr);
    EXPECT_EQ(&c.root(), &r);
    EXPECT_TRUE(c.IsChildOf(r));
    c.gameObject().SetActive(false);
    EXPECT_EQ(r.Find("b/c"), &c);  // inactive children are found by path
    EXPECT_EQ(GameObject::Find("Root/b/c"), nullptr);  // but not by GameObject::Find
    c.gameObject().SetActive(true);
    EXPECT_EQ(GameObject::Find("Root/b/c"), &c.gameObject());

    // c sits below b, which sits below r, so this would close a loop. The call must leave r a root
    // and log exactly one error.
    r.SetParent(&c);
    EXPECT_EQ(r.parent(), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(r.GetChild(5), nullptr);
}

// X's own active flag is not touched here; only the parent chain changes the result, in both
// directions.
TEST_F(TransformTest, ReparentingChangesActiveInHierarchy) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* x = GameObject::Create("X");
    x->transform().SetParent(&off->transform());
    EXPECT_FALSE(x->activeInHierarchy());
    x->transform().SetParent(nullptr);
    EXPECT_TRUE(x->activeInHierarchy());
}

TEST_F(TransformTest, LookAtAndRotateAround) {
    Transform& t = GameObject::Create("T")->transform();
    t.LookAt(Vector3{0, 0, -5});
    ExpectNear(t.forward(), {0, 0, -1});
    t.SetPosition({1, 0, 0});
    t.RotateAround(Vector3::zero, Vector3::up, 90);
    // A quarter turn about y carries +x to -z, and the facing turns with it, from -z to -x.
    ExpectNear(t.position(), {0, 0, -1});
    ExpectNear(t.forward(), {-1, 0, 0});
    t.Translate({0, 0, 1});  // along its own forward
    ExpectNear(t.position(), {-1, 0, -1});
}

TEST_F(TransformTest, SetRightKeepsTheHeadUp) {
    GameObject* body = GameObject::Create("Body");
    Transform& t = body->transform();
    Transform& head = GameObject::Create("Head", &t)->transform();
    Transform& shoot = GameObject::Create("Shoot", &t)->transform();
    head.SetLocalPosition({0, 1, 0});
    shoot.SetLocalPosition({0.5f, 0.6f, 0});
    // The shoot point has a positive local x, so its world x should take the sign of the direction
    // asked for.
    struct Case {
        Vector3 right;
        float shootX;  // sign of the shoot point's world x
    };
    // The vectors are deliberately not all unit length, hence the normalized comparison below. The
    // steepest, (0.5, -0.2), gives an up.y of about 0.93 and a shoot height of about 0.37, just
    // above the limits of 0.9 and 0.3.
    for (const Case& c : {Case{{-1, 0, 0}, -1}, Case{{1, 0, 0}, 1}, Case{{-1, 0.2f, 0}, -1}, Case{{-3, -0.5f, 0}, -1},
                          Case{{0.5f, -0.2f, 0}, 1}}) {
        t.SetRight(c.right);
        ExpectNear(t.right(), c.right.normalized());
        EXPECT_GT(t.up().y, 0.9f) << c.right.x << "," << c.right.y;
        EXPECT_GT(head.position().y, 0.9f);
        EXPECT_GT(shoot.position().y, 0.3f);
        EXPECT_GT(shoot.position().x * c.shootX, 0.0f);
    }
    // Facing -x is a half turn about y.
    t.SetRight({-1, 0, 0});
    ExpectNear(t.forward(), {0, 0, -1});
    ExpectNear(t.eulerAngles(), {0, 180, 0});
    // Straight up has no upright choice: right still points where asked.
    t.SetRight({0, 1, 0});
    // Only the right axis is checked here, as the up.y limit used above cannot hold when right
    // itself is vertical.
    ExpectNear(t.right(), {0, 1, 0});
}

} // namespace
