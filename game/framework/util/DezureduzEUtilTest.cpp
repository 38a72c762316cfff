#include "framework/util/DezureduzEUtil.h"

#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"

#include <sstream>
#include <thread>

using DezureduzE::BinaryError;
using DezureduzE::Util;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes StreamBytes(const std::ostringstream& s) {
    const std::string t = s.str();
    return {t.begin(), t.end()};
}

std::istringstream In(const Bytes& b) { return std::istringstream(std::string(b.begin(), b.end())); }

} // namespace

TEST(BinaryArray, ReadsAdvanceAndRefuseReadsPastTheEnd) {
    Bytes b(12, 0);
    b[0] = 0x2A;
    std::int32_t pos = 0;
    EXPECT_EQ(Util::ReadIntU(b, pos), 42);
    EXPECT_EQ(pos, 4);

    pos = 10;
    EXPECT_THROW(Util::ReadIntU(b, pos), BinaryError);
    EXPECT_EQ(pos, 10);
    pos = 12;
    EXPECT_THROW(Util::ReadBoolU(b, pos), BinaryError);
    pos = -1;
    EXPECT_THROW(Util::ReadIntU(b, pos), BinaryError);
    pos = 8;
    EXPECT_THROW(Util::ReadVector3U(b, pos), BinaryError); // 12 bytes at 8: nothing read
    EXPECT_EQ(pos, 8);
}

TEST(BinaryArray, CountsAreCheckedAgainstTheBytesLeft) {
    struct Case {
        Bytes bytes;
        bool ok;
    };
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
            EXPECT_NO_THROW(Util::ReadStringU(c.bytes, pos));
            EXPECT_EQ(pos, static_cast<std::int32_t>(c.bytes.size()));
        } else {
            EXPECT_THROW(Util::ReadStringU(c.bytes, pos), BinaryError);
        }
    }
    Bytes arr = {0x00, 0x00, 0x00, 0x40, 1, 2, 3, 4}; // 2^30 ints announced, one present
    std::int32_t pos = 0;
    EXPECT_THROW(Util::ReadIntArrayU(arr, pos), BinaryError);
    pos = 0;
    EXPECT_THROW(Util::ReadStringArrayU(arr, pos), BinaryError);
}

