#pragma once
// Single objects kept in files of their own in the data folder, apart from the save file:
//   Extensions/<name>.dat     the tag of the stored object's type ("Array" for a vector,
//                             else the short class name)
//   DataType/<name>.<tag>     the object
// Both files use one fixed typed form (below), never a general object serialiser: a reader
// accepts only the exact type it asks for. The tag read back must be a plain identifier, so a
// tampered tag file can never point the data path anywhere else.
//
// File form: "MKDS", a version byte (1), the type signature as text, then the value; all
// integers little-endian, texts as a 32-bit byte count and UTF-8 bytes, vectors as a 32-bit
// count and the items, records as their fields in declaration order.
//
// A record takes part by listing its fields:
//   struct RewardItem {
//       std::int32_t ID = 0, RandomRate = 0, Count = 0;
//       template <class A> void DataFields(A& a) { a("ID", ID); a("RandomRate", RandomRate); a("Count", Count); }
//   };
// Main thread only.
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/Files.h"
#include "framework/reflection/TypeName.h"

namespace GF {

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

struct FieldProbe {
    template <class F>
    void operator()(const char*, F&) {}
};

template <class T>
concept Record = requires(T& t, FieldProbe& p) { t.DataFields(p); };

class Writer {
public:
    std::vector<std::uint8_t> bytes;
    void U8(std::uint8_t v) { bytes.push_back(v); }
    void U32(std::uint32_t v);
    void U64(std::uint64_t v);
    void Text(std::string_view s);
};

// Every read checks what is left; the first failure sticks.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& b) : bytes_(b) {}
    bool ok() const { return ok_; }
    std::size_t left() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }
    std::uint8_t U8();
    std::uint32_t U32();
    std::uint64_t U64();
    std::string Text();
    void Fail() { ok_ = false; }

private:
    bool Need(std::size_t n);
    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

template <class T>
struct Codec;

template <class T>
std::string Signature() {
    return Codec<T>::Signature();
}

// Fixed-size numbers by their bits.
template <class T, class U, const char* Sig>
struct ScalarCodec {
    static_assert(sizeof(T) == sizeof(U));
    static std::string Signature() { return Sig; }
    static void Write(Writer& w, const T& v) {
        if constexpr (sizeof(U) == 4) w.U32(std::bit_cast<U>(v));
        else w.U64(std::bit_cast<U>(v));
    }
    static void Read(Reader& r, T& v) {
        if constexpr (sizeof(U) == 4) v = std::bit_cast<T>(r.U32());
        else v = std::bit_cast<T>(r.U64());
    }
};
inline constexpr char kI32[] = "i32", kU32[] = "u32", kI64[] = "i64", kU64[] = "u64", kF32[] = "f32", kF64[] = "f64";
template <> struct Codec<std::int32_t> : ScalarCodec<std::int32_t, std::uint32_t, kI32> {};
template <> struct Codec<std::uint32_t> : ScalarCodec<std::uint32_t, std::uint32_t, kU32> {};
template <> struct Codec<std::int64_t> : ScalarCodec<std::int64_t, std::uint64_t, kI64> {};
template <> struct Codec<std::uint64_t> : ScalarCodec<std::uint64_t, std::uint64_t, kU64> {};
template <> struct Codec<float> : ScalarCodec<float, std::uint32_t, kF32> {};
template <> struct Codec<double> : ScalarCodec<double, std::uint64_t, kF64> {};

template <>
struct Codec<bool> {
    static std::string Signature() { return "bool"; }
    static void Write(Writer& w, const bool& v) { w.U8(v ? 1 : 0); }
    static void Read(Reader& r, bool& v) {
        std::uint8_t b = r.U8();
        if (b > 1) r.Fail();
        v = b == 1;
    }
};

template <>
struct Codec<std::string> {
    static std::string Signature() { return "string"; }
    static void Write(Writer& w, const std::string& v) { w.Text(v); }
    static void Read(Reader& r, std::string& v) { v = r.Text(); }
};

template <class T, class A>
struct Codec<std::vector<T, A>> {
    static std::string Signature() { return "[" + Detail() + "]"; }
    static std::string Detail() { return Codec<T>::Signature(); }
    static void Write(Writer& w, const std::vector<T, A>& v) {
        w.U32(static_cast<std::uint32_t>(v.size()));
        for (const T& item : v) Codec<T>::Write(w, item);
    }
    static void Read(Reader& r, std::vector<T, A>& v) {
        std::uint32_t n = r.U32();
        // Every item takes at least one byte: a count beyond what is left is a bad file.
        if (!r.ok() || n > r.left()) {
            r.Fail();
            return;
        }
        v.clear();
        v.reserve(n);
        for (std::uint32_t i = 0; i < n && r.ok(); ++i) {
            T item{};
            Codec<T>::Read(r, item);
            v.push_back(std::move(item));
        }
    }
};

