#pragma once
// Crash reporting kept on the machine: lines go to "<data folder>/crash.log" (appended,
// flushed). Once the handler is enabled, an uncaught exception (std::terminate) writes a report
// with the user id before the process ends. The user id is whatever the game sets (a random
// install id), never read from the device. Thread-safe.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class CrashReporter {
public:
    static constexpr const char* kFileName = "crash.log";

    static void SetUserId(std::string id);
    static std::string UserId();
    static void SetDebug(bool debug);
    // Starts the reporter for an application id; writes a start line.
    static void Init(std::string_view appId);
    static bool Started();
    // Reports uncaught exceptions (installs a terminate handler that chains to the previous one).
    static void EnableUncaughtExceptionHandler();
    // One line "[time] [level] text" in the report file; nothing before Init.
    static void Log(std::string_view level, std::string_view text);

    static std::filesystem::path Path();
    static void ResetForTests();
};

}  // namespace engine
