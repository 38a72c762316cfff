/*
 * Shows a timed progress bar and hands over to play. Update has two phases: while t is below
 * loadingTime the bar follows the clock, not real loading work; afterwards it checks on each frame
 * whether the scenes are loaded and the time query has ended, and then calls OnComplete. That
 * either begins the world and closes the panel or shows the notice, whose button leads through
 * OnConnectNet back into the same polling. Build makes the template for the panel.
 */
#include "startup/LoadingPanel.h"

#include <string>

#include "battle/GameWorld.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/scene/GameSceneManager.h"
#include "framework/time/GameTime.h"
#include "meta/MetaText.h"

using engine::Color;
using engine::UiFactory;

void LoadingPanel::Awake() {
    t = 0.0f;
    // Build leaves the notice active, so it is hidden here until OnComplete needs it.
    if (auto* n = netNode.Get()) n->SetActive(false);
}

void LoadingPanel::Update() {
    // A loadingTime of 0 skips this branch, so there is no division by zero. With 5 seconds and
    // frames of 0.5, the bar shows 0, 0.1, 0.2 and so on, and reaches 1 on the eleventh frame.
    if (t < loadingTime) {
        SetProgress(t / loadingTime);
        t += engine::Time::deltaTime();
        return;
    }
    SetProgress(1.0f);
    // Play begins on loaded scenes only, however long loading takes.
    if (GameWorld::HasInstance() && !GameWorld::Instance().scenesLoaded()) return;
    if (!GameTime::requesting()) OnComplete();
}

void LoadingPanel::OnComplete() {
    if (GameTime::isValid()) {
        if (GameWorld::HasInstance()) GameWorld::Instance().Begin();
        DestroySelf();
    } else if (auto* n = netNode.Get()) {
        // Update comes back here on each frame while the time stays invalid and no query runs, so
        // the notice may already be showing.
        n->SetActive(true);
    }
}

// t keeps its value, so the bar stays full and the next Update goes straight to checking the
// query. Should that one fail as well, OnComplete brings the notice back.
void LoadingPanel::OnConnectNet() {
    GameTime::SynchronousTime();
    if (auto* n = netNode.Get()) n->SetActive(false);
}

void LoadingPanel::SetProgress(float progress) {
    if (auto* s = slider.Get()) s->SetValueWithoutNotify(progress);
}

void LoadingPanel::AdCalllBack(bool) { DestroySelf(); }

// The copied refs still name the template's children; mapping them makes the copy drive its own
// slider and notice.
void LoadingPanel::OnCloned(const engine::CloneMap& map) {
    BaseUI::OnCloned(map);
    slider = map.Map(slider);
    netNode = map.Map(netNode);
}

namespace {

void Build(engine::GameObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->Stretch();
    auto* panel = root.AddComponent<LoadingPanel>();
    panel->isSupportEscape = false;  // nothing to go back to
    engine::Image* bg = UiFactory::CreateImage("Background", &root.transform(), {}, Color(0.10f, 0.09f, 0.12f, 1.0f));
    bg->rectTransform().Stretch();
    engine::Text* title = UiFactory::CreateText("Title", &root.transform(), "Minekeep", 96, Color::white);
    title->rectTransform().SetSizeDelta({900.0f, 160.0f});
    title->rectTransform().SetAnchoredPosition({0.0f, 300.0f});
    title->SetAlignment(engine::TextAnchor::MiddleCenter);

    engine::Image* track = UiFactory::CreateImage("Slider", &root.transform(), {}, Color(0.25f, 0.24f, 0.28f, 1.0f));
    track->rectTransform().SetSizeDelta({800.0f, 44.0f});
    track->rectTransform().SetAnchoredPosition({0.0f, -500.0f});
    engine::Image* fill = UiFactory::CreateImage("Fill", &track->transform(), {}, Color(0.95f, 0.75f, 0.25f, 1.0f));
    fill->rectTransform().Stretch();
    fill->SetRaycastTarget(false);
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->SetFillRect(engine::Ref<engine::RectTransform>(&fill->rectTransform()));
    // The bar is display only: it moves through SetProgress, not by dragging.
    slider->SetInteractable(false);
    panel->slider = slider;

    engine::Image* net = UiFactory::CreateImage("NetNode", &root.transform(), {}, Color(0.16f, 0.14f, 0.12f, 0.95f));
    net->rectTransform().SetSizeDelta({860.0f, 420.0f});
    engine::Text* notice = UiFactory::CreateText("Notice", &net->transform(),
                                                 MetaText(2680), 40);
    notice->rectTransform().SetSizeDelta({800.0f, 200.0f});
    notice->rectTransform().SetAnchoredPosition({0.0f, 80.0f});
    notice->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::Button* retry = UiFactory::CreateButton("Retry", &net->transform(), MetaText(2678), {360.0f, 120.0f});
    retry->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -110.0f});
    engine::Ref<LoadingPanel> self(panel);
    retry->onClick.Add([self] {
        if (LoadingPanel* p = self.Get()) p->OnConnectNet();
    });
    panel->netNode = &net->gameObject();
}

}  // namespace

// With the default path the template's name is "UILoadingPanel".
void LoadingPanel::Register(std::string_view uiPath) {
    engine::Templates::Register(std::string(uiPath) + "LoadingPanel", &Build);
}
