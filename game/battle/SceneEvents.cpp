/*
 * Runs lists of callbacks on disable or after a delay, and samples a polygon into points from
 * which a random one can be drawn.
 */
#include "battle/SceneEvents.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "framework/log/Log.h"

void TriggerEvent::Raise(const Calls& calls) {
    for (const auto& call : calls)
        if (call) call();
}

void TriggerEvent::OnDisable() {
    // A disabled object must not fire its delayed calls later, so the wait is cancelled first.
    if (pending_.isRunning()) StopCoroutine(pending_);
    pending_ = {};
    Raise(onDiable);
}

void TriggerEvent::DoDelayed(float delayed) {
    // A new request replaces the waiting one, so the delay restarts and the calls run once.
    if (pending_.isRunning()) StopCoroutine(pending_);
    pending_ = StartCoroutine(Delay(delayed));
}

engine::Routine TriggerEvent::Delay(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Cleared before the callbacks, because one of them may call DoDelayed and store a new handle.
    pending_ = {};
    Raise(onDelayed);
}

void PolygonPoint::Fill() {
    px.clear();
    py.clear();
    engine::PolygonCollider2D* poly = polygon.Get();
    if (!poly) poly = GetComponent<engine::PolygonCollider2D>();
    if (!poly || density <= 0) {
        Log::Error("PolygonPoint: 没有多边形 (" + gameObject().name() + ")");
        return;
    }
    engine::Bounds b = poly->bounds();
    const engine::Vector3 mn = b.min(), size = b.size();
    // A 2 by 1 box at density 10 tests 20 by 10 points, 0.1 apart.
    const int nx = static_cast<int>(size.x * static_cast<float>(density));
    const int ny = static_cast<int>(size.y * static_cast<float>(density));
    const float step = 1.0f / static_cast<float>(density);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            engine::Vector2 p{mn.x + static_cast<float>(i) * step, mn.y + static_cast<float>(j) * step};
            if (!poly->OverlapPoint(p)) continue;
            // Stored in local space, so RandomPoint follows the object when it moves, turns or
            // scales.
            engine::Vector3 local = transform().InverseTransformPoint({p.x, p.y, 0.0f});
            px.push_back(local.x);
            py.push_back(local.y);
        }
    }
}

engine::Vector2 PolygonPoint::RandomPoint() const {
    const std::size_t n = std::min(px.size(), py.size());
    if (n == 0) {
        engine::Vector3 p = transform().position();
        return {p.x, p.y};
    }
    const std::size_t i = static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(n)));
    engine::Vector3 w = transform().TransformPoint({px[i], py[i], 0.0f});
    return {w.x, w.y};
}
