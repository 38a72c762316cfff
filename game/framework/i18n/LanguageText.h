#pragma once
// A UI text that shows its key's text in the framework language and follows every switch.
#include <string>

#include "engine/ui/Text.h"
#include "framework/i18n/LanguageWidget.h"

namespace DezureduzE {

class I18NMgr;

class LanguageText : public LanguageWidget<engine::Text> {
public:
    void RefreshLanguage() override { SetTextLang(_key); }
    // The component's text becomes the current text of its own Key (the argument is not read);
    // a missing key shows the key itself.
    void SetTextLang(const std::string& key);
    I18NMgr& I18nMgr();

protected:
    void Start() override;

private:
    I18NMgr* _i18nMgr = nullptr;
};

} // namespace DezureduzE
