#pragma once
// A flying word on a text mesh (damage numbers, "+N"): after `delay` it jumps up by `high` and
// turns from white to orange (yellow when special), and `duration` seconds later the object is
// deactivated (or destroyed with autoDestroy). The jump and the colour run in this component, so
// showing a word allocates nothing.
#include <string>

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

class PopupTextScript : public engine::Behaviour {
public:
    static constexpr float kRiseTime = 0.2f;
    static constexpr float kColorTime = 0.3f;

    bool autoDestroy = false;
    float delay = 0.0f;
    float duration = 0.8f;
    engine::Ref<engine::TextMesh> LabelText;  // unset: the first text mesh below
    float high = 100.0f;

    PopupTextScript() = default;
    PopupTextScript(const PopupTextScript& o);

    // (Re)starts the pop-up of the current text.
    void Popup(bool special);
    // Activates the object, sets the text, then pops it up.
    void Popup(std::string text, bool special);

    // Real seconds until the end of this pop-up's life, or a negative value when none is pending.
    float remainingLife() const { return lifeLeft_; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override { LabelText = map.Map(LabelText); }

private:
    engine::TextMesh* Label();
    void SetShown(bool shown);
    void Apply(float tweenTime);

    float showLeft_ = -1.0f;  // real seconds until the hidden label shows again
    float lifeLeft_ = -1.0f;  // real seconds until the end of life
    float tweenTime_ = -1.0f; // game seconds since Popup (the delay included); < 0: not running
    engine::Color endColor_ = engine::Color::white;
};
