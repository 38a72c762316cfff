/*
 * Copies the language table's records into the text dictionary, keyed by record id. Load takes the
 * records from the manager set on the loader, or the shared one, and Translate spreads the columns
 * of one record over its text array.
 */
#include "data/ExcelLocalizationLoader.h"

#include <string>

#include "data/ConfigMgr.h"
#include "framework/log/Log.h"

using DezureduzE::ConfigLoadError;
using DezureduzE::ConfigMgr;
using DezureduzE::LanguageConfig;

void ExcelLocalizationLoader::Translate(const LanguageConfig& cfg, LocalizationTexts& translate) {
    // The enumerator is the index, so the order of the calls below does not matter: ZH_CN lands in
    // slot 2 although it is written first.
    auto put = [&](Language l, const std::string& text) { translate[static_cast<std::size_t>(l)] = text; };
    put(Language::ZH_CN, cfg.ChineseSimplified());
    put(Language::ZH_TW, cfg.ChineseTraditional());
    put(Language::EN, cfg.English());
    put(Language::AR, cfg.Arabic());
    put(Language::FR, cfg.French());
    put(Language::DE, cfg.German());
    put(Language::IT, cfg.Italian());
    put(Language::JA, cfg.Japanese());
    put(Language::KO, cfg.Korean());
    put(Language::PT_BR, cfg.Portuguese());
    put(Language::RU, cfg.Russian());
    put(Language::ES, cfg.Spanish());
    put(Language::TH, cfg.Thai());
    put(Language::TR, cfg.Turkish());
    put(Language::VN, cfg.Vietnamese());
}

void ExcelLocalizationLoader::Load(LocalizationTable& dict) {
    ConfigMgr& mgr = mgr_ ? *mgr_ : ConfigMgr::Instance();
    std::span<const LanguageConfig> records;
    try {
        records = mgr.GetAllConfig<LanguageConfig>();
    } catch (const ConfigLoadError& e) {
        // The table keeps what it read before the fault: show those texts, the rest stay missing.
        Log::Error(std::string("多语言配置读取失败,只加载已读部分: ") + e.what());
        try {
            records = mgr.GetAllConfig<LanguageConfig>();
        } catch (const ConfigLoadError&) {
            // If the second request throws too, the empty span makes the loop below add nothing.
            records = {};
        }
    }
    dict.reserve(dict.size() + records.size());
    for (const auto& cfg : records) {
        // The first record of an id wins; a later duplicate, or an id already in the dictionary,
        // leaves the stored texts untouched.
        auto [it, inserted] = dict.try_emplace(cfg.id());
        if (inserted) Translate(cfg, it->second);
    }
}
