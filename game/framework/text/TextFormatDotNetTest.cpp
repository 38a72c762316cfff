// The formatter against .NET itself: a table of cases (the formats the game ships crossed with
// hard values, and random formats from a grammar) goes through tests/dotnet/FormatOracle.cs
// under Mono, and every answer must match ours or be one of the accepted differences below.
// The ctest entry game_framework_dotnet_format sets MINEKEEP_MONO and MINEKEEP_FORMAT_ORACLE;
// without them (no Mono) the test skips.
#include "framework/text/TextFormat.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "engine/base/Debug.h"

// Checks the formatter by building one list of cases, having an outside program answer all of them
// in a single run, and comparing the answers one by one. The cases cross fixed lists of hard
// values with known formats, then add whole texts from the content tables, alignment cases and
// seeded random formats. They travel through a tab-separated file in the temp directory, and an
// answer belongs to a case by its position alone, so both sides must keep the same order and
// count. A text that differs may still pass through a small table of accepted rules. Whatever
// remains is gathered into one message that fails the test at its end.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// One formatting call to compare. numeric serves the accepted-difference rules and plays no part
// in the call itself; where it is left empty, no rule applies and the texts must match exactly.
struct Case {
    bool composite; // String.Format(format, arg), else arg.ToString(format)
    FormatArg arg;
    std::string format;
    std::string numeric; // the numeric format the value meets
};

// Two lower-case digits per byte, so tabs, newlines and UTF-8 in a text cannot break the table's
// rows and columns: "é" becomes "c3a9".
std::string Hex(std::string_view s) {
    static const char* digits = "0123456789abcdef";
    std::string h;
    for (const char c : s) {
        // A plain char may be signed; a byte such as 0xC3 would then be negative and index outside
        // the digit table.
        const auto b = static_cast<unsigned char>(c);
        h.push_back(digits[b >> 4]);
        h.push_back(digits[b & 15]);
    }
    return h;
}

std::string Unhex(std::string_view h) {
    std::string s;
    // Comparing i + 1 with the size keeps the empty string out of the loop and drops an odd last
    // digit. std::stoi throws if a pair does not start with a hex digit.
    for (std::size_t i = 0; i + 1 < h.size(); i += 2)
        s.push_back(static_cast<char>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
    return s;
}

// Kind letter and value text of the oracle's table.
std::pair<char, std::string> Encode(const FormatArg& a) {
    // The kind letter keeps the argument's own type, so a float is not mistaken for a double nor a
    // 32-bit integer for a 64-bit one. The type matters to the result: negative numbers in hex and
    // the digits of a float depend on it.
    return std::visit(
        [](const auto& x) -> std::pair<char, std::string> {
            using T = std::decay_t<decltype(x)>;
            char buf[32];
            if constexpr (std::is_same_v<T, std::int32_t>) {
                return {'i', std::to_string(x)};
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return {'l', std::to_string(x)};
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                return {'u', std::to_string(x)};
            } else if constexpr (std::is_same_v<T, float>) {
                // The bit pattern carries the value exactly, with no decimal conversion on the
                // way, and keeps -0.0 and NaN as they are: 1.5f travels as "3fc00000".
                std::snprintf(buf, sizeof buf, "%08x", std::bit_cast<std::uint32_t>(x));
                return {'f', buf};
            } else if constexpr (std::is_same_v<T, double>) {
                std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
                return {'d', buf};
            } else if constexpr (std::is_same_v<T, bool>) {
                return {'b', x ? "1" : "0"};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return {'s', Hex(x)};
            } else {
                // An argument without a value is sent just like an empty string.
                return {'s', ""};
            }
        },
        a.value());
}

// Text of a value for the failure message. Nine digits tell any two floats apart and 17 any two
// doubles, so 0.05f shows as "0.0500000007f" and cannot be confused with its neighbours.
std::string Describe(const FormatArg& a) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            char buf[64];
            if constexpr (std::is_same_v<T, float>) {
                std::snprintf(buf, sizeof buf, "%.9gf", static_cast<double>(x));
                return buf;
            } else if constexpr (std::is_same_v<T, double>) {
                std::snprintf(buf, sizeof buf, "%.17g", x);
                return buf;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return "\"" + x + "\"";
            } else if constexpr (std::is_same_v<T, bool>) {
                return x ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else {
                return std::to_string(x) + (std::is_same_v<T, std::int32_t> ? "" : "L");
            }
        },
        a.value());
}

