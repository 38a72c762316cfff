/*
 * Turns a tab-separated table source into typed cells and those cells into a little-endian byte
 * payload, and goes back the other way for printing. StreamFields fixes the column order shared by
 * the text reader, encoder, decoder and text writer, so a change there alters header, payload and
 * dump together. On the way in, a line is split, its pieces are parsed by field kind, and the row
 * is kept only if they all parse. The way back runs from Decode through a bounds-checked Reader to
 * ToTsv. The payload carries no names or type tags, so encoder and decoder must agree kind by
 * kind.
 */
#include "TableData.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

namespace packtables {

// Puts id at index 0, then sub_id if the table has one, then the declared fields.
// Diagnostics::Error reads the row id from cell 0, so id has to stay first.
std::vector<FieldInfo> StreamFields(const TableInfo& info) {
    std::vector<FieldInfo> out;
    out.push_back({"id", FieldKind::Int, {}});
    if (info.hasSubId) out.push_back({"sub_id", FieldKind::Int, {}});
    out.insert(out.end(), info.fields.begin(), info.fields.end());
    return out;
}

// The index returned also addresses Row::cells, since cells are stored in field order. The match
// is exact and case-sensitive.
int Table::Column(std::string_view name) const {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Builds text such as "items.tsv:12: Item row id=7, field cost: ..." and leaves out the parts that
// do not apply. Pass a null row for a fault of the whole file; t.info must already be set, because
// the table name is read through it.
void Diagnostics::Error(const Table& t, const Row* row, std::string_view field, std::string_view what) {
    std::string s = t.source;
    if (row) s += ":" + std::to_string(row->line);
    s += ": " + std::string(t.info->name);
    if (row) {
        s += " row";
        if (!row->cells.empty()) {
            // While ReadTsv is still filling a row, cells holds only the columns parsed so far, so
            // an error in the id column itself carries no id.
            if (auto id = std::get_if<std::int32_t>(&row->cells[0])) s += " id=" + std::to_string(*id);
        }
    }
    if (!field.empty()) s += ", field " + std::string(field);
    s += ": ";
    s += what;
    errors.push_back(std::move(s));
}

namespace {

// Cells may carry \t, \n, \\ and (inside lists) \; escapes.
std::string Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            if (c == 't') out += '\t';
            else if (c == 'n') out += '\n';
            else if (c == 'r') out += '\r';
            else out += c;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Splits on separators that are not escaped and leaves the escapes in place for Unescape: a\;b;c
// gives a\;b and c. The parts are views into s, so the text behind s must outlive them.
std::vector<std::string_view> SplitRaw(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
        } else if (s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last part is added even when empty, so an empty input gives one empty part and "1;2;"
    // gives three.
    parts.push_back(s.substr(start));
    return parts;
}

// Takes off spaces and carriage returns only. Numbers and header names go through here; string
// cells do not, so their outer spaces are data.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Accepts a number only if it fills the whole trimmed text and fits Num. An empty cell is an
// error, not a zero.
template <class Num>
bool ParseNumber(std::string_view s, Num& out) {
    s = Trim(s);
    if (s.empty()) return false;
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (s.front() == '+') s.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The pointer check rejects leftovers: "12abc" stops at a, and "1.5" read as an integer stops
    // at the point. Overflow comes back in ec.
    if (ec != std::errc{} || ptr != s.data() + s.size()) return false;
    if constexpr (std::is_floating_point_v<Num>) {
        // from_chars also reads "inf" and "nan", which are refused here.
        if (!std::isfinite(out)) return false;
    }
    return true;
}

template <class Num>
bool ParseList(std::string_view s, std::vector<Num>& out) {
    out.clear();
    // A blank cell is an empty list. Without this test SplitRaw would return one empty part and
    // ParseNumber would refuse it.
    if (Trim(s).empty()) return true;
    for (auto part : SplitRaw(s, ';')) {
        Num v{};
        // One bad item fails the whole list, so a trailing semicolon as in "1;2;" is an error.
        // Items parsed before it stay in out, which is why ParseCell parses into a local list
        // first.
        if (!ParseNumber(part, v)) return false;
        out.push_back(v);
    }
    return true;
}

// Picks the variant alternative that Encode will later ask for by the same kind, and sets out only
// on success. A new kind needs a matching case here, in DecodeCell and in Encode.
bool ParseCell(std::string_view raw, FieldKind kind, Cell& out) {
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Group: {
            std::int32_t v{};
            if (!ParseNumber(raw, v)) return false;
            out = v;
            return true;
        }
        case FieldKind::Float: {
            float v{};
            if (!ParseNumber(raw, v)) return false;
            out = v;
            return true;
        }
        case FieldKind::Double: {
            double v{};
            if (!ParseNumber(raw, v)) return false;
            out = v;
            return true;
        }
        case FieldKind::String: out = Unescape(raw); return true;
        case FieldKind::IntArray: {
            IntList v;
            if (!ParseList(raw, v)) return false;
            out = std::move(v);
            return true;
        }
        case FieldKind::FloatArray: {
            FloatList v;
            if (!ParseList(raw, v)) return false;
            out = std::move(v);
            return true;
        }
        case FieldKind::StringArray: {
            TextList v;
            // An empty cell means no items. Otherwise the split comes before unescaping; the other
            // way round, an escaped semicolon would look like a separator.
            if (!raw.empty()) {
                for (auto part : SplitRaw(raw, ';')) v.push_back(Unescape(part));
            }
            out = std::move(v);
            return true;
        }
    }
    return false;
}

// Writes the low byte first whatever the host's byte order: 258 becomes 02 01 00 00. The shifts
// are done on the unsigned value so negative numbers keep their bit pattern.
void PutInt(std::vector<std::uint8_t>& b, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}
// Stores the bit pattern of the float, not a converted number, so the value reads back exactly.
void PutFloat(std::vector<std::uint8_t>& b, float v) { PutInt(b, static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v))); }
void PutDouble(std::vector<std::uint8_t>& b, double v) {
    auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}
