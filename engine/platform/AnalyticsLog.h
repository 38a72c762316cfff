#pragma once
// Where the desktop stand-in of the attribution service records its events: one JSON line per
// event in "<data folder>/analytics.log", appended and flushed at once. A file that grows past
// kRotateBytes is renamed to "analytics.log.1" (replacing an older one) before the next line.
// Thread-safe. Nothing leaves the machine.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.log";
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

    // {"seq":N,"time":"<UTC ISO 8601>","event":name[,"params":{...}]}; params left out when
    // null or empty. False (logged once per failure) when the file cannot be written.
    static bool Append(std::string_view event, const nlohmann::json& params = nullptr);

    static std::filesystem::path Path();
    // Rotation threshold for tests; 0 restores the default.
    static void SetRotateBytes(std::uintmax_t bytes);
};

}  // namespace engine
