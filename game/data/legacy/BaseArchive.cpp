/*
 * Fills archive objects from text maps and converts them to and from JSON, using the type registry
 * to reach the fields of the concrete class. ArchiveFolder supplies the directory for them.
 */
#include "data/legacy/BaseArchive.h"

#include <system_error>

#include "engine/io/DataFolder.h"
#include "engine/reflect/TypeRegistry.h"

namespace Config {

void BaseArchive::OnParse(const KoExtension::TextMap& map) {
    KoExtension::ObjectExtension::SetValue(*this, map);
    // The key is checked after the fields are set, since it may come from the map; an empty one is
    // logged and the object stays filled.
    if (Key().empty())
        engine::Debug::LogError(TextFormat::Format("[{0}]类配置id不能为null", engine::TypeRegistry::ClassName(*this)));
}

nlohmann::json BaseArchive::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    if (const engine::TypeInfo* type = engine::TypeRegistry::TypeOf(*this)) {
        for (const engine::FieldInfo& f : type->fields()) out[f.name] = engine::TypeRegistry::GetField(*this, f.name);
    } else {
        // A type unknown to the registry still yields its id and name.
        out["id"] = id;
        out["name"] = name;
    }
    return out;
}

void BaseArchive::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return;
    const engine::TypeInfo* type = engine::TypeRegistry::TypeOf(*this);
    if (!type) return;
    // Keys without a matching field are skipped, and fields the JSON lacks keep their values.
    for (auto it = json.begin(); it != json.end(); ++it)
        if (type->FindField(it.key())) engine::TypeRegistry::SetField(*this, it.key(), it.value());
}

std::filesystem::path BaseArchive::ArchiveFolder() {
    // Phones and desktop players keep archives beside the game's data; here that is the data
    // folder (a bare "/Config/Json" at the file-system root is never right).
    std::filesystem::path folder = engine::DataFolder::Get() / "Config" / "Json";
    // With an error code a failure is logged rather than thrown, and the path is returned either
    // way.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) engine::Debug::LogError("Config: cannot create " + folder.string() + ": " + ec.message());
    return folder;
}

} // namespace Config
