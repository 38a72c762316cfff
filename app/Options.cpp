/*
 * Turns the command-line arguments into an Options value or one error text. ParseOptions walks the
 * arguments from left to right, fills the options as it goes and returns at the first bad one, so
 * a failed result is only partly filled and the caller must look at its error first. Numbers and
 * dates go through small parsers that take a text only when all of it is used up. Rules that join
 * several options are checked after the walk, because the options may come in any order.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "engine/platform/Clock.h"

namespace minekeep {

namespace {

// from_chars skips no spaces and takes no plus sign, and for an unsigned T no minus sign either. A
// value too large for T is reported as an error, not wrapped.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    // Both tests are needed: "12x" converts to 12 without an error, but leaves the pointer at the
    // x.
    return r.ec == std::errc() && r.ptr == end;
}

bool ParseSeconds(const std::string& text, double& out) {
    // For an empty text strtod converts nothing and leaves end at the start, which is also the end
    // of the text, so the test below would pass with 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // strtod reads "nan" and "inf" as numbers. NaN would also slip through the caller's range
    // check, since both s <= 0 and s > kMaxSeconds are false for it.
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// "yyyy-MM-ddTHH:mm:ss", read as UTC; the fields must form a real date.
bool ParseStartTime(const std::string& text, int64_t& out) {
    // The exact length keeps the indexes and the substr positions below inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ParseNumber(text.substr(0, 4), y) || !ParseNumber(text.substr(5, 2), mo) || !ParseNumber(text.substr(8, 2), d) ||
        !ParseNumber(text.substr(11, 2), h) || !ParseNumber(text.substr(14, 2), mi) || !ParseNumber(text.substr(17, 2), s))
        return false;
    // The month has to be within 1..12 before it indexes kDays.
    if (y < 2000 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2028 and 2000 are leap years, 2100 is not.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // 2028-02-29 passes because 28 + 1 days are allowed; 2026-02-30 is over 28 and fails.
    if (d > kDays[mo - 1] + (mo == 2 && leap ? 1 : 0)) return false;
    out = engine::Clock::CivilToMs(y, mo, d, h, mi, s);
    return true;
}

}  // namespace

// The limits and the default size are plain text here and must be kept in step with kMaxFrames,
// kMaxSeconds and the Options defaults by hand.
const char* Usage() {
    return "usage: minekeep [options]\n"
           "  --headless          run without a window, as fast as possible (needs --frames or --seconds)\n"
           "  --frames N          run N frames (headless: of 1/30 s), then exit (N at most 1000000000)\n"
           "  --seconds S         run S seconds of game time, then exit (S at most 31536000, a year)\n"
           "  --seed N            seed of the game's random numbers (0..4294967295; headless default 1)\n"
           "  --data-dir DIR      folder for saves, preferences and logs\n"
           "  --assets DIR        asset root (default: the assets/ folder beside the build)\n"
           "  --time-url URL      base URL of the time service\n"
           "  --start-time T      headless: the simulated clock starts at T (UTC, yyyy-MM-ddTHH:mm:ss)\n"
           "  --script FILE       timed input: taps on UI objects by path, drags, back key, commands\n"
           "  --screenshot FILE   write a PNG of a frame (software-rendered, also headless)\n"
           "  --screenshot-frame N  the frame to capture (default: the last one)\n"
           "  --size WxH          window or headless screen size in pixels (default 540x960)\n"
           "  --version           print the version\n"
           "  --help              this text\n";
}

// When an option is repeated, the last value wins.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i onto it, so the loop's own ++i then steps past it.
        // The text is not looked at: "--data-dir --headless" gives a folder named --headless. On
        // failure the error is already set and the caller only has to return r.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v)) return r;
            if (!ParseNumber(v, n) || n <= 0 || n > kMaxFrames) {
                r.error = "--frames needs a whole number 1.." + std::to_string(kMaxFrames) + ", not '" + v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return r;
            if (!ParseSeconds(v, s) || s <= 0 || s > kMaxSeconds) {
                // std::to_string would print this double as 31536000.000000, so the limit is
                // spelled out and has to follow kMaxSeconds.
                r.error = "--seconds needs a positive number of at most 31536000, not '" + v + "'";
                return r;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            // The type sets the range: 4294967296 does not fit in 32 bits and fails in
            // ParseNumber.
            uint32_t s = 0;
            if (!value(v)) return r;
            if (!ParseNumber(v, s)) {
                r.error = "--seed needs a number 0..4294967295, not '" + v + "'";
                return r;
            }
            o.seed = s;
        } else if (a == "--data-dir") {
            // An empty value is stored as it is, and Run then treats it like an option that was
            // not given.
            if (!value(o.dataDir)) return r;
        } else if (a == "--assets") {
            if (!value(o.assets)) return r;
        } else if (a == "--time-url") {
            if (!value(o.timeUrl)) return r;
        } else if (a == "--script") {
            if (!value(o.script)) return r;
        } else if (a == "--start-time") {
            int64_t ms = 0;
            if (!value(v)) return r;
            if (!ParseStartTime(v, ms)) {
                r.error = "--start-time needs a UTC date-time yyyy-MM-ddTHH:mm:ss, not '" + v + "'";
                return r;
            }
            o.startTimeMs = ms;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--screenshot-frame") {
            int n = 0;
            if (!value(v)) return r;
            if (!ParseNumber(v, n) || n <= 0) {
                r.error = "--screenshot-frame needs a positive whole number, not '" + v + "'";
                return r;
            }
            o.screenshotFrame = n;
        } else if (a == "--size") {
            if (!value(v)) return r;
            // Splits at the first x; a second one stays in the height text and makes its parse
            // fail.
            size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192) {
                r.error = "--size needs WxH (64..8192), not '" + v + "'";
                return r;
            }
            o.width = w;
            o.height = h;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // Help and version start no run, so they are not held to the rules below.
    if (o.help || o.version) return r;
    if (o.frames && o.seconds) {
        r.error = "give --frames or --seconds, not both";
    } else if (o.headless && !o.frames && !o.seconds) {
        // Run depends on this rule: in a headless run without frames it dereferences seconds
        // unchecked.
        r.error = "--headless needs --frames N or --seconds S";
    } else if (o.startTimeMs && !o.headless) {
        r.error = "--start-time is for headless runs (a window keeps the real clock)";
    }
    return r;
}

} // namespace minekeep
