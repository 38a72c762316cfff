// Older text configuration files (JSON or XML records) and value texts: any bytes must parse
// without a crash or an escaping exception.
#include <cstdint>
#include <string_view>

#include "data/legacy/ConfigManager.h"
#include "engine/base/Debug.h"
#include "framework/text/StringExtension.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::AddListener([](engine::LogLevel, std::string_view) {}); // keep stderr quiet
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    ConfigManager& mgr = ConfigManager::Instance();
    switch (data[0] % 3) {
    case 0: (void)mgr.ParseData2Maps(text, 0); break;
    case 1: (void)mgr.ParseToInstances(text); break;
    default:
        for (int k = 0; k <= static_cast<int>(engine::FieldKind::Vector3List); ++k) {
            try {
                (void)KoExtension::StringExtension::ParseValue(text, static_cast<engine::FieldKind>(k));
            } catch (const KoExtension::ParseError&) {
            }
        }
    }
    return 0;
}
