#pragma once
// A UI text that shows its key's text in the framework language and follows every switch.
#include <any>
#include <cstdint>
#include <string>

#include "engine/ui/Text.h"

namespace DezureduzE {

class I18NMgr;

class LanguageText : public engine::Text {
public:
    LanguageText() = default;
    // A copy starts without the original's subscription.
    LanguageText(const LanguageText& o) : engine::Text(o), _key(o._key), _enabledLanguage(o._enabledLanguage) {}

    const std::string& Key() const { return _key; }
    void Key(std::string key) { _key = std::move(key); }
    bool EnabledLanguage() const { return _enabledLanguage; }
    void EnabledLanguage(bool on) { _enabledLanguage = on; }

    void RefreshLanguage();

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void OnChangLanguage(const std::any& param);

private:
    std::string _key;
    bool _enabledLanguage = true;
    std::int64_t _evtId = 0;

public:
    // The component's text becomes the current text of its own Key (the argument is not read);
    // a missing key shows the key itself.
    void SetTextLang(const std::string& key);
    I18NMgr& I18nMgr();

private:
    I18NMgr* _i18nMgr = nullptr;
};

} // namespace DezureduzE
