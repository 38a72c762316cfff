#pragma once
// A button that also greys its label while it cannot be pressed (when it uses a transition).
#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ButtonEx : public engine::Button {
public:
    engine::Ref<engine::Text> text;
    engine::Color normalTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color disableTextColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};

    engine::Text* Text() const { return text.Get(); }

protected:
    void OnCloned(const engine::CloneMap& map) override {
        engine::Button::OnCloned(map);
        text = map.Map(text);
    }
    // After the toolkit's own transition: the label follows the disabled state.
    void LateUpdate() override;
};
