#pragma once
// The framework's string-keyed localization: one language at a time from a language data
// asset in LanguageFolder(), switched on request and announced as the framework event
// ExtensionEventList::ChangeLangEvent. The languages on offer are those of DezureduzEMain.
// Main thread only (the console command "lang" arrives through the debug service's inbox).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/debug/CommandInfo.h"
#include "framework/i18n/LanguageData.h"
#include "framework/i18n/LanguageSettingData.h"
#include "framework/core/Singleton.h"

namespace DezureduzE {

class DezureduzEMain;

class I18NMgr : public Singleton<I18NMgr> {
public:
    // Takes the main component as the list of languages and switches to its default setting.
    void Initialize();
    void SwitchLanguage(std::int32_t id);
    // The console command "lang": a decimal id, 0 when the argument is not one.
    static void SwitchCommand(const std::optional<std::string>& arg);

    std::string GetStr(std::string_view key) const;
    std::string GetStrOrRet(std::string_view key) const;
    bool HasStr(std::string_view key) const { return GetStr(key) != Unknow(); }
    std::string GetSprite(std::string_view key, std::string defaultTex) const;
    bool HasLoaded(std::int32_t id) const { return _languageAssetsCache.count(id) != 0; }
    // The main component's settings; null without a main component.
    const std::vector<LanguageSettingData>* GetLanguageArray() const;

    std::optional<LanguageSettingData> LoadLanguageData(std::int32_t id);
    std::shared_ptr<LanguageData> LoadLanguageAsset(std::int32_t id);

    static const std::string& Unknow();
    static const std::string& LanguageFolder();
    static void LanguageFolder(std::string folder);

    const std::shared_ptr<LanguageData>& CurrentLanguageAsset() const { return _currentLanguageAsset; }
    const std::optional<LanguageSettingData>& CurrentLanguageData() const { return _currentLanguageData; }

private:
    friend class Singleton<I18NMgr>;
    I18NMgr() = default;

    DezureduzEMain* Setting() const;

    std::map<std::string, std::string> _languageText;
    std::map<std::string, std::string> _languageImage;
    std::map<std::int32_t, std::shared_ptr<LanguageData>> _languageAssetsCache;
    std::map<std::int32_t, LanguageSettingData> _languageDataCache;
    engine::Ref<DezureduzEMain> _languageSetting;
    std::shared_ptr<LanguageData> _currentLanguageAsset;
    std::optional<LanguageSettingData> _currentLanguageData;
};

// The console command "lang <id>".
class I18NMgrSwitchCommand : public DebugCommand {
public:
    CommandInfo Info() const override { return CommandInfo("lang"); }
    int ParameterCount() const override { return 1; }
    void Invoke(const std::vector<std::optional<std::string>>& args) override { I18NMgr::SwitchCommand(args.at(0)); }
};

} // namespace DezureduzE
