/*
 * Turns C++ values into JSON and back, with the C++ type choosing the codec at compile time.
 * Encoding always yields a value, while decoding returns an empty optional when the JSON does not
 * fit the type, so callers can tell bad data from a real zero or empty value. The number codecs
 * share the range-checked helpers in save_detail. Record lists walk the field tuple of their
 * SaveRecord specialisation and hand each member to the codec of its own type.
 */
#pragma once
// How each kind of saved value maps onto JSON. Used by SaveStore for whole keys and for the
// fields of saved records.
//
// Records are saved by field name. A record type opts in with a specialisation of SaveRecord:
//
//   template <> struct engine::SaveRecord<HeroData> {
//       static constexpr auto fields = std::tuple{
//           engine::SaveField{"id", &HeroData::id},
//           engine::SaveField{"level", &HeroData::level}};
//   };
//
// Fields may be int32, int64, float, double, bool, string or a list of int32. Fields missing
// from a stored record keep the value of a default-constructed record.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class SaveKind { Int, Long, Float, Double, Bool, String, IntList, RecordList, NoList };

const char* SaveKindName(SaveKind kind);
std::optional<SaveKind> SaveKindFromName(std::string_view name);

// Pairs a stored name with a pointer to member, so one constexpr tuple serves both encoding and
// decoding. The name is a view and does not own its text; a string literal lives long enough.
template <class T, class M>
struct SaveField {
    std::string_view name;
    M T::*member;
};
template <class T, class M>
SaveField(std::string_view, M T::*) -> SaveField<T, M>;
template <class T, class M>
SaveField(const char*, M T::*) -> SaveField<T, M>;

template <class T>
struct SaveRecord; // specialised per record type

// SaveRecord is only declared in its general form, so this is false for a type until a
// specialisation with a fields member is visible.
template <class T>
concept SavedRecord = requires { SaveRecord<T>::fields; };

namespace save_detail {

using Json = nlohmann::json;

// Non-finite floats have no JSON number form; they are kept as their bit pattern in hex so that
// every float value, NaN payloads included, comes back bit for bit.
template <class F, class Bits>
Json EncodeFloat(F v) {
    // Widening a float to double is exact, so narrowing it again in DecodeFloat restores the same
    // value.
    if (std::isfinite(v)) return Json(static_cast<double>(v));
    char buf[24];
    // The width is two hex digits per byte, zero padded: positive infinity as a float becomes
    // "0x7f800000". The longest form, for a double, is 18 characters plus the terminator and fits
    // the buffer.
    std::snprintf(buf, sizeof buf, "0x%0*llx", static_cast<int>(sizeof(Bits) * 2),
                  static_cast<unsigned long long>(std::bit_cast<Bits>(v)));
    return Json(std::string(buf));
}

// Takes either form written by EncodeFloat. Whole JSON numbers are accepted too, so 3 decodes as
// 3.0.
template <class F, class Bits>
std::optional<F> DecodeFloat(const Json& j) {
    if (j.is_number()) {
        double d = j.get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        if constexpr (std::is_same_v<F, float>) {
            // Converting a double beyond the float range is undefined behaviour, so a value such
            // as 1e39 is refused before the cast.
            if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
        }
        return static_cast<F>(d);
    }
    if (!j.is_string()) return std::nullopt;
    const std::string& s = j.get_ref<const std::string&>();
    constexpr std::size_t digits = sizeof(Bits) * 2;
    // The length must match exactly, 10 characters for a float and 18 for a double, so the hex
    // text of one is refused by the other. Testing the size first also makes the two index reads
    // valid.
    if (s.size() != digits + 2 || s[0] != '0' || s[1] != 'x') return std::nullopt;
    Bits bits = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
        char c = s[i];
        unsigned d;
        // Only lower-case digits are taken, matching what the %llx format writes.
        if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
        else return std::nullopt;
        // Each digit pushes the earlier ones up by four bits: after "7f" the value is 0x7f, and
        // the six zeros that follow make it 0x7f800000.
        bits = static_cast<Bits>((bits << 4) | d);
    }
    return std::bit_cast<F>(bits);
}

template <class I>
std::optional<I> DecodeInt(const Json& j) {
    // The unsigned case must come first, because is_number_integer is also true for unsigned
    // numbers and reading a huge one as int64 would wrap. For int32, 2147483647 passes and
    // 2147483648 is refused.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return std::nullopt;
        return static_cast<I>(u);
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return std::nullopt;
        return static_cast<I>(v);
    }
    // Anything else fails, including a number stored with a fraction or as 7.0; nothing is
    // rounded.
    return std::nullopt;
}

} // namespace save_detail

// Codec per C++ type: its kind, and its JSON form.
template <class T>
struct SaveCodec;

template <>
struct SaveCodec<std::int32_t> {
    static constexpr SaveKind kind = SaveKind::Int;
    static nlohmann::json Encode(std::int32_t v) { return v; }
    static std::optional<std::int32_t> Decode(const nlohmann::json& j) { return save_detail::DecodeInt<std::int32_t>(j); }
};