// The length prefix counts bytes, not characters, and no terminator is written.
void PutText(std::vector<std::uint8_t>& b, const std::string& s) {
    PutInt(b, static_cast<std::int32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

// Checked little-endian reader for --dump.
struct Reader {
    const std::vector<std::uint8_t>& b;
    std::size_t pos = 0;
    // The position is compared first so the subtraction cannot wrap, and comparing the remainder
    // with n avoids an overflow that pos + n could have.
    bool Need(std::size_t n) const { return pos <= b.size() && b.size() - pos >= n; }
    bool Int(std::int32_t& v) {
        if (!Need(4)) return false;
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b[pos + i]) << (8 * i);
        pos += 4;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    bool Float(float& v) {
        std::int32_t i{};
        if (!Int(i)) return false;
        v = std::bit_cast<float>(static_cast<std::uint32_t>(i));
        return true;
    }
    bool Double(double& v) {
        if (!Need(8)) return false;
        std::uint64_t u = 0;
        for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(b[pos + i]) << (8 * i);
        pos += 8;
        v = std::bit_cast<double>(u);
        return true;
    }
    // Reads an item count and checks that the remaining bytes could hold that many items. Callers
    // size their vectors from it, so a huge count in a short payload is refused before memory is
    // reserved.
    bool Count(std::int32_t& n, std::size_t itemBytes) {
        if (!Int(n) || n < 0) return false;
        return Need(static_cast<std::size_t>(n) * itemBytes);
    }
    bool Text(std::string& s) {
        std::int32_t n{};
        if (!Count(n, 1)) return false;
        s.assign(reinterpret_cast<const char*>(b.data() + pos), static_cast<std::size_t>(n));
        pos += static_cast<std::size_t>(n);
        return true;
    }
};

bool DecodeCell(Reader& r, FieldKind kind, Cell& out) {
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Group: {
            std::int32_t v{};
            if (!r.Int(v)) return false;
            out = v;
            return true;
        }
        case FieldKind::Float: {
            float v{};
            if (!r.Float(v)) return false;
            out = v;
            return true;
        }
        case FieldKind::Double: {
            double v{};
            if (!r.Double(v)) return false;
            out = v;
            return true;
        }
        case FieldKind::String: {
            std::string v;
            if (!r.Text(v)) return false;
            out = std::move(v);
            return true;
        }
        case FieldKind::IntArray: {
            std::int32_t n{};
            if (!r.Count(n, 4)) return false;
            IntList v(static_cast<std::size_t>(n));
            // The result needs no check, because Count has already made sure that all n items of
            // four bytes are there.
            for (auto& x : v) r.Int(x);
            out = std::move(v);
            return true;
        }
        case FieldKind::FloatArray: {
            std::int32_t n{};
            if (!r.Count(n, 4)) return false;
            FloatList v(static_cast<std::size_t>(n));
            for (auto& x : v) r.Float(x);
            out = std::move(v);
            return true;
        }
        case FieldKind::StringArray: {
            std::int32_t n{};
            // Four bytes is the least a string can take, being its length prefix alone. This only
            // bounds the count, so each Text call still checks its own length.
            if (!r.Count(n, 4)) return false;
            TextList v;
            for (std::int32_t i = 0; i < n; ++i) {
                std::string s;
                if (!r.Text(s)) return false;
                v.push_back(std::move(s));
            }
            out = std::move(v);
            return true;
        }
    }
    return false;
}

// Without a precision, to_chars gives the shortest text that reads back to the same value. The
// single flag matters: the float 0.1 widened to double would print as 0.10000000149011612.
std::string FormatFloat(double v, bool single) {
    char buf[512];
    auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v))
                    : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Writes a cell in the syntax ParseCell reads. The visitor needs an overload for each alternative
