#include "mine/OreyardCameraControl.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "mine/LineManager.h"
#include "player/PlayerData.h"

void OreyardCameraControl::Init(MainScene* scene, engine::Camera* camera, engine::Vector3 boundary,
                                engine::Camera* mainCamera) {
    mainScene = scene;
    oreYardCam = camera;
    mainCam = mainCamera ? mainCamera : engine::Camera::main();
    boundary_ = boundary;
    Measure();
    if (camera) MakeDragSurface();
    dragging = false;
}

void OreyardCameraControl::Measure() {
    Setting(boundary_);
    engine::Camera* camera = oreYardCam.Get();
    if (!camera) return;
    const engine::Vector3 top = camera->ViewportToWorldPoint({0.0f, 1.0f, 0.0f});
    const engine::Vector3 bottom = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    length = engine::Vector3::Distance(top, bottom);
    const int h = engine::Screen::height();
    ratio = h > 0 ? length / static_cast<float>(h) : 0.0f;
    if (engine::Camera* main = mainCam.Get()) {
        measuredMain_ = main->transform().position();
        measuredSize_ = main->orthographicSize();
    }
    if (engine::GameObject* surface = dragSurface.Get())
        if (auto* rt = surface->GetComponent<engine::RectTransform>())
            rt->SetSizeDelta({length * camera->aspect() * 100.0f, length * 100.0f});
}

void OreyardCameraControl::FollowMainView() {
    // The main scene places the main camera after the mine was set up (and moves it when it
    // shows): the boundary then stands elsewhere on the screen. Measure again and keep the
    // camera where it was in the range.
    engine::Camera* main = mainCam.Get();
    if (!main || !oreYardCam) return;
    if (main->transform().position() == measuredMain_ && main->orthographicSize() == measuredSize_) return;
    const float fromTop = CameraY() - b;
    Measure();
    if (!hasRange_) return;
    SetRange(begin_, end_);
    SetCameraY(Clamp(b + fromTop));
    destY = CameraY();
    CheckButton();
}

namespace {

// Hands the drags on the mine's view to its camera control.
class MineDragSurface : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    MineDragSurface() = default;
    MineDragSurface(const MineDragSurface&) = default;
    engine::Ref<OreyardCameraControl> control;
    void OnBeginDrag(engine::PointerEventData& e) override {
        if (OreyardCameraControl* c = control.Get()) c->OnBeginDrag(e);
    }
    void OnDrag(engine::PointerEventData& e) override {
        if (OreyardCameraControl* c = control.Get()) c->OnDrag(e);
    }
    void OnEndDrag(engine::PointerEventData& e) override {
        if (OreyardCameraControl* c = control.Get()) c->OnEndDrag(e);
    }

protected:
    void OnCloned(const engine::CloneMap& map) override { control = map.Map(control); }
};

}  // namespace

void OreyardCameraControl::MakeDragSurface() {
    engine::Camera* cam = oreYardCam.Get();
    if (!cam || dragSurface) return;
    // 100 canvas units per world unit, in front of the camera where the lines lie.
    const float width = length * cam->aspect();
    engine::GameObject* go = engine::UiFactory::CreateObject("MineDragSurface", &cam->transform());
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetWorldCamera(engine::Ref<engine::Component>(cam));
    canvas->SetSortingOrder(-10);
    go->AddComponent<engine::GraphicRaycaster>();
    auto* rt = go->GetComponent<engine::RectTransform>();
    rt->SetSizeDelta({width * 100.0f, length * 100.0f});
    rt->SetLocalPosition({0.0f, 0.0f, 10.0f});
    rt->SetLocalScale({0.01f, 0.01f, 1.0f});
    engine::Image* img = engine::UiFactory::CreateImage("Touch", &go->transform(), {}, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    img->rectTransform().Stretch();
    go->AddComponent<MineDragSurface>()->control = this;
    dragSurface = go;
}

void OreyardCameraControl::OnBeginDrag(engine::PointerEventData&) { dragging = true; }

void OreyardCameraControl::OnDrag(engine::PointerEventData& e) {
    const float dis = e.delta.y * ratio * speed;
    disDelta = dis;
    MoveCamera(dis);
    destY = CameraY();
}

void OreyardCameraControl::OnEndDrag(engine::PointerEventData&) { dragging = false; }

void OreyardCameraControl::LateUpdate() {
    if (!oreYardCam) return;
    FollowMainView();
    const float dt = engine::Time::deltaTime();
    float y = CameraY();
    if (!dragging && inertia && std::fabs(velocity) > 1e-6f) {
        float v = velocity * std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1.0f) v = 0.0f;
        velocity = v;
        MoveCamera(dt * v);
        y = CameraY();
        destY = y;
    }
    if (std::fabs(y - destY) > 0.01f) {
        const float t = std::clamp(rollDamping * dt, 0.0f, 1.0f);
        SetCameraY(Clamp(y + (destY - y) * t));
        CheckButton();
    }
    if (dragging && inertia && dt > 0.0f) {
        const float t = std::clamp(dt * 10.0f, 0.0f, 1.0f);
        velocity = disDelta + (disDelta / dt - disDelta) * t;
    }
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

void OreyardCameraControl::SetRange(float begin, float end) {
    begin_ = begin;
    end_ = end;
    hasRange_ = true;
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
    isDown_ = PlayerData::Instance().GetHighestUnlockLevel() > 1 && (p < interval || (q >= interval && u <= y));
}
