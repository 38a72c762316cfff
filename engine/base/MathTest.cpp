// Engine conventions of the vector, quaternion and scalar maths.
#include <gtest/gtest.h>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/Mathf.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

using namespace engine;

namespace {

// Compares each component with an absolute tolerance. The checks are non-fatal, so one call can
// report several wrong components.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, ScalarConventions) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);  // never past the target
    EXPECT_EQ(Mathf::MoveTowards(1.0f, -1.0f, 5.0f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // floor(-0.25) is -1, so one whole length is added: -0.5 + 2 = 1.5. Truncation would leave the
    // value negative.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(5.0f, 2.0f), 1.0f);
    // The wave has a period of 4; 3 is one unit past the peak at 2, so it has come back to 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);  // halves to even
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // The raw difference is -340, which wraps to the short way round, 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // v must live outside the loop because SmoothDamp reads and updates it on each step. 200 steps
    // of 1/30 s cover about 6.7 s, over twenty smoothing times, enough to settle.
    float v = 0.0f;
    float x = 0.0f;
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, 1.0f / 30.0f);
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(MathTest, VectorConventions) {
    EXPECT_EQ(Vector3::zero.normalized().sqrMagnitude(), 0.0f);  // zero stays zero
    EXPECT_EQ(Vector2(0, 0).normalized().sqrMagnitude(), 0.0f);
    ExpectNear(Vector3(3, 0, 4).normalized(), {0.6f, 0, 0.8f});
    // The step of 5 is longer than the distance of 1, so the result must be the target itself.
    Vector3 p = Vector3::MoveTowards({0, 0, 0}, {0, 0, 1}, 5.0f);
    EXPECT_EQ(p.z, 1.0f);
    EXPECT_FLOAT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 4}, 1.0f).z, 1.0f);
    ExpectNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);  // left-handed
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::forward), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));  // approximate equality
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)).y, 2.0f);
}

TEST(MathTest, QuaternionConventions) {
    // A positive turn about up takes forward to right, and the next check shows that positive
    // pitch looks down.
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
    // Euler order: z, then x, then y.
    Quaternion q = Quaternion::Euler(30, 45, 60);
    // The rightmost factor acts on a vector first, so the product reads in reverse of the order in
    // which the turns are applied.
    Quaternion manual = Quaternion::AngleAxis(45, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                        Quaternion::AngleAxis(60, Vector3::forward);
    EXPECT_TRUE(q == manual);
    ExpectNear(q.eulerAngles(), {30, 45, 60}, 1e-3f);
    // The negative pitch comes back as 350, so callers can't expect the signed angle they passed
    // in.
    ExpectNear(Quaternion::Euler(-10, 200, 5).eulerAngles(), {350, 200, 5}, 1e-3f);
    // The direction isn't unit length, and LookRotation must cope with that. It lies in the
    // horizontal plane, so up stays unchanged.
    Quaternion look = Quaternion::LookRotation({1, 0, 1});
    ExpectNear(look * Vector3::forward, Vector3(1, 0, 1).normalized());
    ExpectNear(look * Vector3::up, Vector3::up);
    // A zero direction has no heading; the agreed answer is identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
    Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 0) == a);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 1) == b);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 10)), 10.0f, 1e-3f);
    ExpectNear(Quaternion::FromToRotation(Vector3::up, Vector3::right) * Vector3::up, Vector3::right);
}

TEST(MathTest, MatrixRoundTrip) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p{0.5f, -1, 2};
    ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    // For a TRS matrix w comes out as 1, so skipping the divide must not change the point.
    ExpectNear(m.MultiplyPoint3x4(p), m.MultiplyPoint(p));
    EXPECT_TRUE((m * m.inverse()).GetColumn(0) == Vector4(1, 0, 0, 0));
    // A zero scale on one axis makes the determinant 0, and the agreed result is the zero matrix.
    EXPECT_TRUE(Matrix4x4::Scale({0, 1, 1}).inverse() == Matrix4x4::zero);  // singular
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
}

