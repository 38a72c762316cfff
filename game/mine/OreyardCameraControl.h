#pragma once
// The vertical camera of the mine: draws the part of the screen below a boundary point and
// moves up and down the stack of lines, kept inside the stack's range. Tells the battle HUD
// whether its up and down buttons are useful where it stands.
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class MainScene;
class LineManager;

class OreyardCameraControl : public engine::Behaviour {
public:
    bool IsUp() const { return isUp_; }
    bool IsDown() const { return isDown_; }

    float speed = 1.0f;
    float rollDamping = 0.8f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float interval = 3.0f;
    float bottomOffset = 1.1f;
    float destY = 0.0f;
    // The mine read by the buttons (the scene's line manager).
    engine::Ref<LineManager> lineManager;

    engine::Camera* OreYardCam() const { return oreYardCam.Get(); }
    float Length() const { return length; }
    float Begin() const { return b; }
    float End() const { return e; }

    // The main camera of the scene is the one drawing above the boundary (Camera::main when null).
    void Init(MainScene* scene, engine::Camera* camera, engine::Vector3 boundary, engine::Camera* mainCamera = nullptr);
    void Setting(engine::Vector3 boundary);
    void SetRange(float begin, float end);
    void OnUpBtn() { destY = b; }
    void OnDownBtn();
    void Top();
    void ToLine(float pos) { destY = pos; }
    void ToLineNoWait(float pos);
    void MoveCamera(float dis);
    float Clamp(float x) const;
    void CheckButton();

private:
    float UnlockBottom() const;
    void SetCameraY(float y);
    float CameraY() const;

    bool isUp_ = false, isDown_ = false;
    MainScene* mainScene = nullptr;  // owns this component
    engine::Ref<engine::Camera> oreYardCam;
    engine::Ref<engine::Camera> mainCam;
    float length = 0.0f;
    float ratio = 0.0f;
    float sign = -1.0f;
    float b = 0.0f, e = 0.0f;
    bool dragging = false;
};
