#pragma once
// Engine log: every engine module reports through here. Listeners (the game's Log) can take
// the messages over; without a listener they go to stderr. Thread-safe.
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

    // Returns an id for RemoveListener. While at least one listener is present, stderr is quiet.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Messages written since start (handy in tests): count per level.
    static long Count(LogLevel level);
};

} // namespace engine
