#pragma once
// The texts of the LanguageConfig table. Its columns stand in another order than Language;
// Translate puts them in place.
#include "data/LocalizationLoader.h"

namespace DezureduzE {
class ConfigMgr;
class LanguageConfig;
}  // namespace DezureduzE

class ExcelLocalizationLoader : public LocalizationLoader {
public:
    // The loader's own copy of the languages; its member count sizes the per-key text array.
    enum class Language : std::int32_t { AR, ZH_TW, ZH_CN, EN, FR, DE, IT, JA, KO, PT_BR, RU, ES, TH, TR, VN, Count };
    static_assert(static_cast<int>(Language::Count) == kLanguageCount);

    ExcelLocalizationLoader() = default;
    ExcelLocalizationLoader(const ExcelLocalizationLoader&) = default;

    // Every record of the table, in table order. A table that fails to load is logged and
    // whatever records were read before the fault are used.
    void Load(LocalizationTable& dict) override;
    static void Translate(const DezureduzE::LanguageConfig& cfg, LocalizationTexts& translate);

    // The manager to read from (the shared one when not set).
    void SetConfigMgr(DezureduzE::ConfigMgr* mgr) { mgr_ = mgr; }

private:
    DezureduzE::ConfigMgr* mgr_ = nullptr;
};
