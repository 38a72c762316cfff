#pragma once
// A UI image that shows its key's sprite in the framework language and follows every switch.
#include <string>

#include "engine/ui/Image.h"
#include "framework/i18n/LanguageWidget.h"

namespace DezureduzE {

class I18NMgr;

class LanguageImage : public LanguageWidget<engine::Image> {
public:
    void RefreshLanguage() override { SetImage(_key); }
    // The sprite of key in the current language; a missing key keeps the current sprite.
    void SetImage(const std::string& key);

protected:
    void Start() override;

private:
    I18NMgr* _i18NMgr = nullptr;
};

} // namespace DezureduzE
