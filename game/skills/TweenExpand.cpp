/*
 * Builds engine tweens for sprites and transforms, over a given duration or at a given speed. The
 * speed forms read the target's current value once, turn the gap into seconds and pass that to the
 * engine's shortcut. Moving the target afterwards does not change the duration.
 */
#include "skills/TweenExpand.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"

float TweenExpand::SpeedDuration(float distance, float speed) {
    // Negating the comparison also catches NaN, which speed <= 0 would let through.
    if (!(speed > 0.0f) || !std::isfinite(speed) || !std::isfinite(distance)) return 0.0f;
    return std::abs(distance) / speed;
}

engine::ColorTween TweenExpand::DOColor(engine::SpriteRenderer& target, engine::Color endValue, float duration) {
    return engine::DOColor(target, endValue, duration);
}

engine::FloatTween TweenExpand::DOFade(engine::SpriteRenderer& target, float endValue, float duration) {
    return engine::DOFade(target, endValue, duration);
}

engine::FloatTween TweenExpand::DOFadeE(engine::SpriteRenderer& target, float endValue, float speed) {
    return engine::DOFade(target, endValue, SpeedDuration(endValue - target.color().a, speed));
}

engine::FloatTween TweenExpand::DOMoveXE(engine::Transform& target, float endValue, float speed, bool snapping) {
    return engine::DOMoveX(target, endValue, SpeedDuration(endValue - target.position().x, speed), snapping);
}

engine::FloatTween TweenExpand::DOMoveYE(engine::Transform& target, float endValue, float speed, bool snapping) {
    return engine::DOMoveY(target, endValue, SpeedDuration(endValue - target.position().y, speed), snapping);
}