// ---- the cases -----------------------------------------------------------------------------

// Numeric formats of the game's code, and the ones the formatter's header promises.
const char* const kGameFormats[] = {
    "",     "0.##", "0.#",  "F1",   "#.#", "f0",    "0.00e+000", "D2",       "0",        "F",
    "G",    "R",    "N0",   "N2",   "P0",  "P1",    "X",         "x8",       "E2",       "0%",
    "00.00", "0.0", "#",    "#,0",  "#,##0.00",     "0.0;(0.0);zero",        "C",        "0\u2030",
    "G17",  "F16",  "E16",  "G16",  "F17", "E15",   "0.###############",     "G9",       "E7",
    "G8",   "E8",   "G2",   "E1",   "F2",  "G1",
};

// Values near the points where formatting goes wrong: binary ties, carries into a new digit
// (9999.96 with "F1" becomes "10000.0"), integer parts that fill or pass 15 digits, negatives that
// round to zero, and the ends of the range. A literal that no double can hold is tested as its
// nearest double: 9007199254740993.0 is really 9007199254740992.
std::vector<double> HardDoubles() {
    std::vector<double> v = {
        0.0, -0.0, 0.05, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, -0.625, 1.45, 2.345, 12.345, 0.1 + 0.2, 1.0 / 3,
        2.0 / 3, 0.15, 0.25, 0.35, 1.05, 0.005, 0.0005, 0.045, 0.95, 0.995, 9.995, 99.5, 999.5, 9999.96,
        642831.25, 4194304.5, 1234567.891, 1e15, 1e16, 1e15 - 1, 1e15 + 0.5, 1e16 + 2, 999999999999999.4,
        100000000000000.5, 1125899906842624.5, 2251799813685248.5, 123456789012345678.0, 9007199254740993.0,
        1e-5, 1.5e-5, 0.0001, 0.00012345, 1e20, 1e21, 1e23, 1.2345e95, 1e300, 1e-300, 10.0, 100.0, 1e7,
        DBL_MAX, -DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(), DBL_EPSILON,
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), -0.001, -0.05, 0.256, 0.123, 1234.5, 2147483647.5,
        9.2233720368547758e18,
        // 17 digits then 16 or 15 differ from 16 or 15 at once
        2.3647459905774815, 0.27685875619517375, 7.998327491290895, 1.830264817576315,
    };
    return v;
}

// The same kinds of edges at float precision. 8388607.5f is the last half a float can hold, since
// from 8388608 on floats are whole numbers. 16777217.0f rounds to 16777216.0f, so that value
// occurs twice.
std::vector<float> HardFloats() {
    std::vector<float> v = {
        0.0f, -0.0f, 0.05f, 0.1f, 0.5f, 1.5f, 2.5f, -2.5f, 0.125f, 1.45f, 1.55f, 12.345f, 1.0f / 3, 0.15f,
        0.35f, 0.95f, 99.5f, 642831.25f, 4194304.5f, 8388607.5f, 2097152.25f, 16777216.0f, 16777217.0f,
        1e7f, 1e8f, 1e15f, 1e16f, 123456.789f, 1234567.0f, 12345678.0f, FLT_MAX, -FLT_MAX, FLT_MIN,
        std::numeric_limits<float>::denorm_min(), FLT_EPSILON, std::numeric_limits<float>::quiet_NaN(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 3.4e38f, 1e-5f,
        -0.001f, 10.0f,
        // 9 digits then 8 or 7 differ from 8 or 7 at once
        3.0311193466186523f, 0.279120534658432f, 4.2680344581604f, 9.635653495788574f,
    };
    return v;
}

std::vector<FormatArg> HardIntegers() {
    // The casts choose the stored type. As a 64-bit value -255 is FFFFFFFFFFFFFF01 in hex; as a
    // plain int it would be FFFFFF01.
    return {0, 1, -1, 5, 7, -7, 42, 255, 1234567, 1000000, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int64_t>::min(),
            std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::uint64_t>::max(),
            static_cast<std::int64_t>(-255), static_cast<std::uint64_t>(12345678901234567890ull)};
}

// Placeholders in a text: the numeric formats met, and whether only index 0 is used.
void Placeholders(std::string_view text, std::set<std::string>& formats, bool& onlyFirst) {
    // formats grows from call to call, while onlyFirst is set afresh for each text and stays true
    // for a text with no placeholder at all.
    onlyFirst = true;
    // The search goes on one character after the brace, not after the closing one, so in "{{0}"
    // the first brace is passed over and the second still looked at.
    for (std::size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i + 1)) {
        const std::size_t close = text.find('}', i);
        if (close == std::string_view::npos) return;
        const std::string_view body = text.substr(i + 1, close - i - 1);
        if (body.empty() || body[0] < '0' || body[0] > '9') continue;
        // The index is 0 only if no other digit follows: "{1}" and "{01}" both clear the flag,
        // "{0,8}" and "{0:F1}" do not.
        if (body[0] != '0' || (body.size() > 1 && body[1] >= '0' && body[1] <= '9')) onlyFirst = false;
        // An alignment comes before the colon and is dropped here, so "{0,8:F1}" yields "F1".
        const std::size_t colon = body.find(':');
        if (colon != std::string_view::npos) formats.insert(std::string(body.substr(colon + 1)));
    }
}