// of Cell.
std::string CellText(const Cell& c) {
    struct V {
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return FormatFloat(v, true); }
        std::string operator()(double v) const { return FormatFloat(v, false); }
        std::string operator()(const std::string& v) const { return EscapeText(v); }
        std::string operator()(const IntList& v) const {
            std::string s;
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (i) s += ';';
                s += std::to_string(v[i]);
            }
            return s;
        }
        std::string operator()(const FloatList& v) const {
            std::string s;
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (i) s += ';';
                s += FormatFloat(v[i], true);
            }
            return s;
        }
        std::string operator()(const TextList& v) const {
            std::string s;
            for (std::size_t i = 0; i < v.size(); ++i) {
                // EscapeText runs first and the semicolons are escaped after it. In the reverse
                // order the backslash put before a semicolon would be doubled and the semicolon
                // would split again.
                std::string e = EscapeText(v[i]);
                std::string esc;
                for (char ch : e) {
                    if (ch == ';') esc += '\\';
                    esc += ch;
                }
                if (i) s += ';';
                s += esc;
            }
            return s;
        }
    };
    return std::visit(V{}, c);
}

}  // namespace

// The backslash is escaped too, so that a literal \t in the text is not read back as a tab.
std::string EscapeText(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

// Returns true only if the file opened, had the right header and every row parsed. Bad rows are
// reported and left out while the good ones are kept, so a false result can still leave rows in
// out. The table keeps a pointer to info, which must outlive it.
bool ReadTsv(const std::filesystem::path& file, const TableInfo& info, Table& out, Diagnostics& diag) {
    out.info = &info;
    out.source = file.string();
    out.fields = StreamFields(info);
    out.rows.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        diag.Error(out, nullptr, {}, "cannot open the file");
        return false;
    }
    std::string line;
    int lineNo = 0;
    bool header = false;
    bool ok = true;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted as well, so the reported number matches the line in
        // an editor.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Drops a UTF-8 byte order mark, which would otherwise become part of the first header
        // name.
        if (lineNo == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (line.empty() || line.front() == '#') continue;
        auto parts = SplitRaw(line, '\t');
        // A tab inside a cell is written \t, so splitting on raw tabs is exact apart from
        // escaped ones, which SplitRaw skips.
        if (!header) {
            header = true;
            std::vector<std::string> names;
            for (auto p : parts) names.emplace_back(Trim(p));
            std::string expected, got;
            for (const auto& f : out.fields) expected += std::string(f.name) + " ";
            for (const auto& n : names) got += n + " ";
            // Names and order must both match, because cells are assigned to fields by position. A
            // wrong header ends the read, as each row after it would give misleading errors.
            if (expected != got) {
                Row r{lineNo, {}};
                diag.Error(out, &r, {}, "header must list the stream fields in order: " + expected + "(found: " + got + ")");
                return false;
            }
            continue;
        }
        Row row{lineNo, {}};
        if (parts.size() != out.fields.size()) {
            diag.Error(out, &row, {},
                       "has " + std::to_string(parts.size()) + " cells, expected " + std::to_string(out.fields.size()));
            ok = false;
            continue;
        }
        bool rowOk = true;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            Cell c;
            if (!ParseCell(parts[i], out.fields[i].kind, c)) {
                diag.Error(out, &row, out.fields[i].name,
                           "'" + std::string(parts[i]) + "' is not a valid " + std::string(DezureduzE::FieldKindName(out.fields[i].kind)));
                rowOk = false;
                // The filler keeps later cells at their own index while the rest of the row is
                // checked. It does not reach the output, since rowOk is now false.
                c = std::int32_t{0};
            }
            row.cells.push_back(std::move(c));
        }
        if (rowOk) out.rows.push_back(std::move(row));
        else ok = false;
    }
    if (!header) {
        diag.Error(out, nullptr, {}, "has no header row");
        return false;
    }
    return ok;
}

