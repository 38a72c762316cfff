#include "framework/LanguageText.h"

#include "framework/EventMgr.h"
#include "framework/I18NMgr.h"

namespace DezureduzE {

I18NMgr& LanguageText::I18nMgr() {
    if (!_i18nMgr) _i18nMgr = &I18NMgr::Instance();
    return *_i18nMgr;
}

void LanguageText::Start() {
    engine::Text::Start();
    if (_key.empty()) _key = text();
    SetTextLang(_key);
    _evtId = EventMgr::Instance().Add(ExtensionEventList::ChangeLangEvent,
                                      [this](const std::any& p) { OnChangLanguage(p); }, -1);
}

void LanguageText::OnDestroy() {
    if (_evtId != 0) EventMgr::Instance().RemoveSingle(_evtId);
    _evtId = 0;
    engine::Text::OnDestroy();
}

void LanguageText::SetTextLang(const std::string&) { SetText(I18nMgr().GetStrOrRet(_key)); }

void LanguageText::OnChangLanguage(const std::any&) { SetTextLang(_key); }

void LanguageText::RefreshLanguage() { SetTextLang(_key); }

} // namespace DezureduzE
