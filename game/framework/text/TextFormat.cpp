#include "framework/text/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/Debug.h"

namespace {

// A decimal number: value = 0.d1d2d3... * 10^scale. No trailing zeros; empty digits is zero.
struct Number {
    bool negative = false;
    std::string digits;
    int scale = 0;
    bool integer = false; // came from an integer type: exact, D and X apply
    int bits = 0;         // width of the integer type, for X of negative values
    std::uint64_t raw = 0; // the integer's bits, for X
};

void StripZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

// Reads to_chars' scientific text "[-]d.ddde+XX".
Number FromScientific(const char* p, const char* end) {
    Number n;
    if (p < end && *p == '-') {
        n.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') n.digits.push_back(*p);
    int exp = 0;
    if (p < end) ++p;
    if (p < end && *p == '+') ++p;
    std::from_chars(p, end, exp);
    n.scale = exp + 1;
    StripZeros(n);
    if (n.digits.empty()) n.negative = false;
    return n;
}

// Every significant digit of the binary value (at most 767), so that rounding sees exact ties.
Number Exact(double v) {
    if (!std::isfinite(v)) return {};
    char buf[800];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 766);
    return FromScientific(buf, r.ptr);
}

Number FromUnsigned(std::uint64_t v, bool negative, int bits, std::uint64_t raw) {
    Number n;
    n.integer = true;
    n.bits = bits;
    n.raw = raw;
    n.negative = negative;
    if (v == 0) return n;
    n.digits = std::to_string(v);
    n.scale = static_cast<int>(n.digits.size());
    StripZeros(n);
    return n;
}

Number FromSigned(std::int64_t v, int bits) {
    const std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    const std::uint64_t raw = bits == 32 ? static_cast<std::uint32_t>(static_cast<std::int32_t>(v)) : static_cast<std::uint64_t>(v);
    return FromUnsigned(mag, v < 0, bits, raw);
}

// Round to `pos` digits (counted from the first digit), halves away from zero.
void Round(Number& n, int pos) {
    int i = 0;
    const int len = static_cast<int>(n.digits.size());
    while (i < pos && i < len) ++i;
    if (i == pos && i < len && n.digits[static_cast<std::size_t>(i)] >= '5') {
        while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++n.digits[static_cast<std::size_t>(i - 1)];
        } else {
            ++n.scale;
            n.digits.clear();
            n.digits.push_back('1');
            i = 1;
        }
    }
    if (i < 0) i = 0;
    n.digits.resize(static_cast<std::size_t>(std::min(i, len)));
    StripZeros(n);
    if (n.digits.empty()) n.negative = false;
}

// The value taken to `precision` significant digits, halves away from zero.
Number FromDouble(double v, int precision) {
    Number n = Exact(v);
    Round(n, precision);
    return n;
}

char DigitAt(const Number& n, int i) {
    return i >= 0 && i < static_cast<int>(n.digits.size()) ? n.digits[static_cast<std::size_t>(i)] : '0';
}

std::string IntegerPart(const Number& n, bool group) {
    std::string s;
    if (n.scale <= 0) {
        s = "0";
    } else {
        for (int i = 0; i < n.scale; ++i) s.push_back(DigitAt(n, i));
    }
    if (!group) return s;
    std::string g;
    const int len = static_cast<int>(s.size());
    for (int i = 0; i < len; ++i) {
        if (i > 0 && (len - i) % 3 == 0) g.push_back(',');
        g.push_back(s[static_cast<std::size_t>(i)]);
    }
    return g;
}

std::string Fixed(Number n, int decimals, bool group) {
    Round(n, n.scale + decimals);
    std::string s = n.negative ? "-" : "";
    s += IntegerPart(n, group);
    if (decimals > 0) {
        s.push_back('.');
        for (int i = 0; i < decimals; ++i) s.push_back(DigitAt(n, n.scale + i));
    }
    return s;
}

