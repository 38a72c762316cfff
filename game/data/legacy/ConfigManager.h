#pragma once
// Loader of the older text configuration files: JSON ({"class_name": ..., "dataMaps": [...]})
// or XML (the root's children are records, tag = class). Every record becomes an object of the
// registered Config::BaseConfig subclass of that name, its fields set by name.
//
// Bad files never throw out of here: malformed text, unknown classes and values that do not
// fit are logged and the record (or file) is skipped.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/legacy/BaseConfig.h"
#include "engine/io/Resources.h"
#include "framework/reflection/ObjectExtension.h"
#include "framework/core/Singleton.h"
#include "framework/reflection/TypeUtility.h"

class ConfigManager : public DezureduzE::Singleton<ConfigManager> {
public:
    using TextMap = KoExtension::TextMap;

    std::string path = "Config/Json/Config";
    static constexpr const char* classKey = "classKey";
    std::vector<std::string> files;

    // Every text resource under `path`, in name order: kept in `files` and parsed.
    void Load();

    // The records of one text resource; nothing (logged) when it is missing.
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> Load(std::string_view resource) {
        std::optional<std::string> text;
        if (engine::Resources::Exists(resource)) text = engine::Resources::LoadText(resource);
        if (!text) {
            engine::Debug::LogError(TextFormat::Format("没有读取到文件:{0}", resource));
            return std::nullopt;
        }
        return ParseToInstances<T>(*text);
    }
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> LoadResourceConfig(std::string_view p) {
        return Load<T>("Configs/" + std::string(p));
    }
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> LoadResourceLevelCollider(std::string_view p) {
        return Load<T>("Configs/LevelColliderConfigs/" + std::string(p));
    }

    // 0 reads XML, any other value JSON.
    std::vector<TextMap> ParseData2Maps(std::string_view text, int fileType = 1);

    std::vector<std::shared_ptr<Config::BaseConfig>> ParseToInstances(std::string_view text);
    template <class T>
    std::vector<std::shared_ptr<T>> ParseToInstances(std::string_view text) {
        std::vector<std::shared_ptr<T>> out;
        for (const TextMap& map : ParseData2Maps(text))
            if (auto record = ParseToInstance<T>(map)) out.push_back(std::move(record));
        return out;
    }

    // The record of a map (its class under "classKey"); null (logged) when the class is
    // unknown or a value does not fit.
    std::shared_ptr<Config::BaseConfig> ParseToInstance(const TextMap& map);
    template <class T>
    std::shared_ptr<T> ParseToInstance(const TextMap& map) {
        std::shared_ptr<Config::BaseConfig> record = Create(map);
        if (!record) return nullptr;
        const engine::TypeInfo* type = engine::TypeRegistry::TypeOf(*record);
        if (!type || !type->IsA(typeid(T))) {
            engine::Debug::LogError("Config: a " + engine::TypeRegistry::ClassName(*record) + " record is not a " +
                                    DezureduzE::ShortClassName<T>());
            return nullptr;
        }
        if (!Parse(*record, map, true)) return nullptr;
        return std::static_pointer_cast<T>(record);
    }

    std::vector<TextMap> ParseJson2Maps(std::string_view text);
    TextMap ParseJson2Map(const nlohmann::json& object);
    std::vector<TextMap> ParseXml2Map(std::string_view text);

private:
    friend class DezureduzE::Singleton<ConfigManager>;
    ConfigManager() = default;

    std::shared_ptr<Config::BaseConfig> Create(const TextMap& map);
    // OnParse (and OnParseAfter) with the failure of a bad value caught and logged.
    bool Parse(Config::BaseConfig& record, const TextMap& map, bool parse2Map);
};
