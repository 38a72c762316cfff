/*
 * Decodes the framework's binary format from a byte array with a caller-held position or from an
 * input stream. Both build numbers through one little-endian loader and then reinterpret the bits
 * as signed or floating values. Array reads share a bounds check that also moves the position;
 * multi-byte stream reads share an exact read that throws when bytes are missing. Counts are
 * compared with the data left, where the source can tell, before space is reserved. Callers must
 * read in the order of writing, since nothing in the data marks a value's type.
 */
#include "framework/serial/BinaryReader.h"

#include <algorithm>
#include <bit>
#include <istream>
#include <optional>

#include "engine/reflect/TypeRegistry.h"
#include "framework/text/Utf8.h"

namespace DezureduzE {
namespace {

// Builds the value by shifting, so the result does not depend on the machine's byte order: 2A 01
// 00 00 gives 0x2A + (1 << 8) = 298.
template <class U>
U LoadLE(const std::uint8_t* p) {
    U v = 0;
    // The byte is widened to U before the shift; as a promoted int it could not be shifted by 32
    // bits or more for a 64-bit value.
    for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(p[i]) << (8 * i));
    return v;
}

// Where a value of n bytes at pos would lie; throws unless it lies wholly inside the array.
const std::uint8_t* Take(BinaryReader::Bytes bytes, std::int32_t& pos, std::size_t n) {
    // The order of these tests matters: a negative pos would convert to a huge size_t, and size
    // minus pos would wrap if pos lay beyond the end. With 12 bytes and pos 10, 2 are left, so a
    // 4-byte read throws.
    if (pos < 0 || static_cast<std::size_t>(pos) > bytes.size() || bytes.size() - static_cast<std::size_t>(pos) < n)
        throw BinaryError("read of " + std::to_string(n) + " bytes at position " + std::to_string(pos) +
                          " past the end of " + std::to_string(bytes.size()) + " bytes");
    const std::uint8_t* p = bytes.data() + pos;
    // pos moves only once the check has passed, so a refused read leaves it unchanged.
    pos += static_cast<std::int32_t>(n);
    return p;
}

// A count that may not be negative and whose items (at least minItem bytes each) must fit in
// what is left; checked before anything is allocated.
std::int32_t TakeCount(BinaryReader::Bytes bytes, std::int32_t& pos, std::size_t minItem, const char* what) {
    // pos now stands behind the count and stays there even if a check below throws.
    const std::int32_t count = BinaryReader::ReadIntU(bytes, pos);
    if (count < 0) throw BinaryError(std::string("negative ") + what + " count " + std::to_string(count));
    const std::size_t left = bytes.size() - static_cast<std::size_t>(pos);
    // Dividing the space left avoids a product that could overflow. With 4 bytes left and 4-byte
    // items, a count of 2^30 is compared with 1 and refused.
    if (minItem > 0 && static_cast<std::size_t>(count) > left / minItem)
        throw BinaryError(std::string(what) + " count " + std::to_string(count) + " exceeds the " +
                          std::to_string(left) + " bytes left");
    return count;
}

// read decodes one item and moves pos itself. If an item throws, pos is not taken back to the
// start of the array.
template <class T, class F>
std::vector<T> ReadArrayU(BinaryReader::Bytes bytes, std::int32_t& pos, std::size_t minItem, F read) {
    const std::int32_t count = TakeCount(bytes, pos, minItem, "array");
    std::vector<T> out;
    out.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) out.push_back(read(bytes, pos));
    return out;
}

// Bytes the stream has left, when it can tell (seekable streams); nullopt otherwise.
std::optional<std::size_t> BytesLeft(std::istream& s) {
    // A stream already at its end or failed reports zero bytes, not an unknown amount, so a
    // non-zero count is refused.
    if (!s.good()) return std::size_t{0};
    const auto here = s.tellg();
    if (here == std::istream::pos_type(-1)) return std::nullopt;
    // The size is measured by seeking to the end and back, so the caller goes on reading from the
    // same place.
    s.seekg(0, std::ios::end);
    const auto end = s.tellg();
    s.seekg(here);
    if (end == std::istream::pos_type(-1) || !s.good()) {
        // The state is cleared first because a seek on a failed stream does nothing.
        s.clear();
        s.seekg(here);
        return std::nullopt;
    }
    return static_cast<std::size_t>(end - here);
}

