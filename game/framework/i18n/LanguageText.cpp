/*
 * Resolves the component's key to display text through a lazily fetched manager.
 */
#include "framework/i18n/LanguageText.h"

#include "framework/i18n/I18NMgr.h"

namespace DezureduzE {

I18NMgr& LanguageText::I18nMgr() {
    if (!_i18nMgr) _i18nMgr = &I18NMgr::Instance();
    return *_i18nMgr;
}

void LanguageText::Start() {
    engine::Text::Start();
    // Must precede SetTextLang, which overwrites the text used here as key.
    if (_key.empty()) _key = text();
    SetTextLang(_key);
    Subscribe();
}

void LanguageText::SetTextLang(const std::string&) { SetText(I18nMgr().GetStrOrRet(_key)); }

} // namespace DezureduzE