// Invariant currency: "¤1,234.50", negatives in parentheses.
std::string Currency(Number n, int decimals) {
    Round(n, n.scale + decimals);
    const bool negative = n.negative;
    n.negative = false;
    const std::string s = "\u00A4" + Fixed(std::move(n), decimals, true);
    return negative ? "(" + s + ")" : s;
}

std::string Exponent(int value, char letter, int minDigits, bool plus) {
    std::string s(1, letter);
    if (value < 0) {
        s.push_back('-');
        value = -value;
    } else if (plus) {
        s.push_back('+');
    }
    std::string d = std::to_string(value);
    while (static_cast<int>(d.size()) < minDigits) d.insert(d.begin(), '0');
    return s + d;
}

std::string Scientific(Number n, int decimals, char letter) {
    Round(n, decimals + 1);
    std::string s = n.negative ? "-" : "";
    s.push_back(DigitAt(n, 0));
    if (decimals > 0) {
        s.push_back('.');
        for (int i = 1; i <= decimals; ++i) s.push_back(DigitAt(n, i));
    }
    return s + Exponent(n.digits.empty() ? 0 : n.scale - 1, letter, 3, true);
}

std::string General(Number n, int precision, char letter) {
    if (precision > 0) Round(n, precision);
    std::string s = n.negative ? "-" : "";
    if (n.digits.empty()) return "0";
    int digPos = n.scale;
    bool scientific = false;
    if (precision > 0 && (digPos > precision || digPos < -3)) {
        digPos = 1;
        scientific = true;
    }
    int d = 0;
    if (digPos > 0) {
        for (int i = 0; i < digPos; ++i) s.push_back(d < static_cast<int>(n.digits.size()) ? n.digits[static_cast<std::size_t>(d++)] : '0');
    } else {
        s.push_back('0');
    }
    if (d < static_cast<int>(n.digits.size()) || digPos < 0) {
        s.push_back('.');
        for (int i = digPos; i < 0; ++i) s.push_back('0');
        while (d < static_cast<int>(n.digits.size())) s.push_back(n.digits[static_cast<std::size_t>(d++)]);
    }
    if (scientific) s += Exponent(n.scale - 1, letter, 2, true);
    return s;
}

// Shortest text that reads back as the same value (of the value's own type: a float is not
// widened first). Plain notation while the exponent stays below max(digits, 15) (7 for floats).
template <class T>
std::string RoundTrip(T v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const Number n = FromScientific(buf, r.ptr);
    if (n.digits.empty()) return "0";
    constexpr int base = std::is_same_v<T, float> ? 7 : 15;
    return General(n, std::max(static_cast<int>(n.digits.size()), base), 'E');
}

// ---- custom formats ("0.##", "#,##0", "0.00e+000", "0%", sections with ';') ---------------

constexpr std::string_view kPerMille = "\u2030"; // x1000, written as itself

int FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (true) {
        if (src >= f.size()) return 0;
        const char ch = f[src++];
        if (ch == '\'' || ch == '"') {
            while (src < f.size() && f[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < f.size()) ++src;
        } else if (ch == ';') {
            if (--section != 0) continue;
            if (src < f.size() && f[src] != ';') return static_cast<int>(src);
            return 0;
        }
    }
}

