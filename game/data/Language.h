#pragma once
// The languages of the game's texts; the value is the position of a language in the per-key
// text array and the number stored as the "Language" preference.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class Language : std::int32_t {
    AR = 0,
    ZH_TW = 1,
    ZH_CN = 2,
    EN = 3,
    FR = 4,
    DE = 5,
    IT = 6,
    JA = 7,
    KO = 8,
    PT_BR = 9,
    RU = 10,
    ES = 11,
    TH = 12,
    TR = 13,
    VN = 14,
};

inline constexpr int kLanguageCount = 15;

inline constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "AR", "ZH_TW", "ZH_CN", "EN", "FR", "DE", "IT", "JA", "KO", "PT_BR", "RU", "ES", "TH", "TR", "VN"};

constexpr bool IsValidLanguage(std::int32_t value) { return value >= 0 && value < kLanguageCount; }

constexpr std::string_view LanguageName(Language l) {
    const auto i = static_cast<std::int32_t>(l);
    return IsValidLanguage(i) ? kLanguageNames[static_cast<std::size_t>(i)] : std::string_view("?");
}

// "JA" -> JA; nothing for an unknown name.
constexpr std::optional<Language> ParseLanguage(std::string_view name) {
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        if (kLanguageNames[i] == name) return static_cast<Language>(i);
    }
    return std::nullopt;
}
