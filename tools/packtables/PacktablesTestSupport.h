#pragma once
// The shipped tables, read for the check tests, and a cell of them by table, row id and field.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Checks.h"
#include "TableData.h"
#include "TestSupport.h"

namespace packtables {

inline DataSet LoadShipped() {
    Diagnostics diag;
    DataSet data;
    for (const auto& info : DezureduzE::AllConfigTables()) {
        Table t;
        EXPECT_TRUE(ReadTsv(mktest::SourceDir() / "content/tables" / (std::string(info.name) + ".tsv"), info, t, diag));
        data.emplace(std::string(info.name), std::move(t));
    }
    for (const auto& e : diag.errors) ADD_FAILURE() << e;
    return data;
}

inline Row& RowById(Table& t, std::int32_t id) {
    for (auto& r : t.rows) {
        if (std::get<std::int32_t>(r.cells[0]) == id) return r;
    }
    throw std::runtime_error("no row");
}

inline Cell& At(DataSet& d, const char* table, std::int32_t id, const char* field) {
    Table& t = d.at(table);
    return RowById(t, id).cells[static_cast<std::size_t>(t.Column(field))];
}

}  // namespace packtables
