#pragma once
// Engine log: every engine module reports through here. Listeners (the game's Log, the log
// console) hear every message; warnings and errors also go to stderr, infos only while nobody
// listens. Thread-safe.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view text) { Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveListener. While at least one listener is present, infos skip stderr.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Messages written since start (handy in tests): count per level.
    static long Count(LogLevel level);
};

} // namespace engine
