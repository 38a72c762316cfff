/*
 * Keeps an orthographic camera's sheared view in step with its position and angle. Moves and angle
 * changes only raise the change flag; the next Update clears it and rebuilds the size, the view
 * matrix and viewDir. LateUpdate follows the target after that, so a followed move reaches the
 * view one frame later.
 */
#include "skills/CameraControl.h"

#include <cmath>

#include "engine/base/Quaternion.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"

using engine::Camera;
using engine::Matrix4x4;
using engine::Vector3;

namespace ObliqueView {

Vector3 SetWorldToCameraMatrix(Camera& camera, float mainAngle, Matrix4x4& matrix) {
    const float z0 = camera.transform().position().z;
    const float t = std::tan(mainAngle * 0.017453292f);
    matrix = Matrix4x4::identity;
    matrix(1, 2) = t;
    // Together these give y + (z - z0) * t, so points at the camera's own depth stay put: with z0
    // = -10 at 45 degrees, a point at z = 0 rises by 10.
    matrix(1, 3) = -z0 * t;
    // Without the reset the view read next would still hold the last shear, and shears would pile
    // up.
    camera.ResetWorldToCameraMatrix();
    const Matrix4x4 view = camera.worldToCameraMatrix();
    camera.SetWorldToCameraMatrix(view * matrix);
    return (engine::Quaternion::AngleAxis(mainAngle, camera.right()) * camera.forward()).normalized();
}

// viewDir.y must not be 0. At 45 degrees (0, 5, 0) taken to y = 0 lands on (0, 0, 5).
Vector3 ConvertByY(Vector3 viewDir, Vector3 pos, float destY) { return pos - viewDir * ((pos.y - destY) / viewDir.y); }

Vector3 ConvertByZ(Vector3 viewDir, Vector3 pos, float destZ) { return pos - viewDir * ((pos.z - destZ) / viewDir.z); }

}  // namespace ObliqueView

Camera* CameraControl::Main() {
    if (!main_) main_ = GetComponent<Camera>();
    return main_.Get();
}

void CameraControl::Awake() {
    MonoSingleton::Awake();
    // Starting at its own position keeps the camera from drifting off before a target is set.
    target = transform().position();
    change = true;
}

void CameraControl::SetMainAngle(float angle) {
    mainAngle = angle;
    change = true;
}

void CameraControl::Setting(float orthographicWidth) {
    m_orthographicWidth = orthographicWidth;
    Setting();
}

void CameraControl::Setting() {
    Camera* cam = Main();
    if (!cam) return;
    cam->SetOrthographic(true);
    const float aspect = cam->aspect();
    // The size is half the height, so the width setting is half the visible width: 5 at aspect
    // 0.5625 gives size 8.89 and a view 10 wide.
    if (aspect > 0.0f) cam->SetOrthographicSize(m_orthographicWidth / aspect);
}

void CameraControl::SetWorldToCameraMatrix() {
    if (Camera* cam = Main()) viewDir = ObliqueView::SetWorldToCameraMatrix(*cam, mainAngle, matrix);
}

void CameraControl::SetPos(Vector3 pos) {
    transform().SetPosition(pos);
    target = pos;
    change = true;
}

void CameraControl::SetTarget(Vector3 point) {
    target.x = point.x;
    target.y = point.y;
}

void CameraControl::SetTargetAnimation(Vector3 point, float animSpeed, std::function<void()> callback) {
    if (animation_) StopCoroutine(animation_);
    animation_ = StartCoroutine(MoveTo(point, animSpeed, std::move(callback)));
}

engine::Routine CameraControl::MoveTo(Vector3 point, float animSpeed, std::function<void()> callback) {
    for (;;) {
        engine::Transform& t = transform();
        const Vector3 goal(point.x, point.y, t.position().z);
        if (Vector3::Distance(t.position(), goal) <= 0.01f) break;
        t.SetPosition(Vector3::MoveTowards(t.position(), goal, animSpeed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    // Cleared before the callback, so an animation started there keeps its handle.
    animation_ = {};
    if (callback) callback();
}

Vector3 CameraControl::ConvertByY(Vector3 pos, float destY) const { return ObliqueView::ConvertByY(viewDir, pos, destY); }

Vector3 CameraControl::ConvertByZ(Vector3 pos, float destZ) const { return ObliqueView::ConvertByZ(viewDir, pos, destZ); }

void CameraControl::Update() {
    if (!change) return;
    change = false;
    Setting();
    SetWorldToCameraMatrix();
}

void CameraControl::LateUpdate() {
    engine::Transform& t = transform();
    const Vector3 pos = t.position();
    if (Vector3::Distance(pos, target) <= 0.01f) return;
    t.SetPosition(Vector3::MoveTowards(pos, target, speed * engine::Time::deltaTime()));
    change = true;
}