// Layout: the row count, then each row's fields back to back in field order. Lists and strings
// start with their own count.
std::vector<std::uint8_t> Encode(const Table& table) {
    std::vector<std::uint8_t> b;
    PutInt(b, static_cast<std::int32_t>(table.rows.size()));
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            // Each row must have one cell per field, holding the type its kind calls for; std::get
            // throws on a mismatch. ReadTsv and Decode both build rows that way.
            const Cell& c = row.cells[i];
            switch (table.fields[i].kind) {
                case FieldKind::Int:
                case FieldKind::Group: PutInt(b, std::get<std::int32_t>(c)); break;
                case FieldKind::Float: PutFloat(b, std::get<float>(c)); break;
                case FieldKind::Double: PutDouble(b, std::get<double>(c)); break;
                case FieldKind::String: PutText(b, std::get<std::string>(c)); break;
                case FieldKind::IntArray: {
                    const auto& v = std::get<IntList>(c);
                    PutInt(b, static_cast<std::int32_t>(v.size()));
                    for (auto x : v) PutInt(b, x);
                    break;
                }
                case FieldKind::FloatArray: {
                    const auto& v = std::get<FloatList>(c);
                    PutInt(b, static_cast<std::int32_t>(v.size()));
                    for (auto x : v) PutFloat(b, x);
                    break;
                }
                case FieldKind::StringArray: {
                    const auto& v = std::get<TextList>(c);
                    PutInt(b, static_cast<std::int32_t>(v.size()));
                    for (const auto& x : v) PutText(b, x);
                    break;
                }
            }
        }
    }
    return b;
}

// Rebuilds rows from bytes alone, taking the types from info. On a short payload the unfinished
// row is dropped and error names the record and field where reading stopped.
bool Decode(const std::vector<std::uint8_t>& bytes, const TableInfo& info, Table& out, std::string& error) {
    out.info = &info;
    out.fields = StreamFields(info);
    out.rows.clear();
    Reader r{bytes};
    std::int32_t count{};
    if (!r.Int(count)) {
        error = "payload shorter than its record count";
        return false;
    }
    for (std::int32_t n = 0; n < count; ++n) {
        // There is no source line here, so the 1-based record number takes its place.
        Row row{n + 1, {}};
        for (const auto& f : out.fields) {
            Cell c;
            if (!DecodeCell(r, f.kind, c)) {
                error = "record " + std::to_string(n + 1) + ", field " + std::string(f.name) + ": payload cut short or negative count";
                return false;
            }
            row.cells.push_back(std::move(c));
        }
        out.rows.push_back(std::move(row));
    }
    return true;
}

// Writes the header ReadTsv expects, then one line per row. Tabs and line breaks inside text are
// escaped by CellText, so each row stays on one line.
std::string ToTsv(const Table& table) {
    std::string s;
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        if (i) s += '\t';
        s += table.fields[i].name;
    }
    s += '\n';
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            if (i) s += '\t';
            s += CellText(row.cells[i]);
        }
        s += '\n';
    }
    return s;
}

}  // namespace packtables