std::string Custom(Number n, std::string_view f) {
    int section = FindSection(f, n.digits.empty() ? 2 : (n.negative ? 1 : 0));
    int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount, scaleAdjust;
    bool scientific, thousandSeps;
    std::size_t src;
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        src = static_cast<std::size_t>(section);
        char ch;
        while (src < f.size() && (ch = f[src++]) != ';') {
            switch (ch) {
            case '#': ++digitCount; break;
            case '0':
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': scaleAdjust += 2; break;
            case kPerMille[0]:
                if (f.substr(src, 2) == kPerMille.substr(1)) scaleAdjust += 3;
                break;
            case '\'':
            case '"':
                while (src < f.size() && f[src++] != ch) {
                }
                break;
            case '\\':
                if (src < f.size()) ++src;
                break;
            case 'E':
            case 'e':
                if ((src < f.size() && f[src] == '0') ||
                    (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
                    while (++src < f.size() && f[src] == '0') {
                    }
                    scientific = true;
                }
                break;
            default: break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            Round(n, pos);
            if (n.digits.empty()) {
                const int zero = FindSection(f, 2);
                if (zero != section) {
                    section = zero;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }

    std::string out;
    std::size_t d = 0;
    auto nextDigit = [&]() -> char { return d < n.digits.size() ? n.digits[d] : '\0'; };
    auto groupAfter = [&](int posLeft) {
        // A separator after the digit whose position (counted down to 1) is posLeft.
        return thousandSeps && posLeft > 1 && (posLeft - 1) % 3 == 0;
    };
    bool decimalWritten = false;
    src = static_cast<std::size_t>(section);
    char ch;
    while (src < f.size() && (ch = f[src++]) != ';') {
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                const char c = nextDigit();
                out.push_back(c ? c : '0');
                if (c) ++d;
                if (groupAfter(digPos)) out.push_back(',');
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char c;
            if (adjust < 0) {
                ++adjust;
                c = digPos <= firstDigit ? '0' : '\0';
            } else {
                c = nextDigit();
                if (c)
                    ++d;
                else
                    c = digPos > lastDigit ? '0' : '\0';
            }
            if (c) {
                out.push_back(c);
                if (groupAfter(digPos)) out.push_back(',');
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            if (lastDigit < 0 || (decimalPos < digitCount && nextDigit())) {
                out.push_back('.');
                decimalWritten = true;
            }
            break;
        case '%': out.push_back('%'); break;
        case ',': break;
        case '\'':
        case '"':
            while (src < f.size() && f[src] != ch) out.push_back(f[src++]);
            if (src < f.size()) ++src;
            break;
        case '\\':
            if (src < f.size()) out.push_back(f[src++]);
            break;
        case 'E':
        case 'e': {
            bool plus = false;
            int zeros = 0;
            if (scientific) {
                if (src < f.size() && f[src] == '0') {
                    ++zeros;
                } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
                    plus = true;
                } else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
                } else {
                    out.push_back(ch);
                    break;
                }
                while (++src < f.size() && f[src] == '0') ++zeros;
                if (zeros > 10) zeros = 10;
                const int exp = n.digits.empty() ? 0 : n.scale - decimalPos;
                out += Exponent(exp, ch, zeros, plus);
                scientific = false;
            } else {
                out.push_back(ch);
                if (src < f.size()) {
                    if (f[src] == '+' || f[src] == '-') out.push_back(f[src++]);
                    while (src < f.size() && f[src] == '0') out.push_back(f[src++]);
                }
            }
            break;
        }
        default: out.push_back(ch); break;
        }
    }
    if (n.negative && section == 0 && !n.digits.empty()) out.insert(out.begin(), '-');
    return out;
}

// ---- values ---------------------------------------------------------------------------------

struct Parsed {
    char letter;
    int precision; // -1: none given
};

// A letter and a precision of at most 99 (leading zeros allowed: "E000"); anything else,
// "F100" included, is a custom format.
std::optional<Parsed> StandardFormat(std::string_view f) {
    if (f.empty()) return std::nullopt;
    const char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    int p = -1;
    if (f.size() > 1) {
        p = 0;
        for (std::size_t i = 1; i < f.size(); ++i) {
            if (f[i] < '0' || f[i] > '9') return std::nullopt;
            p = p * 10 + (f[i] - '0');
            if (p > 99) return std::nullopt;
        }
    }
    return Parsed{c, p};
}

std::string Hex(const Number& n, bool upper, int precision) {
    static const char* lo = "0123456789abcdef";
    static const char* up = "0123456789ABCDEF";
    std::uint64_t v = n.raw;
    std::string s;
    do {
        s.insert(s.begin(), (upper ? up : lo)[v & 15]);
        v >>= 4;
    } while (v);
    while (static_cast<int>(s.size()) < precision) s.insert(s.begin(), '0');
    return s;
}

std::string Plain(const FormatArg::Value& v);

// The digits E and G work from when they ask for more than the usual 15 (floats 7): the value
// taken to 17 (9) digits, which the format then rounds again, as .NET does.
Number Widened(Number usual, double v, bool isFloat, int wanted) {
    if (wanted <= (isFloat ? 7 : 15)) return usual;
    return FromDouble(v, isFloat ? 9 : 17);
}

// Numeric formatting; nullopt for a format the value's kind does not take.
std::optional<std::string> FormatNumber(Number n, bool isDouble, bool isFloat, double dv, std::string_view f) {
    if (auto sf = StandardFormat(f)) {
        const char L = sf->letter;
        const int p = sf->precision;
        const char up = static_cast<char>(L >= 'a' ? L - 32 : L);
        const bool real = isDouble || isFloat;
        const int base = isFloat ? 7 : 15;
        switch (up) {
        case 'D': {
            if (!n.integer) return std::nullopt;
            std::string digits = n.digits.empty() ? "0" : IntegerPart(n, false);
            while (static_cast<int>(digits.size()) < p) digits.insert(digits.begin(), '0');
            return (n.negative ? "-" : "") + digits;
        }
        case 'X':
            if (!n.integer) return std::nullopt;
            return Hex(n, L == 'X', p);
        case 'F': return Fixed(n, p < 0 ? 2 : p, false);
        case 'N': return Fixed(n, p < 0 ? 2 : p, true);
        case 'E': {
            const int decimals = p < 0 ? 6 : p;
            if (real) n = Widened(std::move(n), dv, isFloat, decimals + 1);
            return Scientific(std::move(n), decimals, L);
        }
        case 'C': return Currency(std::move(n), p < 0 ? 2 : p);
        case 'P': {
            if (!n.digits.empty()) n.scale += 2;
            return Fixed(n, p < 0 ? 2 : p, true) + " %";
        }
        case 'G': {
            const char e = L == 'g' ? 'e' : 'E';
            if (!real) return General(n, p > 0 ? p : 0, e);
            if (p <= 0) return General(n, base, e);
            if (isFloat && p > 9) return General(FromDouble(dv, std::min(p, 17)), p, e);
            return General(Widened(std::move(n), dv, isFloat, p), p, e);
        }
        case 'R':
            if (isFloat) return RoundTrip(static_cast<float>(dv));
            if (isDouble) return RoundTrip(dv);
            return std::nullopt;
        default: return std::nullopt;
        }
    }
    return Custom(std::move(n), f);
}

std::optional<std::string> ValueText(const FormatArg::Value& v, std::string_view f) {
    if (f.empty()) return Plain(v);
    return std::visit(
        [&](const auto& x) -> std::optional<std::string> {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::string();
            } else if constexpr (std::is_same_v<T, std::string>) {
                return x; // texts ignore number formats
            } else if constexpr (std::is_same_v<T, bool>) {
                return std::string(x ? "True" : "False");
            } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
                const double d = static_cast<double>(x);
                if (std::isnan(d)) return std::string("NaN");
                if (std::isinf(d)) return std::string(d < 0 ? "-Infinity" : "Infinity");
                constexpr bool isFloat = std::is_same_v<T, float>;
                return FormatNumber(FromDouble(d, isFloat ? 7 : 15), !isFloat, isFloat, d, f);
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                return FormatNumber(FromUnsigned(x, false, 64, x), false, false, static_cast<double>(x), f);
            } else {
                return FormatNumber(FromSigned(x, std::is_same_v<T, std::int32_t> ? 32 : 64), false, false,
                                    static_cast<double>(x), f);
            }
        },
        v);
}