TEST(BinaryArray, RoundTripsEveryKindByteExactly) {
    Bytes list;
    Util::WriteLongU(list, -2);
    EXPECT_EQ(list, (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    list.clear();
    Util::WriteDoubleU(list, 1.5);
    EXPECT_EQ(list, (Bytes{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
    list.clear();
    Util::WriteStringU(list, "a\\nb");
    EXPECT_EQ(list, (Bytes{4, 0, 0, 0, 'a', '\\', 'n', 'b'}));

    list.clear();
    Util::WriteIntU(list, -7);
    Util::WriteLongU(list, -2);
    Util::WriteFloatU(list, 2.25f);
    Util::WriteDoubleU(list, -0.125);
    Util::WriteBoolU(list, true);
    Util::WriteStringU(list, "\xE5\x9F\x8E"); // a CJK character
    Util::WriteVector2U(list, {1, 2});
    Util::WriteVector3U(list, {3, 4, 5});
    Util::WriteIntArrayU(list, std::vector<std::int32_t>{1, -1});
    Util::WriteLongArrayU(list, std::vector<std::int64_t>{1LL << 40});
    Util::WriteFloatArrayU(list, std::vector<float>{0.5f});
    Util::WriteDoubleArrayU(list, std::vector<double>{});
    Util::WriteBoolArrayU(list, {true, false});
    Util::WriteStringArrayU(list, std::vector<std::string>{"x", ""});

    std::int32_t pos = 0;
    EXPECT_EQ(Util::ReadIntU(list, pos), -7);
    EXPECT_EQ(Util::ReadLongU(list, pos), -2);
    EXPECT_EQ(Util::ReadFloatU(list, pos), 2.25f);
    EXPECT_EQ(Util::ReadDoubleU(list, pos), -0.125);
    EXPECT_TRUE(Util::ReadBoolU(list, pos));
    EXPECT_EQ(Util::ReadStringU(list, pos), "\xE5\x9F\x8E");
    EXPECT_EQ(Util::ReadVector2U(list, pos), (DezureduzE::Vector2{1, 2}));
    EXPECT_EQ(Util::ReadVector3U(list, pos), (DezureduzE::Vector3{3, 4, 5}));
    EXPECT_EQ(Util::ReadIntArrayU(list, pos), (std::vector<std::int32_t>{1, -1}));
    EXPECT_EQ(Util::ReadLongArrayU(list, pos), (std::vector<std::int64_t>{1LL << 40}));
    EXPECT_EQ(Util::ReadFloatArrayU(list, pos), (std::vector<float>{0.5f}));
    EXPECT_TRUE(Util::ReadDoubleArrayU(list, pos).empty());
    EXPECT_EQ(Util::ReadBoolArrayU(list, pos), (std::vector<bool>{true, false}));
    EXPECT_EQ(Util::ReadStringArrayU(list, pos), (std::vector<std::string>{"x", ""}));
    EXPECT_EQ(pos, static_cast<std::int32_t>(list.size()));
}

TEST(BinaryArray, BoolIsAnyNonZeroByteAndBadUtf8BecomesReplacement) {
    Bytes b = {2};
    std::int32_t pos = 0;
    EXPECT_TRUE(Util::ReadBoolU(b, pos));

    Bytes t = {4, 0, 0, 0, 'a', 0xFF, 0xC3, 'b'}; // a stray byte and a truncated sequence
    pos = 0;
    EXPECT_EQ(Util::ReadStringU(t, pos), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
}

TEST(BinaryStream, TextsAreRewrittenOnTheWayOut) {
    struct Case {
        std::string text;
        Bytes bytes;
    };
    const Case cases[] = {
        {"", {0, 0, 0, 0}},
        {"a\\nb", {3, 0, 0, 0, 'a', '\n', 'b'}},
        {"a%1b", {3, 0, 0, 0, 'a', ',', 'b'}},
        {"\\", {1, 0, 0, 0, '\\'}},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        Util::WriteString(out, c.text);
        EXPECT_EQ(StreamBytes(out), c.bytes) << c.text;
    }
    std::ostringstream out;
    Util::WriteStringArray(out, std::vector<std::string>{"x\\ny"});
    auto in = In(StreamBytes(out));
    EXPECT_EQ(Util::ReadStringArray(in), (std::vector<std::string>{"x\ny"}));
}

TEST(BinaryStream, RoundTripsAndMatchesTheArrayEncoding) {
    std::ostringstream out;
    Util::WriteLong(out, -2);
    Util::WriteInt(out, 42);
    Util::WriteFloat(out, 1.5f);
    Util::WriteDouble(out, 2.5);
    Util::WriteBool(out, true);
    Util::WriteByte(out, 0xAB);
    Util::WriteByteArray(out, Bytes{1, 2, 3});
    Util::WriteVector2(out, {1, 2});
    Util::WriteVector3(out, {1, 2, 3});
    Util::WriteVector2Int(out, {-1, 7});
    Util::WriteIntArray(out, std::vector<std::int32_t>{9, 8});
    Util::WriteFloatArray(out, std::vector<float>{0.25f});
    Util::WriteBoolArray(out, {false, true});
    const Bytes bytes = StreamBytes(out);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    auto in = In(bytes);
    EXPECT_EQ(Util::ReadLong(in), -2);
    EXPECT_EQ(Util::ReadInt(in), 42);
    EXPECT_EQ(Util::ReadFloat(in), 1.5f);
    EXPECT_EQ(Util::ReadDouble(in), 2.5);
    EXPECT_TRUE(Util::ReadBool(in));
    EXPECT_EQ(Util::ReadByte(in), 0xAB);
    EXPECT_EQ(Util::ReadByteArray(in), (Bytes{1, 2, 3}));
    EXPECT_EQ(Util::ReadVector2(in), (DezureduzE::Vector2{1, 2}));
    EXPECT_EQ(Util::ReadVector3(in), (DezureduzE::Vector3{1, 2, 3}));
    EXPECT_EQ(Util::ReadVector2Int(in), (DezureduzE::Vector2Int{-1, 7}));
    EXPECT_EQ(Util::ReadIntArray(in), (std::vector<std::int32_t>{9, 8}));
    EXPECT_EQ(Util::ReadFloatArray(in), (std::vector<float>{0.25f}));
    EXPECT_EQ(Util::ReadBoolArray(in), (std::vector<bool>{false, true}));
    EXPECT_EQ(Util::ReadByte(in), -1);
    EXPECT_FALSE(Util::ReadBool(in));
}

TEST(BinaryStream, ShortAndHostileInputIsRefused) {
    auto two = In({2});
    EXPECT_FALSE(Util::ReadBool(two)); // only the byte 1 is true

    const Bytes cases[] = {
        {1, 2},                               // int cut short
        {3, 0, 0, 0, 'a'},                    // text cut short
        {0xFE, 0xFF, 0xFF, 0xFF},             // negative count
        {0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'},   // huge count
    };
    for (const auto& c : cases) {
        auto in = In(c);
        EXPECT_THROW(Util::ReadString(in), BinaryError);
    }
    auto arr = In({0, 0, 0, 0x10, 1, 0, 0, 0});
    EXPECT_THROW(Util::ReadIntArray(arr), BinaryError);
    auto vec = In({0, 0, 0x80, 0x3F, 0});
    EXPECT_THROW(Util::ReadVector2(vec), BinaryError);
}

namespace {
enum class Fruit { Apple, Pear };
std::string_view EnumToName(Fruit f) { return f == Fruit::Apple ? "Apple" : "Pear"; }
bool EnumFromName(std::string_view n, Fruit& f) {
    if (n == "Apple") f = Fruit::Apple;
    else if (n == "Pear") f = Fruit::Pear;
    else return false;
    return true;
}
} // namespace

TEST(BinaryStream, EnumerationsTravelByExactName) {
    std::ostringstream out;
    Util::WriteEnum(out, Fruit::Pear);
    Util::WriteString(out, "pear");
    auto in = In(StreamBytes(out));
    EXPECT_EQ(Util::ReadEnum<Fruit>(in), Fruit::Pear);
    EXPECT_THROW(Util::ReadEnum<Fruit>(in), std::invalid_argument);
}

TEST(DezureduzEUtil, GenerateIdGivesFreshIds) {
    EXPECT_NE(Util::GenerateId(), Util::GenerateId());
}

TEST(DezureduzEUtil, StopwatchMeasuresAndResets) {
    Util::BeginWatch();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(Util::EndWatch(), 5.0);
    EXPECT_EQ(Util::EndWatch(), 0.0);
}

namespace {
struct Registered {};
} // namespace

TEST(BinaryStream, TypesTravelByFullName) {
    engine::TypeRegistry::Register<Registered>("Tests.Registered");
    std::ostringstream out;
    Util::WriteString(out, "Tests.Registered");
    Util::WriteString(out, "Registered"); // short names do not count
    auto in = In(StreamBytes(out));
    const engine::TypeInfo* t = Util::ReadType(in);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->shortName(), "Registered");
    EXPECT_THROW(Util::ReadType(in), std::invalid_argument);
}
