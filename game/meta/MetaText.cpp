/*
 * Looks a key up in the localization table and remembers every missing key, so a widget refreshed
 * repeatedly warns once.
 */
#include "meta/MetaText.h"

#include <mutex>
#include <set>

#include "data/LocalizationManager.h"
#include "framework/log/Log.h"

std::string MetaText(std::int32_t key) {
    if (const std::string* s = LocalizationManager::Instance().GetString(key)) return *s;
    static std::set<std::int32_t> reported;
    if (reported.insert(key).second) Log::Waring("没有多语言文本:" + std::to_string(key));
    return "#" + std::to_string(key);
}
