#pragma once
// The part the framework's language widgets share: the key they show, and a subscription to
// the language switch from Start on (a copy starts without one). The subscription belongs to
// the widget, so it is never called once the widget is gone; OnDestroy drops it at once.
#include <any>
#include <cstdint>
#include <string>

#include "framework/bus/EventMgr.h"

namespace DezureduzE {

template <class Widget>
class LanguageWidget : public Widget {
public:
    LanguageWidget() = default;
    LanguageWidget(const LanguageWidget& o) : Widget(o), _key(o._key), _enabledLanguage(o._enabledLanguage) {}

    const std::string& Key() const { return _key; }
    void Key(std::string key) { _key = std::move(key); }
    bool EnabledLanguage() const { return _enabledLanguage; }
    void EnabledLanguage(bool on) { _enabledLanguage = on; }

    // Shows the key again in the current language.
    virtual void RefreshLanguage() = 0;

protected:
    void Subscribe() {
        _evtId = EventMgr::Instance().Add(ExtensionEventList::ChangeLangEvent, this,
                                          [this](const std::any& p) { OnChangLanguage(p); }, -1);
    }
    void OnDestroy() override {
        if (_evtId != 0) EventMgr::Instance().RemoveSingle(_evtId);
        _evtId = 0;
        Widget::OnDestroy();
    }
    virtual void OnChangLanguage(const std::any&) { RefreshLanguage(); }

    std::string _key;
    bool _enabledLanguage = true;

private:
    std::int64_t _evtId = 0;
};

} // namespace DezureduzE
