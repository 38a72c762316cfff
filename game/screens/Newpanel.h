#pragma once
// The new-feature pop-up: shows the unlocked button's icon, lets it be tapped once its entry clip
// has played, flies the icon to the button, then shows the button, opens its panel and asks the
// tutorial for due guides again.
#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

class ButtonUnlockCondition;
class GuidePanel;
class LocalizationImage;

class Newpanel : public BaseUI {
public:
    static constexpr const char* kClipIn = "A_NewPanel_01";
    static constexpr const char* kClipOut = "A_NewPanel_02";

    Newpanel() = default;
    Newpanel(const Newpanel&) = default;

    engine::Ref<engine::Image> m_icon;
    engine::Ref<LocalizationImage> m_localizationImage;
    engine::Ref<engine::Animation> m_animation;
    engine::Ref<engine::Button> m_btn;
    // The button's caption beside the icon.
    engine::Ref<engine::Text> m_name;
    float m_speed = 300.0f;
    engine::Ref<ButtonUnlockCondition> m_condition;
    engine::Ref<GuidePanel> m_guidePanel;

    void OnClick();

protected:
    void OnShow(const std::any& arg) override;
    void OnHide() override;

private:
    engine::Routine AnimationProc();
    engine::Routine MoveProc();
};
