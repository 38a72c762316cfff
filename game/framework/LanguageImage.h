#pragma once
// A UI image that shows its key's sprite in the framework language and follows every switch.
#include <any>
#include <cstdint>
#include <string>

#include "engine/ui/Image.h"

namespace DezureduzE {

class I18NMgr;

class LanguageImage : public engine::Image {
public:
    LanguageImage() = default;
    // A copy starts without the original's subscription.
    LanguageImage(const LanguageImage& o) : engine::Image(o), _key(o._key), _enabledLanguage(o._enabledLanguage) {}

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
    // The sprite of key in the current language; a missing key keeps the current sprite.
    void SetImage(const std::string& key);

private:
    I18NMgr* _i18NMgr = nullptr;
};

} // namespace DezureduzE