// Cells of the shipped tables that hold composite formats, and the Chinese texts of LanguageConfig.
struct Shipped {
    // Taken from placeholders of any index, so a text left out of the list below still adds its
    // formats.
    std::set<std::string> formats;
    std::vector<std::string> texts;   // with placeholders of index 0 only
    std::vector<std::string> chinese; // short texts, for alignment
};

Shipped ReadShipped() {
    Shipped s;
    const char* root = std::getenv("MINEKEEP_SOURCE_DIR");
    // Without the variable the lists stay empty and the test runs on the built-in formats and
    // values alone.
    if (!root) return s;
    for (const auto& entry : fs::directory_iterator(fs::path(root) / "content" / "tables")) {
        if (entry.path().extension() != ".tsv") continue;
        std::ifstream in(entry.path());
        const bool language = entry.path().stem() == "LanguageConfig";
        std::string line;
        while (std::getline(in, line)) {
            std::stringstream cells(line);
            std::string cell;
            // Empty cells between two tabs still count, so the column number stays true to the
            // table.
            for (int column = 0; std::getline(cells, cell, '\t'); ++column) {
                bool onlyFirst = true;
                Placeholders(cell, s.formats, onlyFirst);
                const bool hasPlaceholder = cell.find("{0") != std::string::npos;
                // onlyFirst alone is not enough, as it is also true for plain text. Texts with a
                // higher index are kept out because the test passes a single argument. The limit
                // holds down the number of cases; directory order is unspecified, so which texts
                // fall within it may vary.
                if (hasPlaceholder && onlyFirst && s.texts.size() < 120) s.texts.push_back(cell);
                // The size is in bytes: 12 bytes are four Chinese characters of three bytes each.
                if (language && column == 2 && !hasPlaceholder && cell.size() <= 12 && s.chinese.size() < 30)
                    s.chinese.push_back(cell);
            }
        }
    }
    return s;
}

// A small grammar of standard and custom numeric formats.
class FormatGrammar {
public:
    // The standard fixes this generator's sequence, so one seed gives the same numbers on every
    // run. Adding or removing a draw anywhere shifts all random cases after it.
    explicit FormatGrammar(std::uint64_t seed) : rng_(seed) {}

    // A number from 0 to n - 1; n must not be zero.
    std::uint64_t Next(std::uint64_t n) { return rng_() % n; }

    std::string Standard() {
        static const char letters[] = "CDEFGNPRXcdefgnprx";
        // The array's size includes the terminating zero, which must not be drawn as a letter.
        std::string f(1, letters[Next(sizeof letters - 1)]);
        const auto roll = Next(10);
        if (roll < 3) return f;
        if (roll == 3) f += "0"; // leading zeros still make a precision
        // Of ten rolls, three leave the precision out, five stay at 20 or below, one goes up to 99
        // and one up to 999, past the limit StandardFormat sets.
        f += std::to_string(roll < 8 ? Next(21) : Next(roll == 8 ? 100 : 1000));
        return f;
    }