template <>
struct SaveCodec<std::int64_t> {
    static constexpr SaveKind kind = SaveKind::Long;
    static nlohmann::json Encode(std::int64_t v) { return v; }
    static std::optional<std::int64_t> Decode(const nlohmann::json& j) { return save_detail::DecodeInt<std::int64_t>(j); }
};

template <>
struct SaveCodec<float> {
    static constexpr SaveKind kind = SaveKind::Float;
    static nlohmann::json Encode(float v) { return save_detail::EncodeFloat<float, std::uint32_t>(v); }
    static std::optional<float> Decode(const nlohmann::json& j) { return save_detail::DecodeFloat<float, std::uint32_t>(j); }
};

template <>
struct SaveCodec<double> {
    static constexpr SaveKind kind = SaveKind::Double;
    static nlohmann::json Encode(double v) { return save_detail::EncodeFloat<double, std::uint64_t>(v); }
    static std::optional<double> Decode(const nlohmann::json& j) { return save_detail::DecodeFloat<double, std::uint64_t>(j); }
};

// Strict on purpose of type: 0, 1 and "true" are not booleans here and fail to decode.
template <>
struct SaveCodec<bool> {
    static constexpr SaveKind kind = SaveKind::Bool;
    static nlohmann::json Encode(bool v) { return v; }
    static std::optional<bool> Decode(const nlohmann::json& j) {
        if (!j.is_boolean()) return std::nullopt;
        return j.get<bool>();
    }
};

template <>
struct SaveCodec<std::string> {
    static constexpr SaveKind kind = SaveKind::String;
    static nlohmann::json Encode(const std::string& v) { return v; }
    static std::optional<std::string> Decode(const nlohmann::json& j) {
        if (!j.is_string()) return std::nullopt;
        return j.get<std::string>();
    }
};

// One unfit element fails the whole list: [1, 2.5] gives nothing rather than [1].
template <>
struct SaveCodec<std::vector<std::int32_t>> {
    static constexpr SaveKind kind = SaveKind::IntList;
    static nlohmann::json Encode(const std::vector<std::int32_t>& v) { return nlohmann::json(v); }
    static std::optional<std::vector<std::int32_t>> Decode(const nlohmann::json& j) {
        if (!j.is_array()) return std::nullopt;
        std::vector<std::int32_t> out;
        out.reserve(j.size());
        for (const auto& e : j) {
            auto v = save_detail::DecodeInt<std::int32_t>(e);
            if (!v) return std::nullopt;
            out.push_back(*v);
        }
        return out;
    }
};

template <SavedRecord R>
struct SaveCodec<std::vector<R>> {
    static constexpr SaveKind kind = SaveKind::RecordList;

    static nlohmann::json Encode(const std::vector<R>& list) {
        nlohmann::json arr = nlohmann::json::array();
        for (const R& r : list) {
            // Starting from an object rather than null keeps a record with no fields as {}, which
            // Decode accepts as a record.
            nlohmann::json obj = nlohmann::json::object();
            // The fold visits the fields in tuple order and picks the codec from the member's
            // type, so a member type without a codec is a compile error.
            std::apply([&](const auto&... f) {
                ((obj[std::string(f.name)] = SaveCodec<std::remove_cvref_t<decltype(r.*(f.member))>>::Encode(r.*(f.member))), ...);
            }, SaveRecord<R>::fields);
            arr.push_back(std::move(obj));
        }
        return arr;
    }

    static std::optional<std::vector<R>> Decode(const nlohmann::json& j) {
        if (!j.is_array()) return std::nullopt;
        std::vector<R> out;
        out.reserve(j.size());
        for (const auto& obj : j) {
            if (!obj.is_object()) return std::nullopt;
            // A fresh value for each element keeps one record's fields from leaking into the next
            // when a name is absent.
            R r{};
            bool ok = true;
            // Each field runs in its own small lambda, so the return for an absent name skips that
            // field alone. Stored names that match no field are ignored.
            std::apply([&](const auto&... f) {
                (([&] {
                     using M = std::remove_cvref_t<decltype(r.*(f.member))>;
                     auto it = obj.find(f.name);
                     if (it == obj.end()) return;
                     auto v = SaveCodec<M>::Decode(*it);
                     // A field that is present but does not fit differs from an absent one: the
                     // fold still visits the remaining fields, then the whole list is refused.
                     if (v) r.*(f.member) = std::move(*v);
                     else ok = false;
                 }()),
                 ...);
            }, SaveRecord<R>::fields);
            if (!ok) return std::nullopt;
            out.push_back(std::move(r));
        }
        return out;
    }
};

// True for types with a complete codec. A single record has none; it is saved as an element of a
// vector.
template <class T>
concept Saveable = requires { SaveCodec<T>::kind; };

} // namespace engine
