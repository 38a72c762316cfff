/*
 * Keeps a list of texts by id and converts it to and from JSON. The plain fields are registered by
 * name and handled by BaseArchive, while dataMaps is not registered, so ToJson and FromJson treat
 * it by hand and must agree on its member names.
 */
#include "data/legacy/LanguageConfig.h"

#include "engine/reflect/TypeRegistry.h"

namespace Config {

void LanguageConfig::RegisterType() {
    engine::TypeRegistry::Register<LanguageConfig, BaseArchive>("Config.LanguageConfig")
        .Field<LanguageConfig, std::string>("id", &LanguageConfig::id)
        .Field<LanguageConfig, std::string>("name", &LanguageConfig::name)
        .Field("class_name", &LanguageConfig::class_name);
}

LanguageConfig::LanguageConfig() {
    // A function-local static is initialised once, so the first object constructed registers the
    // class and later ones skip it.
    static const bool registered = (RegisterType(), true);
    (void)registered;
}

std::string LanguageConfig::GetTextById(std::string_view key) const {
    // A linear search in list order, so the earlier of two entries with the same id wins.
    for (const KeyValue& kv : dataMaps)
        if (kv.id == key) return kv.value;
    engine::Debug::LogWarning(TextFormat::Format("没有找到id ={0} 的语言配置 ", key));
    return "null";
}

nlohmann::json LanguageConfig::ToJson() const {
    nlohmann::json out = BaseArchive::ToJson();
    nlohmann::json list = nlohmann::json::array();
    for (const KeyValue& kv : dataMaps) list.push_back({{"id", kv.id}, {"value", kv.value}});
    out["dataMaps"] = std::move(list);
    return out;
}

void LanguageConfig::FromJson(const nlohmann::json& json) {
    BaseArchive::FromJson(json);
    auto it = json.find("dataMaps");
    // Without a dataMaps array the current list stays; an array, even an empty one, replaces it
    // entirely.
    if (it == json.end() || !it->is_array()) return;
    dataMaps.clear();
    for (const nlohmann::json& e : *it) {
        if (!e.is_object()) continue;
        KeyValue kv;
        // A missing or non-string member leaves its text empty, but the entry is still added.
        if (auto i = e.find("id"); i != e.end() && i->is_string()) kv.id = i->get<std::string>();
        if (auto v = e.find("value"); v != e.end() && v->is_string()) kv.value = v->get<std::string>();
        dataMaps.push_back(std::move(kv));
    }
}

} // namespace Config
