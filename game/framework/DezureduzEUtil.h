#pragma once
// Framework helper class of the DezureduzE namespace. The game has a second, global Util
// (Util.h); always write this one with its namespace.
//
// Binary helpers, three families sharing one little-endian encoding:
//   ...U readers over a byte array with a running position (configuration tables),
//   ...U writers appending to a byte list (their mirror image),
//   stream readers/writers without suffix (SerializedData, debug service frames).
// Every read is checked against the bytes that are left; bad input throws
// DezureduzE::BinaryError (a std::out_of_range) and nothing past the end is touched.
#include <cstdint>
#include <functional>
#include <memory>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "framework/FrameworkMath.h"

namespace engine {
class TypeInfo;
class Transform;
} // namespace engine

namespace DezureduzE {

class IStreamData;

// Bad or short binary input: negative counts, counts beyond the data, reads past the end.
class BinaryError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Enumerations written by name need two free functions found by argument-dependent lookup:
//   std::string_view EnumToName(E value);                 // empty for a value without a name
//   bool EnumFromName(std::string_view name, E& value);   // exact, case-sensitive
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e, std::string_view s) {
    { EnumToName(e) } -> std::convertible_to<std::string_view>;
    { EnumFromName(s, e) } -> std::convertible_to<bool>;
};

class Util {
public:
    using Bytes = std::span<const std::uint8_t>;
    using ByteList = std::vector<std::uint8_t>;

    // ---- byte-array readers: read at pos, advance pos -------------------------------------
    static std::int32_t ReadIntU(Bytes bytes, std::int32_t& pos);
    static std::int64_t ReadLongU(Bytes bytes, std::int32_t& pos);
    static float ReadFloatU(Bytes bytes, std::int32_t& pos);
    static double ReadDoubleU(Bytes bytes, std::int32_t& pos);
    static bool ReadBoolU(Bytes bytes, std::int32_t& pos); // any non-zero byte is true
    static std::string ReadStringU(Bytes bytes, std::int32_t& pos);
    static Vector2 ReadVector2U(Bytes bytes, std::int32_t& pos);
    static Vector3 ReadVector3U(Bytes bytes, std::int32_t& pos);
    static std::vector<std::int32_t> ReadIntArrayU(Bytes bytes, std::int32_t& pos);
    static std::vector<std::int64_t> ReadLongArrayU(Bytes bytes, std::int32_t& pos);
    static std::vector<float> ReadFloatArrayU(Bytes bytes, std::int32_t& pos);
    static std::vector<double> ReadDoubleArrayU(Bytes bytes, std::int32_t& pos);
    static std::vector<bool> ReadBoolArrayU(Bytes bytes, std::int32_t& pos);
    static std::vector<std::string> ReadStringArrayU(Bytes bytes, std::int32_t& pos);

    // ---- byte-list writers: append -----------------------------------------------------------
    static void WriteIntU(ByteList& list, std::int32_t value);
    static void WriteLongU(ByteList& list, std::int64_t value);
    static void WriteFloatU(ByteList& list, float value);
    static void WriteDoubleU(ByteList& list, double value);
    static void WriteBoolU(ByteList& list, bool value);
    static void WriteStringU(ByteList& list, std::string_view value); // bytes as they are
    static void WriteVector2U(ByteList& list, const Vector2& value);
    static void WriteVector3U(ByteList& list, const Vector3& value);
    static void WriteIntArrayU(ByteList& list, std::span<const std::int32_t> values);
    static void WriteLongArrayU(ByteList& list, std::span<const std::int64_t> values);
    static void WriteFloatArrayU(ByteList& list, std::span<const float> values);
    static void WriteDoubleArrayU(ByteList& list, std::span<const double> values);
    static void WriteBoolArrayU(ByteList& list, const std::vector<bool>& values);
    static void WriteStringArrayU(ByteList& list, std::span<const std::string> values);

    // ---- stream readers ------------------------------------------------------------------
    // Numbers and texts that run short throw BinaryError. ReadBool gives false and ReadByte -1
    // at the end of the stream, as callers expect.
    static std::int32_t ReadInt(std::istream& s);
    static std::int64_t ReadLong(std::istream& s);
    static float ReadFloat(std::istream& s);
    static double ReadDouble(std::istream& s);
    static bool ReadBool(std::istream& s); // only the byte 1 is true
    static std::int32_t ReadByte(std::istream& s);
    static std::string ReadString(std::istream& s);
    static std::vector<std::uint8_t> ReadByteArray(std::istream& s);
    static Vector2 ReadVector2(std::istream& s);
    static Vector3 ReadVector3(std::istream& s);
    static Vector2Int ReadVector2Int(std::istream& s);
    static std::vector<std::int32_t> ReadIntArray(std::istream& s);
    static std::vector<float> ReadFloatArray(std::istream& s);
    static std::vector<bool> ReadBoolArray(std::istream& s);
    static std::vector<std::string> ReadStringArray(std::istream& s);
    // A full class name, then that registered type; an unknown name throws std::invalid_argument.
    static const engine::TypeInfo* ReadType(std::istream& s);
    static std::vector<const engine::TypeInfo*> ReadTypeArray(std::istream& s);

