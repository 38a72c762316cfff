/*
 * Fits a second camera into the part of the screen below a boundary point and keeps its height
 * within the range of the lines. Init measures how much world it shows, and SetRange turns that
 * into the limits b and e, so Init has to come first. Moves made here end in CheckButton, which
 * derives the up and down button states from the new position.
 */
#include "mine/OreyardCameraControl.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "mine/LineManager.h"
#include "player/PlayerData.h"

void OreyardCameraControl::Init(MainScene* scene, engine::Camera* camera, engine::Vector3 boundary,
                                engine::Camera* mainCamera) {
    mainScene = scene;
    oreYardCam = camera;
    mainCam = mainCamera ? mainCamera : engine::Camera::main();
    // Comes before the measuring below, since the rect and size it sets decide how much world the
    // camera shows.
    Setting(boundary);
    if (camera) {
        const engine::Vector3 top = camera->ViewportToWorldPoint({0.0f, 1.0f, 0.0f});
        const engine::Vector3 bottom = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
        length = engine::Vector3::Distance(top, bottom);
        const int h = engine::Screen::height();
        ratio = h > 0 ? length / static_cast<float>(h) : 0.0f;
    }
    dragging = false;
}

void OreyardCameraControl::Setting(engine::Vector3 boundary) {
    engine::Camera* cam = oreYardCam.Get();
    engine::Camera* main = mainCam.Get();
    if (!cam || !main) return;
    const float h = std::clamp(main->WorldToViewportPoint(boundary).y, 0.0f, 1.0f);
    cam->SetRect({0.0f, 0.0f, 1.0f, h});
    cam->SetOrthographic(true);
    // As wide as the main view: its width over this camera's aspect.
    const float mainWidth = main->orthographicSize() * main->aspect();
    const float aspect = cam->aspect();
    if (aspect > 0.0f) cam->SetOrthographicSize(mainWidth / aspect);
    cam->SetClearFlags(engine::CameraClearFlags::Nothing);
}

// With begin 0, end -30, length 10 and bottomOffset 0, sign is -1, b is -5 and e is -25: the
// camera's centre keeps half a view from both ends.
void OreyardCameraControl::SetRange(float begin, float end) {
    const float d = end - begin;
    sign = d < 0.0f ? -1.0f : 1.0f;
    b = begin + sign * length * 0.5f;
    e = b + sign * (std::fabs(d) - length + bottomOffset);
    SetCameraY(b);
    destY = b;
    CheckButton();
}

float OreyardCameraControl::CameraY() const {
    const engine::Camera* cam = oreYardCam.Get();
    return cam ? cam->transform().position().y : 0.0f;
}

void OreyardCameraControl::SetCameraY(float y) {
    engine::Camera* cam = oreYardCam.Get();
    if (!cam) return;
    engine::Vector3 p = cam->transform().position();
    p.y = y;
    cam->transform().SetPosition(p);
}

// Lines may run downwards, which puts e below b, and std::clamp needs its bounds in order.
float OreyardCameraControl::Clamp(float x) const { return std::clamp(x, std::min(b, e), std::max(b, e)); }

void OreyardCameraControl::MoveCamera(float dis) {
    SetCameraY(Clamp(CameraY() - dis));
    CheckButton();
}

void OreyardCameraControl::Top() {
    destY = b;
    SetCameraY(b);
    CheckButton();
}

void OreyardCameraControl::ToLineNoWait(float pos) {
    destY = pos;
    SetCameraY(Clamp(pos));
    CheckButton();
}

// With b -5, sign -1, length 10, bottomOffset 0 and 20 unlocked this is -5 - (20 - 10) = -15. With
// nothing unlocked it would be 5, and Clamp brings it back to b.
float OreyardCameraControl::UnlockBottom() const {
    const LineManager* mgr = lineManager.Get();
    const float unlockLength = mgr ? mgr->GetUnlockLineLength() : 0.0f;
    return Clamp(b + sign * (unlockLength - length + bottomOffset));
}

void OreyardCameraControl::OnDownBtn() { destY = UnlockBottom(); }

void OreyardCameraControl::CheckButton() {
    const float y = CameraY();
    const float u = UnlockBottom();
    const float p = std::fabs(b - y);
    const float q = std::fabs(u - y);
    isUp_ = p >= interval;
    // Near the top, more than one unlocked level is enough to offer down; further on, the unlocked
    // bottom must lie at least interval below the camera.
    isDown_ = PlayerData::Instance().GetHighestUnlockLevel() > 1 && (p < interval || (q >= interval && u <= y));
}
