/*
 * Presents a newly unlocked button and sends its icon flying to it. OnShow takes the
 * ButtonUnlockCondition from the argument and starts AnimationProc, which copies the button's look
 * and frees the tap after the entry clip. The tap starts MoveProc, which moves the icon and ends
 * in Hide. OnHide then does the actual unlocking on screen, so m_condition has to survive until
 * there.
 */
#include "screens/Newpanel.h"

#include "data/LocalizationButton.h"
#include "data/LocalizationImage.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"
#include "player/ButtonUnlockManager.h"
#include "player/GuideManager.h"
#include "screens/GuidePanel.h"

void Newpanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    if (engine::Button* b = m_btn.Get()) b->SetInteractable(false);
    m_condition = nullptr;
    // An argument of another type leaves the condition null: no icon is copied, a tap hides the
    // panel without a flight, and OnHide stops after the base call.
    if (const auto* c = std::any_cast<engine::Ref<ButtonUnlockCondition>>(&arg)) m_condition = *c;
    if (LocalizationImage* li = m_localizationImage.Get()) li->SetEnabled(false);
    m_guidePanel = UIManager::Instance().FindUI<GuidePanel>();
    StartCoroutine(AnimationProc());
}

engine::Routine Newpanel::AnimationProc() {
    engine::Animation* anim = m_animation.Get();
    if (anim) anim->Play(kClipIn);
    // The tutorial looks for due guides again when the pop-up closes.
    if (GuidePanel* g = m_guidePanel.Get()) UIManager::Instance().DestroyUI(g);
    m_guidePanel = nullptr;
    engine::Image* icon = m_icon.Get();
    // MoveProc leaves the icon at the target button, so a panel shown again must first bring it
    // back to the centre.
    if (icon) icon->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    ButtonUnlockCondition* c = m_condition.Get();
    engine::Image* source = c ? c->icon() : nullptr;
    if (icon && source) {
        LocalizationImage* li = m_localizationImage.Get();
        // A localized source hands over its key; any other source hands over its current sprite
        // and colour, with the localizer left off as OnShow set it.
        if (auto* srcLi = source->GetComponent<LocalizationImage>(); srcLi && li) {
            li->SetKey(srcLi->Key());
            li->SetEnabled(true);
        } else if (auto* srcLb = source->GetComponent<LocalizationButton>(); srcLb && li) {
            li->SetKey(srcLb->DefaultKey());
            li->SetEnabled(true);
        } else {
            icon->SetSprite(source->sprite());
            icon->SetColor(source->color());
        }
        if (engine::Text* name = m_name.Get())
            if (auto* label = source->GetComponentInChildren<engine::Text>(true)) name->SetText(label->text());
    }
    const engine::AnimationClipState* in = anim ? (*anim)[kClipIn] : nullptr;
    // Without the clip the wait is 0 and the button can be tapped at once.
    const float wait = in ? in->length() : 0.0f;
    if (wait > 0.0f) co_await engine::WaitForSeconds{wait};
    if (engine::Button* b = m_btn.Get()) b->SetInteractable(true);
}

void Newpanel::OnClick() {
    // A second tap would start a second flight beside the first.
    if (engine::Button* b = m_btn.Get()) b->SetInteractable(false);
    StartCoroutine(MoveProc());
}

engine::Routine Newpanel::MoveProc() {
    if (engine::Animation* anim = m_animation.Get()) anim->Play(kClipOut);
    engine::Image* icon = m_icon.Get();
    ButtonUnlockCondition* c = m_condition.Get();
    engine::Image* target = c ? c->icon() : nullptr;
    if (!icon || !target) {
        Hide();
        co_return;
    }
    engine::Vector3 begin = icon->transform().position();
    // The target can be destroyed between frames, so the loop resolves the reference anew each
    // time and stops when it is gone.
    const engine::Ref<engine::Image> targetRef(target);
    while (true) {
        engine::Image* t = targetRef.Get();
        engine::Image* i = m_icon.Get();
        if (!t || !i) break;
        const engine::Vector3 end = t->transform().position();
        // No speed means no flight: straight to the button.
        const float step = m_speed * engine::Time::deltaTime();
        const engine::Vector3 d = end - begin;
        const float dist = d.magnitude();
        // At speed 300 and a frame of 0.02 s the step is 6: from 100 units away the icon covers
        // 6/100 of the way. Once the rest is 6 or less it lands exactly on the end, which the
        // equality test below relies on. The zero-distance case also keeps the division valid.
        if (m_speed <= 0.0f || dist <= step || dist == 0.0f)
            begin = end;
        else
            begin = begin + d * (step / dist);
        i->transform().SetPosition(begin);
        if (begin == end) break;
        co_await engine::NextFrame{};
    }
    Hide();
}

void Newpanel::OnHide() {
    BaseUI::OnHide();
    ButtonUnlockCondition* c = m_condition.Get();
    if (!c) return;
    c->gameObject().SetActive(true);
    if (!c->openPanel().empty()) UIManager::Instance().Show(c->openPanel(), 4, true, true, true);
    m_condition = nullptr;
    GuideManager::Instance().CheckGuide();
}
