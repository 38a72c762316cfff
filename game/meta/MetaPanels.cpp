/*
 * Builds four panels in code: the modal that stands in for an advert, an advert test, the settings
 * and an interstitial. Each builder stretches the root first, adds the panel component, and then
 * fills a centred box, storing in the component the parts it has to update. Clicks and value
 * changes come back to the component through Ref-guarded handlers. Register has to run before any
 * of these panels is requested by its template name.
 */
#include "meta/MetaPanels.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "meta/AdStandInPanel.h"
#include "meta/AdTestPanel.h"
#include "meta/InterstitialAdPanel.h"
#include "meta/SettingPanel.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

namespace {

const Color kBox(0.16f, 0.14f, 0.12f, 1.0f);

// Gives the root a RectTransform that fills its parent. Builders call it before anything else, so
// that the box added afterwards is placed relative to the full area.
engine::RectTransform& Root(GameObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->Stretch();
    return *rt;
}

engine::Image* Box(GameObject& root, Vector2 size) {
    engine::Image* box = UiFactory::CreateImage("Box", &root.transform(), {}, kBox);
    box->rectTransform().SetSizeDelta(size);
    return box;
}

// Labels ignore raycasts because several lie on top of a button and would otherwise catch the
// press themselves.
engine::Text* Label(const char* name, engine::Transform* parent, std::string text, Vector2 pos, Vector2 size,
                    int fontSize = 44, Color color = Color::white) {
    engine::Text* t = UiFactory::CreateText(name, parent, std::move(text), fontSize, color);
    t->rectTransform().SetSizeDelta(size);
    t->rectTransform().SetAnchoredPosition(pos);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    return t;
}

// Returns the same button, so that creating, placing and binding can be nested in one expression.
// The button must already have a RectTransform; the result of the lookup is not checked.
engine::Button* At(engine::Button* b, Vector2 pos) {
    b->GetComponent<engine::RectTransform>()->SetAnchoredPosition(pos);
    return b;
}

// A click handler bound to the panel through a Ref: a destroyed panel ignores it.
template <class P, class F>
void OnClick(engine::Button* b, P* panel, F f) {
    engine::Ref<P> self(panel);
    // Both the Ref and the callable are copied into the listener, so nothing in it depends on the
    // builder's local variables.
    b->onClick.Add([self, f] {
        if (P* p = self.Get()) f(*p);
    });
}

// Builds the modal with one button per outcome. All three end in AdStandInPanel::Choose and differ
// only in the value they pass.
void BuildAdStandIn(GameObject& root) {
    Root(root);
    auto* panel = root.AddComponent<AdStandInPanel>();
    engine::Image* box = Box(root, {900.0f, 620.0f});
    panel->title = Label("Title", &box->transform(), "Advert", {0.0f, 170.0f}, {840.0f, 200.0f}, 52);
    Label("Hint", &box->transform(), "Watch to earn the reward", {0.0f, 30.0f}, {840.0f, 80.0f}, 36);
    // Makes a handler for a given outcome. The outcome is captured by value because pick has long
    // returned when the button is pressed.
    auto pick = [](engine::AdOutcome o) { return [o](AdStandInPanel& p) { p.Choose(o); }; };
    OnClick(At(UiFactory::CreateButton("Watch", &box->transform(), "Watch", {250.0f, 120.0f}), {-280.0f, -170.0f}),
            panel, pick(engine::AdOutcome::Reward));
    OnClick(At(UiFactory::CreateButton("Close", &box->transform(), "Close", {250.0f, 120.0f}), {0.0f, -170.0f}),
            panel, pick(engine::AdOutcome::Close));
    OnClick(At(UiFactory::CreateButton("Fail", &box->transform(), "Fail", {250.0f, 120.0f}), {280.0f, -170.0f}), panel,
            pick(engine::AdOutcome::Fail));
}

// Builds a small panel around one ADButton, with separate lines for its count, its time and the
// result of the last try.
void BuildAdTest(GameObject& root) {
    Root(root);
    auto* panel = root.AddComponent<AdTestPanel>();
    engine::Image* box = Box(root, {860.0f, 700.0f});
    Label("Title", &box->transform(), "Advert test", {0.0f, 250.0f}, {800.0f, 100.0f}, 52);
    engine::Image* bg = UiFactory::CreateImage("AdButton", &box->transform(), {}, Color(0.25f, 0.55f, 0.3f, 1.0f));
    bg->rectTransform().SetSizeDelta({420.0f, 140.0f});
    bg->rectTransform().SetAnchoredPosition({0.0f, 60.0f});
    // ADButton is itself the clickable component, so it is put on a plain image instead of going
    // through CreateButton, which would add an ordinary button.
    auto* ad = bg->gameObject().AddComponent<ADButton>();
    ad->SetTargetGraphic(engine::Ref<engine::Graphic>(bg));
    ad->ADKey = "video_UpGold";
    ad->dailyTimes = 3;
    // A pattern with two placeholders, so the finished text has the form 1/3.
    ad->style = "{0}/{1}";
    Label("Label", &bg->transform(), "Watch advert", {0.0f, 0.0f}, {400.0f, 120.0f});
    ad->timesText = Label("Times", &box->transform(), "", {0.0f, -50.0f}, {800.0f, 70.0f}, 36);
    ad->timeText = Label("Time", &box->transform(), "", {0.0f, -120.0f}, {800.0f, 70.0f}, 36);
    panel->button = ad;
    panel->result = Label("Result", &box->transform(), "", {0.0f, -200.0f}, {800.0f, 70.0f}, 36);
    OnClick(At(UiFactory::CreateButton("CloseBtn", &box->transform(), "Close", {240.0f, 100.0f}), {0.0f, -290.0f}),
            panel, [](AdTestPanel& p) { p.Hide(); });
}

// Builds a labelled on/off row at height y. The label covers x -400 to 0 and the switch 140 to
// 260, so the two never touch.
engine::Toggle* Switch(const char* name, engine::Transform* parent, const char* label, float y) {
    Label((std::string(name) + "Label").c_str(), parent, label, {-200.0f, y}, {400.0f, 90.0f});
    engine::Image* bg = UiFactory::CreateImage(name, parent, {}, Color(0.3f, 0.3f, 0.3f, 1.0f));
    bg->rectTransform().SetSizeDelta({120.0f, 90.0f});
    bg->rectTransform().SetAnchoredPosition({200.0f, y});
    auto* toggle = bg->gameObject().AddComponent<engine::Toggle>();
    engine::Image* check = UiFactory::CreateImage("Check", &bg->transform(), {}, Color(0.3f, 0.8f, 0.4f, 1.0f));
    check->rectTransform().SetSizeDelta({80.0f, 60.0f});
    check->SetRaycastTarget(false);
    // The toggle shows and hides this inner image to display its state; the grey background stays
    // visible in both states.
    toggle->SetGraphic(engine::Ref<engine::Graphic>(check));
    return toggle;
}

// Builds the settings. The starting state of the switches and the language choices are not set
// here, only the controls and their handlers.
void BuildSetting(GameObject& root) {
    Root(root);
    auto* panel = root.AddComponent<SettingPanel>();
    engine::Image* box = Box(root, {900.0f, 1200.0f});
    engine::Transform* t = &box->transform();
    Label("Title", t, "Settings", {0.0f, 520.0f}, {800.0f, 100.0f}, 56);

    panel->miusc = Switch("Music", t, "Music", 380.0f);
    panel->sound = Switch("Sound", t, "Sound", 260.0f);
    engine::Ref<SettingPanel> self(panel);
    // Added after the field is assigned, so a handler that looks at the panel's own toggle finds
    // it in place.
    panel->miusc->onValueChanged.Add([self](bool on) {
        if (SettingPanel* p = self.Get()) p->MiuscSwtich(on);
    });
    panel->sound->onValueChanged.Add([self](bool on) {
        if (SettingPanel* p = self.Get()) p->SoundSwtich(on);
    });

    // The dropdown gets a caption but no options here. The caption is stretched over the image and
    // black, to be readable on white.
    engine::Image* lang = UiFactory::CreateImage("Language", t, {}, Color::white);
    lang->rectTransform().SetSizeDelta({600.0f, 100.0f});
    lang->rectTransform().SetAnchoredPosition({0.0f, 120.0f});
    auto* dropdown = lang->gameObject().AddComponent<engine::Dropdown>();
    engine::Text* caption = UiFactory::CreateText("Label", &lang->transform(), "", 40, Color::black);
    caption->rectTransform().Stretch();
    caption->SetAlignment(engine::TextAnchor::MiddleCenter);
    dropdown->SetCaptionText(caption);
    // Passes only the position in the list, so the order of the options must agree with how
    // OnLanguageChange reads the index.
    dropdown->onValueChanged.Add([self](int index) {
        if (SettingPanel* p = self.Get()) p->OnLanguageChange(index);
    });
    panel->language = dropdown;

    OnClick(At(UiFactory::CreateButton("Share", t, "Share", {300.0f, 110.0f}), {-170.0f, -40.0f}), panel,
            [](SettingPanel& p) { p.OnShare(); });
    OnClick(At(UiFactory::CreateButton("Comment", t, "Rate", {300.0f, 110.0f}), {170.0f, -40.0f}), panel,
            [](SettingPanel& p) { p.OnComment(); });

    // Created with an empty caption, because the panel writes to a label of its own that is added
    // below.
    engine::Button* reward = At(UiFactory::CreateButton("PreRegReward", t, "", {420.0f, 120.0f}), {0.0f, -200.0f});
    OnClick(reward, panel, [](SettingPanel& p) { p.OnGetPreRegReward(); });
    // The whole button is stored, and the label and red dot are its children, so hiding this one
    // object removes all three.
    panel->PreRegRewardTrans = &reward->gameObject();
    // Dark on the white button.
    panel->PreRegRewardText =
        Label("Label", &reward->transform(), "", {0.0f, 0.0f}, {400.0f, 110.0f}, 44, Color::black);
    engine::Image* dot = UiFactory::CreateImage("RedDot", &reward->transform(), {}, Color(0.9f, 0.15f, 0.1f, 1.0f));
    dot->rectTransform().SetSizeDelta({36.0f, 36.0f});
    dot->rectTransform().SetAnchoredPosition({200.0f, 50.0f});
    dot->SetRaycastTarget(false);
    panel->PreRegRewardRedDot = &dot->gameObject();
    panel->PreRegRewardId = 1;

    panel->timeText = Label("Time", t, "", {0.0f, -360.0f}, {800.0f, 80.0f}, 36);
    OnClick(At(UiFactory::CreateButton("CloseBtn", t, "Close", {260.0f, 110.0f}), {0.0f, -500.0f}), panel,
            [](SettingPanel& p) { p.Hide(); });
}

// Builds a bare box without text or buttons. The Animation sits on the root next to the panel, so
// it can move everything below it.
void BuildInterstitial(GameObject& root) {
    Root(root);
    auto* panel = root.AddComponent<InterstitialAdPanel>();
    Box(root, {700.0f, 400.0f});
    panel->animation = root.AddComponent<engine::Animation>();
}

}  // namespace

namespace MetaPanels {

// Joins prefix and name directly, so the prefix must bring its own separator and match the one
// used when panels are looked up.
void Register(std::string_view uiPath) {
    const std::string prefix(uiPath);
    engine::Templates::Register(prefix + "AdStandInPanel", &BuildAdStandIn);
    engine::Templates::Register(prefix + "AdTestPanel", &BuildAdTest);
    engine::Templates::Register(prefix + "SettingPanel", &BuildSetting);
    engine::Templates::Register(prefix + "InterstitialAdPanel", &BuildInterstitial);
}

}  // namespace MetaPanels
