/*
 * Turns direction vectors into rotations and works out launch velocities for skills. The turning
 * helpers check the squared length first, so a degenerate or non-finite direction changes no
 * rotation, and BallisticLaunch falls back to a unit direction when it can't compute a flight
 * time.
 */
#include "skills/ActionMath.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"

namespace Skill::ActionMath {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kMinFlat = 1e-4f;
}

float Now() { return engine::Time::time(); }

void SetHeading(engine::Transform& t, Vector3 v) {
    // The comparison is negated so that a NaN length is refused as well as a zero one.
    if (!(v.sqrMagnitude() > 0.0f) || !std::isfinite(v.sqrMagnitude())) return;
    t.SetRotation(Quaternion::FromToRotation(Vector3::right, v));
}

bool TurnAboutForward(Vector3 v, Quaternion& out) {
    Vector3 up = Vector3::Cross(Vector3::forward, v);
    if (!(up.sqrMagnitude() > 1e-12f) || !std::isfinite(up.sqrMagnitude())) return false;
    out = Quaternion::LookRotation(Vector3::forward, up);
    return true;
}

void FaceStep(engine::Transform& t, Vector3 d) {
    Vector3 up = Vector3::Cross(Vector3::forward, d);
    if (!(up.sqrMagnitude() > 1e-12f) || !std::isfinite(up.sqrMagnitude())) return;
    t.SetRotation(Quaternion::LookRotation(Vector3::Cross(d, up), up));
}

Vector3 DownTurned(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::forward) * Vector3::down; }

Vector3 BallisticLaunch(Vector3 a, Vector3 b, float s, float g, bool* straight) {
    Vector3 flat(b.x - a.x, 0.0f, b.z - a.z);
    float d = flat.magnitude();
    if (straight) *straight = false;
    if (!(d > kMinFlat) || !(s > 0.0f) || !std::isfinite(s)) {
        if (straight) *straight = true;
        Vector3 v = b - a;
        return v.sqrMagnitude() > 0.0f ? v.normalized() : Vector3::zero;
    }
    float t = d / s;
    // Solves b.y - a.y = vy * t + g * t * t / 2 for vy, so g is signed and negative pulls down.
    // With d 10, s 5, g -10 and equal heights, t is 2 and vy is 10.
    float vy = std::max(-15.0f, ((b.y - a.y) - g * t * t / 2.0f) / t);
    Vector3 launch = flat.normalized() * s;
    launch.y = vy;
    return launch;
}

}  // namespace Skill::ActionMath