std::string Plain(const FormatArg::Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return x;
            } else if constexpr (std::is_same_v<T, bool>) {
                return x ? "True" : "False";
            } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
                const double d = static_cast<double>(x);
                if (std::isnan(d)) return "NaN";
                if (std::isinf(d)) return d < 0 ? "-Infinity" : "Infinity";
                constexpr bool isFloat = std::is_same_v<T, float>;
                return General(FromDouble(d, isFloat ? 7 : 15), isFloat ? 7 : 15, 'E');
            } else {
                return std::to_string(x);
            }
        },
        v);
}

// Alignment counts UTF-16 code units, as .NET strings do: a character beyond the basic
// plane (a four-byte UTF-8 sequence) counts two.
std::size_t Utf16Length(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80) n += b >= 0xF0 ? 2 : 1;
    }
    return n;
}

void Complain(std::string_view format, std::string_view why) {
    engine::Debug::LogError("bad format text \"" + std::string(format) + "\": " + std::string(why));
}

} // namespace

std::string TextFormat::ToString(const FormatArg& value, std::string_view format) {
    if (auto s = ValueText(value.value(), format)) return *s;
    Complain(format, "not a format for this kind of value");
    return Plain(value.value());
}

std::string TextFormat::FormatArgs(std::string_view f, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(f.size() + 16);
    std::size_t i = 0;
    while (i < f.size()) {
        const char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out.push_back('}');
                i += 2;
            } else {
                Complain(f, "lone '}'");
                out.push_back('}');
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // A placeholder: {index[,alignment][:format]}
        const std::size_t start = i;
        std::size_t j = i + 1;
        auto fail = [&](const char* why) {
            Complain(f, why);
            const std::size_t close = f.find('}', start + 1);
            const std::size_t end = close == std::string_view::npos ? f.size() : close + 1;
            out.append(f.substr(start, end - start));
            i = end;
        };
        auto skipSpaces = [&] {
            while (j < f.size() && f[j] == ' ') ++j;
        };
        skipSpaces();
        if (j >= f.size() || f[j] < '0' || f[j] > '9') {
            fail("placeholder without an index");
            continue;
        }
        long index = 0;
        while (j < f.size() && f[j] >= '0' && f[j] <= '9' && index < 1000000) index = index * 10 + (f[j++] - '0');
        skipSpaces();
        long align = 0;
        bool alignOk = true;
        if (j < f.size() && f[j] == ',') {
            ++j;
            skipSpaces();
            bool neg = false;
            if (j < f.size() && f[j] == '-') {
                neg = true;
                ++j;
            }
            if (j >= f.size() || f[j] < '0' || f[j] > '9') alignOk = false;
            while (j < f.size() && f[j] >= '0' && f[j] <= '9' && align < 1000000) align = align * 10 + (f[j++] - '0');
            if (neg) align = -align;
            skipSpaces();
        }
        if (!alignOk) {
            fail("bad alignment");
            continue;
        }
        std::string numberFormat;
        bool closed = false;
        if (j < f.size() && f[j] == ':') {
            ++j;
            while (j < f.size()) {
                if (f[j] == '}') {
                    if (j + 1 < f.size() && f[j + 1] == '}') {
                        numberFormat.push_back('}');
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                if (f[j] == '{') {
                    if (j + 1 < f.size() && f[j + 1] == '{') {
                        numberFormat.push_back('{');
                        j += 2;
                        continue;
                    }
                    break;
                }
                numberFormat.push_back(f[j++]);
            }
        } else if (j < f.size() && f[j] == '}') {
            closed = true;
        }
        if (!closed) {
            fail("unclosed placeholder");
            continue;
        }
        if (index >= static_cast<long>(args.size())) {
            fail("index beyond the arguments");
            continue;
        }
        std::string text;
        if (auto t = ValueText(args[static_cast<std::size_t>(index)].value(), numberFormat)) {
            text = std::move(*t);
        } else {
            Complain(f, "not a format for this kind of value");
            text = Plain(args[static_cast<std::size_t>(index)].value());
        }
        const std::size_t width = static_cast<std::size_t>(align < 0 ? -align : align);
        const std::size_t length = Utf16Length(text);
        if (length < width) {
            const std::string pad(width - length, ' ');
            text = align < 0 ? text + pad : pad + text;
        }
        out += text;
        i = j + 1;
    }
    return out;
}