    template <NamedEnum E>
    static E ReadEnum(std::istream& s) {
        const std::string name = ReadString(s);
        E value{};
        if (!EnumFromName(std::string_view(name), value))
            throw std::invalid_argument("unknown enumeration name: " + name);
        return value;
    }
    template <NamedEnum E>
    static std::vector<E> ReadEnumArray(std::istream& s) {
        const std::int32_t count = ReadArrayCount(s, 4);
        std::vector<E> out;
        out.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) out.push_back(ReadEnum<E>(s));
        return out;
    }
    template <class T>
        requires std::is_default_constructible_v<T> && std::is_base_of_v<IStreamData, T>
    static T ReadSerializedData(std::istream& s);

    // ---- stream writers ------------------------------------------------------------------
    static void WriteInt(std::ostream& s, std::int32_t value);
    static void WriteLong(std::ostream& s, std::int64_t value);
    static void WriteFloat(std::ostream& s, float value);
    static void WriteDouble(std::ostream& s, double value);
    static void WriteBool(std::ostream& s, bool value);
    static void WriteByte(std::ostream& s, std::uint8_t value);
    // Empty text: the count 0 alone. Otherwise "\\n" becomes a line feed and "%1" a comma.
    static void WriteString(std::ostream& s, std::string_view value);
    static void WriteByteArray(std::ostream& s, std::span<const std::uint8_t> values);
    static void WriteVector2(std::ostream& s, const Vector2& value);
    static void WriteVector3(std::ostream& s, const Vector3& value);
    static void WriteVector2Int(std::ostream& s, const Vector2Int& value);
    static void WriteIntArray(std::ostream& s, std::span<const std::int32_t> values);
    static void WriteLongArray(std::ostream& s, std::span<const std::int64_t> values);
    static void WriteFloatArray(std::ostream& s, std::span<const float> values);
    static void WriteDoubleArray(std::ostream& s, std::span<const double> values);
    static void WriteBoolArray(std::ostream& s, const std::vector<bool>& values);
    static void WriteStringArray(std::ostream& s, std::span<const std::string> values);
    template <NamedEnum E>
    static void WriteEnum(std::ostream& s, E value) {
        WriteString(s, EnumToName(value));
    }
    static void WriteSerializedData(std::ostream& s, const IStreamData& data);

    // The text as WriteString puts it on the wire (replacements applied).
    static std::string StreamText(std::string_view value);

    // A count of items of at least minItemBytes each, checked against what the stream has left.
    static std::int32_t ReadArrayCount(std::istream& s, std::size_t minItemBytes);

    // ---- ids, seeded random numbers, colours, stopwatch (DezureduzEUtilMisc.cpp) ----------
    static std::int64_t GenerateId();
    // A stopwatch shared by the framework's timing code (main thread).
    static void BeginWatch();
    // Stops the watch and returns the elapsed milliseconds (with fractions); the watch resets.
    static double EndWatch();

    // Each re-seeds the game-wide generator, then draws: [min, max] both included.
    static std::int32_t Range(std::uint32_t seed, std::int32_t min, std::int32_t max);
    static float Range(std::uint32_t seed, float min, float max);
    // [-2147483648, 2147483647)
    static std::int32_t RandomInt(std::uint32_t seed);
    // [-3.4028235e38, 3.4028235e38]
    static float RandomFloat(std::uint32_t seed);

    // 0xRRGGBBAA and 0xRRGGBB; channels / 255.
    static engine::Color HexToRGBA(std::int32_t hex);
    static engine::Color HexToRGB(std::int32_t hex);
    // Channels * 255, truncated, shifted into place and or-ed without masking.
    static std::int32_t RGBAToHex(const engine::Color& c);
    static std::int32_t RGBToHex(const engine::Color& c);

    // Loads "ChangeScene_1" or "ChangeScene_2" (alternately) in place of every loaded scene.
    static void ChangeScene();
    // ChangeScene, then releases unused loaded assets.
    static void UnloadCurrentScene();
    // Appends t and then, depth first in child order, every descendant.
    static void GetAllGameObjectInChild(std::vector<engine::Transform*>& list, engine::Transform* t);

    // ---- type scan (DezureduzEUtilScan.cpp; main thread) -------------------------------------
    // The game's module is the type registry: its classes in registration order.
    using TypeList = std::vector<const engine::TypeInfo*>;
    using ScanCall = std::function<void(const engine::TypeInfo& type, const TypeList& module)>;
    static void AddScan(ScanCall call);
    // Visits every registered class once with the callbacks added so far, then drops them.
    static void StartScan();
    // Every class to every callback, callbacks in list order; callbacks added meanwhile also
    // see the classes that are left. Nothing when either is null.
    static void LoadAssembly(const TypeList* module, std::vector<ScanCall>* calls);
    // A new object of the class of that full name (case ignored), as a B; null (logged) when
    // there is none, or before the first StartScan.
    template <class B>
    static std::unique_ptr<B> CreateInstance(std::string_view fullName);
    static const engine::TypeInfo* FindScannedType(std::string_view fullName);

private:
    static inline std::vector<ScanCall> m_calls;
    static inline bool m_myAssembly = false;
};

} // namespace DezureduzE

#include "engine/reflect/TypeRegistry.h"
#include "framework/IStreamData.h"

template <class B>
std::unique_ptr<B> DezureduzE::Util::CreateInstance(std::string_view fullName) {
    const engine::TypeInfo* type = FindScannedType(fullName);
    return type ? engine::TypeRegistry::Create<B>(type->name()) : nullptr;
}

template <class T>
    requires std::is_default_constructible_v<T> && std::is_base_of_v<DezureduzE::IStreamData, T>
T DezureduzE::Util::ReadSerializedData(std::istream& s) {
    T value{};
    value.ReadStreamData(s);
    return value;
}
