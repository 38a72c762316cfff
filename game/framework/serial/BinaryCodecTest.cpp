/*
 * Pins down the binary encoding byte by byte and checks that the readers accept what the writers
 * produce and refuse malformed input. One family of functions works on a byte vector with an
 * explicit position, the other on standard streams. Round trips read values in exactly the order
 * they were written, because the data carries no type tags. The families differ in how they treat
 * bools and escapes in texts, so each has its own tests.
 */
#include "framework/serial/BinaryReader.h"
#include "framework/serial/BinaryWriter.h"

#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"

#include <sstream>

using DezureduzE::BinaryError;
using DezureduzE::BinaryReader;
using DezureduzE::BinaryWriter;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes StreamBytes(const std::ostringstream& s) {
    // The named copy matters: str() returns a new string on each call, so begin and end taken from
    // two calls would belong to different objects.
    const std::string t = s.str();
    return {t.begin(), t.end()};
}

std::istringstream In(const Bytes& b) { return std::istringstream(std::string(b.begin(), b.end())); }

} // namespace

TEST(BinaryArray, ReadsAdvanceAndRefuseReadsPastTheEnd) {
    Bytes b(12, 0);
    // The lowest byte comes first, so 2A 00 00 00 reads as 42.
    b[0] = 0x2A;
    std::int32_t pos = 0;
    EXPECT_EQ(BinaryReader::ReadIntU(b, pos), 42);
    EXPECT_EQ(pos, 4);

    // Four bytes from 10 would end at 14, beyond the 12 present. The refused read must leave pos
    // where it was.
    pos = 10;
    EXPECT_THROW(BinaryReader::ReadIntU(b, pos), BinaryError);
    EXPECT_EQ(pos, 10);
    pos = 12;
    EXPECT_THROW(BinaryReader::ReadBoolU(b, pos), BinaryError);
    pos = -1;
    EXPECT_THROW(BinaryReader::ReadIntU(b, pos), BinaryError);
    // One float would still fit at 8, so a component-wise read would have moved pos to 12 before
    // failing.
    pos = 8;
    EXPECT_THROW(BinaryReader::ReadVector3U(b, pos), BinaryError); // 12 bytes at 8: nothing read
    EXPECT_EQ(pos, 8);
}

TEST(BinaryArray, CountsAreCheckedAgainstTheBytesLeft) {
    struct Case {
        Bytes bytes;
        bool ok;
    };
    // Each row starts with a little-endian int32 count; ok says whether the text behind it can be
    // read in full.
    const Case cases[] = {
        {{0, 0, 0, 0}, true},                         // empty text at the very end
        {{0xFF, 0xFF, 0xFF, 0xFF}, false},            // negative count
        {{5, 0, 0, 0, 'a', 'b'}, false},              // count beyond the data
        {{0xFF, 0xFF, 0xFF, 0x7F, 'a'}, false},       // huge count: refused before allocating
        {{2, 0, 0, 0, 'o', 'k'}, true},
    };
    for (const auto& c : cases) {
        std::int32_t pos = 0;
        if (c.ok) {
            EXPECT_NO_THROW(BinaryReader::ReadStringU(c.bytes, pos));
            // A good text is consumed whole, count and bytes: pos ends at 4 for the empty text and
            // at 6 for "ok".
            EXPECT_EQ(pos, static_cast<std::int32_t>(c.bytes.size()));
        } else {
            EXPECT_THROW(BinaryReader::ReadStringU(c.bytes, pos), BinaryError);
        }
    }
    Bytes arr = {0x00, 0x00, 0x00, 0x40, 1, 2, 3, 4}; // 2^30 ints announced, one present
    std::int32_t pos = 0;
    EXPECT_THROW(BinaryReader::ReadIntArrayU(arr, pos), BinaryError);
    // The failed call has already moved pos past the count, so it is reset. A string needs at
    // least 4 bytes for its own count, so the 4 bytes left have room for one item here too.
    pos = 0;
    EXPECT_THROW(BinaryReader::ReadStringArrayU(arr, pos), BinaryError);
}

