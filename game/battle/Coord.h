#pragma once
// Maps x in [minX, maxX] through a curve onto [minY, maxY].
#include "engine/base/AnimationCurve.h"

class Coord {
public:
    float minX = 0.0f;
    float maxX = 1.0f;
    float minY = 0.0f;
    float maxY = 1.0f;
    engine::AnimationCurve curve;

    float MinY() const { return minY; }
    float GetValue(float x) const {
        // An empty x range maps everything to its start instead of dividing by zero.
        float t = maxX != minX ? (x - minX) / (maxX - minX) : 0.0f;
        return minY + curve.Evaluate(t) * (maxY - minY);
    }
};
