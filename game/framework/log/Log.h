#pragma once
// The game's logger. Each enabled level formats "[HH:mm:ss] [Level] text", hands the line to the
// registered listeners (the debug service forwards it), keeps it in a text cache and, with file
// logging on, appends it to the log file in the data folder. Engine errors are captured too.
// Callable from any thread.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Log kinds, numbered as the engine numbers them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
std::string_view LogTypeName(LogType type);

class Log {
public:
    using Listener = std::function<void(std::string_view line, std::string_view stackTrace, LogType type)>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static void Info(std::string_view message);
    static void Waring(std::string_view message);
    static void Error(std::string_view message);
    static void Debug(std::string_view) {}
    // The common writer; the colours are accepted for callers that pass them and ignored.
    static void Print(std::string_view message, std::string_view tag, LogType type, std::string_view tagColor = {},
                      std::string_view contentColor = {});

    // Once per run: creates the cache and starts taking the engine's error messages.
    static void Initialize();
    // Stops taking engine messages and closes the log file.
    static void Destroy();

    static void RegisterLogCallback(Listener listener);

    // File logging. Turning it on expands the file-name template ("name" -> product name,
    // every "T" -> local time "yy_M_d_hh_mm") once, deletes an older file of that name and
    // opens a fresh one. A file that cannot be opened or written is reported on the engine's
    // error log and file logging stays off; logging itself never throws for it.
    static void WriteLog(bool on);
    static bool WriteLog();

    static std::string LogFileName();
    static void LogFileName(std::string name);
    static bool EnabledInfo();
    static void EnabledInfo(bool on);
    static bool EnabledWaring();
    static void EnabledWaring(bool on);
    static bool EnabledError();
    static void EnabledError(bool on);
    static bool LogCallback();
    static void LogCallback(bool on);
    static int CacheSize();
    static void CacheSize(int characters);
    static bool UseUlog();
    static void UseUlog(bool on);

    // The application's product name ("Minekeep") and the folder of the log files (the engine's
    // data folder unless set).
    static void ProductName(std::string name);
    static void DataFolder(std::filesystem::path folder);
    static std::filesystem::path DataFolder();
    // Local time of the log's clock.
    static std::chrono::system_clock::time_point Now();
    // Time source of the line stamps and file names (the wall clock unless replaced).
    static void SetClock(Clock clock);

    // Lines not yet written to a file.
    static std::string CacheText();
    // Back to the start-up state: levels off, no listeners, no cache, file closed.
    static void Reset();
};