void ReadExact(std::istream& s, void* out, std::size_t n) {
    if (n == 0) return;
    s.read(static_cast<char*>(out), static_cast<std::streamsize>(n));
    // By default a short read only sets stream flags, so gcount has to tell how much came. Bytes
    // already taken are not put back.
    if (static_cast<std::size_t>(s.gcount()) != n)
        throw BinaryError("stream ended " + std::to_string(n - static_cast<std::size_t>(s.gcount())) +
                          " bytes short of a " + std::to_string(n) + "-byte value");
}

template <class U>
U ReadLE(std::istream& s) {
    std::uint8_t b[sizeof(U)];
    ReadExact(s, b, sizeof(U));
    return LoadLE<U>(b);
}

// n raw bytes, never allocating more than the stream really delivers.
std::string ReadRaw(std::istream& s, std::size_t n) {
    std::string out;
    if (const auto left = BytesLeft(s)) {
        // Checked before the resize, so a false length costs no memory.
        if (*left < n)
            throw BinaryError("stream has " + std::to_string(*left) + " bytes left, " + std::to_string(n) + " needed");
        out.resize(n);
        ReadExact(s, out.data(), n);
        return out;
    }
    // With an unknown size the buffer grows by at most 64 KiB at a time: a length of 2 GB on a
    // ten-byte stream allocates one chunk before ReadExact throws.
    constexpr std::size_t kChunk = 64 * 1024;
    while (out.size() < n) {
        const std::size_t part = std::min(kChunk, n - out.size());
        const std::size_t at = out.size();
        out.resize(at + part);
        ReadExact(s, out.data() + at, part);
    }
    return out;
}

// The reservation is capped, not the array: a count of 1,000,000 reserves 4096 slots and the
// vector grows from there.
template <class T, class F>
std::vector<T> ReadArrayS(std::istream& s, std::size_t minItem, F read) {
    const std::int32_t count = BinaryReader::ReadArrayCount(s, minItem);
    std::vector<T> out;
    // Without a known size the count is only trusted as far as the items really arrive.
    out.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), 4096));
    for (std::int32_t i = 0; i < count; ++i) out.push_back(read(s));
    return out;
}

} // namespace

// ---- byte-array readers ---------------------------------------------------------------------

std::int32_t BinaryReader::ReadIntU(Bytes bytes, std::int32_t& pos) {
    // The unsigned bits convert to two's complement: FE FF FF FF becomes -2.
    return static_cast<std::int32_t>(LoadLE<std::uint32_t>(Take(bytes, pos, 4)));
}
std::int64_t BinaryReader::ReadLongU(Bytes bytes, std::int32_t& pos) {
    return static_cast<std::int64_t>(LoadLE<std::uint64_t>(Take(bytes, pos, 8)));
}
float BinaryReader::ReadFloatU(Bytes bytes, std::int32_t& pos) {
    // The bit pattern is kept as it is: 0x3FC00000 becomes 1.5f.
    return std::bit_cast<float>(LoadLE<std::uint32_t>(Take(bytes, pos, 4)));
}
double BinaryReader::ReadDoubleU(Bytes bytes, std::int32_t& pos) {
    return std::bit_cast<double>(LoadLE<std::uint64_t>(Take(bytes, pos, 8)));
}
// Any non-zero byte is true here, whereas the stream's ReadBool accepts only 1.
bool BinaryReader::ReadBoolU(Bytes bytes, std::int32_t& pos) { return *Take(bytes, pos, 1) != 0; }

