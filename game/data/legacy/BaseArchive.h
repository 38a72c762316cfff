#pragma once
// Objects kept as JSON files in the archive folder (<data folder>/Config/Json/<name>.json),
// seeded from the packaged text resource "Config/Json/<name>" the first time.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "framework/reflection/ObjectExtension.h"
#include "framework/text/TextFormat.h"
#include "framework/reflection/TypeName.h"

namespace Config {

class BaseArchive {
public:
    virtual ~BaseArchive() = default;

    std::string id;
    std::string name;

    virtual std::string Key() const { return id; }
    virtual void OnParseAfter() {}
    virtual void OnParse(const KoExtension::TextMap& map);
    void Parse(const KoExtension::TextMap& map) {
        OnParse(map);
        OnParseAfter();
    }

    // The object's JSON form: its registered fields by name.
    virtual nlohmann::json ToJson() const;
    // Sets the registered fields present in the JSON object; others keep their values.
    virtual void FromJson(const nlohmann::json& json);

    // The archive folder, created when missing.
    static std::filesystem::path ArchiveFolder();
};

template <class T>
class TBaseArchive : public BaseArchive {
public:
    static const std::string& JsonPath() {
        if (jsonPath.empty()) jsonPath = ArchiveFolder().string();
        return jsonPath;
    }
    // The archive file of a plain name; nothing (logged) for a name that would leave the folder.
    static std::optional<std::filesystem::path> GetFilePath(std::string_view file) {
        return engine::Files(JsonPath()).PathOf("", std::string(file) + ".json");
    }
    static std::string GetFileResoucesPath(std::string_view file) { return TextFormat::Format("Config/Json/{0}", file); }
    static void SetAutoWriteSingle(bool on) { autoWriteIfNotExit = on; }

    // False (logged) when the file could not be written.
    static bool SaveText(std::string_view file, std::string_view text) {
        const auto path = GetFilePath(file);
        return path && engine::AtomicFile::Write(*path, text);
    }

    static std::string LoadText(std::string_view file) {
        const auto path = GetFilePath(file);
        if (!path) return {};
        const auto read = engine::AtomicFile::Read(*path);
        if (read.status == engine::AtomicFile::ReadStatus::Ok) return read.bytes;
        if (read.status != engine::AtomicFile::ReadStatus::Missing) {
            engine::Debug::LogError("Config: cannot read " + path->string() + ": " + read.error);
            return {};
        }
        const std::string resource = GetFileResoucesPath(file);
        if (engine::Resources::Exists(resource)) {
            if (auto text = engine::Resources::LoadText(resource)) {
                if (autoWriteIfNotExit) SaveText(file, *text);
                return *text;
            }
        }
        engine::Debug::Log(TextFormat::Format("在{0} 中没有找到配置表", resource));
        return {};
    }

    // The archived object; a new one (saved) when there is none. An archive that cannot be
    // read is moved aside and reported rather than overwritten.
    static T LoadArchiveJson(std::string_view file) {
        const auto path = GetFilePath(file);
        if (!path) return T{};
        const std::string text = LoadText(file);
        if (!text.empty()) {
            std::string error;
            const nlohmann::json json = engine::ParseJson(text, &error).value_or(nlohmann::json());
            if (json.is_object()) {
                T value;
                value.FromJson(json);
                return value;
            }
            engine::Debug::LogError("Config: archive " + std::string(file) + " is not a JSON object" +
                                    (error.empty() ? "" : ": " + error));
        }
        if (!text.empty() || std::filesystem::exists(*path)) {
            if (auto moved = engine::AtomicFile::MoveAside(*path))
                engine::Debug::LogError("Config: kept the unreadable archive as " + moved->string());
        }
        T value;
        SaveArchiveJson(value, file);
        return value;
    }
    static T LoadArchiveJson() { return LoadArchiveJson(DezureduzE::ShortClassName<T>()); }

    static bool SaveArchiveJson(const BaseArchive& object, std::string_view file) { return SaveText(file, object.ToJson().dump()); }
    bool Save2Json(std::string_view file) const { return SaveArchiveJson(*this, file); }
    bool Save2Json() const { return SaveArchiveJson(*this, DezureduzE::ShortClassName<T>()); }

    static inline bool autoWriteIfNotExit = true;
    static inline std::string jsonPath;
};

} // namespace Config
