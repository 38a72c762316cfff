#pragma once
// Names of the 32 object layers (GameObject::layer), so that code and data can name layers and
// build culling and query masks from names. "Default" (0), "TransparentFX" (1), "Ignore Raycast"
// (2), "Water" (4) and "UI" (5) are built in; the game names the rest.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kCount = 32;
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static const std::string& LayerToName(int layer);
    // Names (or renames) a layer; an out-of-range layer is logged and ignored.
    static void SetLayerName(int layer, std::string_view name);
    // The mask of the named layers; names no layer has add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr int Bit(int layer) {
        return layer >= 0 && layer < kCount ? static_cast<int>(1u << layer) : 0;
    }
    // Back to the built-in names (tests).
    static void Reset();
};

} // namespace engine
