#pragma once
// Game values to Java objects for the bridge. An event's parameters keep their insertion order,
// which is the order the map is filled in.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/JavaInterop.h"

using EventParams = std::vector<std::pair<std::string, std::any>>;
using TextParams = std::vector<std::pair<std::string, std::string>>;

class UtilsJava {
public:
    // int, long, float, double, string by their java.lang box; bool as Integer 1 or 0. Another
    // type is logged and dropped (null); an empty value is null.
    static engine::JavaObjectPtr ToJavaObject(const std::any& value);
    // Null for null; entries that convert to null are left out.
    static engine::JavaObjectPtr ToJavaHashMap(const EventParams* map);
    static engine::JavaObjectPtr ToJavaHashMap(const TextParams* map);
};
