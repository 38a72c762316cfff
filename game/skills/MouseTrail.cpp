/*
 * Collects touch, mouse or scripted positions as local points, each with an expiry time, and
 * redraws a line from them after the updates. Update reads the input itself, while Begin, Drag and
 * End serve a caller that swipes automatically; state_ tells the two apart. points and times are
 * parallel and must grow, shrink and clear together. Draw drops expired points, shortens the tail
 * and fills pos, a buffer that grows when needed and is otherwise reused.
 */
#include "skills/MouseTrail.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

void MouseTrail::Awake() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    points.reserve(64);
    times.reserve(64);
}

void MouseTrail::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    camera = map.Map(camera);
    lineRenderer = map.Map(lineRenderer);
}

// Flattens z to 0 so the line stays in this object's own plane whatever depth the camera gives.
// With no camera at all, the screen position is taken as a world position.
engine::Vector3 MouseTrail::Convert(engine::Vector2 p) const {
    engine::Camera* cam = camera ? camera.Get() : engine::Camera::main();
    engine::Vector3 w = cam ? cam->ScreenToWorldPoint({p.x, p.y, 0.0f}) : engine::Vector3{p.x, p.y, 0.0f};
    engine::Vector3 local = transform().InverseTransformPoint(w);
    local.z = 0.0f;
    return local;
}

void MouseTrail::Show(bool on) {
    if (engine::LineRenderer* l = lineRenderer.Get()) l->SetEnabled(on);
}

void MouseTrail::Begin(engine::Vector2 p) {
    // A manual swipe in progress is not taken over: an automatic one can begin only after End, or
    // over another automatic one.
    if (state_ != State::End && state_ != State::AutoBegin) return;
    state_ = State::AutoBegin;
    OnBegin(p);
}

void MouseTrail::Drag(engine::Vector2 p) {
    if (state_ == State::AutoBegin) OnDrag(p);
}

void MouseTrail::End() {
    state_ = State::End;
    points.clear();
    times.clear();
    Show(false);
}

void MouseTrail::OnBegin(engine::Vector2 p) {
    points.push_back(Convert(p));
    // Stores the moment of expiry, not of creation, so changing `time` affects new points only.
    times.push_back(engine::Time::time() + time);
    Show(true);
}

void MouseTrail::OnDrag(engine::Vector2 p) {
    points.push_back(Convert(p));
    times.push_back(engine::Time::time() + time);
}

void MouseTrail::Update() {
    // 4 means nothing to do; the branches at the end treat 0 as begin, 1 as drag and 3 as end. A
    // touch supplies its phase number directly and takes precedence over the mouse.
    int phase = 4;
    engine::Vector3 m = engine::Input::mousePosition();
    engine::Vector2 mouse{m.x, m.y};
    if (engine::Input::touchCount() > 0) {
        phase = static_cast<int>(engine::Input::GetTouch(0).phase);
    } else if (engine::Input::GetMouseButtonUp(0)) {
        phase = 3;
    } else if (engine::Input::GetMouseButtonDown(0)) {
        phase = 0;
        lastPos = mouse;
    } else if (engine::Input::GetMouseButton(0) &&
               (mouse - lastPos).sqrMagnitude() > static_cast<float>(threshold * threshold)) {
        // Squares are compared: with threshold 10 a move of (6, 8) gives exactly 100 and is not
        // enough. lastPos stays put until a move counts, so slow movement adds up.
        phase = 1;
        lastPos = mouse;
    }
    if (phase == 3) {
        End();
    } else if (phase == 1) {
        state_ = State::ManualDrag;
        OnDrag(mouse);
    } else if (phase == 0) {
        state_ = State::ManualBegin;
        OnBegin(mouse);
    }
}

void MouseTrail::LateUpdate() { Draw(); }

// Needs at least two points; s is capped at the last segment. t 0 gives p1 and t 1 gives p2, so
// neighbouring segments meet. The outer neighbours missing at the ends are replaced: the first
// segment uses point 1, the last extends its line, so that 3 followed by 5 continues to 7.
engine::Vector3 MouseTrail::GetCurvePathPosition(int s, float t) const {
    int m = static_cast<int>(points.size());
    int k = std::min(s, m - 2);
    auto P = [&](int i) { return points[static_cast<std::size_t>(i)]; };
    engine::Vector3 p0 = k == 0 ? P(1) : P(k - 1);
    engine::Vector3 p1 = P(k), p2 = P(k + 1);
    engine::Vector3 p3 = k + 2 < m ? P(k + 2) : P(m - 1) * 2.0f - P(m - 2);
    t = std::clamp(t, 0.0f, 1.0f);
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

void MouseTrail::Draw() {
    engine::LineRenderer* line = lineRenderer.Get();
    auto give = [&](int n) {
        lineCount_ = n;
        if (line) line->SetPositions(std::span<const engine::Vector3>(pos.data(), static_cast<std::size_t>(n)));
    };
    if (points.size() <= 1) return give(0);
    float now = engine::Time::time();
    std::size_t i = 0;
    while (i < times.size() && times[i] < now) ++i;
    if (i == times.size()) {
        points.clear();
        times.clear();
        return give(0);
    }
    // Keeps the newest expired point as the tail and slides it towards the next one, so the line
    // does not lose a whole segment at once. With expiries 1.0 and 1.4, at time 1.1 it moves a
    // quarter of the remaining way.
    if (i > 0) {
        points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(i - 1));
        times.erase(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(i - 1));
        float span = times[1] - times[0];
        // Two points of one frame share an expiry time: the tail snaps onto the next point.
        float f = span > 0.0f ? (now - times[0]) / span : 1.0f;
        f = std::clamp(f, 0.0f, 1.0f);
        points[0] = points[0] + (points[1] - points[0]) * f;
    }
    std::size_t m = points.size();
    std::size_t need = m * static_cast<std::size_t>(std::max(precision, 1));
    if (pos.size() < need) pos.assign(std::max<std::size_t>(50, need), engine::Vector3{});
    pos[0] = points[0];
    if (m >= 3) {
        // j starts at 1 because each segment begins where the previous one ended. Three points at
        // precision 5 give 1 + 2 * 5 = 11 positions, within the 15 asked for above.
        std::size_t k = 1;
        for (std::size_t s = 0; s + 1 < m; ++s)
            for (int j = 1; j <= precision; ++j)
                pos[k++] = GetCurvePathPosition(static_cast<int>(s), 0.2f * static_cast<float>(j));
        give(static_cast<int>(k));
    } else {
        pos[1] = points[1];
        give(2);
    }
}
