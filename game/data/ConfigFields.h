#pragma once
// Run-time view of the table declarations in ConfigSchema.h: names and kinds of every table's
// stream fields. Header-only and free of game dependencies, so the table tool shares it.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/ConfigSchema.h"

namespace DezureduzE {

enum class FieldKind : std::uint8_t { Int, Float, Double, String, IntArray, FloatArray, StringArray, Group };

struct FieldInfo {
    std::string_view name;
    FieldKind kind;
    std::string_view target;  // referenced table of a group reference, else empty
};

struct TableInfo {
    std::string_view name;
    bool hasSubId;
    std::span<const FieldInfo> fields;  // the fields after id and sub_id, in stream order
};

namespace config_fields {
#define MK_FI_F(kind, fname) FieldInfo{#fname, FieldKind::kind, {}},
#define MK_FI_G(fname, target) FieldInfo{#fname, FieldKind::Group, #target},
#define MK_FI_TABLE(Cls, sub) inline constexpr FieldInfo Cls[] = {MK_FIELDS_##Cls(MK_FI_F, MK_FI_G)};
MK_CONFIG_TABLES(MK_FI_TABLE)
#undef MK_FI_TABLE
#undef MK_FI_G
#undef MK_FI_F
}  // namespace config_fields

#define MK_TI_ENTRY(Cls, sub) TableInfo{#Cls, sub, config_fields::Cls},
inline constexpr TableInfo kConfigTables[] = {MK_CONFIG_TABLES(MK_TI_ENTRY)};
#undef MK_TI_ENTRY

inline constexpr std::span<const TableInfo> AllConfigTables() { return kConfigTables; }

inline constexpr const TableInfo* FindConfigTable(std::string_view name) {
    for (const auto& t : kConfigTables) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

constexpr std::string_view FieldKindName(FieldKind k) {
    switch (k) {
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::Double: return "double";
        case FieldKind::String: return "string";
        case FieldKind::IntArray: return "int[]";
        case FieldKind::FloatArray: return "float[]";
        case FieldKind::StringArray: return "string[]";
        case FieldKind::Group: return "group";
    }
    return "?";
}

static_assert(std::size(kConfigTables) == 36, "the game has 36 configuration tables");

}  // namespace DezureduzE
