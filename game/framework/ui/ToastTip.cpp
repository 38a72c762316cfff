/*
 * Animates an item by its age; the start position is taken once in Awake, and OnEnable puts a
 * reused item back there.
 */
#include "framework/ui/ToastTip.h"

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void ToastTip::Awake() {
    if (auto* rt = engine::RectTransform::From(&transform())) start_ = rt->anchoredPosition();
}

void ToastTip::OnEnable() {
    age_ = 0.0f;
    if (auto* rt = engine::RectTransform::From(&transform())) rt->SetAnchoredPosition(start_);
    if (auto* g = GetComponent<engine::CanvasGroup>()) g->SetAlpha(1.0f);
}

void ToastTip::Update() {
    age_ += engine::Time::unscaledDeltaTime();
    // With the defaults, age 0.8 gives t 0.5: 80 up and opaque. Age 1.36 gives t 0.85: 136 up,
    // alpha 0.5. A zero duration ends on the first update.
    const float t = duration > 0.0f ? age_ / duration : 1.0f;
    if (auto* rt = engine::RectTransform::From(&transform()))
        rt->SetAnchoredPosition(start_ + engine::Vector2{0.0f, rise * (t > 1.0f ? 1.0f : t)});
    if (auto* g = GetComponent<engine::CanvasGroup>()) g->SetAlpha(t < 0.7f ? 1.0f : (1.0f - t) / 0.3f);
    if (t >= 1.0f) gameObject().SetActive(false);
}
