#pragma once
// Base of every panel. The panel manager calls the four hooks: created (once, before the first
// show), shown (every show, with the show parameter), hidden (every hide, also before
// destruction) and destroyed (a showing panel removed through the manager). Overrides call the
// base first.
#include <any>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Behaviour.h"

class BaseUI : public engine::Behaviour {
public:
    // The back key may close this panel.
    bool isSupportEscape = true;
    // Run by the back key instead of closing, when it has listeners.
    engine::Event<> customEscapeAction;

    bool IsSupportEscape() const { return isSupportEscape; }
    engine::Event<>& CustomEscapeAction() { return customEscapeAction; }

    // Short class name (no namespace): what the manager finds the panel by.
    const std::string& ClassName() const;

    // Through the manager: layer 4, mask, exclusive, no parameter.
    void Show();
    void Hide();
    void DestroySelf();

    void InternalCreate(const std::any& arg) { OnCreate(arg); }
    void InternalShow(const std::any& arg) { OnShow(arg); }
    void InternalHide() { OnHide(); }
    void InternalDestroySelf() { OnDestroySelf(); }

protected:
    BaseUI() = default;
    BaseUI(const BaseUI& o)
        : engine::Behaviour(o), isSupportEscape(o.isSupportEscape), customEscapeAction(o.customEscapeAction) {}

    virtual void OnDestroySelf() {}
    virtual void OnCreate(const std::any& arg) { (void)arg; }
    virtual void OnHide() {}
    virtual void OnShow(const std::any& arg) { (void)arg; }

private:
    mutable std::string className_;
};
