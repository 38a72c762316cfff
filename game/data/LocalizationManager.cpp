/*
 * Chooses the current language, holds the text table and tells listeners when the language
 * changes. Awake runs in a fixed order: scene values first, then the stored preference, else the
 * device language looked up in the scene's map, else the fallback, and last the loader that fills
 * the table. GetString then reads the column of the current language. SetLanguage switches that
 * column and saves the choice before it calls the listeners, so a listener that reloads already
 * sees the new texts.
 */
#include "data/LocalizationManager.h"

#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "data/SceneValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "framework/log/Log.h"
#include "framework/text/NumberConvert.h"

namespace {

// A language written as its name ("JA") or its number (7).
std::optional<Language> ReadLanguage(const nlohmann::json& v) {
    if (v.is_string()) return ParseLanguage(v.get<std::string>());
    if (v.is_number_integer()) {
        // Read as 64 bits so that a large number is refused by the range check and not cut down to
        // a valid language.
        const auto n = v.get<std::int64_t>();
        if (n >= 0 && n < kLanguageCount) return static_cast<Language>(n);
    }
    return std::nullopt;
}

void ReadLanguageKey(const nlohmann::json& s, const char* key, Language& out) {
    auto it = s.find(key);
    if (it == s.end()) return;
    if (auto l = ReadLanguage(*it)) {
        out = *l;
    } else {
        SceneValue::Report(key, "语言");
    }
}

}  // namespace

// The current language, the texts and the listeners are not copied; the copy sets up its own in
// Awake.
LocalizationManager::LocalizationManager(const LocalizationManager& o)
    : NormalSingleMono<LocalizationManager>(o), test(o.test), language(o.language), languageMap(o.languageMap), loader(o.loader) {}

void LocalizationManager::Apply(const nlohmann::json& s) {
    if (!s.is_object()) return;
    ReadLanguageKey(s, "language", language);
    ReadLanguageKey(s, "test", test);
    auto it = s.find("languageMap");
    if (it == s.end()) return;
    if (!it->is_array()) {
        SceneValue::Report("languageMap", "数组");
        return;
    }
    // A valid array replaces the whole map, while a bad entry in it costs just that entry.
    languageMap.clear();
    for (const auto& e : *it) {
        LanguageMap m;
        // Each test guards the next: the key is indexed after contains has confirmed it on an
        // object.
        const auto sys = e.is_object() && e.contains("systemLanguage") && e["systemLanguage"].is_string()
                             ? ParseSystemLanguage(e["systemLanguage"].get<std::string>())
                             : std::nullopt;
        const auto use = e.is_object() && e.contains("useLanguage") ? ReadLanguage(e["useLanguage"]) : std::nullopt;
        if (!sys || !use) {
            SceneValue::Report("languageMap", "{systemLanguage, useLanguage, info}");
            continue;
        }
        m.systemLanguage = *sys;
        m.useLanguage = *use;
        SceneValue::Read(e, "info", m.info);
        languageMap.push_back(std::move(m));
    }
}

void LocalizationManager::Awake() {
    NormalSingleMono<LocalizationManager>::Awake();
    const engine::Scene scene = gameObject().scene();
    if (scene.IsValid()) {
        if (const nlohmann::json* section = SceneValue::Section(scene.values(), kSection)) Apply(*section);
    }

    std::int32_t stored = -1;
    // If reading fails, stored keeps -1 and the language is derived as on a first start.
    try {
        stored = engine::Preferences::Shared().GetInt(kPreferenceKey, -1);
    } catch (const std::exception& e) {
        Log::Error(std::string("读取语言设置失败: ") + e.what());
    }
    if (stored != -1 && !IsValidLanguage(stored)) {
        // A value no language has would index past the texts: treat it as never chosen.
        Log::Error("语言设置无效:" + std::to_string(stored));
        stored = -1;
    }
    if (stored == -1) {
        curLanguage = language;
        const SystemLanguage device = DeviceSystemLanguage();
        // The first matching entry wins, so map order matters when a device language appears
        // twice.
        for (const auto& m : languageMap) {
            if (m.systemLanguage == device) {
                curLanguage = m.useLanguage;
                break;
            }
        }
    } else {
        curLanguage = static_cast<Language>(stored);
    }

    if (loader) {
        // Records the loader has put into infos before an exception stay usable.
        try {
            loader->Load(infos);
        } catch (const std::exception& e) {
            Log::Error(std::string("加载多语言失败: ") + e.what());
        }
    }

    // The function captures nothing and looks the manager up on each call, so it does not hold a
    // pointer to this object.
    NumberConvert::SetTextSource([](int key) -> std::optional<std::string> {
        if (!LocalizationManager::HasInstance()) return std::nullopt;
        const std::string* s = LocalizationManager::Instance().GetString(key);
        return s ? std::optional<std::string>(*s) : std::nullopt;
    });
}

void LocalizationManager::OnDestroy() { onLanguageChange.Clear(); }

// The pointer leads into the table itself, so a caller that needs the text beyond a change of the
// table has to copy it.
const std::string* LocalizationManager::GetString(std::int32_t key) const {
    auto it = infos.find(key);
    if (it == infos.end()) return nullptr;
    return &it->second[static_cast<std::size_t>(curLanguage)];
}

void LocalizationManager::SetLanguage(Language l) {
    if (!IsValidLanguage(static_cast<std::int32_t>(l))) {
        Log::Error("设置了不存在的语言:" + std::to_string(static_cast<std::int32_t>(l)));
        return;
    }
    curLanguage = l;
    // A failed save is logged and the change goes on; the language then holds for this run.
    try {
        engine::Preferences::Shared().SetInt(kPreferenceKey, static_cast<std::int32_t>(l));
    } catch (const std::exception& e) {
        Log::Error(std::string("保存语言设置失败: ") + e.what());
    }
    // Listeners may add or remove listeners (a reloaded text creating or destroying objects).
    onLanguageChange.Dispatch([](const LanguageListener& listener) { listener(); });
}

std::vector<std::pair<std::string, Language>> LocalizationManager::GetLanguages() const {
    std::vector<std::pair<std::string, Language>> out;
    out.reserve(languageMap.size());
    for (const auto& m : languageMap) out.emplace_back(m.info, m.useLanguage);
    return out;
}

void LocalizationManager::AddListener(const LanguageListener& listener) {
    if (!listener) return;
    // Keeps a listener that is added twice from being called twice per change.
    if (onLanguageChange.Contains([&](const LanguageListener& l) { return l == listener; })) return;
    onLanguageChange.Add(listener);
}

void LocalizationManager::RemoveListener(const LanguageListener& listener) {
    if (!listener) return;
    onLanguageChange.Remove([&](const LanguageListener& l) { return l == listener; });
}
