/*
 * Keeps the layer names in one static table indexed by layer number, where an empty string marks
 * an unnamed layer. Look-ups, renames and masks all go through that table, so a rename shows in
 * the next call.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/base/Debug.h"

namespace engine {

namespace {

using NameTable = std::array<std::string, LayerMask::kCount>;

NameTable BuiltIn() {
    NameTable n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

NameTable& Names() {
    static NameTable names = BuiltIn();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them, layer 3 in the built-in table.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[static_cast<size_t>(layer)] : none;
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kCount) {
        Debug::LogError("LayerMask: no layer " + std::to_string(layer) + " to name '" + std::string(name) + "'");
        return;
    }
    Names()[static_cast<size_t>(layer)] = name;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // {"Water", "UI"} gives 16 | 32 = 48; an unknown name becomes -1, for which Bit returns 0.
    for (std::string_view n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

void LayerMask::Reset() { Names() = BuiltIn(); }

} // namespace engine
