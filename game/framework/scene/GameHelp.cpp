/*
 * Stores the ground point and factor and rebuilds the matrix from them.
 */
#include "framework/scene/GameHelp.h"

void GameHelp::SetGround(engine::Vector3 point, float f) {
    ground = point;
    factor = f;
    engine::Matrix4x4 m = Identity();
    m(1, 2) = f;
    // Makes the rise zero at the ground point's depth: y' = y + f * (z - point.z).
    m(1, 3) = -f * point.z;
    matrix = m;
}
