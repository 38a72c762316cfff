#pragma once
// Whole data sets built in code for the look-up tests: rows given by field name, every field not
// named written as zero / empty (group references as group 1), every table present. The root
// record (GameConfig 1, all groups 1) is added unless a test writes its own.
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/ConfigFields.h"
#include "data/ConfigTestSupport.h"

namespace datatest {

using FieldValueT = std::variant<int, float, double, std::string, std::vector<int>, std::vector<float>, std::vector<std::string>>;
using Fields = std::vector<std::pair<std::string, FieldValueT>>;

class DataSet {
public:
    // A row of a table; "id" and "sub_id" (default 1) are fields like the others.
    DataSet& Add(std::string_view table, Fields fields) {
        rows_[std::string(table)].push_back(std::move(fields));
        return *this;
    }
    // Records of the table, in order of Add.
    int Count(std::string_view table) const {
        auto it = rows_.find(std::string(table));
        return it == rows_.end() ? 0 : static_cast<int>(it->second.size());
    }

    void Fill(FakeAssets& assets) const {
        for (const auto& t : DezureduzE::AllConfigTables()) {
            auto it = rows_.find(std::string(t.name));
            std::vector<Fields> rows = it == rows_.end() ? std::vector<Fields>{} : it->second;
            if (t.name == "GameConfig" && rows.empty()) rows.push_back({{"id", 1}});
            Payload p;
            p.Int(static_cast<int>(rows.size()));
            for (const auto& row : rows) Write(t, row, p);
            assets.Set(t.name, p.bytes());
        }
    }

private:
    static const FieldValueT* Find(const Fields& row, std::string_view name) {
        for (const auto& [k, v] : row)
            if (k == name) return &v;
        return nullptr;
    }
    template <class T>
    static T Get(const Fields& row, std::string_view name, T fallback) {
        const FieldValueT* v = Find(row, name);
        if (!v) return fallback;
        if constexpr (std::is_same_v<T, float>) {
            if (const int* i = std::get_if<int>(v)) return static_cast<float>(*i);
            if (const double* d = std::get_if<double>(v)) return static_cast<float>(*d);
        }
        if constexpr (std::is_same_v<T, double>) {
            if (const int* i = std::get_if<int>(v)) return *i;
            if (const float* f = std::get_if<float>(v)) return *f;
        }
        return std::get<T>(*v);
    }
    static void Write(const DezureduzE::TableInfo& t, const Fields& row, Payload& p) {
        using DezureduzE::FieldKind;
        p.Int(Get(row, "id", 0));
        if (t.hasSubId) p.Int(Get(row, "sub_id", 1));
        for (const auto& f : t.fields) {
            switch (f.kind) {
                case FieldKind::Int: p.Int(Get(row, f.name, 0)); break;
                case FieldKind::Float: p.Float(Get(row, f.name, 0.0f)); break;
                case FieldKind::Double: p.Double(Get(row, f.name, 0.0)); break;
                case FieldKind::String: p.Text(Get(row, f.name, std::string())); break;
                case FieldKind::IntArray: p.Ints(Get(row, f.name, std::vector<int>{})); break;
                case FieldKind::FloatArray: p.Floats(Get(row, f.name, std::vector<float>{})); break;
                case FieldKind::StringArray: p.Texts(Get(row, f.name, std::vector<std::string>{})); break;
                case FieldKind::Group: p.Int(Get(row, f.name, 1)); break;
            }
        }
    }

    std::map<std::string, std::vector<Fields>, std::less<>> rows_;
};

}  // namespace datatest
