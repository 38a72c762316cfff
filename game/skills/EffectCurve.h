#pragma once
// Curves of effects that scale something (a flash, a speed): one left empty in a template
// counts as a constant 1, so the effect still shows and still moves.
#include "engine/base/AnimationCurve.h"

inline float EvaluateOrOne(const engine::AnimationCurve& curve, float t) {
    return curve.length() == 0 ? 1.0f : curve.Evaluate(t);
}
