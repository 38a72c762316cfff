/*
 * Keeps the current language's texts and sprite paths and answers look-ups by key. Initialize()
 * finds the main component and switches to its default; SwitchLanguage() gets the settings for an
 * id, loads the asset they name, copies its maps and sends the change event. Settings and assets
 * are each cached by id, so going back to a language needs no second load. Before the first
 * successful switch the maps are empty and look-ups give their fallback answers.
 */
#include "framework/i18n/I18NMgr.h"

#include <charconv>

#include "framework/i18n/DezureduzEMain.h"
#include "framework/bus/EventMgr.h"
#include "framework/log/Log.h"

namespace DezureduzE {
namespace {

std::string& Folder() {
    static std::string folder = "Language";
    return folder;
}

} // namespace

const std::string& I18NMgr::Unknow() {
    static const std::string unknow = "unknow";
    return unknow;
}

const std::string& I18NMgr::LanguageFolder() { return Folder(); }
void I18NMgr::LanguageFolder(std::string folder) { Folder() = std::move(folder); }

DezureduzEMain* I18NMgr::Setting() const { return _languageSetting.Get(); }

void I18NMgr::Initialize() {
    _languageSetting = DezureduzEMain::HasInstance() ? &DezureduzEMain::Instance()
                                                     : engine::Object::FindObjectOfType<DezureduzEMain>();
    if (DezureduzEMain* main = Setting())
        SwitchLanguage(main->DefaultSetting());
    else
        Log::Error("无法加载语言配置!");
}

void I18NMgr::SwitchLanguage(std::int32_t id) {
    // -1 names the default setting, as the setting look-up has it; assets are cached under the
    // settings' own ids, so resolve it first or the switch could never find its asset.
    if (id == -1)
        if (DezureduzEMain* main = Setting()) id = main->DefaultSetting();
    // Switching to the language in use stops here, so listeners get no event for it.
    if (_currentLanguageData && _currentLanguageData->Id() == id) {
        Log::Waring("加载相同语言:" + _currentLanguageData->LanguageName());
        return;
    }
    if (!HasLoaded(id)) LoadLanguageAsset(id);
    // LoadLanguageAsset() reports failure by leaving the cache without this id. Nothing has been
    // assigned yet, so the old language stays in use, and a later switch to the id tries again.
    auto it = _languageAssetsCache.find(id);
    if (it == _languageAssetsCache.end()) {
        Log::Error("切换语言失败！");
        return;
    }
    _currentLanguageAsset = it->second;
    _currentLanguageData = LoadLanguageData(id);
    _languageText = _currentLanguageAsset->GetTextData();
    _languageImage = _currentLanguageAsset->GetImageData();
    // Sent after all four members are set, because listeners look up their keys during the event
    // and must find the new language.
    EventMgr::Instance().Send(ExtensionEventList::ChangeLangEvent);
    Log::Info("切换语言成功:" + std::to_string(id));
}

void I18NMgr::SwitchCommand(const std::optional<std::string>& arg) {
    std::int32_t id = 0;
    if (arg) {
        const char* first = arg->data();
        const char* last = first + arg->size();
        if (first != last && *first == '+') ++first; // int.Parse accepts a leading plus
        auto [end, ec] = std::from_chars(first, last, id);
        // The whole argument must be a number in range: "3x" stops before the end and
        // "99999999999" overflows, so both give 0. "-1" passes and selects the default setting.
        if (ec != std::errc() || end != last) id = 0;
    }
    Instance().SwitchLanguage(id);
}

std::string I18NMgr::GetStr(std::string_view key) const {
    auto it = _languageText.find(std::string(key));
    // HasStr() tells a missing key by this answer, so the two must stay in step.
    return it == _languageText.end() ? Unknow() : it->second;
}

std::string I18NMgr::GetStrOrRet(std::string_view key) const {
    auto it = _languageText.find(std::string(key));
    return it == _languageText.end() ? std::string(key) : it->second;
}

std::string I18NMgr::GetSprite(std::string_view key, std::string defaultTex) const {
    auto it = _languageImage.find(std::string(key));
    return it == _languageImage.end() ? defaultTex : it->second;
}

const std::vector<LanguageSettingData>* I18NMgr::GetLanguageArray() const {
    DezureduzEMain* main = Setting();
    // Lets the list be read before Initialize() has set the component.
    if (!main) main = DezureduzEMain::HasInstance() ? &DezureduzEMain::Instance() : nullptr;
    return main ? &main->LanguageDatas() : nullptr;
}

std::optional<LanguageSettingData> I18NMgr::LoadLanguageData(std::int32_t id) {
    // The cache holds copies, so a change to the component's list does not show for an id already
    // looked up.
    if (auto it = _languageDataCache.find(id); it != _languageDataCache.end()) return it->second;
    DezureduzEMain* main = Setting();
    if (!main) {
        Log::Error("无法加载语言数据,语言配置为空:" + std::to_string(id));
        return std::nullopt;
    }
    if (const LanguageSettingData* found = main->FindLanguageData(id)) {
        _languageDataCache[id] = *found;
        return *found;
    }
    Log::Error("加载语言配置失败,语言配置未找到!");
    return std::nullopt;
}

std::shared_ptr<LanguageData> I18NMgr::LoadLanguageAsset(std::int32_t id) {
    if (auto it = _languageAssetsCache.find(id); it != _languageAssetsCache.end()) return it->second;
    if (!Setting()) {
        Log::Error("无法加载语言数据,语言配置为空:" + std::to_string(id));
        return nullptr;
    }
    std::optional<LanguageSettingData> setting = LoadLanguageData(id);
    if (!setting) return nullptr;
    if (auto asset = LanguageData::Load(LanguageFolder() + "/" + setting->DataName())) {
        Log::Info("加载语言配置:" + setting->LanguageName() + ":" + setting->DataName());
        _languageAssetsCache[setting->Id()] = asset;
        return asset;
    }
    Log::Error("加载语言配置失败,语言配置未能加载到:" + std::to_string(id));
    return nullptr;
}

} // namespace DezureduzE