template <Record T>
struct Codec<T> {
    struct Sig {
        std::string out;
        template <class F>
        void operator()(const char* name, F&) {
            if (!out.empty()) out += ',';
            out += name;
            out += ':';
            out += Codec<F>::Signature();
        }
    };
    struct W {
        Writer& w;
        template <class F>
        void operator()(const char*, F& f) { Codec<F>::Write(w, f); }
    };
    struct R {
        Reader& r;
        template <class F>
        void operator()(const char*, F& f) {
            if (r.ok()) Codec<F>::Read(r, f);
        }
    };
    static std::string Signature() {
        T probe{};
        Sig s;
        probe.DataFields(s);
        return DezureduzE::ShortClassName<T>() + "{" + s.out + "}";
    }
    static void Write(Writer& w, const T& v) {
        T copy = v;  // DataFields takes a mutable object
        W visit{w};
        copy.DataFields(visit);
    }
    static void Read(Reader& r, T& v) {
        R visit{r};
        v.DataFields(visit);
    }
};

}  // namespace detail

class DataSave {
public:
    DataSave() = default;

    static constexpr std::string_view kTagFolder = "Extensions";
    static constexpr std::string_view kDataFolder = "DataType";

    // The tag of T: "Array" for vectors, else the short class name without template arguments.
    template <class T>
    static std::string TagOf() {
        if constexpr (detail::IsVector<T>::value) return "Array";
        else return DezureduzE::ShortClassName<T>();
    }

    // Writes both files; false (logged) when the name is not a plain file name or a write fails.
    template <class T>
    static bool Save(std::string_view name, const T& data) {
        detail::Writer tag;
        Begin(tag, detail::Signature<std::string>());
        detail::Codec<std::string>::Write(tag, TagOf<T>());
        return WriteFiles(name, TagOf<T>(), tag.bytes, ToBytes(data));
    }

    // The stored object, or nothing: no tag file (quiet), a missing data file ("Doesn't Exit:"
    // and the path), or a file that is damaged or holds another type (logged).
    template <class T>
    static std::optional<T> Load(std::string_view name) {
        std::optional<std::vector<std::uint8_t>> bytes = ReadData(name);
        if (!bytes) return std::nullopt;
        return FromBytes<T>(*bytes, name);
    }

    // The value a data file's bytes hold, or nothing (logged under name) when they are damaged
    // or hold another type.
    template <class T>
    static std::optional<T> FromBytes(const std::vector<std::uint8_t>& bytes, std::string_view name) {
        detail::Reader r(bytes);
        if (!Expect(r, detail::Signature<T>(), name)) return std::nullopt;
        T value{};
        detail::Codec<T>::Read(r, value);
        if (!r.ok() || !r.atEnd()) {
            Damaged(name, "the stored value is cut short or has bytes left over");
            return std::nullopt;
        }
        return value;
    }
    template <class T>
    static std::vector<std::uint8_t> ToBytes(const T& data) {
        detail::Writer body;
        Begin(body, detail::Signature<T>());
        detail::Codec<T>::Write(body, data);
        return std::move(body.bytes);
    }

    static bool Exit(std::string_view name);
    static void Delete(std::string_view name);
    static void DeleteAllData();
    // The tag in the tag file, or the empty text (no file, or a file that is damaged or whose
    // tag is not a plain identifier, logged).
    static std::string DataExt(std::string_view name);
    // The tag a tag file's bytes hold, or the empty text (logged under name) as above.
    static std::string TagFromBytes(const std::vector<std::uint8_t>& bytes, std::string_view name);
    // A tag the data path may use: letters, digits and '_' only.
    static bool IsPlainTag(std::string_view tag);

private:
    static void Begin(detail::Writer& w, const std::string& signature);
    static bool Expect(detail::Reader& r, const std::string& signature, std::string_view name);
    static void Damaged(std::string_view name, std::string_view why);
    static bool WriteFiles(std::string_view name, const std::string& tag, const std::vector<std::uint8_t>& tagBytes,
                           const std::vector<std::uint8_t>& dataBytes);
    static std::optional<std::vector<std::uint8_t>> ReadData(std::string_view name);
};

}  // namespace GF