    std::string Custom() {
        // A token listed more than once is drawn more often. Tokens are joined without regard to
        // sense, so several points, exponents or percent signs can meet in one format. None holds
        // a brace, which lets BuildCases put the result inside a placeholder.
        static const char* const tokens[] = {"#",    "#",   "0",    "0",  "0",     ".",  ".",   ",",
                                             ",",    "%",   "\u2030", "E+0", "e-00", "E0", "e+000", "'x'",
                                             "\"é\"", "\\#", " ",    "K",  "-",     "00", "##",  "#,##0"};
        std::string f;
        // Three in four formats have one section; the others have two or three, which .NET uses
        // for positive, negative and zero values.
        const auto sections = 1 + (Next(4) == 0 ? 1 + Next(2) : 0);
        for (std::uint64_t s = 0; s < sections; ++s) {
            if (s > 0) f.push_back(';');
            const auto n = 1 + Next(8);
            for (std::uint64_t i = 0; i < n; ++i) f += tokens[Next(std::size(tokens))];
        }
        return f;
    }

    double Double() {
        const bool negative = Next(3) == 0;
        double v;
        switch (Next(4)) {
        case 0: // any binary value of a wide range
            // Dropping 11 bits leaves 53, just what a double's mantissa holds, so the conversion
            // is exact. The power of two runs from -110 to 29.
            v = std::ldexp(static_cast<double>(rng_() >> 11), static_cast<int>(Next(140)) - 110);
            break;
        case 1: // a short decimal, as game data has
            v = static_cast<double>(Next(10000000)) / std::pow(10.0, static_cast<double>(Next(7)));
            break;
        case 2: // an exact binary tie at some digit
            // An odd number over a power of two ends in an exact 5: 5 / 4 is 1.25, a true tie when
            // rounded to one decimal. An even numerator could cancel the tie away.
            v = static_cast<double>(2 * Next(100000000) + 1) / std::ldexp(1.0, static_cast<int>(1 + Next(12)));
            break;
        default: // a big idle-game amount
            v = static_cast<double>(Next(1000000)) * std::pow(10.0, static_cast<double>(Next(25)));
            break;
        }
        return negative ? -v : v;
    }

    FormatArg Any() {
        switch (Next(5)) {
        // Double() stays below about 1e30, well inside a float's range, so the narrowing never
        // gives infinity.
        case 0: return static_cast<float>(Double());
        case 1: return static_cast<std::int32_t>(rng_());
        // The random shift spreads the values over all lengths from one digit to nineteen. Only a
        // shift of zero can leave the top bit set and so give a negative number.
        case 2: return static_cast<std::int64_t>(rng_() >> Next(64));
        default: return Double();
        }
    }

private:
    std::mt19937_64 rng_;
};

std::vector<Case> BuildCases() {
    std::vector<Case> cases;
    const Shipped shipped = ReadShipped();
    // The set removes repeats, so a format found in both the list and the tables is crossed with
    // the values once.
    std::set<std::string> formats(std::begin(kGameFormats), std::end(kGameFormats));
    formats.insert(shipped.formats.begin(), shipped.formats.end());

    std::vector<FormatArg> values;
    for (const double d : HardDoubles()) values.emplace_back(d);
    for (const float f : HardFloats()) values.emplace_back(f);
    for (const auto& i : HardIntegers()) values.push_back(i);
    for (const auto& f : formats) {
        for (const auto& v : values) {
            cases.push_back({false, v, f, f});
            // The same value and format again, now inside a text; the K shows that what follows
            // the placeholder is kept. A format with a brace would end or break the placeholder,
            // so it is tried through ToString alone.
            if (f.find_first_of("{}") == std::string::npos) cases.push_back({true, v, "{0:" + f + "}K", f});
        }
    }

    // Whole shipped texts, and alignment of numbers and Chinese, emoji and plain texts.
    const FormatArg some[] = {0.05, 12.345, 4194304.5f, 1e16, 7, std::numeric_limits<std::int64_t>::min()};
    for (const auto& t : shipped.texts)
        for (const auto& v : some) cases.push_back({true, v, t, ""});
    // These tell UTF-16 units from bytes and characters. The emoji is one character, four bytes
    // and two units, so "[{0,4}]" must add two spaces.
    std::vector<FormatArg> texts = {std::string("领取"), std::string("\xF0\x9F\x98\x80"), std::string("abc"),
                                    std::string(""), std::string("金币x2"), true};
    for (const auto& c : shipped.chinese) texts.emplace_back(c);
    // The closing bracket or bar makes trailing padding visible. Width 1 is shorter than most of
    // the texts, which must then come out whole.
    for (const char* f : {"[{0,4}]", "[{0,-4}]", "[{0,6}]", "[{0,-8}]", "[{0,1}]", "{0,3:0.#}|", "{0,-10:F2}|"}) {
        for (const auto& v : texts) cases.push_back({true, v, f, ""});
        for (const auto& v : some) cases.push_back({true, v, f, ""});
    }

    // Random formats, each met by a few values.
    FormatGrammar grammar(20240611);
    const auto hard = values.size();
    for (int i = 0; i < 3000; ++i) {
        // One format in three is standard. Each round adds four cases, 12000 in all.
        const std::string f = i % 3 == 0 ? grammar.Standard() : grammar.Custom();
        cases.push_back({false, values[grammar.Next(hard)], f, f});
        cases.push_back({false, grammar.Any(), f, f});
        cases.push_back({false, grammar.Double(), f, f});
        // Widths from -12 to 12, so left, right and zero alignment all occur.
        const std::string align = std::to_string(static_cast<int>(grammar.Next(25)) - 12);
        cases.push_back({true, grammar.Any(), "{0," + align + ":" + f + "}|", f});
    }
    return cases;
}

