#include "framework/LanguageImage.h"

#include "framework/EventMgr.h"
#include "framework/I18NMgr.h"

namespace DezureduzE {

void LanguageImage::Start() {
    engine::Image::Start();
    _i18NMgr = &I18NMgr::Instance();
    SetImage(_key);
    _evtId = EventMgr::Instance().Add(ExtensionEventList::ChangeLangEvent,
                                      [this](const std::any& p) { OnChangLanguage(p); }, -1);
}

void LanguageImage::OnDestroy() {
    if (_evtId != 0) EventMgr::Instance().RemoveSingle(_evtId);
    _evtId = 0;
    engine::Image::OnDestroy();
}

void LanguageImage::SetImage(const std::string& key) {
    if (!_i18NMgr) _i18NMgr = &I18NMgr::Instance();
    SetSprite(_i18NMgr->GetSprite(key, sprite()));
}

void LanguageImage::OnChangLanguage(const std::any&) { SetImage(_key); }

void LanguageImage::RefreshLanguage() { SetImage(_key); }

} // namespace DezureduzE
