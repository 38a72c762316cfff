// The facade must hand every call to the piece that owns it: a member wired to the wrong twin
// (ReadFloat to ReadFloatU, Write to Read) shows up as different bytes or values here.
#include "framework/util/DezureduzEUtil.h"

#include <gtest/gtest.h>

#include <sstream>

using DezureduzE::BinaryReader;
using DezureduzE::BinaryWriter;
using DezureduzE::Util;

namespace {

// Runs a writer on a fresh string stream and returns its bytes, so two codecs can be compared as
// plain strings.
template <class F>
std::string Stream(F write) {
    std::ostringstream out;
    write(out);
    return out.str();
}

} // namespace

// One long sequence is used instead of a test per type, so a reader that takes too few or too many
// bytes also upsets the values after it.
TEST(DezureduzEUtil, ByteListsMatchTheCodecAndReadBack) {
    const std::vector<std::int32_t> ints{1, -2};
    // Needs more than 32 bits: cut down to an int it would read back as 0.
    const std::vector<std::int64_t> longs{1LL << 40};
    // These fractions are exact in binary, so the comparisons below can ask for equality without a
    // tolerance.
    const std::vector<float> floats{0.5f};
    const std::vector<double> doubles{-0.25};
    const std::vector<bool> bools{true, false};
    // The second text takes several bytes in UTF-8, so a length counted in characters would not
    // match.
    const std::vector<std::string> texts{"a", "文"};
    // The writer is a template parameter, so the same calls run on Util and on BinaryWriter, whose
    // static members can be called through an object.
    auto fill = [&](auto& w, std::vector<std::uint8_t>& b) {
        w.WriteIntU(b, -7);
        w.WriteLongU(b, 1LL << 50);
        w.WriteFloatU(b, 1.5f);
        w.WriteDoubleU(b, 2.25);
        w.WriteBoolU(b, true);
        w.WriteStringU(b, "x\\n");
        w.WriteVector2U(b, {1, 2});
        w.WriteVector3U(b, {3, 4, 5});
        w.WriteIntArrayU(b, ints);
        w.WriteLongArrayU(b, longs);
        w.WriteFloatArrayU(b, floats);
        w.WriteDoubleArrayU(b, doubles);
        w.WriteBoolArrayU(b, bools);
        w.WriteStringArrayU(b, texts);
    };
    std::vector<std::uint8_t> viaUtil, viaCodec;
    Util u;
    BinaryWriter w;
    fill(u, viaUtil);
    fill(w, viaCodec);
    // Stops the test here on a difference, since reading back wrong bytes would just add noise.
    ASSERT_EQ(viaUtil, viaCodec);

    std::int32_t pos = 0;
    EXPECT_EQ(Util::ReadIntU(viaUtil, pos), -7);
    EXPECT_EQ(Util::ReadLongU(viaUtil, pos), 1LL << 50);
    EXPECT_EQ(Util::ReadFloatU(viaUtil, pos), 1.5f);
    EXPECT_EQ(Util::ReadDoubleU(viaUtil, pos), 2.25);
    EXPECT_TRUE(Util::ReadBoolU(viaUtil, pos));
    EXPECT_EQ(Util::ReadStringU(viaUtil, pos), "x\\n"); // byte lists keep texts as they are
    EXPECT_EQ(Util::ReadVector2U(viaUtil, pos), DezureduzE::Vector2(1, 2));
    EXPECT_EQ(Util::ReadVector3U(viaUtil, pos), DezureduzE::Vector3(3, 4, 5));
    EXPECT_EQ(Util::ReadIntArrayU(viaUtil, pos), ints);
    EXPECT_EQ(Util::ReadLongArrayU(viaUtil, pos), longs);
    EXPECT_EQ(Util::ReadFloatArrayU(viaUtil, pos), floats);
    EXPECT_EQ(Util::ReadDoubleArrayU(viaUtil, pos), doubles);
    EXPECT_EQ(Util::ReadBoolArrayU(viaUtil, pos), bools);
    EXPECT_EQ(Util::ReadStringArrayU(viaUtil, pos), texts);
    // All bytes are used up, so the next read has nothing left and must throw instead of giving a
    // zero.
    EXPECT_EQ(pos, static_cast<std::int32_t>(viaUtil.size()));
    EXPECT_THROW(Util::ReadIntU(viaUtil, pos), DezureduzE::BinaryError);
}

