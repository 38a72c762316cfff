#pragma once
// The 36 configuration record classes, generated from the field lists of ConfigSchema.h. Each
// holds its fields privately as _<name>, read through the accessor <name>(); records are filled
// once by Serialize and never change afterwards.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/BaseConfig.h"
#include "data/ConfigFields.h"

namespace DezureduzE {

template <FieldKind K> struct FieldStorage;
template <> struct FieldStorage<FieldKind::Int> { using type = std::int32_t; };
template <> struct FieldStorage<FieldKind::Float> { using type = float; };
template <> struct FieldStorage<FieldKind::Double> { using type = double; };
template <> struct FieldStorage<FieldKind::String> { using type = std::string; };
template <> struct FieldStorage<FieldKind::IntArray> { using type = std::vector<std::int32_t>; };
template <> struct FieldStorage<FieldKind::FloatArray> { using type = std::vector<float>; };
template <> struct FieldStorage<FieldKind::StringArray> { using type = std::vector<std::string>; };

template <FieldKind K> using FieldValue = typename FieldStorage<K>::type;
// Scalars are returned by value, texts and arrays by reference.
template <FieldKind K>
using FieldResult = std::conditional_t<std::is_scalar_v<FieldValue<K>>, FieldValue<K>, const FieldValue<K>&>;

// A resolved group reference: the records of the target table that carry the group number, in
// table order. Records stay where their table stored them for the manager's lifetime.
template <class T> using ConfigArray = std::vector<const T*>;

// Fewest payload bytes a field can take: every value, count and length is at least 4 bytes.
constexpr std::size_t MinFieldBytes(FieldKind k) { return k == FieldKind::Double ? 8 : 4; }

#define MK_REC_FWD(Cls, sub) class Cls;
MK_CONFIG_TABLES(MK_REC_FWD)
#undef MK_REC_FWD

#define MK_REC_ACCESS_F(kind, fname) \
    FieldResult<FieldKind::kind> fname() const { return _##fname; }
#define MK_REC_ACCESS_G(fname, target) \
    const ConfigArray<target>& fname() const { return _##fname; }
#define MK_REC_MEMBER_F(kind, fname) FieldValue<FieldKind::kind> _##fname{};
#define MK_REC_MEMBER_G(fname, target) ConfigArray<target> _##fname;
#define MK_REC_MIN_F(kind, fname) MinFieldBytes(FieldKind::kind) +
#define MK_REC_MIN_G(fname, target) 4 +

#define MK_REC_CLASS(Cls, sub)                                                               \
    class Cls final : public BaseConfig {                                                    \
    public:                                                                                  \
        static constexpr std::string_view ClassName = #Cls;                                  \
        static constexpr std::string_view ConfigPath = "Configs/" #Cls;                      \
        static constexpr bool HasSubId = sub;                                                \
        /* the smallest payload a record can take: id, sub_id, fields */                    \
        static constexpr std::size_t MinBytes = (sub ? 8 : 4) + MK_FIELDS_##Cls(MK_REC_MIN_F, MK_REC_MIN_G) 0; \
        MK_FIELDS_##Cls(MK_REC_ACCESS_F, MK_REC_ACCESS_G)                                    \
        std::string ToString() const override;                                               \
        void Serialize(const std::vector<std::uint8_t>& data, int& index, ConfigMgr& mgr) override; \
                                                                                             \
    private:                                                                                 \
        MK_FIELDS_##Cls(MK_REC_MEMBER_F, MK_REC_MEMBER_G)                                    \
    };

MK_CONFIG_TABLES(MK_REC_CLASS)

#undef MK_REC_CLASS
#undef MK_REC_MIN_G
#undef MK_REC_MIN_F
#undef MK_REC_MEMBER_G
#undef MK_REC_MEMBER_F
#undef MK_REC_ACCESS_G
#undef MK_REC_ACCESS_F

}  // namespace DezureduzE