std::string BinaryReader::ReadStringU(Bytes bytes, std::int32_t& pos) {
    const std::int32_t n = TakeCount(bytes, pos, 1, "text byte");
    // An empty text may sit at the very end, since Take accepts pos equal to the size when n is 0.
    const std::uint8_t* p = Take(bytes, pos, static_cast<std::size_t>(n));
    // Malformed UTF-8 is replaced, so the result can be longer than n: two bad bytes among four
    // give eight.
    return Utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n)));
}

Vector2 BinaryReader::ReadVector2U(Bytes bytes, std::int32_t& pos) {
    Take(bytes, pos, 8); // the whole vector or nothing
    // Take has moved pos past the bytes it checked; step back so that the floats are read from the
    // start of the vector.
    pos -= 8;
    const float x = ReadFloatU(bytes, pos);
    const float y = ReadFloatU(bytes, pos);
    return {x, y};
}
Vector3 BinaryReader::ReadVector3U(Bytes bytes, std::int32_t& pos) {
    // With 8 bytes left this throws with pos unmoved, where float-by-float reads would stop after
    // y.
    Take(bytes, pos, 12);
    pos -= 12;
    const float x = ReadFloatU(bytes, pos);
    const float y = ReadFloatU(bytes, pos);
    const float z = ReadFloatU(bytes, pos);
    return {x, y, z};
}

std::vector<std::int32_t> BinaryReader::ReadIntArrayU(Bytes bytes, std::int32_t& pos) {
    return ReadArrayU<std::int32_t>(bytes, pos, 4, &ReadIntU);
}
std::vector<std::int64_t> BinaryReader::ReadLongArrayU(Bytes bytes, std::int32_t& pos) {
    return ReadArrayU<std::int64_t>(bytes, pos, 8, &ReadLongU);
}
std::vector<float> BinaryReader::ReadFloatArrayU(Bytes bytes, std::int32_t& pos) {
    return ReadArrayU<float>(bytes, pos, 4, &ReadFloatU);
}
std::vector<double> BinaryReader::ReadDoubleArrayU(Bytes bytes, std::int32_t& pos) {
    return ReadArrayU<double>(bytes, pos, 8, &ReadDoubleU);
}
std::vector<bool> BinaryReader::ReadBoolArrayU(Bytes bytes, std::int32_t& pos) {
    const std::int32_t count = TakeCount(bytes, pos, 1, "array");
    std::vector<bool> out;
    out.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) out.push_back(ReadBoolU(bytes, pos));
    return out;
}
std::vector<std::string> BinaryReader::ReadStringArrayU(Bytes bytes, std::int32_t& pos) {
    // Each string takes at least the 4 bytes of its own count; the text lengths are checked one by
    // one in ReadStringU.
    return ReadArrayU<std::string>(bytes, pos, 4, &ReadStringU);
}

// ---- stream readers -------------------------------------------------------------------------

std::int32_t BinaryReader::ReadInt(std::istream& s) { return static_cast<std::int32_t>(ReadLE<std::uint32_t>(s)); }
std::int64_t BinaryReader::ReadLong(std::istream& s) { return static_cast<std::int64_t>(ReadLE<std::uint64_t>(s)); }
float BinaryReader::ReadFloat(std::istream& s) { return std::bit_cast<float>(ReadLE<std::uint32_t>(s)); }
double BinaryReader::ReadDouble(std::istream& s) { return std::bit_cast<double>(ReadLE<std::uint64_t>(s)); }

// The end of the stream also gives false, because ReadByte's -1 is not 1.
bool BinaryReader::ReadBool(std::istream& s) { return ReadByte(s) == 1; }

// Returns 0 to 255, or -1 at the end; the wider type keeps 0xFF distinct from the end.
std::int32_t BinaryReader::ReadByte(std::istream& s) {
    const auto c = s.get();
    return c == std::istream::traits_type::eof() ? -1 : static_cast<std::int32_t>(static_cast<unsigned char>(c));
}

