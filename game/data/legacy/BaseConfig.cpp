/*
 * Sets a record's fields by name from a text map, then logs an empty key without rejecting the
 * record.
 */
#include "data/legacy/BaseConfig.h"

namespace Config {

void BaseConfig::OnParse(const KoExtension::TextMap& map) {
    KoExtension::ObjectExtension::SetValue(*this, map);
    if (Key().empty())
        engine::Debug::LogError(TextFormat::Format("[{0}]类配置id不能为null", engine::TypeRegistry::ClassName(*this)));
}

} // namespace Config
