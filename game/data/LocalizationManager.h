#pragma once
// Keeper of the game's texts: every interface text is an integer key into the table the loader
// fills at wake; the current language picks the column. The player's choice is the integer
// preference "Language" (-1 / absent until the first choice); until then each start derives the
// language from the device through the scene's language map, else the scene's fallback.
//
// Scene values, section "LocalizationManager" of the scene's designer values:
//   "language": fallback ("EN" or 3), "test": language of Test,
//   "languageMap": [{"systemLanguage": "Japanese", "useLanguage": "JA", "info": "日本語"}, ...]
// The loader is a scene reference: the scene builder sets `loader` before the object wakes.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/Language.h"
#include "data/LocalizationLoader.h"
#include "data/SystemLanguage.h"
#include "engine/core/Delegate.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "framework/core/NormalSingleMono.h"

// A language-change listener: equal when bound to the same object and method (see engine::Delegate).
using LanguageListener = engine::Delegate<>;

class LocalizationManager : public DezureduzE::NormalSingleMono<LocalizationManager> {
public:
    static constexpr const char* kSection = "LocalizationManager";
    static constexpr const char* kPreferenceKey = "Language";

    struct LanguageMap {
        SystemLanguage systemLanguage = SystemLanguage::Unknown;
        Language useLanguage = Language::EN;
        std::string info;  // display name in the language menu
    };

    LocalizationManager() = default;
    LocalizationManager(const LocalizationManager& o);

    Language test = Language::EN;
    Language language = Language::EN;  // fallback at first start
    std::vector<LanguageMap> languageMap;
    engine::Ref<LocalizationLoader> loader;

    // The text of key in the current language, as stored; null when the key is not in the table.
    const std::string* GetString(std::int32_t key) const;
    // Sets the language, stores it as the preference "Language", then calls every listener in
    // the order they were added. One removed during the calls is not called any more, one added
    // is not called by the change running; a listener that throws stops the calls and the
    // exception reaches the caller.
    void SetLanguage(Language l);
    Language Current() const { return curLanguage; }
    // (display name, language) of each map entry, in map order.
    std::vector<std::pair<std::string, Language>> GetLanguages() const;

    // Null and already present listeners are ignored.
    void AddListener(const LanguageListener& listener);
    void RemoveListener(const LanguageListener& listener);
    int ListenerCount() const { return static_cast<int>(onLanguageChange.size()); }

    // Editor action: SetLanguage(test).
    void Test() { SetLanguage(test); }

    // Applies a "LocalizationManager" section (language, test, languageMap).
    void Apply(const nlohmann::json& section);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Language curLanguage = Language::EN;
    engine::ListenerList<LanguageListener> onLanguageChange;
    LocalizationTable infos;
};
