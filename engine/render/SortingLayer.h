#pragma once
// Named sorting layers of the 2D draw order. "Default" (id 0) always exists; layers added later
// draw above the earlier ones. Within a layer, sortingOrder decides.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    struct Layer {
        int id;
        std::string name;
    };
    // Adds a layer on top (or returns the id of an existing one).
    static int Add(std::string_view name);
    // 0 (Default) for an unknown name.
    static int NameToID(std::string_view name);
    static bool Exists(std::string_view name);
    // Empty for an unknown id. The reference stays valid until layers are reset.
    static const std::string& IDToName(int id);
    // Position in the draw order (Default is 0 unless layers were inserted below it).
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }
    static std::vector<Layer> layers();
    // Back to just "Default" (tests).
    static void Reset();
};

} // namespace engine
