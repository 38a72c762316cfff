#pragma once
// The vertical camera of the mine: draws the part of the screen below a boundary point and
// moves up and down the stack of lines, kept inside the stack's range. Tells the battle HUD
// whether its up and down buttons are useful where it stands.
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

class MainScene;
class LineManager;

// Drags reach it through a see-through surface that covers the mine camera's view, below the
// line panels. The application keeps multi-touch: the battle HUD's two-finger case needs it.
class OreyardCameraControl : public engine::Behaviour,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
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

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    float Velocity() const { return velocity; }
    bool Dragging() const { return dragging; }
    float CameraY() const;
    // The surface that takes the drags (a child of the mine camera).
    engine::GameObject* DragSurface() const { return dragSurface.Get(); }

protected:
    void LateUpdate() override;

private:
    float UnlockBottom() const;
    void SetCameraY(float y);
    void MakeDragSurface();
    void Measure();
    void FollowMainView();

    bool isUp_ = false, isDown_ = false;
    MainScene* mainScene = nullptr;  // owns this component
    engine::Ref<engine::Camera> oreYardCam;
    engine::Ref<engine::Camera> mainCam;
    float length = 0.0f;
    float ratio = 0.0f;
    float sign = -1.0f;
    float b = 0.0f, e = 0.0f;
    bool dragging = false;
    float disDelta = 0.0f;
    float velocity = 0.0f;
    engine::Ref<engine::GameObject> dragSurface;
    engine::Vector3 boundary_;
    engine::Vector3 measuredMain_;
    float measuredSize_ = 0.0f;
    float begin_ = 0.0f, end_ = 0.0f;
    bool hasRange_ = false;
};
