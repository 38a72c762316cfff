#pragma once
// Headings and launches shared by the creation and flight actions. A skill's heading is its
// right axis (local x).
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Transform.h"

namespace Skill::ActionMath {

// Scaled engine time.
float Now();

// Turns t so that its right axis points along v (the shortest turn from world right); a zero
// vector keeps the rotation.
void SetHeading(engine::Transform& t, engine::Vector3 v);
// The rotation whose forward axis is world forward and whose right axis follows v's part across
// it; false (out untouched) when v has no such part.
bool TurnAboutForward(engine::Vector3 v, engine::Quaternion& out);
// Faces a step d: up = forward x d, forward = d x up. A zero step (or one straight along world
// forward) keeps the old rotation.
void FaceStep(engine::Transform& t, engine::Vector3 d);
// World down turned about world forward by degrees.
engine::Vector3 DownTurned(float degrees);

// The launch vector from a to b at horizontal speed s under gravity g: the flat direction times
// s with y the vertical speed that reaches b.y after the flight time, never below -15. With no
// flat distance or no positive speed the flight time is undefined: the straight direction a->b
// comes back instead (zero when a == b), and *straight is set.
engine::Vector3 BallisticLaunch(engine::Vector3 a, engine::Vector3 b, float s, float g, bool* straight = nullptr);

}  // namespace Skill::ActionMath