// ---- accepted differences ------------------------------------------------------------------

std::optional<std::pair<char, int>> StandardFormat(std::string_view f) {
    // Splits a standard format into its upper-case letter and its precision, -1 when none is
    // given: "f01" gives F and 1, "R" gives R and -1. Any letter passes here; the rules check
    // which one it is.
    if (f.empty() || !std::isalpha(static_cast<unsigned char>(f[0]))) return std::nullopt;
    int p = -1;
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return std::nullopt;
        p = (p < 0 ? 0 : p * 10) + (f[i] - '0');
        // Stopping inside the loop also keeps p from overflowing on a long run of digits, as it
        // can reach 999 at most.
        if (p > 99) return std::nullopt;
    }
    return std::pair{static_cast<char>(std::toupper(static_cast<unsigned char>(f[0]))), p};
}

bool IsFloat(const Case& c) { return std::holds_alternative<float>(c.arg.value()); }
bool IsReal(const Case& c) { return IsFloat(c) || std::holds_alternative<double>(c.arg.value()); }

// Reads a text back as the case's own type; true when it gives the value again.
bool ReadsBack(const Case& c, const std::string& text) {
    // Needs a float or double argument, since std::get throws on other kinds. A float is read
    // straight to float, because going through double could round twice. Reading skips leading
    // spaces and stops at the first character that is no part of the number, so "  0.05|" still
    // reads as 0.05. NaN equals nothing and never reads back.
    if (IsFloat(c)) return std::strtof(text.c_str(), nullptr) == std::get<float>(c.arg.value());
    return std::strtod(text.c_str(), nullptr) == std::get<double>(c.arg.value());
}

// One permitted kind of difference. applies is asked only when the texts differ and no error was
// logged.
struct Accepted {
    const char* why;
    bool (*applies)(const Case&, const std::string& ours, const std::string& theirs);
};

// Where Mono (.NET Framework rules) and newer .NET differ, we keep the newer behaviour.
const Accepted kAccepted[] = {
    // "R" on float and double: we give the shortest text that reads back (newer .NET); Mono gives
    // 15 digits when they read back, else 17 (floats 7, else 9). Ours must still read back.
    {"R gives the shortest round-trip text",
     [](const Case& c, const std::string& ours, const std::string&) {
         const auto s = StandardFormat(c.numeric);
         // IsReal must come before ReadsBack, which would throw on an integer. Infinity would read
         // back as equal to itself, so the finite check keeps it out of this rule and its text
         // must match exactly.
         return s && s->first == 'R' && IsReal(c) && std::isfinite(std::strtod(ours.c_str(), nullptr)) &&
                ReadsBack(c, ours);
     }},
    // "G" above 9 digits on a float: we give the float's own digits (up to 17, newer .NET); Mono
    // stops at 9. Both must read back as the same float.
    {"float G above 9 digits gives the float's exact digits",
     [](const Case& c, const std::string& ours, const std::string& theirs) {
         const auto s = StandardFormat(c.numeric);
         // 0.1f with "G17" is such a case: "0.10000000149011612" and "0.100000001" both read back
         // as 0.1f. With G9 or fewer digits, or no precision, the texts must be the same.
         return s && s->first == 'G' && s->second > 9 && IsFloat(c) && ReadsBack(c, ours) && ReadsBack(c, theirs);
     }},
};

// ---- running the oracle --------------------------------------------------------------------

int RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must stay alive and unchanged until the
    // program has started.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // No search through PATH takes place, so the first argument must be the program's path.
    // Failure comes back as the return value, not through errno.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A program ended by a signal counts as -1, so 0 means that it ran to its end and reported
    // success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(TextFormatDotNet, MatchesMonoCaseByCase) {
    const char* mono = std::getenv("MINEKEEP_MONO");
    const char* oracle = std::getenv("MINEKEEP_FORMAT_ORACLE");
    if (!mono || !oracle || !fs::exists(mono) || !fs::exists(oracle))
        GTEST_SKIP() << "Mono not installed (the ctest entry game_framework_dotnet_format runs this)";

    const std::vector<Case> cases = BuildCases();
    // The process id keeps test runs at the same time out of each other's files.
    const fs::path dir = fs::path(::testing::TempDir()) / ("textformat_dotnet_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path in = dir / "cases.tsv";
    const fs::path out = dir / "results.txt";
    {
        // The inner block closes the file, and so flushes it, before the oracle starts to read.
        std::ofstream table(in, std::ios::binary);
        for (const auto& c : cases) {
            const auto [kind, value] = Encode(c.arg);
            // Columns are the call, the kind, the value and the format in hex: 7 with "F1" through
            // ToString is T, i, 7 and 4631. The oracle reads this layout, so both must change
            // together.
            table << (c.composite ? 'S' : 'T') << '\t' << kind << '\t' << value << '\t' << Hex(c.format) << '\n';
        }
    }
    // A failed assertion leaves the test at once, before the directory is removed, so the table
    // stays there for a look.
    ASSERT_EQ(RunProgram({mono, oracle, in.string(), out.string()}), 0) << "the oracle failed on " << in;
    std::vector<std::string> results;
    {
        std::ifstream answers(out, std::ios::binary);
        for (std::string line; std::getline(answers, line);) results.push_back(line);
    }
    // Answers are matched to cases by index below; a missing line would shift the rest or read
    // past the end.
    ASSERT_EQ(results.size(), cases.size());
    fs::remove_all(dir);

    // Bad formats log errors by design: count them here instead of printing thousands.
    long errors = 0;
    // The listener holds a reference to the local counter, so it has to be removed before this
    // function returns.
    const int listener = engine::Debug::AddListener([&](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Error) ++errors;
    });
    // Keyed by the address of the reason, which works because each reason comes from a single
    // entry of kAccepted.
    std::map<const char*, int> accepted;
    std::string mismatches;
    int mismatchCount = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const long before = errors;
        const std::string ours = c.composite ? TextFormat::FormatArgs(c.format, std::span<const FormatArg>(&c.arg, 1))
                                             : TextFormat::ToString(c.arg, c.format);
        // This counts on the listener having run by the time the formatter returns.
        const bool logged = errors != before;
        const std::string& answer = results[i];
        // .NET throws on a bad format; we must log and still give a text.
        if (!answer.empty() && answer[0] == '!') {
            // When .NET refuses the format, a logged error is all that is asked; our text is not
            // compared. Without one the case counts as a mismatch.
            if (logged) continue;
        } else {
            // The first character marks the kind of answer, and the hex text follows it.
            const std::string theirs = Unhex(std::string_view(answer).substr(1));
            // Equal texts are not enough: an error logged for a format .NET takes is a mismatch
            // too.
            if (ours == theirs && !logged) continue;
            const Accepted* hit = nullptr;
            for (const auto& a : kAccepted)
                if (!logged && a.applies(c, ours, theirs)) hit = &a;
            if (hit) {
                ++accepted[hit->why];
                continue;
            }
        }
        ++mismatchCount;
        mismatches += (c.composite ? "Format(\"" : "ToString(\"") + c.format + "\", " + Describe(c.arg) + "): ours \"" +
                      ours + "\"" + (logged ? " (logged an error)" : "") + ", .NET " +
                      (answer[0] == '!' ? answer.substr(1) : "\"" + Unhex(std::string_view(answer).substr(1)) + "\"") +
                      "\n";
    }
    engine::Debug::RemoveListener(listener);

    std::cout << cases.size() << " cases, " << mismatchCount << " mismatches\n";
    for (const auto& [why, n] : accepted) std::cout << "  accepted " << n << ": " << why << "\n";
    // One check after the loop, so a single run lists all the mismatches.
    EXPECT_EQ(mismatchCount, 0) << mismatches;
}
