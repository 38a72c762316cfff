#include "player/BigInteger.h"

#include <cmath>
#include <cstdio>
#include <vector>
#include <cstdint>
#include <limits>

std::optional<BigInteger> BigIntegerUtil::FromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double whole = std::trunc(value);
    if (whole == 0.0) return BigInteger(0);
    bool negative = whole < 0;
    int exponent = 0;
    double fraction = std::frexp(std::fabs(whole), &exponent); // |whole| = fraction * 2^exponent
    // 53 significant bits as an exact integer, then shift into place.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    BigInteger out = mantissa;
    int shift = exponent - 53;
    if (shift > 0) out <<= shift;
    else if (shift < 0) out >>= -shift; // only zero bits drop: |whole| is an integer
    return negative ? BigInteger(-out) : out;
}

double BigIntegerUtil::ToDouble(const BigInteger& value) { return value.convert_to<double>(); }

std::optional<BigInteger> BigIntegerUtil::Parse(std::string_view text) {
    std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    std::size_t digits = text.size() - start;
    if (digits == 0 || digits > kMaxDigits) return std::nullopt;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    BigInteger out;
    // Nine digits at a time keeps the parse linear in practice.
    std::size_t i = start;
    while (i < text.size()) {
        std::size_t n = std::min<std::size_t>(9, text.size() - i);
        std::uint32_t chunk = 0, scale = 1;
        for (std::size_t k = 0; k < n; ++k) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(text[i + k] - '0');
            scale *= 10;
        }
        out = out * scale + chunk;
        i += n;
    }
    return start ? BigInteger(-out) : out;
}

std::string BigIntegerUtil::ToString(const BigInteger& value) {
    // Eighteen digits per division; also keeps Boost's own string code (and a false GCC
    // warning it raises at -O3) out of the build.
    if (value == 0) return "0";
    const BigInteger base(UINT64_C(1000000000000000000));
    BigInteger rest = value < 0 ? BigInteger(-value) : value;
    std::vector<std::uint64_t> chunks;
    while (rest > 0) {
        BigInteger q, r;
        boost::multiprecision::divide_qr(rest, base, q, r);
        chunks.push_back(r.convert_to<std::uint64_t>());
        rest = std::move(q);
    }
    std::string out = value < 0 ? "-" : "";
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(chunks.back()));
    out += buf;
    for (std::size_t i = chunks.size() - 1; i-- > 0;) {
        std::snprintf(buf, sizeof buf, "%018llu", static_cast<unsigned long long>(chunks[i]));
        out += buf;
    }
    return out;
}
