#pragma once
// The device's language as the platform names it. On the desktop it comes from the locale of
// the environment: LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty), as
// POSIX ranks them for messages.
#include <optional>
#include <string_view>

enum class SystemLanguage {
    Unknown,
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Malay,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

std::string_view SystemLanguageName(SystemLanguage l);
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

// "ja_JP.UTF-8" -> Japanese, "zh_TW" -> ChineseTraditional, "zh" -> ChineseSimplified,
// "pt-BR" -> Portuguese,
// "C" / "POSIX" / anything unknown -> Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// The language of this device's environment.
SystemLanguage DeviceSystemLanguage();