// minItemBytes is the smallest encoded size of one item, and 0 turns the size check off. If the
// stream cannot tell its length, a non-negative count passes and the item reads must notice the
// end.
std::int32_t BinaryReader::ReadArrayCount(std::istream& s, std::size_t minItemBytes) {
    const std::int32_t count = ReadInt(s);
    if (count < 0) throw BinaryError("negative count " + std::to_string(count));
    if (minItemBytes > 0) {
        if (const auto left = BytesLeft(s); left && static_cast<std::size_t>(count) > *left / minItemBytes)
            throw BinaryError("count " + std::to_string(count) + " exceeds the " + std::to_string(*left) +
                              " bytes left");
    }
    return count;
}

std::string BinaryReader::ReadString(std::istream& s) {
    const std::int32_t n = ReadArrayCount(s, 1);
    return Utf8::Sanitize(ReadRaw(s, static_cast<std::size_t>(n)));
}

std::vector<std::uint8_t> BinaryReader::ReadByteArray(std::istream& s) {
    const std::int32_t n = ReadArrayCount(s, 1);
    // The string serves as a plain byte buffer; no UTF-8 replacement is applied, so the bytes come
    // back unaltered.
    const std::string raw = ReadRaw(s, static_cast<std::size_t>(n));
    return {raw.begin(), raw.end()};
}

Vector2 BinaryReader::ReadVector2(std::istream& s) {
    std::uint8_t b[8];
    // One read for both components, so a short stream throws before either is decoded.
    ReadExact(s, b, sizeof b);
    return {std::bit_cast<float>(LoadLE<std::uint32_t>(b)), std::bit_cast<float>(LoadLE<std::uint32_t>(b + 4))};
}
Vector3 BinaryReader::ReadVector3(std::istream& s) {
    std::uint8_t b[12];
    ReadExact(s, b, sizeof b);
    return {std::bit_cast<float>(LoadLE<std::uint32_t>(b)), std::bit_cast<float>(LoadLE<std::uint32_t>(b + 4)),
            std::bit_cast<float>(LoadLE<std::uint32_t>(b + 8))};
}
Vector2Int BinaryReader::ReadVector2Int(std::istream& s) {
    std::uint8_t b[8];
    ReadExact(s, b, sizeof b);
    return {static_cast<std::int32_t>(LoadLE<std::uint32_t>(b)), static_cast<std::int32_t>(LoadLE<std::uint32_t>(b + 4))};
}

std::vector<std::int32_t> BinaryReader::ReadIntArray(std::istream& s) { return ReadArrayS<std::int32_t>(s, 4, &ReadInt); }
std::vector<float> BinaryReader::ReadFloatArray(std::istream& s) { return ReadArrayS<float>(s, 4, &ReadFloat); }
std::vector<bool> BinaryReader::ReadBoolArray(std::istream& s) {
    const std::int32_t count = ReadArrayCount(s, 1);
    std::vector<bool> out;
    out.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), 4096));
    for (std::int32_t i = 0; i < count; ++i) {
        // A bool array is read against the bytes really there, even on unseekable streams.
        const std::int32_t b = ReadByte(s);
        // Without this check the -1 at the end would be stored as false, and a truncated array
        // would pass as complete.
        if (b < 0) throw BinaryError("stream ended inside a bool array");
        out.push_back(b == 1);
    }
    return out;
}
std::vector<std::string> BinaryReader::ReadStringArray(std::istream& s) {
    return ReadArrayS<std::string>(s, 4, &ReadString);
}

const engine::TypeInfo* BinaryReader::ReadType(std::istream& s) {
    const std::string name = ReadString(s);
    const engine::TypeInfo* t = engine::TypeRegistry::Find(name);
    // Comparing the full name as well refuses a type that Find might return for a different
    // spelling, such as a short name.
    if (!t || t->name() != name) throw std::invalid_argument("unknown type name: " + name);
    return t;
}

std::vector<const engine::TypeInfo*> BinaryReader::ReadTypeArray(std::istream& s) {
    // Types are stored as texts, so 4 bytes is again the least an item takes. One unknown name
    // throws and no partial list is returned.
    return ReadArrayS<const engine::TypeInfo*>(s, 4, &ReadType);
}

} // namespace DezureduzE
