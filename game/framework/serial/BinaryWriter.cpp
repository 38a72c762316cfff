/*
 * Turns values into little-endian bytes, appended to a byte list or put on an output stream.
 * Multi-byte numbers of both forms pass through one shift loop, so the result does not depend on
 * the host's byte order, and the vector and array writers are built from the scalar ones. Arrays
 * and texts are an int32 count followed by the items, with no type mark, so a reader has to ask
 * for the same types in the same order. No state is kept between calls, and the stream writers
 * never test the stream: a failed write shows only in its state flags.
 */
#include "framework/serial/BinaryWriter.h"

#include <bit>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace DezureduzE {
namespace {

// U has to be unsigned, which is why callers cast or bit_cast first. The lowest byte goes first:
// 0x01020304 is stored as 04 03 02 01. p needs room for sizeof(U) bytes.
template <class U>
void StoreLE(std::uint8_t* p, U v) {
    for (std::size_t i = 0; i < sizeof(U); ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

template <class U>
void AppendLE(BinaryWriter::ByteList& list, U v) {
    std::uint8_t b[sizeof(U)];
    StoreLE(b, v);
    list.insert(list.end(), b, b + sizeof(U));
}

// The count travels as a signed int32, so a size of 2147483648 would come out negative. Callers
// evaluate this before writing the count, so a throw leaves that array or text unstarted; in a
// string array, the outer count and earlier texts are already out.
std::int32_t CheckedCount(std::size_t n) {
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("too many items for an int32 count");
    return static_cast<std::int32_t>(n);
}

// Sends the raw bytes in one unformatted write. A file stream should be open in binary mode, since
// text mode on Windows expands each 0x0A byte.
template <class U>
void WriteLE(std::ostream& s, U v) {
    char b[sizeof(U)];
    StoreLE(reinterpret_cast<std::uint8_t*>(b), v);
    s.write(b, sizeof(U));
}

} // namespace

// ---- byte-list writers ----------------------------------------------------------------------

void BinaryWriter::WriteIntU(ByteList& list, std::int32_t value) { AppendLE(list, static_cast<std::uint32_t>(value)); }
void BinaryWriter::WriteLongU(ByteList& list, std::int64_t value) { AppendLE(list, static_cast<std::uint64_t>(value)); }
// The bit pattern is copied, not the value converted, so -0.0 and NaN survive: 1.0f is 0x3F800000
// and is stored as 00 00 80 3F.
void BinaryWriter::WriteFloatU(ByteList& list, float value) { AppendLE(list, std::bit_cast<std::uint32_t>(value)); }
void BinaryWriter::WriteDoubleU(ByteList& list, double value) { AppendLE(list, std::bit_cast<std::uint64_t>(value)); }
void BinaryWriter::WriteBoolU(ByteList& list, bool value) { list.push_back(value ? 1 : 0); }
// The count is in bytes, without a terminator. value must not view into list, because appending
// the count may move the list's storage.
void BinaryWriter::WriteStringU(ByteList& list, std::string_view value) {
    WriteIntU(list, CheckedCount(value.size()));
    list.insert(list.end(), value.begin(), value.end());
}
void BinaryWriter::WriteVector2U(ByteList& list, const Vector2& value) {
    WriteFloatU(list, value.x);
    WriteFloatU(list, value.y);
}
void BinaryWriter::WriteVector3U(ByteList& list, const Vector3& value) {
    WriteFloatU(list, value.x);
    WriteFloatU(list, value.y);
    WriteFloatU(list, value.z);
}
void BinaryWriter::WriteIntArrayU(ByteList& list, std::span<const std::int32_t> values) {
    WriteIntU(list, CheckedCount(values.size()));
    for (auto v : values) WriteIntU(list, v);
}
void BinaryWriter::WriteLongArrayU(ByteList& list, std::span<const std::int64_t> values) {
    WriteIntU(list, CheckedCount(values.size()));
    for (auto v : values) WriteLongU(list, v);
}
void BinaryWriter::WriteFloatArrayU(ByteList& list, std::span<const float> values) {
    WriteIntU(list, CheckedCount(values.size()));
    for (auto v : values) WriteFloatU(list, v);
}
void BinaryWriter::WriteDoubleArrayU(ByteList& list, std::span<const double> values) {
    WriteIntU(list, CheckedCount(values.size()));
    for (auto v : values) WriteDoubleU(list, v);
}
// Flags are unpacked to one byte each: three flags take 4 + 3 = 7 bytes.
void BinaryWriter::WriteBoolArrayU(ByteList& list, const std::vector<bool>& values) {
    WriteIntU(list, CheckedCount(values.size()));
    for (bool v : values) WriteBoolU(list, v);
}
void BinaryWriter::WriteStringArrayU(ByteList& list, std::span<const std::string> values) {
    WriteIntU(list, CheckedCount(values.size()));
    for (const auto& v : values) WriteStringU(list, v);
}

// ---- stream writers -------------------------------------------------------------------------

void BinaryWriter::WriteInt(std::ostream& s, std::int32_t value) { WriteLE(s, static_cast<std::uint32_t>(value)); }
void BinaryWriter::WriteLong(std::ostream& s, std::int64_t value) { WriteLE(s, static_cast<std::uint64_t>(value)); }
void BinaryWriter::WriteFloat(std::ostream& s, float value) { WriteLE(s, std::bit_cast<std::uint32_t>(value)); }
void BinaryWriter::WriteDouble(std::ostream& s, double value) { WriteLE(s, std::bit_cast<std::uint64_t>(value)); }
// Writes exactly 1 for true, as the stream reader takes no other byte for true.
void BinaryWriter::WriteBool(std::ostream& s, bool value) { s.put(value ? 1 : 0); }
void BinaryWriter::WriteByte(std::ostream& s, std::uint8_t value) { s.put(static_cast<char>(value)); }

// Replaces in two passes, neither of which can create the other's pattern. The seven bytes a\nb%1c
// become five: a, line feed, b, comma, c. There is no escape, so a literal "%1" cannot pass
// unchanged, and "%10" turns into ",0".
std::string BinaryWriter::StreamText(std::string_view value) {
    std::string a;
    a.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The bounds test comes before the look at the next byte, so a backslash at the very end
        // is copied as it is.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            a.push_back('\n');
            ++i;
        } else {
            a.push_back(value[i]);
        }
    }
    std::string b;
    b.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == '%' && i + 1 < a.size() && a[i + 1] == '1') {
            b.push_back(',');
            ++i;
        } else {
            b.push_back(a[i]);
        }
    }
    return b;
}

