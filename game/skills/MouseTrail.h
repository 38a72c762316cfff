#pragma once
// The swipe's trail: the last 0.35 s of the finger's (or the automatic swipe's) path as a
// smoothed line in the object's local space.
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class LineRenderer;
}  // namespace engine

class MouseTrail : public engine::Behaviour {
public:
    enum class State : int { ManualBegin = 0, ManualDrag = 1, End = 2, AutoBegin = 3 };

    MouseTrail() = default;
    MouseTrail(const MouseTrail& o)
        : engine::Behaviour(o), camera(o.camera), time(o.time), threshold(o.threshold), precision(o.precision),
          lineRenderer(o.lineRenderer) {}

    engine::Ref<engine::Camera> camera;
    float time = 0.35f;
    int threshold = 10;
    int precision = 5;
    engine::Ref<engine::LineRenderer> lineRenderer;

    State state() const { return state_; }
    const std::vector<engine::Vector3>& Points() const { return points; }
    int LinePointCount() const { return lineCount_; }

    void Begin(engine::Vector2 p);
    void Drag(engine::Vector2 p);
    bool IsDrag() const { return state_ == State::AutoBegin; }
    void End();
    void OnBegin(engine::Vector2 p);
    void OnDrag(engine::Vector2 p);

    // Catmull-Rom point of segment s at t over the current points.
    engine::Vector3 GetCurvePathPosition(int s, float t) const;
    // The drawing step (also run after every frame's updates).
    void Draw();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Vector3 Convert(engine::Vector2 p) const;
    void Show(bool on);

    std::vector<engine::Vector3> pos;
    std::vector<engine::Vector3> points;
    std::vector<float> times;
    engine::Vector2 lastPos;
    State state_ = State::End;
    int lineCount_ = 0;
};
