#pragma once
// Reading a panel's argument array (a std::vector<std::any> in the show parameter). A missing
// or mistyped element reads as the fallback, so a caller's slip cannot crash a panel.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace PanelArgs {

inline const std::vector<std::any>* Array(const std::any& arg) { return std::any_cast<std::vector<std::any>>(&arg); }

inline std::size_t Size(const std::any& arg) {
    const auto* a = Array(arg);
    return a ? a->size() : 0;
}

inline const std::any* At(const std::any& arg, std::size_t i) {
    const auto* a = Array(arg);
    return a && i < a->size() ? &(*a)[i] : nullptr;
}

// Ints, also from the enumerations the callers pass (boxed as their int value by convention).
inline std::int32_t Int(const std::any& arg, std::size_t i, std::int32_t fallback = 0) {
    const std::any* v = At(arg, i);
    if (!v) return fallback;
    if (const auto* x = std::any_cast<std::int32_t>(v)) return *x;
    if (const auto* x = std::any_cast<bool>(v)) return *x ? 1 : 0;
    return fallback;
}

inline bool Bool(const std::any& arg, std::size_t i, bool fallback = false) {
    const std::any* v = At(arg, i);
    if (!v) return fallback;
    if (const auto* x = std::any_cast<bool>(v)) return *x;
    if (const auto* x = std::any_cast<std::int32_t>(v)) return *x != 0;
    return fallback;
}

// A string element; empty when absent or not a string (counts as no name).
inline std::string String(const std::any& arg, std::size_t i) {
    const std::any* v = At(arg, i);
    if (!v) return {};
    if (const auto* s = std::any_cast<std::string>(v)) return *s;
    if (const auto* c = std::any_cast<const char*>(v)) return *c ? std::string(*c) : std::string();
    return {};
}

}  // namespace PanelArgs
