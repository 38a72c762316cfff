/*
 * Generates Serialize and ToString for each table from the schema's field lists. Serialize moves
 * one shared index through the payload, so fields are consumed strictly in list order, and a group
 * number is turned at once into record pointers by the manager, which may load another table in
 * the middle of this one. ToString walks the same list, printing scalars and texts by value but
 * arrays and groups by type name only. In both, overloads chosen by the member's type do the work
 * for plain fields.
 */
#include "data/ConfigRecords.h"

#include <charconv>
#include <system_error>

#include "data/ConfigMgr.h"
#include "framework/util/DezureduzEUtil.h"

namespace DezureduzE {
namespace {

using Bytes = std::vector<std::uint8_t>;

void ReadField(const Bytes& d, int& i, std::int32_t& v) { v = Util::ReadIntU(d, i); }
void ReadField(const Bytes& d, int& i, float& v) { v = Util::ReadFloatU(d, i); }
void ReadField(const Bytes& d, int& i, double& v) { v = Util::ReadDoubleU(d, i); }
void ReadField(const Bytes& d, int& i, std::string& v) { v = Util::ReadStringU(d, i); }
void ReadField(const Bytes& d, int& i, std::vector<std::int32_t>& v) { v = Util::ReadIntArrayU(d, i); }
void ReadField(const Bytes& d, int& i, std::vector<float>& v) { v = Util::ReadFloatArrayU(d, i); }
void ReadField(const Bytes& d, int& i, std::vector<std::string>& v) { v = Util::ReadStringArrayU(d, i); }

// Fixed notation keeps exponents out of the text: 1e6 prints as 1000000, which the shortest form
// would write as 1e+06. The result is the shortest text that reads back to the same value of that
// type.
template <class Num>
void AppendNumber(std::string& out, Num v) {
    // Room for the longest fixed double; the largest one has 309 digits.
    char buf[512];
    std::to_chars_result r;
    if constexpr (std::is_floating_point_v<Num>) {
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        if (r.ec != std::errc{}) r = std::to_chars(buf, buf + sizeof buf, v);
    } else {
        r = std::to_chars(buf, buf + sizeof buf, v);
    }
    out.append(buf, r.ptr);
}

// Puts the line break before each field, so a record's text ends without one.
void Begin(std::string& out, std::string_view name) {
    out += "\n ";
    out += name;
    out += ':';
}

void AppendField(std::string& out, std::string_view name, std::int32_t v) { Begin(out, name); AppendNumber(out, v); }
void AppendField(std::string& out, std::string_view name, float v) { Begin(out, name); AppendNumber(out, v); }
void AppendField(std::string& out, std::string_view name, double v) { Begin(out, name); AppendNumber(out, v); }
void AppendField(std::string& out, std::string_view name, const std::string& v) { Begin(out, name); out += v; }
void AppendField(std::string& out, std::string_view name, const std::vector<std::int32_t>&) { Begin(out, name); out += "System.Int32[]"; }
void AppendField(std::string& out, std::string_view name, const std::vector<float>&) { Begin(out, name); out += "System.Single[]"; }
void AppendField(std::string& out, std::string_view name, const std::vector<std::string>&) { Begin(out, name); out += "System.String[]"; }

std::string Head(const BaseConfig& r, bool withSubId) {
    std::string out = "id:";
    AppendNumber(out, r.id());
    if (withSubId) {
        out += "\n sub_id:";
        AppendNumber(out, r.sub_id());
    }
    return out;
}

}  // namespace

#define MK_SER_F(kind, fname) ReadField(data, index, _##fname);
// The braces give each reference its own group variable, since a class can have several. A failed
// load of the target throws through here and leaves the record half filled. Only pointers are
// copied; the records stay in the target's table.
#define MK_SER_G(fname, target)                                            \
    {                                                                      \
        const auto group = mgr.FindConfigArray<target>(Util::ReadIntU(data, index)); \
        _##fname.assign(group.begin(), group.end());                       \
    }
#define MK_TS_F(kind, fname) AppendField(out, #fname, _##fname);
#define MK_TS_G(fname, target) \
    Begin(out, #fname);        \
    out += "DezureduzE." #target "[]";

// The id and sub_id come before the listed fields in the stream and are handled here, so no field
// list names them.
#define MK_REC_IMPL(Cls, sub)                                                                   \
    void Cls::Serialize(const std::vector<std::uint8_t>& data, int& index, [[maybe_unused]] ConfigMgr& mgr) { \
        set_id(Util::ReadIntU(data, index));                                                    \
        if constexpr (sub) set_sub_id(Util::ReadIntU(data, index));                             \
        MK_FIELDS_##Cls(MK_SER_F, MK_SER_G)                                                     \
    }                                                                                           \
    std::string Cls::ToString() const {                                                         \
        std::string out = Head(*this, sub);                                                     \
        MK_FIELDS_##Cls(MK_TS_F, MK_TS_G)                                                       \
        return out;                                                                             \
    }

MK_CONFIG_TABLES(MK_REC_IMPL)

}  // namespace DezureduzE
