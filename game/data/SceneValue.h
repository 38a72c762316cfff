#pragma once
// Typed reads of a scene's designer values (content/scenes/<Name>.json). A key that is absent
// leaves the target as it is; a value of the wrong kind is logged and leaves it too, so one bad
// entry never costs the other values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Vector2.h"

class SceneValue {
public:
    static bool Read(const nlohmann::json& obj, std::string_view key, std::int32_t& out);
    static bool Read(const nlohmann::json& obj, std::string_view key, float& out);
    static bool Read(const nlohmann::json& obj, std::string_view key, std::string& out);
    // [x, y] or {"x": .., "y": ..}
    static bool Read(const nlohmann::json& obj, std::string_view key, engine::Vector2& out);
    static bool Read(const nlohmann::json& obj, std::string_view key, std::vector<std::int32_t>& out);

    // The section a component reads: obj[name] when it is an object, else null.
    static const nlohmann::json* Section(const nlohmann::json& values, std::string_view name);

    static void Report(std::string_view key, std::string_view expected);
};
