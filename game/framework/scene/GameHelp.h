/*
 * Keeps one static ground point, factor and matrix for the whole game, which SetGround replaces
 * together and the getters read. The matrix is the only place where depth changes y; the Convert
 * functions for coordinates do not apply it.
 */
#pragma once
// The ground plane of the 2.5D view: a point and a factor by which y rises with depth.
#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "framework/core/Singleton.h"

class GameHelp : public DezureduzE::Singleton<GameHelp> {
public:
    static void SetGround(engine::Vector3 point, float f);
    static engine::Vector3 Ground() { return ground; }
    static float GroundHeight() { return ground.y; }
    static const engine::Matrix4x4& ConvertMatrix() { return matrix; }
    // This and the next two return their input unchanged.
    static engine::Vector3 ConvertCoord3To2(engine::Vector3 v) { return v; }
    static engine::Vector3 ConvertForward3To2(engine::Vector3 v) { return v; }
    static engine::Vector3 ConvertCoord2To3(engine::Vector3 v) { return v; }
    // A 2D point carries no depth, so z becomes 0.
    static engine::Vector3 ConvertCoord2To3(engine::Vector2 v) { return {v.x, v.y, 0}; }

private:
    // Lets the base construct the object through the private constructor.
    friend class DezureduzE::Singleton<GameHelp>;
    GameHelp() = default;

    static inline float factor = 0;
    static inline engine::Vector3 ground{};
    static engine::Matrix4x4 Identity() {
        engine::Matrix4x4 m;
        for (int i = 0; i < 4; ++i) m(i, i) = 1;
        return m;
    }
    // Until SetGround is called, the matrix leaves points as they are.
    static inline engine::Matrix4x4 matrix = Identity();
};
