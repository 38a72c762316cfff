#include "framework/serial/SerializedData.h"

#include <gtest/gtest.h>

#include <sstream>

#include "framework/util/DezureduzEUtil.h"

using DezureduzE::SerializedData;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Write(const SerializedData& d) {
    std::ostringstream out;
    d.WriteStreamData(out);
    const std::string t = out.str();
    return {t.begin(), t.end()};
}

std::istringstream In(const Bytes& b) { return std::istringstream(std::string(b.begin(), b.end())); }

} // namespace

TEST(SerializedData, OneIntIsSeventeenBytes) {
    SerializedData d;
    d.SetInt("a", 5);
    EXPECT_EQ(Write(d), (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'a', 5, 0, 0, 0}));
}

TEST(SerializedData, EmptyKeysAreSkippedAndTempObjectsCarryNoValue) {
    SerializedData d;
    d.SetInt("", 1);
    d.SetInt("k", 2);
    EXPECT_EQ(Write(d), (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'k', 2, 0, 0, 0}));

    SerializedData t;
    t.SaveTempObj("t", std::string("local only"));
    const Bytes bytes = Write(t);
    EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 't'}));
    EXPECT_EQ(t.GetTempObj<std::string>("t"), "local only");

    SerializedData back;
    auto in = In(bytes);
    back.ReadStreamData(in);
    ASSERT_TRUE(back.HasData("t"));
    EXPECT_EQ(back.Datas().at("t").type, -1);
    EXPECT_FALSE(back.Datas().at("t").data.has_value());
}

TEST(SerializedData, EveryKindRoundTrips) {
    SerializedData d;
    d.SetInt("i", -3);
    d.SetFloat("f", 0.5f);
    d.SetVector2("v2", {1, 2});
    d.SetVector2Int("v2i", {3, -4});
    d.SetBool("b", true);
    d.SetString("s", "\xE7\xBA\xBF");
    d.SetLong("l", -(1LL << 40));
    d.SetVector3("v3", {1, 2, 3});
    d.SetIntArray("ia", {1, 2});
    d.SetStringArray("sa", {"x", ""});
    d.SetFloatArray("fa", {0.25f});
    d.SetBoolArray("ba", {true, false});
    d.SetByteArray("by", {0, 255});

    SerializedData back;
    auto in = In(Write(d));
    back.ReadStreamData(in);
    EXPECT_EQ(back.GetInt("i"), -3);
    EXPECT_EQ(back.GetFloat("f"), 0.5f);
    EXPECT_EQ(back.GetVector2("v2"), (DezureduzE::Vector2{1, 2}));
    EXPECT_EQ(back.GetVector2Int("v2i"), (DezureduzE::Vector2Int{3, -4}));
    EXPECT_TRUE(back.GetBool("b"));
    EXPECT_EQ(back.GetString("s"), "\xE7\xBA\xBF");
    EXPECT_EQ(back.GetLong("l"), -(1LL << 40));
    EXPECT_EQ(back.GetVector3("v3"), (DezureduzE::Vector3{1, 2, 3}));
    EXPECT_EQ(back.GetIntArray("ia"), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(back.GetStringArray("sa"), (std::vector<std::string>{"x", ""}));
    EXPECT_EQ(back.GetFloatArray("fa"), (std::vector<float>{0.25f}));
    EXPECT_EQ(back.GetBoolArray("ba"), (std::vector<bool>{true, false}));
    EXPECT_EQ(back.GetByteArray("by"), (Bytes{0, 255}));
    EXPECT_EQ(Write(back), Write(d));
}

TEST(SerializedData, GettersDefaultsAndConversionErrors) {
    SerializedData d;
    EXPECT_EQ(d.GetInt("missing", 7), 7);
    EXPECT_FALSE(d.GetIntArray("missing").has_value());
    d.SetLong("n", 1);
    EXPECT_THROW(d.GetInt("n"), std::bad_any_cast);
    d.SetInt("n", 2); // replaced in place, code and all
    EXPECT_EQ(d.GetInt("n"), 2);
    EXPECT_EQ(d.Datas().at("n").type, 1);

    d.SaveTempObj("t1", 1);
    d.SaveTempObj("t2", 2);
    d.ClearTempObj();
    EXPECT_EQ(d.Datas().size(), 1u);
    EXPECT_EQ(d.ToString(), "\nkey:n\tvalue:2\n");

    d.SetValue("bad", std::string("x"), 1); // object that does not match its code
    std::ostringstream out;
    EXPECT_THROW(d.WriteStreamData(out), std::bad_any_cast);
}

TEST(SerializedData, RepeatedKeysFailAndKeepWhatCameBefore) {
    SerializedData d;
    d.SetInt("a", 1);
    d.SetInt("b", 2);
    const Bytes bytes = Write(d);

    SerializedData target;
    auto first = In(bytes);
    target.ReadStreamData(first);
    auto again = In(bytes);
    EXPECT_THROW(target.ReadStreamData(again), std::invalid_argument);
    EXPECT_EQ(target.Datas().size(), 2u);
}

TEST(SerializedData, TruncatedOrHostileRecordsThrowCleanly) {
    SerializedData d;
    d.SetStringArray("names", {"alpha", "beta"});
    d.SetByteArray("raw", {1, 2, 3, 4, 5});
    const Bytes good = Write(d);
    // Every proper prefix of a valid record is refused with a BinaryError, never a crash.
    for (std::size_t n = 0; n < good.size(); ++n) {
        SerializedData back;
        auto in = In(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)));
        EXPECT_THROW(back.ReadStreamData(in), DezureduzE::BinaryError) << n;
    }
    // Negative entry counts read nothing; huge array counts are refused before allocating.
    SerializedData none;
    auto neg = In({0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_NO_THROW(none.ReadStreamData(neg));
    EXPECT_TRUE(none.Datas().empty());
    auto huge = In({1, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 'k', 0xFF, 0xFF, 0xFF, 0x7F});
    EXPECT_THROW(none.ReadStreamData(huge), DezureduzE::BinaryError);
}
