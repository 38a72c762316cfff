#pragma once
// A name-and-password panel that hides itself as soon as it is shown; nothing opens it and its
// login does nothing. It never reads, logs or keeps what is typed into it.
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "framework/ui/BaseUI.h"

class LoginPanel : public BaseUI {
public:
    engine::Ref<engine::InputField> name;
    engine::Ref<engine::InputField> pw;  // a password field: shown masked

    void OnLogin() {}
    void OnHideName();
    void OnHidePw();

protected:
    void OnShow(const std::any& arg) override;
    void OnCloned(const engine::CloneMap& map) override {
        BaseUI::OnCloned(map);
        name = map.Map(name);
        pw = map.Map(pw);
    }
};
