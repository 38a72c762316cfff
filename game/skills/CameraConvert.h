/*
 * Declares a component that holds an angle with the shear matrix and view direction built from it,
 * which the two conversions read.
 */
#pragma once
// A camera that only keeps the sheared battle projection (no placing, no following).
#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/core/MonoSingleton.h"

class CameraConvert : public DezureduzE::MonoSingleton<CameraConvert> {
public:
    // In degrees. Writing it directly rebuilds nothing; SetMainAngle does both.
    float mainAngle = 45.0f;
    engine::Matrix4x4 matrix = engine::Matrix4x4::identity;
    // Plain forward until the first rebuild, so ConvertByY has no slope to follow before then.
    engine::Vector3 viewDir = engine::Vector3::forward;

    CameraConvert() = default;
    CameraConvert(const CameraConvert&) = default;

    engine::Camera* Main();
    engine::Vector3 ViewDir() const { return viewDir; }
    float MainAngle() const { return mainAngle; }
    void SetMainAngle(float angle);
    engine::Vector3 ConvertByY(engine::Vector3 pos, float destY) const;
    engine::Vector3 ConvertByZ(engine::Vector3 pos, float destZ) const;
    void SetWorldToCameraMatrix();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Camera> main_;
};
