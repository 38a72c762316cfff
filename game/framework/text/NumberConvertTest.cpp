#include "framework/text/NumberConvert.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Debug.h"

namespace {

class NumberConvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every unit text shows the divided value and its key, so both can be checked.
        NumberConvert::SetTextSource([](int key) -> std::optional<std::string> {
            if (key < NumberConvert::kFirstUnitKey || key > NumberConvert::kLastUnitKey) return std::nullopt;
            return "{0}|" + std::to_string(key);
        });
    }
    void TearDown() override { NumberConvert::SetTextSource(nullptr); }
};

} // namespace

TEST_F(NumberConvertTest, TableOfMagnitudes) {
    struct Row {
        double target;
        int limit;
        const char* expected;
    };
    const Row rows[] = {
        {0, 3, "0"},
        {7, 3, "7"},
        {1234.56, 3, "1234.6"},
        {9999.96, 3, "10000"}, // rounded, but the magnitude is taken before rounding
        {0.3, 3, ".3"},
        {-5, 3, "-5"},          // the logarithm of a negative number counts as 0
        {10000, 3, "10|159"},
        {12345, 3, "12.345|159"},
        {999999, 3, "999.999|159"},
        {1000000, 3, "1|160"},
        {2.5e13, 3, "25|162"},
        {5e89, 3, "500|187"},
        {1e90, 3, ""},
        {5e91, 3, ""},
        {9.99e92, 3, ""},
        {1.2345e95, 3, "1.23e95"},
        {1e95, 3, "1.00e95"},
        {123.4, 0, "123"},
        {12345, 0, "12.345|159"},
        {5, -1, "5"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(NumberConvert::ConvertNumberToUnit(r.target, r.limit), r.expected) << r.target << " limit " << r.limit;
    EXPECT_EQ(NumberConvert::ConvertNumberToUnit(12345), "12.345|159");
}

TEST_F(NumberConvertTest, MissingUnitTextIsLoggedAndTheWholeNumberShown) {
    NumberConvert::SetTextSource([](int) { return std::optional<std::string>(); });
    const long before = engine::Debug::Count(engine::LogLevel::Error);
    EXPECT_EQ(NumberConvert::ConvertNumberToUnit(12345.4), "12345");
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), before + 1);
}

TEST_F(NumberConvertTest, OddInputsGiveDefinedTexts) {
    EXPECT_EQ(NumberConvert::ConvertNumberToUnit(std::nan("")), "NaN");
    EXPECT_EQ(NumberConvert::ConvertNumberToUnit(INFINITY), "Infin2147483647");
}
