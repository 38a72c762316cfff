/*
 * Hides the panel within its own show step and turns off a field's placeholder graphic on request;
 * a missing field or placeholder is skipped.
 */
#include "framework/ui/LoginPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace {

void HidePlaceholder(const engine::Ref<engine::InputField>& field) {
    if (engine::InputField* f = field.Get())
        if (engine::Graphic* p = f->placeholder().Get()) p->gameObject().SetActive(false);
}

}  // namespace

void LoginPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    Hide();
}

void LoginPanel::OnHideName() { HidePlaceholder(name); }
void LoginPanel::OnHidePw() { HidePlaceholder(pw); }
