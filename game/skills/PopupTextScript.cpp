/*
 * Drives a pop-up with three counters that Popup sets and Update advances: the tween, the hidden
 * delay and the remaining life. A negative counter is idle, so each part ends independently of the
 * others. The tween follows game time, while delay and life follow unscaled time and keep running
 * when the game is slowed or paused. Apply works out height and colour from the tween time alone.
 */
#include "skills/PopupTextScript.h"

#include "engine/base/Ease.h"
#include "engine/base/Mathf.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"

// Copies the settings only. The counters keep their idle defaults, so a copy of a running pop-up
// does not inherit its progress.
PopupTextScript::PopupTextScript(const PopupTextScript& o)
    : engine::Behaviour(o),
      autoDestroy(o.autoDestroy),
      delay(o.delay),
      duration(o.duration),
      LabelText(o.LabelText),
      high(o.high) {}

// Without autoDestroy each activation replays the pop-up, which suits reused objects; with it,
// Start begins the pop-up instead.
void PopupTextScript::OnEnable() {
    if (!autoDestroy) Popup(false);
}

void PopupTextScript::Start() {
    if (autoDestroy) Popup(false);
}

engine::TextMesh* PopupTextScript::Label() {
    // Templates leave it unset: the first text mesh below is the label.
    if (!LabelText) LabelText = GetComponentInChildren<engine::TextMesh>(true);
    return LabelText.Get();
}

void PopupTextScript::SetShown(bool shown) {
    engine::TextMesh* label = Label();
    if (!label) return;
    engine::GameObject& go = label->gameObject();
    if (&go == &gameObject()) {
        // The label on this very object: hiding the object would stop this clock, so only its
        // drawing is switched.
        if (auto* r = go.GetComponent<engine::MeshRenderer>()) r->SetEnabled(shown);
        return;
    }
    go.SetActive(shown);
}

void PopupTextScript::Popup(bool special) {
    showLeft_ = -1.0f;
    if (delay > 0.0f) {
        SetShown(false);
        showLeft_ = delay;
    }
    endColor_ = special ? engine::Color(1.0f, 1.0f, 0.25f, 1.0f) : engine::Color(1.0f, 0.5f, 0.25f, 1.0f);
    tweenTime_ = 0.0f;
    // Resets the label to white at height 0 at once, so the end pose of an earlier pop-up does not
    // linger until the next Update.
    Apply(0.0f);
    // Only the newest end of life counts.
    lifeLeft_ = delay + duration;
}

void PopupTextScript::Popup(std::string text, bool special) {
    // Activation comes first because it can run OnEnable, which starts a plain pop-up; the last
    // call then restarts it with the wanted colour.
    gameObject().SetActive(true);
    if (engine::TextMesh* label = Label()) label->SetText(std::move(text));
    Popup(special);
}

void PopupTextScript::Apply(float tweenTime) {
    engine::TextMesh* label = Label();
    if (!label) return;
    const float local = tweenTime - delay;  // both tweens start after the delay
    // OutBack overshoots, so the label rises above `high` for a moment before it settles there.
    const float rise = local <= 0.0f ? 0.0f : engine::EaseValue(engine::Ease::OutBack, engine::Mathf::Clamp01(local / kRiseTime));
    engine::Transform& t = label->transform();
    engine::Vector3 p = t.localPosition();
    p.y = high * rise;
    t.SetLocalPosition(p);
    // InQuad squares the fraction: 0.15 s into the 0.3 s, k is only 0.25 and the label is still
    // mostly white.
    const float k = local <= 0.0f ? 0.0f : engine::EaseValue(engine::Ease::InQuad, engine::Mathf::Clamp01(local / kColorTime));
    const engine::Color w = engine::Color::white;
    label->SetColor(engine::Color(w.r + (endColor_.r - w.r) * k, w.g + (endColor_.g - w.g) * k,
                                  w.b + (endColor_.b - w.b) * k, 1.0f));
}

void PopupTextScript::Update() {
    const float real = engine::Time::unscaledDeltaTime();
    if (tweenTime_ >= 0.0f) {
        tweenTime_ += engine::Time::deltaTime();
        Apply(tweenTime_);
        // Stops after Apply has run with both fractions at 1, so the label rests at its exact
        // final height and colour.
        if (tweenTime_ - delay >= kColorTime && tweenTime_ - delay >= kRiseTime) tweenTime_ = -1.0f;
    }
    if (showLeft_ >= 0.0f) {
        showLeft_ -= real;
        if (showLeft_ <= 0.0f) {
            showLeft_ = -1.0f;
            SetShown(true);
        }
    }
    if (lifeLeft_ >= 0.0f) {
        lifeLeft_ -= real;
        if (lifeLeft_ <= 0.0f) {
            lifeLeft_ = -1.0f;
            if (autoDestroy)
                engine::Object::Destroy(&gameObject());
            else
                gameObject().SetActive(false);
        }
    }
}
