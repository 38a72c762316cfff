#pragma once
// Fills the text table of the localization: text key -> its texts in Language order.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "data/Language.h"
#include "engine/core/Behaviour.h"

using LocalizationTexts = std::array<std::string, kLanguageCount>;
using LocalizationTable = std::unordered_map<std::int32_t, LocalizationTexts>;

class LocalizationLoader : public engine::Behaviour {
public:
    virtual void Load(LocalizationTable& dict) = 0;

protected:
    LocalizationLoader() = default;
    LocalizationLoader(const LocalizationLoader& o) : engine::Behaviour(o) {}
};
