#pragma once
// The battle camera: an orthographic camera of fixed visible width whose view is sheared so
// that depth (world z) lifts things up the screen. It places the camera, follows a target point,
// and projects world points along its slanted view direction onto a plane of given height or
// depth (interface elements over fighters, taps aimed at the ground).
#include <functional>

#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "framework/core/MonoSingleton.h"

namespace ObliqueView {
// Rebuilds the camera's sheared view at mainAngle degrees: fills matrix (the shear), sets the
// camera's view matrix to its plain view times the shear and returns the view direction.
engine::Vector3 SetWorldToCameraMatrix(engine::Camera& camera, float mainAngle, engine::Matrix4x4& matrix);
// pos moved along viewDir onto the plane y = destY, or z = destZ.
engine::Vector3 ConvertByY(engine::Vector3 viewDir, engine::Vector3 pos, float destY);
engine::Vector3 ConvertByZ(engine::Vector3 viewDir, engine::Vector3 pos, float destZ);
}  // namespace ObliqueView

class CameraControl : public DezureduzE::MonoSingleton<CameraControl> {
public:
    float m_orthographicWidth = 5.0f;
    float mainAngle = 45.0f;
    float speed = 2.0f;
    engine::Vector3 target;
    engine::Matrix4x4 matrix = engine::Matrix4x4::identity;
    engine::Vector3 viewDir = engine::Vector3::forward;
    bool change = false;

    CameraControl() = default;
    CameraControl(const CameraControl&) = default;

    engine::Camera* Main();
    engine::Vector3 ViewDir() const { return viewDir; }
    float orthographicWidth() const { return m_orthographicWidth; }
    float MainAngle() const { return mainAngle; }
    void SetMainAngle(float angle);

    // Orthographic, with the visible width fixed whatever the screen's shape.
    void Setting();
    void Setting(float orthographicWidth);
    // Moves there at once; the follow target becomes the same point.
    void SetPos(engine::Vector3 pos);
    // Only x and y: the camera's depth never changes by following.
    void SetTarget(engine::Vector3 point);
    void SetTargetAnimation(engine::Vector3 point, float animSpeed, std::function<void()> callback = {});
    engine::Vector3 ConvertByY(engine::Vector3 pos, float destY) const;
    engine::Vector3 ConvertByZ(engine::Vector3 pos, float destZ) const;
    // The sheared view again, now (a shake that ended reset the camera to its plain view).
    void SetWorldToCameraMatrix();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine MoveTo(engine::Vector3 point, float animSpeed, std::function<void()> callback);

    engine::Ref<engine::Camera> main_;
    engine::Coroutine animation_;
};
