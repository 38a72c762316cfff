/*
 * Turns JSON or XML record text into objects of registered Config::BaseConfig subclasses. Either
 * format is first reduced to flat text maps that carry their class name under classKey, so the
 * later steps do not depend on the format. Create makes the object from that name, then Parse
 * fills it and turns an exception into a logged failure, so one bad record does not stop the
 * others. Load runs this over a whole resource folder.
 */
#include "data/legacy/ConfigManager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/base/Json.h"

namespace {

// A JSON member's value as the text the field parsers read.
std::string ValueText(const nlohmann::json& v) {
    // Taken directly because dump() would keep the JSON quotes around the text.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
    if (v.is_null()) return {};
    // Numbers keep their JSON spelling, and nested arrays or objects become compact JSON text: [1,
    // 2] gives "[1,2]".
    return v.dump();
}

} // namespace

void ConfigManager::Load() {
    const std::filesystem::path folder = engine::Resources::root() / path;
    std::vector<std::string> names;
    std::error_code ec;
    // Errors go to ec instead of being thrown, so a missing folder simply yields no names.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    // Directory order is unspecified. Sorting makes the outcome repeatable when two files hold the
    // same key, since TBaseConfig lets the later record replace the earlier one.
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        std::optional<std::string> text = engine::Resources::LoadText(path + "/" + n);
        if (!text) continue;
        files.push_back(*text);
        // The returned records are dropped here; they live on only if their OnParse stored a
        // shared_ptr, as TBaseConfig does in its table.
        ParseToInstances(*text);
    }
}

std::vector<KoExtension::TextMap> ConfigManager::ParseData2Maps(std::string_view text, int fileType) {
    return fileType == 0 ? ParseXml2Map(text) : ParseJson2Maps(text);
}

std::vector<std::shared_ptr<Config::BaseConfig>> ConfigManager::ParseToInstances(std::string_view text) {
    std::vector<std::shared_ptr<Config::BaseConfig>> out;
    // No file type is passed, so the default of 1 applies and the text is read as JSON. XML text
    // has to go through ParseData2Maps with 0, and each map then to ParseToInstance.
    for (const TextMap& map : ParseData2Maps(text))
        if (auto record = ParseToInstance(map)) out.push_back(std::move(record));
    return out;
}

std::shared_ptr<Config::BaseConfig> ConfigManager::ParseToInstance(const TextMap& map) {
    std::shared_ptr<Config::BaseConfig> record = Create(map);
    if (!record || !Parse(*record, map, false)) return nullptr;
    return record;
}

std::shared_ptr<Config::BaseConfig> ConfigManager::Create(const TextMap& map) {
    const std::string* cls = KoExtension::FindText(map, classKey);
    std::unique_ptr<Config::BaseConfig> record =
        KoExtension::TypeUtility::GetSubInstanceByName<Config::BaseConfig>(cls ? std::string_view(*cls) : std::string_view());
    if (!record) return nullptr;
    // The shared_ptr must exist before parsing: TBaseConfig::OnParse locks weak_from_this() and
    // does not keep a record that has no shared owner.
    return std::shared_ptr<Config::BaseConfig>(std::move(record));
}

bool ConfigManager::Parse(Config::BaseConfig& record, const TextMap& map, bool parse2Map) {
    try {
        // Parse2Map is not virtual and makes the same two calls, so both branches run OnParse and
        // then OnParseAfter.
        if (parse2Map) {
            record.Parse2Map(map);
        } else {
            record.OnParse(map);
            record.OnParseAfter();
        }
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("Config: record " + engine::TypeRegistry::ClassName(record) + " skipped: " + e.what());
        return false;
    }
}

std::vector<KoExtension::TextMap> ConfigManager::ParseJson2Maps(std::string_view text) {
    std::vector<TextMap> maps;
    std::string error;
    // A parse failure becomes a null value, so the object check below handles it too. The error
    // text stays empty when the JSON is valid but its top level is, say, an array.
    const nlohmann::json doc = engine::ParseJson(text, &error).value_or(nlohmann::json());
    if (!doc.is_object()) {
        engine::Debug::LogError("Config: a JSON record file must be one object" + (error.empty() ? "" : ": " + error));
        return maps;
    }
    std::string className;
    if (auto it = doc.find("class_name"); it != doc.end()) className = ValueText(*it);
    auto list = doc.find("dataMaps");
    // A file without a dataMaps array counts as having no records and is not logged.
    if (list == doc.end() || !list->is_array()) return maps;
    for (const nlohmann::json& e : *list) {
        if (!e.is_object()) {
            engine::Debug::LogError("Config: a record of " + className + " is not a JSON object");
            continue;
        }
        // The file's single class_name is added to each entry: class_name "Hero" with the entry
        // {"id": 1, "hp": 2.5} gives id=1, hp=2.5, classKey=Hero.
        TextMap map = ParseJson2Map(e);
        KoExtension::SetText(map, classKey, className);
        maps.push_back(std::move(map));
    }
    return maps;
}

KoExtension::TextMap ConfigManager::ParseJson2Map(const nlohmann::json& object) {
    TextMap map;
    if (!object.is_object()) return map;
    for (auto it = object.begin(); it != object.end(); ++it) map.emplace_back(it.key(), ValueText(it.value()));
    return map;
}

std::vector<KoExtension::TextMap> ConfigManager::ParseXml2Map(std::string_view text) {
    // One record per child element of the root: its tag names the class, its attributes the
    // fields (entities decoded).
    std::vector<TextMap> maps;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        engine::Debug::LogError(std::string("Config: bad XML record file: ") + parsed.description() + " at offset " +
                                std::to_string(parsed.offset));
        return maps;
    }
    // pugixml accepts several top-level elements, and document_element() would return just the
    // first, silently losing the others' records. Comments and declarations are not counted.
    int roots = 0;
    for (const pugi::xml_node& top : doc.children()) roots += top.type() == pugi::node_element;
    if (roots != 1) {
        engine::Debug::LogError("Config: bad XML record file: " + std::to_string(roots) + " root elements");
        return maps;
    }
    for (const pugi::xml_node& child : doc.document_element().children()) {
        // Text between the elements is also a node, but not a record.
        if (child.type() != pugi::node_element) continue;
        TextMap map;
        for (const pugi::xml_attribute& a : child.attributes()) KoExtension::SetText(map, a.name(), a.value());
        KoExtension::SetText(map, classKey, child.name());
        maps.push_back(std::move(map));
    }
    return maps;
}
