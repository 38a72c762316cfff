#pragma once
// Reads the framework's little-endian binary encoding, in two forms: over a byte array with a
// running position (configuration tables, the ...U readers) and from a stream (SerializedData,
// debug service frames). Every read is checked against the bytes that are left; bad input
// throws BinaryError (a std::out_of_range) and nothing past the end is touched.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/FrameworkMath.h"
#include "framework/serial/BinaryFormat.h"
#include "framework/serial/IStreamData.h"

namespace engine {
class TypeInfo;
} // namespace engine

namespace DezureduzE {

class BinaryReader {
public:
    using Bytes = std::span<const std::uint8_t>;

    // ---- byte array: read at pos, advance pos -------------------------------------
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

    // ---- stream ------------------------------------------------------------------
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
    static T ReadSerializedData(std::istream& s) {
        T value{};
        value.ReadStreamData(s);
        return value;
    }

    // A count of items of at least minItemBytes each, checked against what the stream has left.
    static std::int32_t ReadArrayCount(std::istream& s, std::size_t minItemBytes);
};

} // namespace DezureduzE
