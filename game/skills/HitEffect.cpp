/*
 * Runs the flash by switching the component itself on and off: Play enables it, Update writes the
 * scaled colour each frame until the time is up, and OnDisable clears the block again.
 */
#include "skills/HitEffect.h"

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "skills/EffectCurve.h"

void HitEffect::Awake() { SetEnabled(false); }

void HitEffect::Play() {
    t = 0.0f;
    SetEnabled(true);
    if (!render) render = GetComponent<engine::Drawable>();
    if (!block) block.emplace();
}

void HitEffect::Update() {
    t += engine::Time::deltaTime();
    // Strictly less, so a frame at exactly t == time still draws the curve's end.
    if (time < t) {
        SetEnabled(false);
        return;
    }
    engine::Drawable* r = render.Get();
    if (!r || !block) return;
    const float k = EvaluateOrOne(curve, time > 0.0f ? t / time : 1.0f);
    const engine::Color c(color.r * k, color.g * k, color.b * k, color.a);
    block->SetColor(kEmission, c);
    block->SetColor(kEmissionColor, c);
    r->SetPropertyBlock(*block);
}

void HitEffect::OnDisable() {
    if (!block) return;
    block->Clear();
    if (engine::Drawable* r = render.Get()) r->SetPropertyBlock(*block);
}
