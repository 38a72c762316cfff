/*
 * Writes log lines and a last report on std::terminate to one crash file. All settings sit in a
 * single State whose mutex also serializes the file writes. Log lines are dropped until Init has
 * run, but the terminate handler is installed separately and reports even without Init. After
 * reporting, it passes control to the handler that was there before.
 */
#include "engine/platform/CrashReporter.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/base/Debug.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/UtcText.h"

namespace engine {

namespace {

struct State {
    std::mutex mutex;
    std::string userId;
    std::string appId;
    bool debug = false;
    bool started = false;
    bool handler = false;
    std::terminate_handler previous = nullptr;
};

State& S() {
    static State s;
    return s;
}


// The caller must hold the state mutex. The file is opened anew for each line, so nothing stays
// buffered between calls.
void WriteLocked(std::string_view level, std::string_view text) {
    std::error_code ec;
    std::filesystem::create_directories(CrashReporter::Path().parent_path(), ec);
    std::ofstream out(CrashReporter::Path(), std::ios::app | std::ios::binary);
    out << '[' << UtcText(false) << "] [" << level << "] " << text << '\n';
    out.flush();
}

[[noreturn]] void OnTerminate() {
    State& s = S();
    std::terminate_handler previous = nullptr;
    {
        // If the mutex is taken, possibly by this very thread, the report is skipped instead of
        // waiting forever.
        std::unique_lock lock(s.mutex, std::try_to_lock);  // a crash under the lock still ends the process
        std::string what = "uncaught exception";
        // Null when terminate was called without an active exception; rethrowing is the way to
        // reach the message of an unknown exception type.
        if (std::exception_ptr e = std::current_exception()) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                what += std::string(": ") + ex.what();
            } catch (...) {
            }
        }
        if (lock.owns_lock()) WriteLocked("Crash", "user " + s.userId + " app " + s.appId + ": " + what);
        previous = s.previous;
    }
    // The lock has been released by now, so the previous handler can run without it. The abort
    // covers a handler that returns.
    if (previous) previous();
    std::abort();
}

}  // namespace

std::filesystem::path CrashReporter::Path() { return DataFolder::Get() / kFileName; }

void CrashReporter::SetUserId(std::string id) {
    std::lock_guard lock(S().mutex);
    S().userId = std::move(id);
}

std::string CrashReporter::UserId() {
    std::lock_guard lock(S().mutex);
    return S().userId;
}

void CrashReporter::SetDebug(bool debug) {
    std::lock_guard lock(S().mutex);
    S().debug = debug;
}

void CrashReporter::Init(std::string_view appId) {
    std::lock_guard lock(S().mutex);
    S().appId = std::string(appId);
    S().started = true;
    // Calls WriteLocked directly because Log would lock the same non-recursive mutex again.
    WriteLocked("Info", "crash reporter started, app " + S().appId + ", user " + S().userId +
                            (S().debug ? ", debug" : ""));
}

bool CrashReporter::Started() {
    std::lock_guard lock(S().mutex);
    return S().started;
}

void CrashReporter::EnableUncaughtExceptionHandler() {
    std::lock_guard lock(S().mutex);
    // A second install would save OnTerminate as its own predecessor, and it would then call
    // itself without end.
    if (S().handler) return;
    S().handler = true;
    S().previous = std::set_terminate(&OnTerminate);
}

void CrashReporter::Log(std::string_view level, std::string_view text) {
    std::lock_guard lock(S().mutex);
    if (!S().started) return;
    WriteLocked(level, text);
    if (S().debug) Debug::Log("crash reporter: " + std::string(text));
}

void CrashReporter::ResetForTests() {
    std::lock_guard lock(S().mutex);
    // Must run before previous and handler are cleared below.
    if (S().handler) std::set_terminate(S().previous);
    S().userId.clear();
    S().appId.clear();
    S().debug = S().started = S().handler = false;
    S().previous = nullptr;
}

}  // namespace engine
