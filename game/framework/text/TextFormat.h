#pragma once
// The game's one text formatter: .NET composite formats ("{0}", "{1,-8}", "{0:D2}",
// "{0:F1}", "{0:0.##}") and numeric format strings ("F1", "#.#", "f0", "0.00e+000", "N0",
// "P1", "C", "X8", "G", "R", "0‰"), invariant culture ("." and ",", currency "¤1.50",
// negative "(¤1.50)"), checked case by case against Mono (tests/dotnet).
//
// Rounding, as .NET does it: a double's exact binary value is taken to 15 significant digits
// (a float's to 7), halves away from zero, and the format then rounds those digits again, halves
// away from zero; so 1.45 gives "1.5" with "F1". E and G asking for more digits work from 17
// (floats 9) instead; F, N, P, C and custom formats never go past 15 (7) and pad with zeros.
// Where Mono (.NET Framework) and newer .NET differ, we follow newer .NET:
//   - "R" gives the shortest text that reads back as the value of its own type (a float is not
//     widened): "0.05" for 0.05f, "10" for 10.0. Mono gives 15 digits, else 17 (floats 7, else 9).
//   - "G" above 9 digits on a float gives the float's exact digits (up to 17); Mono stops at 9.
// Alignment counts UTF-16 code units, as .NET strings do ("领取" takes 2 places).
//
// It never throws on a bad format: it logs through the engine's error log and leaves the
// placeholder in the text (a bad numeric format, or one the value's kind does not take such as
// "D" on a double or "R" on an integer, gives the value's plain text).
// Data texts are only ever used as these formats, never as printf formats.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

class FormatArg {
public:
    using Value = std::variant<std::monostate, std::int32_t, std::int64_t, std::uint64_t, float, double, bool, std::string>;

    FormatArg() = default;
    FormatArg(int v) : v_(std::int32_t{v}) {}
    FormatArg(long v) : v_(std::int64_t{v}) {}
    FormatArg(long long v) : v_(std::int64_t{v}) {}
    FormatArg(unsigned v) : v_(std::int64_t{v}) {}
    FormatArg(unsigned long v) : v_(std::uint64_t{v}) {}
    FormatArg(unsigned long long v) : v_(std::uint64_t{v}) {}
    FormatArg(short v) : v_(std::int32_t{v}) {}
    FormatArg(float v) : v_(v) {}
    FormatArg(double v) : v_(v) {}
    FormatArg(bool v) : v_(v) {}
    FormatArg(const char* v) : v_(v ? std::string(v) : std::string()) {}
    FormatArg(std::string v) : v_(std::move(v)) {}
    FormatArg(std::string_view v) : v_(std::string(v)) {}

    const Value& value() const { return v_; }

private:
    Value v_;
};

class TextFormat {
public:
    // Composite format with positional arguments.
    static std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

    template <class... A>
    static std::string Format(std::string_view format, const A&... args) {
        const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return FormatArgs(format, std::span<const FormatArg>(list.data(), list.size()));
    }

    // One value with a numeric format string, as value.ToString(format) does.
    static std::string ToString(const FormatArg& value, std::string_view format = {});
};
