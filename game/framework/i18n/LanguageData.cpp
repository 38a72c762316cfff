/*
 * Turns a JSON document into one language's entries and serves them by key. Load() goes through
 * the resource system, which hands the parsed document to FromJson(); the entries are kept as
 * lists in file order. GetTextData() and GetImageData() build a map from them on first call and
 * keep it, while FindText() and FindSprite() scan the lists directly.
 */
#include "framework/i18n/LanguageData.h"

#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "framework/bus/EventMgr.h"
#include "framework/log/Log.h"

namespace DezureduzE {
namespace {

template <class Entry>
std::vector<Entry> ReadEntries(const nlohmann::json& doc, const char* field, const std::string& name) {
    std::vector<Entry> out;
    auto it = doc.find(field);
    // A missing field is no error: the asset simply has no entries of that kind.
    if (it == doc.end()) return out;
    if (!it->is_array()) {
        Log::Error("语言数据格式错误:" + name + ":" + field);
        return out;
    }
    for (const auto& e : *it) {
        const auto key = e.is_object() ? e.find("key") : e.end();
        const auto value = e.is_object() ? e.find("value") : e.end();
        // The tests run left to right, so key and value are dereferenced only once both are known
        // to exist. A bad entry, such as a bare 7, costs just itself and a log line.
        if (!e.is_object() || key == e.end() || value == e.end() || !key->is_string() || !value->is_string()) {
            Log::Error("语言数据格式错误:" + name + ":" + e.dump());
            continue;
        }
        out.emplace_back(key->get<std::string>(), value->get<std::string>());
    }
    return out;
}

template <class Entry>
void BuildCache(std::unique_ptr<std::map<std::string, std::string>>& cache, const std::vector<Entry>& entries,
                std::string_view duplicateText) {
    // A set pointer means built, even for an empty list, so duplicates are logged once per asset
    // and references handed out earlier stay valid.
    if (cache) return;
    cache = std::make_unique<std::map<std::string, std::string>>();
    // emplace() leaves an existing key alone, so "ok" with "OK" and then "Okay" keeps "OK".
    for (const auto& e : entries)
        if (!cache->emplace(e.Key(), e.Value()).second) Log::Error(std::string(duplicateText) + e.Key());
}

template <class Entry>
std::string Find(const std::vector<Entry>& entries, std::string_view key, std::string defaultValue) {
    for (const auto& e : entries)
        if (e.Key() == key) return e.Value();
    return defaultValue;
}

} // namespace

std::shared_ptr<LanguageData> LanguageData::FromJson(const nlohmann::json& doc, const std::string& name) {
    if (!doc.is_object()) {
        Log::Error("语言数据格式错误:" + name);
        return nullptr;
    }
    return std::make_shared<LanguageData>(ReadEntries<LanguageAssetData>(doc, "texts", name),
                                          ReadEntries<LanguageAssetImageData>(doc, "images", name));
}

std::shared_ptr<LanguageData> LanguageData::Load(std::string_view path) {
    // The static initializer runs once, on the first call, so the loader is registered before the
    // Load() below needs it.
    static const bool registered = [] {
        engine::Resources::RegisterJsonLoader<LanguageData>(
            [](const nlohmann::json& doc, const std::string& name) { return FromJson(doc, name); });
        return true;
    }();
    (void)registered;
    return engine::Resources::Load<LanguageData>(path);
}

const std::map<std::string, std::string>& LanguageData::GetTextData() {
    BuildCache(_textCache, _languageAssetDatas, "存在相同语言配置项(文本):");
    return *_textCache;
}

const std::map<std::string, std::string>& LanguageData::GetImageData() {
    BuildCache(_imageCache, _languageAssetImageDatas, "存在相同语言配置项(图片):");
    return *_imageCache;
}

std::string LanguageData::FindText(std::string_view key, std::string defaultValue) const {
    return Find(_languageAssetDatas, key, std::move(defaultValue));
}

std::string LanguageData::FindSprite(std::string_view key, std::string defaultValue) const {
    return Find(_languageAssetImageDatas, key, std::move(defaultValue));
}

void LanguageData::RefreshInScene() { EventMgr::Instance().Send(ExtensionEventList::ChangeLangEvent); }

} // namespace DezureduzE
