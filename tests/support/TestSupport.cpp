/*
 * Gives tests a scratch folder that goes away with its object, a deeply nested JSON text, and the
 * source and build folders as named by the environment.
 */
#include "TestSupport.h"

#include <cstdlib>
#include <random>
#include <system_error>

namespace mktest {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("minekeep-test-" + std::to_string(rd()));
        std::error_code ec;
        // The call gives false when the name is already taken, so another random number is tried
        // and two tests do not end up sharing a folder.
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate;
            return;
        }
    }
    path_ = base / "minekeep-test-fallback";
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string DeepJson(int depth) {
    const auto n = static_cast<std::size_t>(depth);
    return std::string(n, '[') + std::string(n, ']');
}

static std::filesystem::path FromEnv(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return std::filesystem::path(v && *v ? v : fallback);
}

std::filesystem::path SourceDir() { return FromEnv("MINEKEEP_SOURCE_DIR", "."); }
std::filesystem::path BinaryDir() { return FromEnv("MINEKEEP_BINARY_DIR", "."); }

} // namespace mktest
