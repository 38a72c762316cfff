/*
 * Builds the toast, quit and login panels in code and registers their builders as templates under
 * a path prefix. Each builder receives an empty-handed root object, stretches it, adds the panel
 * component, then creates the children and connects them to that component. Captions are looked up
 * while a panel is being built, so the text source has to be registered before that.
 */
#include "framework/ui/FrameworkPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/LoginPanel.h"
#include "framework/ui/QuitPanel.h"
#include "framework/ui/Toast.h"
#include "framework/ui/ToastTip.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

namespace {

FrameworkPanels::TextSource g_text = nullptr;

// Without a text source the key itself is shown: 2677 becomes "#2677".
std::string Text(std::int32_t key) { return g_text ? g_text(key) : "#" + std::to_string(key); }

// Each builder calls this first, so the root has its stretched rect before children are placed
// under it.
engine::RectTransform& Root(GameObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->Stretch();
    return *rt;
}

void BuildToast(GameObject& root) {
    Root(root);
    auto* toast = root.AddComponent<Toast>();
    engine::Image* bg = UiFactory::CreateImage("Tip", &root.transform(), {}, Color(0.1f, 0.1f, 0.12f, 0.85f));
    // Raycasts are off here and on the label below, so the toast does not catch taps meant for the
    // panel under it.
    bg->SetRaycastTarget(false);
    bg->rectTransform().SetSizeDelta({860.0f, 110.0f});
    bg->rectTransform().SetAnchoredPosition({0.0f, 240.0f});
    bg->gameObject().AddComponent<engine::CanvasGroup>();
    bg->gameObject().AddComponent<ToastTip>();
    engine::Text* label = UiFactory::CreateText("Text", &bg->transform(), "", 40, Color::white);
    label->SetRaycastTarget(false);
    label->rectTransform().Stretch();
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    toast->tip = &bg->gameObject();
}

void BuildQuit(GameObject& root) {
    Root(root);
    auto* panel = root.AddComponent<QuitPanel>();
    engine::Image* box = UiFactory::CreateImage("Box", &root.transform(), {}, Color(0.16f, 0.14f, 0.12f, 1.0f));
    box->rectTransform().SetSizeDelta({820.0f, 480.0f});
    engine::Text* title = UiFactory::CreateText("Title", &box->transform(), Text(2677), 46);
    title->rectTransform().SetSizeDelta({760.0f, 160.0f});
    title->rectTransform().SetAnchoredPosition({0.0f, 110.0f});
    title->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The listeners hold a Ref and test it on each click, so a click that comes after the panel is
    // gone does nothing. A raw pointer would dangle.
    engine::Ref<QuitPanel> self(panel);
    engine::Button* yes = UiFactory::CreateButton("Confirm", &box->transform(), Text(2644), {300.0f, 120.0f});
    // Centres at -170 and 170 with a width of 300 leave a gap of 40 between the two buttons.
    yes->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-170.0f, -120.0f});
    yes->onClick.Add([self] {
        if (QuitPanel* p = self.Get()) p->OnQuit();
    });
    engine::Button* no = UiFactory::CreateButton("Cancel", &box->transform(), Text(2679), {300.0f, 120.0f});
    no->GetComponent<engine::RectTransform>()->SetAnchoredPosition({170.0f, -120.0f});
    no->onClick.Add([self] {
        if (QuitPanel* p = self.Get()) p->Hide();
    });
}

// Puts the background image and the input component on one object, with the typed text and the
// hint as children stretched over the same area. The caller stores the returned field in its
// panel.
engine::InputField* Field(const char* name, engine::Transform* parent, std::string hint, float y) {
    engine::Image* bg = UiFactory::CreateImage(name, parent, {}, Color::white);
    bg->rectTransform().SetSizeDelta({700.0f, 100.0f});
    bg->rectTransform().SetAnchoredPosition({0.0f, y});
    auto* field = bg->gameObject().AddComponent<engine::InputField>();
    engine::Text* text = UiFactory::CreateText("Text", &bg->transform(), "", 40, Color::black);
    text->rectTransform().Stretch();
    engine::Text* placeholder = UiFactory::CreateText("Placeholder", &bg->transform(), hint, 40, Color(0.5f, 0.5f, 0.5f, 1.0f));
    placeholder->rectTransform().Stretch();
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    return field;
}

void BuildLogin(GameObject& root) {
    Root(root);
    auto* panel = root.AddComponent<LoginPanel>();
    // The fields are 100 high and their centres 140 apart (120 and -20), which leaves 40 between
    // them.
    panel->name = Field("Name", &root.transform(), Text(2685), 120.0f);
    panel->pw = Field("Password", &root.transform(), Text(2686), -20.0f);
    panel->pw->SetContentType(engine::InputField::ContentType::Password);
    engine::Ref<LoginPanel> self(panel);
    engine::Button* login = UiFactory::CreateButton("Login", &root.transform(), Text(2684), {300.0f, 110.0f});
    login->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -180.0f});
    login->onClick.Add([self] {
        if (LoginPanel* p = self.Get()) p->OnLogin();
    });
}

}  // namespace

namespace FrameworkPanels {

void Register(std::string_view uiPath, TextSource text) {
    // A null source keeps the one set earlier, so a repeated call can register another path
    // without losing the captions.
    if (text) g_text = text;
    // The names are appended with no separator, so the path must bring its own: "ui/" gives
    // "ui/Toast", while "ui" would give "uiToast".
    const std::string prefix(uiPath);
    engine::Templates::Register(prefix + "Toast", &BuildToast);
    engine::Templates::Register(prefix + "QuitPanel", &BuildQuit);
    engine::Templates::Register(prefix + "LoginPanel", &BuildLogin);
}

}  // namespace FrameworkPanels
