#pragma once
// The minekeep command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace minekeep {

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<uint32_t> seed;
    std::string dataDir;
    std::string assets;
    std::string timeUrl;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was fine
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* Usage();

} // namespace minekeep
