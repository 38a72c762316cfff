#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace minekeep {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

bool ParseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

}  // namespace

const char* Usage() {
    return "usage: minekeep [options]\n"
           "  --headless          run without a window, as fast as possible (needs --frames or --seconds)\n"
           "  --frames N          run N frames (headless: of 1/30 s), then exit (N at most 1000000000)\n"
           "  --seconds S         run S seconds of game time, then exit (S at most 31536000, a year)\n"
           "  --seed N            seed of the game's random numbers (0..4294967295; headless default 1)\n"
           "  --data-dir DIR      folder for saves, preferences and logs\n"
           "  --assets DIR        asset root (default: the assets/ folder beside the build)\n"
           "  --time-url URL      base URL of the time service\n"
           "  --script FILE       timed input: taps on UI objects by path, drags, back key, commands\n"
           "  --screenshot FILE   write a PNG of a frame (software-rendered, also headless)\n"
           "  --screenshot-frame N  the frame to capture (default: the last one)\n"
           "  --size WxH          window or headless screen size in pixels (default 540x960)\n"
           "  --version           print the version\n"
           "  --help              this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
                r.error = "--seconds needs a positive number of at most 31536000, not '" + v + "'";
                return r;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            uint32_t s = 0;
            if (!value(v)) return r;
            if (!ParseNumber(v, s)) {
                r.error = "--seed needs a number 0..4294967295, not '" + v + "'";
                return r;
            }
            o.seed = s;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--assets") {
            if (!value(o.assets)) return r;
        } else if (a == "--time-url") {
            if (!value(o.timeUrl)) return r;
        } else if (a == "--script") {
            if (!value(o.script)) return r;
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
    if (o.help || o.version) return r;
    if (o.frames && o.seconds) {
        r.error = "give --frames or --seconds, not both";
    } else if (o.headless && !o.frames && !o.seconds) {
        r.error = "--headless needs --frames N or --seconds S";
    }
    return r;
}

} // namespace minekeep