TEST(BinaryArray, RoundTripsEveryKindByteExactly) {
    Bytes list;
    BinaryWriter::WriteLongU(list, -2);
    // Two's complement with the lowest byte first, so the FE of -2 leads.
    EXPECT_EQ(list, (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    list.clear();
    BinaryWriter::WriteDoubleU(list, 1.5);
    // 1.5 as an IEEE double is 0x3FF8000000000000, so its two non-zero bytes come last.
    EXPECT_EQ(list, (Bytes{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
    list.clear();
    // The array writer keeps the backslash and the n as two characters, hence the count of 4. The
    // stream writer turns the same text into three bytes.
    BinaryWriter::WriteStringU(list, "a\\nb");
    EXPECT_EQ(list, (Bytes{4, 0, 0, 0, 'a', '\\', 'n', 'b'}));

    list.clear();
    BinaryWriter::WriteIntU(list, -7);
    BinaryWriter::WriteLongU(list, -2);
    BinaryWriter::WriteFloatU(list, 2.25f);
    BinaryWriter::WriteDoubleU(list, -0.125);
    BinaryWriter::WriteBoolU(list, true);
    BinaryWriter::WriteStringU(list, "\xE5\x9F\x8E"); // a CJK character
    BinaryWriter::WriteVector2U(list, {1, 2});
    BinaryWriter::WriteVector3U(list, {3, 4, 5});
    BinaryWriter::WriteIntArrayU(list, std::vector<std::int32_t>{1, -1});
    // 2^40 does not fit in 32 bits, so an item cut to an int would show up.
    BinaryWriter::WriteLongArrayU(list, std::vector<std::int64_t>{1LL << 40});
    BinaryWriter::WriteFloatArrayU(list, std::vector<float>{0.5f});
    BinaryWriter::WriteDoubleArrayU(list, std::vector<double>{});
    BinaryWriter::WriteBoolArrayU(list, {true, false});
    BinaryWriter::WriteStringArrayU(list, std::vector<std::string>{"x", ""});

    std::int32_t pos = 0;
    EXPECT_EQ(BinaryReader::ReadIntU(list, pos), -7);
    EXPECT_EQ(BinaryReader::ReadLongU(list, pos), -2);
    EXPECT_EQ(BinaryReader::ReadFloatU(list, pos), 2.25f);
    EXPECT_EQ(BinaryReader::ReadDoubleU(list, pos), -0.125);
    EXPECT_TRUE(BinaryReader::ReadBoolU(list, pos));
    EXPECT_EQ(BinaryReader::ReadStringU(list, pos), "\xE5\x9F\x8E");
    EXPECT_EQ(BinaryReader::ReadVector2U(list, pos), (DezureduzE::Vector2{1, 2}));
    EXPECT_EQ(BinaryReader::ReadVector3U(list, pos), (DezureduzE::Vector3{3, 4, 5}));
    EXPECT_EQ(BinaryReader::ReadIntArrayU(list, pos), (std::vector<std::int32_t>{1, -1}));
    EXPECT_EQ(BinaryReader::ReadLongArrayU(list, pos), (std::vector<std::int64_t>{1LL << 40}));
    EXPECT_EQ(BinaryReader::ReadFloatArrayU(list, pos), (std::vector<float>{0.5f}));
    EXPECT_TRUE(BinaryReader::ReadDoubleArrayU(list, pos).empty());
    EXPECT_EQ(BinaryReader::ReadBoolArrayU(list, pos), (std::vector<bool>{true, false}));
    EXPECT_EQ(BinaryReader::ReadStringArrayU(list, pos), (std::vector<std::string>{"x", ""}));
    // The position ends exactly at the size, so no value was read with too few or too many bytes.
    EXPECT_EQ(pos, static_cast<std::int32_t>(list.size()));
}

TEST(BinaryArray, BoolIsAnyNonZeroByteAndBadUtf8BecomesReplacement) {
    Bytes b = {2};
    std::int32_t pos = 0;
    EXPECT_TRUE(BinaryReader::ReadBoolU(b, pos));

    Bytes t = {4, 0, 0, 0, 'a', 0xFF, 0xC3, 'b'}; // a stray byte and a truncated sequence
    pos = 0;
    // 0xFF can never start a sequence, and 0xC3 needs a continuation byte that b is not; each
    // becomes U+FFFD (EF BF BD). The literal is split because b would otherwise be taken as one
    // more digit of the hex escape.
    EXPECT_EQ(BinaryReader::ReadStringU(t, pos), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
}

TEST(BinaryStream, TextsAreRewrittenOnTheWayOut) {
    struct Case {
        std::string text;
        Bytes bytes;
    };
    // Backslash-n becomes a newline and %1 a comma, and the count is that of the rewritten text:
    // "a%1b" has four characters but travels as three bytes. A lone backslash passes through.
    const Case cases[] = {
        {"", {0, 0, 0, 0}},
        {"a\\nb", {3, 0, 0, 0, 'a', '\n', 'b'}},
        {"a%1b", {3, 0, 0, 0, 'a', ',', 'b'}},
        {"\\", {1, 0, 0, 0, '\\'}},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        BinaryWriter::WriteString(out, c.text);
        EXPECT_EQ(StreamBytes(out), c.bytes) << c.text;
    }
    std::ostringstream out;
    BinaryWriter::WriteStringArray(out, std::vector<std::string>{"x\\ny"});
    auto in = In(StreamBytes(out));
    // Reading does not undo the rewriting: the newline comes back as stored.
    EXPECT_EQ(BinaryReader::ReadStringArray(in), (std::vector<std::string>{"x\ny"}));
}

TEST(BinaryStream, RoundTripsAndMatchesTheArrayEncoding) {
    std::ostringstream out;
    BinaryWriter::WriteLong(out, -2);
    BinaryWriter::WriteInt(out, 42);
    BinaryWriter::WriteFloat(out, 1.5f);
    BinaryWriter::WriteDouble(out, 2.5);
    BinaryWriter::WriteBool(out, true);
    BinaryWriter::WriteByte(out, 0xAB);
    BinaryWriter::WriteByteArray(out, Bytes{1, 2, 3});
    BinaryWriter::WriteVector2(out, {1, 2});
    BinaryWriter::WriteVector3(out, {1, 2, 3});
    BinaryWriter::WriteVector2Int(out, {-1, 7});
    BinaryWriter::WriteIntArray(out, std::vector<std::int32_t>{9, 8});
    BinaryWriter::WriteFloatArray(out, std::vector<float>{0.25f});
    BinaryWriter::WriteBoolArray(out, {false, true});
    const Bytes bytes = StreamBytes(out);
    // The leading long has the same eight bytes that WriteLongU gives for -2.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    auto in = In(bytes);
    EXPECT_EQ(BinaryReader::ReadLong(in), -2);
    EXPECT_EQ(BinaryReader::ReadInt(in), 42);
    EXPECT_EQ(BinaryReader::ReadFloat(in), 1.5f);
    EXPECT_EQ(BinaryReader::ReadDouble(in), 2.5);
    EXPECT_TRUE(BinaryReader::ReadBool(in));
    EXPECT_EQ(BinaryReader::ReadByte(in), 0xAB);
    EXPECT_EQ(BinaryReader::ReadByteArray(in), (Bytes{1, 2, 3}));
    EXPECT_EQ(BinaryReader::ReadVector2(in), (DezureduzE::Vector2{1, 2}));
    EXPECT_EQ(BinaryReader::ReadVector3(in), (DezureduzE::Vector3{1, 2, 3}));
    EXPECT_EQ(BinaryReader::ReadVector2Int(in), (DezureduzE::Vector2Int{-1, 7}));
    EXPECT_EQ(BinaryReader::ReadIntArray(in), (std::vector<std::int32_t>{9, 8}));
    EXPECT_EQ(BinaryReader::ReadFloatArray(in), (std::vector<float>{0.25f}));
    EXPECT_EQ(BinaryReader::ReadBoolArray(in), (std::vector<bool>{false, true}));
    // The data is used up. ReadByte reports the end as -1 instead of throwing, and ReadBool turns
    // that into false.
    EXPECT_EQ(BinaryReader::ReadByte(in), -1);
    EXPECT_FALSE(BinaryReader::ReadBool(in));
}

TEST(BinaryStream, ShortAndHostileInputIsRefused) {
    auto two = In({2});
    EXPECT_FALSE(BinaryReader::ReadBool(two)); // only the byte 1 is true

    const Bytes cases[] = {
        {1, 2},                               // int cut short
        {3, 0, 0, 0, 'a'},                    // text cut short
        {0xFE, 0xFF, 0xFF, 0xFF},             // negative count
        {0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'},   // huge count
    };
    // The first row ends inside the count itself. The others deliver a count that is negative or
    // larger than what follows: 3 against 1 byte, 0x7FFFFFFF against 2.
    for (const auto& c : cases) {
        auto in = In(c);
        EXPECT_THROW(BinaryReader::ReadString(in), BinaryError);
    }
    // The count is 0x10000000, about 268 million ints, with room for one.
    auto arr = In({0, 0, 0, 0x10, 1, 0, 0, 0});
    EXPECT_THROW(BinaryReader::ReadIntArray(arr), BinaryError);
    // x is complete (0x3F800000 is 1.0f) but y has one of its four bytes, so the whole vector is
    // refused.
    auto vec = In({0, 0, 0x80, 0x3F, 0});
    EXPECT_THROW(BinaryReader::ReadVector2(vec), BinaryError);
}

namespace {
enum class Fruit { Apple, Pear };
std::string_view EnumToName(Fruit f) { return f == Fruit::Apple ? "Apple" : "Pear"; }
// Leaves f untouched when the name is unknown.
bool EnumFromName(std::string_view n, Fruit& f) {
    if (n == "Apple") f = Fruit::Apple;
    else if (n == "Pear") f = Fruit::Pear;
    else return false;
    return true;
}
} // namespace

TEST(BinaryStream, EnumerationsTravelByExactName) {
    std::ostringstream out;
    BinaryWriter::WriteEnum(out, Fruit::Pear);
    // Written as plain text to get a name that differs from Pear only in case.
    BinaryWriter::WriteString(out, "pear");
    auto in = In(StreamBytes(out));
    EXPECT_EQ(BinaryReader::ReadEnum<Fruit>(in), Fruit::Pear);
    // The text itself is well formed, so the failure is an invalid_argument and not a BinaryError.
    EXPECT_THROW(BinaryReader::ReadEnum<Fruit>(in), std::invalid_argument);
}

namespace {
struct Registered {};
} // namespace

TEST(BinaryStream, TypesTravelByFullName) {
    // Registration has to come before ReadType, which looks the name up in the registry.
    engine::TypeRegistry::Register<Registered>("Tests.Registered");
    std::ostringstream out;
    BinaryWriter::WriteString(out, "Tests.Registered");
    BinaryWriter::WriteString(out, "Registered"); // short names do not count
    auto in = In(StreamBytes(out));
    const engine::TypeInfo* t = BinaryReader::ReadType(in);
    // Asserted, because the next line dereferences t.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->shortName(), "Registered");
    EXPECT_THROW(BinaryReader::ReadType(in), std::invalid_argument);
}
