/*
 * Starts the image by looking up its key's sprite, with the current sprite handed over as
 * fallback, before subscribing to switches.
 */
#include "framework/i18n/LanguageImage.h"

#include "framework/i18n/I18NMgr.h"

namespace DezureduzE {

void LanguageImage::Start() {
    engine::Image::Start();
    _i18NMgr = &I18NMgr::Instance();
    SetImage(_key);
    Subscribe();
}

void LanguageImage::SetImage(const std::string& key) {
    if (!_i18NMgr) _i18NMgr = &I18NMgr::Instance();
    SetSprite(_i18NMgr->GetSprite(key, sprite()));
}

} // namespace DezureduzE
