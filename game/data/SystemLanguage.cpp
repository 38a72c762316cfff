/*
 * Maps between languages, their names and the locale strings of the environment. Names and
 * two-letter codes share one table, searched from front to back, with a second small table for
 * alternative codes. DeviceSystemLanguage picks an environment variable and hands it to
 * SystemLanguageFromLocale, which splits the string, settles Chinese by script and region, and
 * looks up the rest by code. The tables are constant, so the lookups share no changing state.
 */
#include "data/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

struct Entry {
    SystemLanguage language;
    std::string_view name;
    // Both Chinese entries leave this empty because "zh" alone cannot tell them apart;
    // SystemLanguageFromLocale decides between them.
    std::string_view code;  // ISO 639-1, empty when the name alone is used
};

// The size must match the number of rows: a missing row would leave a blank entry at the end, and
// its empty name would make ParseSystemLanguage accept an empty string.
constexpr std::array<Entry, 43> kEntries = {{
    {SystemLanguage::Unknown, "Unknown", ""},
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hindi, "Hindi", "hi"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Malay, "Malay", "ms"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
}};

// Other codes of the same languages.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 6> kAliases = {{
    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},
    {"iw", SystemLanguage::Hebrew},
    {"in", SystemLanguage::Indonesian},
    {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian},
}};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for bytes outside ASCII.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage l) {
    for (const auto& e : kEntries)
        if (e.language == l) return e.name;
    return "Unknown";
}

// The match is exact, including case: "english" gives nullopt. "Unknown" is itself a row, so it
// parses successfully to that value.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    for (const auto& e : kEntries)
        if (e.name == name) return e.language;
    return std::nullopt;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; a dash may stand for the underscore.
    const std::size_t end = locale.find_first_of(".@");
    const std::string_view head = locale.substr(0, end);
    // Searched in the whole locale, since head has already lost it. For "sr_RS.UTF-8@latin" head
    // is "sr_RS", lang "sr", rest "rs" and modifier "latin".
    const std::size_t at = locale.find('@');
    const std::string_view modifier = at == std::string_view::npos ? std::string_view() : locale.substr(at + 1);
    const std::size_t sep = head.find_first_of("_-");
    const std::string lang = Lower(head.substr(0, sep));
    const std::string rest = sep == std::string_view::npos ? std::string() : Lower(head.substr(sep + 1));
    // "C.UTF-8" also ends here, as its codeset was cut off above.
    if (lang.empty() || lang == "c" || lang == "posix") return SystemLanguage::Unknown;

    if (lang == "zh") {
        const std::string mod = Lower(modifier);
        // The script is tested before the region because it is the more specific: "zh-Hans-HK" is
        // Simplified although "zh_HK" alone is Traditional.
        if (rest.find("hant") != std::string::npos || mod.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
        if (rest.find("hans") != std::string::npos || mod.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
        // Only the part up to the next separator is the region, so "zh_TW" gives "tw".
        const std::string region = rest.substr(0, rest.find_first_of("_-"));
        if (region == "tw" || region == "hk" || region == "mo") return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;  // mainland, Singapore, or no region given
    }
    for (const auto& e : kEntries)
        if (!e.code.empty() && e.code == lang) return e.language;
    // Reached only when no table code matched: "nb_NO" has lang "nb", which the main table lacks,
    // and becomes Norwegian.
    for (const auto& [code, l] : kAliases)
        if (code == lang) return l;
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // The first non-empty variable decides even when it yields Unknown: LC_ALL=C hides
        // LANG=ja_JP.UTF-8.
        if (v && *v) return SystemLanguageFromLocale(v);
    }
    return SystemLanguage::Unknown;
}
