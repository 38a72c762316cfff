#pragma once
// Small helpers of the panels built in code: show/hide and set texts only on a change (the
// per-frame checks touch nothing that did not change), and the usual placed nodes and labels.
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/ADButton.h"
#include "meta/AdPlus.h"

namespace ScreenWidgets {

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get(); g && g->activeSelf() != on) g->SetActive(on);
}
template <class T>
void SetActive(const engine::Ref<T>& c, bool on) {
    if (T* x = c.Get(); x && x->gameObject().activeSelf() != on) x->gameObject().SetActive(on);
}
inline void SetText(const engine::Ref<engine::Text>& t, std::string s) {
    if (engine::Text* x = t.Get(); x && x->text() != s) x->SetText(std::move(s));
}
inline void SetPressable(const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* x = b.Get(); x && x->interactable() != on) x->SetInteractable(on);
}

inline engine::GameObject* Node(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size) {
    engine::GameObject* go = engine::UiFactory::CreateObject(name, parent);
    auto* rt = go->GetComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

inline engine::Text* Label(const char* name, engine::Transform* parent, std::string text, engine::Vector2 pos,
                           engine::Vector2 size, int font = 36, engine::Color color = engine::Color::white) {
    engine::Text* t = engine::UiFactory::CreateText(name, parent, std::move(text), font, color);
    t->SetRaycastTarget(false);
    t->rectTransform().SetSizeDelta(size);
    t->rectTransform().SetAnchoredPosition(pos);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    return t;
}

// Calls panel->*f on a click while the panel lives.
template <class P, class F>
void OnClick(engine::Button* b, P* panel, F f) {
    engine::Ref<P> self(panel);
    b->onClick.Add([self, f] {
        if (P* p = self.Get()) (p->*f)();
    });
}

// An advert button with its no-advert companion under a host of the button's size: the
// companion hides the advert button and offers the no-advert one, which completes it at once.
// The host is left inactive; the advert button without a daily limit.
struct Advert {
    AdPlus* plus = nullptr;
    ADButton* ad = nullptr;
    engine::Button* noAd = nullptr;
};
inline Advert AdvertGroup(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                          const char* adKey, engine::Color color) {
    engine::GameObject* host = Node(name, parent, pos, size);
    host->SetActive(false);
    engine::Image* adImg = engine::UiFactory::CreateImage("AdBtn", &host->transform(), {}, color);
    adImg->rectTransform().SetSizeDelta(size);
    Advert a;
    a.ad = adImg->gameObject().AddComponent<ADButton>();
    a.ad->SetTargetGraphic(engine::Ref<engine::Graphic>(adImg));
    a.ad->ADKey = adKey;
    a.ad->dailyTimes = 0;
    a.noAd = engine::UiFactory::CreateButton("NoAdBtn", &host->transform(), "", size);
    auto* img = a.noAd->GetComponent<engine::Image>();
    img->SetColor(color);
    a.noAd->SetTargetGraphic(engine::Ref<engine::Graphic>(img));
    a.plus = host->AddComponent<AdPlus>();
    a.plus->adBtn = a.ad;
    a.plus->noAdTrans = &a.noAd->gameObject();
    OnClick(a.noAd, a.plus, &AdPlus::OnNoAd);
    // Wake the companion once so that it finds its buttons.
    host->SetActive(true);
    host->SetActive(false);
    return a;
}

}  // namespace ScreenWidgets
