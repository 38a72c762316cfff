/*
 * Stateless helpers: the Mul overloads multiply component by component, and the To overloads copy
 * a value with its last component set.
 */
#pragma once
// Small vector and colour helpers.
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

class MathEx {
public:
    static engine::Vector3 Mul(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static engine::Vector2 Mul(engine::Vector2 a, engine::Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static engine::Vector3 To(engine::Vector2 a, float z) { return {a.x, a.y, z}; }
    // The incoming z is replaced, not added to.
    static engine::Vector3 To(engine::Vector3 a, float z) { return {a.x, a.y, z}; }
    static engine::Color To(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
};
