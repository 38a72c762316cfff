// The debug service's key:value settings are a text resource: any text must give a map whose
// keys and values hold no line break, colon or carriage return, and typed reads that fall back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/debug/CommandService.h"

using DezureduzE::CommandService;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto config = CommandService::ParseConfig(text);
    for (const auto& [key, value] : config) {
        if (key.find_first_of(":\r\n") != std::string::npos || value.find_first_of(":\r\n") != std::string::npos)
            std::abort();
        if (!key.empty() && key[0] == '#') std::abort();
        (void)CommandService::GetInt(config, key, 0);
        (void)CommandService::GetBool(config, key, false);
        if (CommandService::GetString(config, key, "") != value) std::abort();
    }
    return 0;
}
