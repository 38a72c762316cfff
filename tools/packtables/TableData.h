#pragma once
// Tables as the tool sees them: TSV sources parsed into typed cells, and the payload codec.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/ConfigFields.h"

namespace packtables {

using DezureduzE::FieldInfo;
using DezureduzE::FieldKind;
using DezureduzE::TableInfo;

using IntList = std::vector<std::int32_t>;
using FloatList = std::vector<float>;
using TextList = std::vector<std::string>;
using Cell = std::variant<std::int32_t, float, double, std::string, IntList, FloatList, TextList>;

struct Row {
    int line = 0;  // source line, 1-based
    std::vector<Cell> cells;
};

// One table: every stream field (id and sub_id included) in stream order, and its rows.
struct Table {
    const TableInfo* info = nullptr;
    std::string source;  // file the rows came from
    std::vector<FieldInfo> fields;
    std::vector<Row> rows;

    int Column(std::string_view name) const;  // -1 when absent
};

std::vector<FieldInfo> StreamFields(const TableInfo& info);

// Errors name the file, line, table, row and field; parsing goes on to report as many as it can.
struct Diagnostics {
    std::vector<std::string> errors;
    void Error(const Table& t, const Row* row, std::string_view field, std::string_view what);
    void Error(std::string text) { errors.push_back(std::move(text)); }
};

bool ReadTsv(const std::filesystem::path& file, const TableInfo& info, Table& out, Diagnostics& diag);

std::vector<std::uint8_t> Encode(const Table& table);
// Decodes a payload with the table's field list; a payload that runs short is reported, and the
// records completed before it are kept.
bool Decode(const std::vector<std::uint8_t>& bytes, const TableInfo& info, Table& out, std::string& error);
std::string ToTsv(const Table& table);

std::string EscapeText(std::string_view s);

}  // namespace packtables
