#pragma once
// Sprite colour and fade tweens, and speed-based ones whose duration follows from the distance
// to go: abs(end - current) / speed, measured when the tween is made. A speed that is not
// above 0 gives a tween of no duration, which lands on its end value at its first update
// (callbacks included) instead of never arriving.
#include "engine/anim/TweenShortcuts.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class TweenExpand {
public:
    static engine::ColorTween DOColor(engine::SpriteRenderer& target, engine::Color endValue, float duration);
    static engine::FloatTween DOFade(engine::SpriteRenderer& target, float endValue, float duration);
    static engine::FloatTween DOFadeE(engine::SpriteRenderer& target, float endValue, float speed);
    static engine::FloatTween DOMoveXE(engine::Transform& target, float endValue, float speed, bool snapping = false);
    static engine::FloatTween DOMoveYE(engine::Transform& target, float endValue, float speed, bool snapping = false);

    // Seconds to cover distance at speed (0 when speed is not above 0 or either is not finite).
    static float SpeedDuration(float distance, float speed);
};