TEST(DezureduzEUtil, StreamsMatchTheCodecAndReadBack) {
    const std::vector<std::int32_t> ints{3};
    const std::vector<float> floats{-1.0f};
    const std::vector<bool> bools{false, true};
    // Chosen because the stream form changes it: it comes back as "p,q" below.
    const std::vector<std::string> texts{"p%1q"};
    const std::vector<std::uint8_t> raw{9, 8};
    // Takes the writer by value, unlike the fill above, because the calls below pass temporaries,
    // which do not bind to a plain auto reference.
    auto fill = [&](auto w, std::ostream& s) {
        w.WriteInt(s, 5);
        w.WriteLong(s, -(1LL << 33));
        w.WriteFloat(s, 0.75f);
        w.WriteDouble(s, 1e300);
        // Far beyond the range of a float, so a forward to the float writer could not go
        // unnoticed.
        w.WriteBool(s, true);
        // Above 127, so a reader that treated the byte as signed would give -56.
        w.WriteByte(s, 200);
        w.WriteString(s, "a\\nb");
        w.WriteByteArray(s, raw);
        w.WriteVector2(s, {1, 2});
        w.WriteVector3(s, {1, 2, 3});
        w.WriteVector2Int(s, {-4, 4});
        w.WriteIntArray(s, ints);
        w.WriteFloatArray(s, floats);
        w.WriteBoolArray(s, bools);
        w.WriteStringArray(s, texts);
    };
    const std::string viaUtil = Stream([&](std::ostream& s) { fill(Util{}, s); });
    ASSERT_EQ(viaUtil, Stream([&](std::ostream& s) { fill(BinaryWriter{}, s); }));
    EXPECT_EQ(Util::StreamText("a\\nb%1"), BinaryWriter::StreamText("a\\nb%1"));

    std::istringstream in(viaUtil);
    EXPECT_EQ(Util::ReadInt(in), 5);
    EXPECT_EQ(Util::ReadLong(in), -(1LL << 33));
    EXPECT_EQ(Util::ReadFloat(in), 0.75f);
    EXPECT_EQ(Util::ReadDouble(in), 1e300);
    EXPECT_TRUE(Util::ReadBool(in));
    EXPECT_EQ(Util::ReadByte(in), 200);
    // The two characters backslash and n went in; a single line break comes out.
    EXPECT_EQ(Util::ReadString(in), "a\nb");
    EXPECT_EQ(Util::ReadByteArray(in), raw);
    EXPECT_EQ(Util::ReadVector2(in), DezureduzE::Vector2(1, 2));
    EXPECT_EQ(Util::ReadVector3(in), DezureduzE::Vector3(1, 2, 3));
    EXPECT_EQ(Util::ReadVector2Int(in), DezureduzE::Vector2Int(-4, 4));
    EXPECT_EQ(Util::ReadIntArray(in), ints);
    EXPECT_EQ(Util::ReadFloatArray(in), floats);
    EXPECT_EQ(Util::ReadBoolArray(in), bools);
    EXPECT_EQ(Util::ReadStringArray(in), std::vector<std::string>{"p,q"});
    // The end of the stream reads as -1, which also shows that the reads above left no byte over.
    EXPECT_EQ(Util::ReadByte(in), -1);
}

TEST(DezureduzEUtil, TheOtherMembersAnswerAsTheirOwners) {
    // Expected values come from the owner and not from fixed numbers, so this checks the
    // forwarding and stays valid if the owner's formula changes.
    EXPECT_EQ(Util::Range(11u, 1, 100), DezureduzE::SeededRandom::Range(11u, 1, 100));
    EXPECT_EQ(Util::Range(11u, 0.0f, 1.0f), DezureduzE::SeededRandom::Range(11u, 0.0f, 1.0f));
    EXPECT_EQ(Util::RandomInt(12u), DezureduzE::SeededRandom::RandomInt(12u));
    EXPECT_EQ(Util::RandomFloat(13u), DezureduzE::SeededRandom::RandomFloat(13u));
    EXPECT_NE(Util::GenerateId(), Util::GenerateId());
    EXPECT_EQ(Util::HexToRGBA(0x11223344), DezureduzE::HexColor::HexToRGBA(0x11223344));
    EXPECT_EQ(Util::HexToRGB(0x112233), DezureduzE::HexColor::HexToRGB(0x112233));
    // The channels differ from one another, so swapped channels or a call to the wrong twin can
    // show in the result.
    EXPECT_EQ(Util::RGBAToHex({0.5f, 0.25f, 1, 0}), DezureduzE::HexColor::RGBAToHex({0.5f, 0.25f, 1, 0}));
    EXPECT_EQ(Util::RGBToHex({0.5f, 0.25f, 1, 0}), DezureduzE::HexColor::RGBToHex({0.5f, 0.25f, 1, 0}));
    Util::BeginWatch();
    EXPECT_GE(Util::EndWatch(), 0.0);
    // The first EndWatch stopped the watch, so a second one without a new BeginWatch gives exactly
    // 0.
    EXPECT_EQ(Util::EndWatch(), 0.0);
}