// Parented SetPosition relies on the affine inverse giving the general inverse's very numbers
// (runs replay bit for bit), and its refusals.
TEST(MathTest, AffineInverseMatchesTheGeneralOne) {
    // The fixed seed gives the same cases on each run, so a reported case number can be
    // reproduced.
    Random rng(5);
    for (int i = 0; i < 200; ++i) {
        Matrix4x4 m = Matrix4x4::TRS({rng.Range(-50.0f, 50.0f), rng.Range(-50.0f, 50.0f), rng.Range(-5.0f, 5.0f)},
                                     Quaternion::Euler(rng.Range(-180.0f, 180.0f), rng.Range(-180.0f, 180.0f),
                                                       rng.Range(-180.0f, 180.0f)),
                                     {rng.Range(0.1f, 3.0f), rng.Range(-3.0f, -0.1f), rng.Range(0.1f, 3.0f)});
        // Every third case is a product of two TRS matrices. Unequal scale combined with rotation
        // can shear, which a single TRS can't show.
        if (i % 3 == 0) m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 30), {2, 2, 1}) * m;
        // inverseAffine relies on this bottom row without testing it, so it is checked before the
        // comparison.
        ASSERT_TRUE(m.isAffine());
        Matrix4x4 a = m.inverse(), b = m.inverseAffine();
        // The comparison is exact, with no tolerance. Zeros of either sign count as the same,
        // since leaving out zero terms can change the sign of a zero.
        for (int k = 0; k < 16; ++k) EXPECT_EQ(a.m[k] + 0.0f, b.m[k] + 0.0f) << "entry " << k << " of case " << i;
    }
    EXPECT_TRUE(Matrix4x4::Scale({0, 1, 1}).inverseAffine() == Matrix4x4::zero);
    // The 3x3 part is the identity with determinant 1, so it is the test of the translation that
    // refuses this matrix.
    EXPECT_TRUE(Matrix4x4::Translate({Mathf::Infinity, 0, 0}).inverseAffine() == Matrix4x4::zero);
    EXPECT_FALSE(Matrix4x4::Perspective(60, 1, 0.3f, 100).isAffine());
}

TEST(MathTest, RectBoundsColor) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    // The minimum corner belongs to the rectangle and the maximum corner doesn't, so adjacent
    // rectangles don't both claim a shared edge.
    EXPECT_FALSE(r.Contains({10, 5}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 2, 2)));
    // Touching along x = 10 isn't an overlap.
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 2, 2)));
    EXPECT_EQ(r.center(), Vector2(5, 2.5f));
    // The second argument is the full size, so this box reaches from -1 to 1 on each axis.
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    b.Encapsulate(Vector3{3, 0, 0});
    ExpectNear(b.max(), {3, 1, 1});
    float d = 0;
    EXPECT_TRUE(b.IntersectRay(Ray({-5, 0, 0}, {1, 0, 0}), d));
    // Encapsulate moved the far side to x = 3 but left the near one at -1, four units from the
    // ray's start at -5.
    EXPECT_FLOAT_EQ(d, 4.0f);
    EXPECT_FALSE(b.IntersectRay(Ray({-5, 5, 0}, {1, 0, 0})));
    Color32 c32(Color(1.0f, 0.5f, 0.0f, 2.0f));
    // 0.5 * 255 = 127.5 becomes 128, and the alpha of 2 is limited to 255.
    EXPECT_EQ(c32, Color32(255, 128, 0, 255));
    EXPECT_FLOAT_EQ(Color(c32).g, 128.0f / 255.0f);
    float h, s, v;
    Color::RGBToHSV(Color::HSVToRGB(0.25f, 0.5f, 0.8f), h, s, v);
    EXPECT_NEAR(h, 0.25f, 1e-5f);
    EXPECT_NEAR(s, 0.5f, 1e-5f);
    EXPECT_NEAR(v, 0.8f, 1e-5f);
}

} // namespace
