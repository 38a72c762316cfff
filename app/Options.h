#pragma once
// The minekeep command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace minekeep {

// Bounds of a bounded run: a year of game time, and the frames of it at 30 per second.
inline constexpr int kMaxFrames = 1'000'000'000;
inline constexpr double kMaxSeconds = 31'536'000.0;

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<uint32_t> seed;
    std::string dataDir;
    std::string assets;
    std::string timeUrl;
    // Headless runs: the simulated device clock starts here (UTC ms since 1970), else at the machine clock.
    std::optional<int64_t> startTimeMs;
    std::string script;            // timed input actions
    std::string screenshot;        // PNG written of one frame
    std::optional<int> screenshotFrame;  // default: the last frame of the run
    int width = 540, height = 960; // window (or headless surface) size
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was fine
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* Usage();

} // namespace minekeep
