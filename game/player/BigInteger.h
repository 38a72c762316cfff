#pragma once
// Gold amounts: arbitrary-precision integers, kept in the save as plain decimal text.
#include <boost/multiprecision/cpp_int.hpp>

#include <optional>
#include <string>
#include <string_view>

using BigInteger = boost::multiprecision::cpp_int;

class BigIntegerUtil {
public:
    // The integer part of `value` (toward zero), exactly, without passing through a 64-bit
    // integer. NaN and the infinities have none.
    static std::optional<BigInteger> FromDouble(double value);
    // The nearest double; beyond the double range, plus or minus infinity.
    static double ToDouble(const BigInteger& value);

    // An optional '-' followed by decimal digits, nothing else. Longer texts than any real
    // balance (kMaxDigits) are refused.
    static std::optional<BigInteger> Parse(std::string_view text);
    static std::string ToString(const BigInteger& value);

    static constexpr std::size_t kMaxDigits = 4096;
};
