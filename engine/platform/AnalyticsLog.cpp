/*
 * Turns each event into one JSON line and appends it to the log, moving a full log aside first. A
 * single mutex spans numbering, rotation and writing, so lines reach the file in sequence order.
 * The rotation threshold is atomic and can change without that lock.
 */
#include "engine/platform/AnalyticsLog.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/base/Debug.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/UtcText.h"

namespace engine {

namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::atomic<std::uintmax_t> g_rotate{AnalyticsLog::kRotateBytes};
// Starts again at 1 in each process; a failed write still uses up its number.
std::uint64_t g_seq = 0;  // under Lock()


}  // namespace

std::filesystem::path AnalyticsLog::Path() { return DataFolder::Get() / kFileName; }

void AnalyticsLog::SetRotateBytes(std::uintmax_t bytes) { g_rotate = bytes ? bytes : kRotateBytes; }

bool AnalyticsLog::Append(std::string_view event, const nlohmann::json& params) {
    nlohmann::json line;
    std::lock_guard lock(Lock());
    line["seq"] = ++g_seq;
    line["time"] = UtcText(true);
    line["event"] = std::string(event);
    if (!params.is_null() && !params.empty()) line["params"] = params;
    // Invalid UTF-8 is replaced rather than making dump throw, and indent -1 keeps the event on
    // one line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    const std::filesystem::path path = Path();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // A missing file sets ec, which skips rotation.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size >= g_rotate.load()) {
        std::filesystem::path old = path;
        old += ".1";
        std::filesystem::rename(path, old, ec);
        // After a failed rename the line is still appended to the current file.
        if (ec) Debug::LogWarning("analytics: cannot rotate " + path.string() + ": " + ec.message());
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << text;
    out.flush();
    if (!out) {
        Debug::LogError("analytics: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