void BinaryWriter::WriteString(std::ostream& s, std::string_view value) {
    if (value.empty()) {
        WriteInt(s, 0);
        return;
    }
    // The count has to come from the replaced text, which may be shorter: "%1" is sent with count
    // 1. Counting value instead would make the reader run into the next field.
    const std::string text = StreamText(value);
    WriteInt(s, CheckedCount(text.size()));
    s.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void BinaryWriter::WriteByteArray(std::ostream& s, std::span<const std::uint8_t> values) {
    WriteInt(s, CheckedCount(values.size()));
    s.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size()));
}
void BinaryWriter::WriteVector2(std::ostream& s, const Vector2& value) {
    WriteFloat(s, value.x);
    WriteFloat(s, value.y);
}
void BinaryWriter::WriteVector3(std::ostream& s, const Vector3& value) {
    WriteFloat(s, value.x);
    WriteFloat(s, value.y);
    WriteFloat(s, value.z);
}
// Eight bytes like a Vector2, but integers rather than float bits, so the two cannot be read as
// each other.
void BinaryWriter::WriteVector2Int(std::ostream& s, const Vector2Int& value) {
    WriteInt(s, value.x);
    WriteInt(s, value.y);
}
void BinaryWriter::WriteIntArray(std::ostream& s, std::span<const std::int32_t> values) {
    WriteInt(s, CheckedCount(values.size()));
    for (auto v : values) WriteInt(s, v);
}
void BinaryWriter::WriteLongArray(std::ostream& s, std::span<const std::int64_t> values) {
    WriteInt(s, CheckedCount(values.size()));
    for (auto v : values) WriteLong(s, v);
}
void BinaryWriter::WriteFloatArray(std::ostream& s, std::span<const float> values) {
    WriteInt(s, CheckedCount(values.size()));
    for (auto v : values) WriteFloat(s, v);
}
void BinaryWriter::WriteDoubleArray(std::ostream& s, std::span<const double> values) {
    WriteInt(s, CheckedCount(values.size()));
    for (auto v : values) WriteDouble(s, v);
}
void BinaryWriter::WriteBoolArray(std::ostream& s, const std::vector<bool>& values) {
    WriteInt(s, CheckedCount(values.size()));
    for (bool v : values) WriteBool(s, v);
}
// Each item passes through WriteString, so the replacements apply here too, unlike in
// WriteStringArrayU.
void BinaryWriter::WriteStringArray(std::ostream& s, std::span<const std::string> values) {
    WriteInt(s, CheckedCount(values.size()));
    for (const auto& v : values) WriteString(s, v);
}
// Adds no type mark or length of its own; the reading side must already know which type follows.
void BinaryWriter::WriteSerializedData(std::ostream& s, const IStreamData& data) { data.WriteStreamData(s); }

} // namespace DezureduzE
