/*
 * Works out which folder holds the game's data and creates it on demand. Set stores an override
 * that Get prefers to the environment's default, and a mutex guards both the override and the
 * record of the folder last created.
 */
#include "engine/io/DataFolder.h"

#include "engine/base/Debug.h"

#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::mutex g_mutex;
std::optional<fs::path> g_override;
bool g_created = false;
fs::path g_createdPath;

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home);
    // The strings in pw point into buf, so pw_dir is copied into a path before buf goes away.
    std::vector<char> buf(16384);
    passwd pw {};
    passwd* res = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &res) == 0 && res && res->pw_dir && *res->pw_dir) {
        return fs::path(res->pw_dir);
    }
    return {};
}

} // namespace

fs::path DataFolder::Default() {
    // The XDG rules ignore a relative path.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "minekeep";
    fs::path home = HomeFolder();
    if (!home.empty()) return home / ".local" / "share" / "minekeep";
    return fs::current_path() / "minekeep-data";
}

void DataFolder::Set(fs::path folder) {
    std::lock_guard lock(g_mutex);
    if (folder.empty()) {
        g_override.reset();
    } else {
        std::error_code ec;
        fs::path abs = fs::absolute(folder, ec);
        // A relative folder is made absolute here, so a later change of working directory does not
        // move it.
        g_override = ec ? folder : abs;
    }
    g_created = false;
}

fs::path DataFolder::Get() {
    std::lock_guard lock(g_mutex);
    fs::path folder = g_override ? *g_override : Default();
    // Default is evaluated anew on each call without an override, so a changed environment gives a
    // different path and another creation. A failed creation is not recorded and is tried again
    // next time.
    if (!g_created || g_createdPath != folder) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            Debug::LogError("cannot create the data folder " + folder.string() + ": " + ec.message());
        } else {
            g_created = true;
            g_createdPath = folder;
        }
    }
    return folder;
}

} // namespace engine
