/*
 * Offers the write side of the encoding as static functions, so a caller builds a record by
 * calling them in the order the reader will consume it. The target list or stream belongs to the
 * caller and holds the only progress there is. The two forms share their number and count layout
 * but treat text differently, so a text with replaceable patterns yields different bytes in each.
 */
#pragma once
// Writes the encoding BinaryReader reads: appending to a byte list (the ...U writers) or to a
// stream.
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/FrameworkMath.h"
#include "framework/serial/BinaryFormat.h"
#include "framework/serial/IStreamData.h"

namespace DezureduzE {

class BinaryWriter {
public:
    using ByteList = std::vector<std::uint8_t>;

    // ---- byte list: append -----------------------------------------------------------
    static void WriteIntU(ByteList& list, std::int32_t value);
    static void WriteLongU(ByteList& list, std::int64_t value);
    static void WriteFloatU(ByteList& list, float value);
    static void WriteDoubleU(ByteList& list, double value);
    static void WriteBoolU(ByteList& list, bool value);
    static void WriteStringU(ByteList& list, std::string_view value); // bytes as they are
    // Vectors are bare components without a count, as their size is fixed.
    static void WriteVector2U(ByteList& list, const Vector2& value);
    static void WriteVector3U(ByteList& list, const Vector3& value);
    // A span lets vectors and plain arrays in without a copy; the items need to live only for the
    // call.
    static void WriteIntArrayU(ByteList& list, std::span<const std::int32_t> values);
    static void WriteLongArrayU(ByteList& list, std::span<const std::int64_t> values);
    static void WriteFloatArrayU(ByteList& list, std::span<const float> values);
    static void WriteDoubleArrayU(ByteList& list, std::span<const double> values);
    // std::vector<bool> packs its flags and has no contiguous bool storage, so it cannot be passed
    // as a span.
    static void WriteBoolArrayU(ByteList& list, const std::vector<bool>& values);
    static void WriteStringArrayU(ByteList& list, std::span<const std::string> values);

    // ---- stream ------------------------------------------------------------------
    static void WriteInt(std::ostream& s, std::int32_t value);
    static void WriteLong(std::ostream& s, std::int64_t value);
    static void WriteFloat(std::ostream& s, float value);
    static void WriteDouble(std::ostream& s, double value);
    static void WriteBool(std::ostream& s, bool value);
    static void WriteByte(std::ostream& s, std::uint8_t value);
    // Empty text: the count 0 alone. Otherwise "\\n" becomes a line feed and "%1" a comma.
    static void WriteString(std::ostream& s, std::string_view value);
    // The count, then the bytes untouched, which suits binary content that the replacements of
    // WriteString would alter.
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
    // Sends the name rather than the number, so enumerators may be renumbered without breaking
    // stored data, while renaming one makes ReadEnum throw on older data.
    template <NamedEnum E>
    static void WriteEnum(std::ostream& s, E value) {
        WriteString(s, EnumToName(value));
    }
    static void WriteSerializedData(std::ostream& s, const IStreamData& data);



    // The text as WriteString puts it on the wire (replacements applied).
    static std::string StreamText(std::string_view value);
};

} // namespace DezureduzE
