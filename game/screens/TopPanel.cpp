/*
 * Plays a short UI effect at the point of each new touch, or of a left mouse press when no touch
 * is present. Update polls the input for screen points, and PlayAt turns them into a world
 * position on this panel.
 */
#include "screens/TopPanel.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "skills/EffectHelp.h"

void TopPanel::PlayAt(float x, float y) {
    auto* rt = engine::RectTransform::From(&transform());
    engine::Vector2 local;
    if (!rt || !engine::UiSystem::ScreenPointToLocalPointInRectangle(*rt, {x, y}, local)) return;
    if (engine::Transform* fx = EffectHelp::PlayEffect(kEffect, transform().TransformPoint({local.x, local.y, 0.0f}),
                                                       &transform(), 2.0f)) {
        // The effect was placed by a world point, so its local z is flattened here to keep it on
        // the panel's plane.
        engine::Vector3 p = fx->localPosition();
        p.z = 0.0f;
        fx->SetLocalPosition(p);
    }
}

void TopPanel::Update() {
    const int touches = engine::Input::touchCount();
    if (touches > 0) {
        for (int i = 0; i < touches; ++i) {
            const engine::Touch t = engine::Input::GetTouch(i);
            if (t.phase == engine::TouchPhase::Began) PlayAt(t.position.x, t.position.y);
        }
    } else if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        PlayAt(m.x, m.y);
    }
}
