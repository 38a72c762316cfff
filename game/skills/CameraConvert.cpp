/*
 * Applies the ObliqueView shear to its own camera at once, in Awake and on each angle change, with
 * no per-frame update.
 */
#include "skills/CameraConvert.h"

#include "engine/core/GameObject.h"
#include "skills/CameraControl.h"

engine::Camera* CameraConvert::Main() {
    if (!main_) main_ = GetComponent<engine::Camera>();
    return main_.Get();
}

void CameraConvert::Awake() {
    MonoSingleton::Awake();
    SetWorldToCameraMatrix();
}

void CameraConvert::SetMainAngle(float angle) {
    mainAngle = angle;
    SetWorldToCameraMatrix();
}

// Nothing here watches the transform, so call this after moving the camera. Without a camera
// viewDir keeps its last value.
void CameraConvert::SetWorldToCameraMatrix() {
    if (engine::Camera* cam = Main()) viewDir = ObliqueView::SetWorldToCameraMatrix(*cam, mainAngle, matrix);
}

engine::Vector3 CameraConvert::ConvertByY(engine::Vector3 pos, float destY) const {
    return ObliqueView::ConvertByY(viewDir, pos, destY);
}

engine::Vector3 CameraConvert::ConvertByZ(engine::Vector3 pos, float destZ) const {
    return ObliqueView::ConvertByZ(viewDir, pos, destZ);
}
