/*
 * Turns a message into a stamped line, passes it to the listeners and then stores it in the cache
 * or the open log file. Game calls enter through Print and engine errors through OnEngineMessage;
 * both then use Line, CallListeners and Store in that order. All of it shares one State: the
 * switches are atomics, listenerMutex guards the listener list, and mutex guards cache, file,
 * names and clock. Neither mutex is recursive, so functions ending in Locked expect the caller to
 * hold mutex, while clocks, listeners and engine calls run with it released.
 */
#include "framework/log/Log.h"

#include <atomic>
#include <ctime>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/io/DataFolder.h"
#include "framework/text/Utf8.h"

namespace {

using Listeners = std::vector<Log::Listener>;

struct State {
    // Settings: read on every call from any thread.
    std::atomic<bool> enabledInfo{false};
    std::atomic<bool> enabledWaring{false};
    std::atomic<bool> enabledError{false};
    std::atomic<bool> logCallback{false};
    std::atomic<int> cacheSize{0};
    std::atomic<bool> useUlog{false};

    // Listeners: copied out under the lock, called outside it, so that a listener may log.
    std::mutex listenerMutex;
    // The list is not changed in place: RegisterLogCallback swaps in a longer copy, so a running
    // CallListeners keeps iterating its own.
    std::shared_ptr<const Listeners> listeners = std::make_shared<Listeners>();

    // Cache and file.
    std::mutex mutex;
    std::string logFileName = "name_game_log_T.txt";
    // Set by Initialize and kept through Destroy; until then a line goes to an open file or is not
    // stored.
    bool hasCache = false;
    std::string cache;
    // Characters in cache, line breaks included; reset whenever cache is cleared.
    std::size_t cacheChars = 0;
    // Changes together with file under the mutex: true means the file is open.
    bool writeLog = false;
    std::fstream file;
    bool initialized = false;
    int engineListener = 0;
    std::string productName = "Minekeep";
    std::filesystem::path dataFolder; // empty: the engine's data folder
    Log::Clock clock;
};

// Built on first use, which the language makes thread-safe, so logging also works from static
// initialisers.
State& S() {
    static State s;
    return s;
}

// Must not be called with State::mutex held, because Log::Now locks it to read the clock.
// localtime_r fills this function's own struct, so threads do not share a result.
std::tm LocalNow() {
    const auto now = Log::Now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string TwoDigits(int v) {
    std::string out = std::to_string(v);
    return out.size() < 2 ? "0" + out : out;
}

// LogHelp::Replay parses this layout, so the two must change together. The stamp and brackets take
// 12 characters, which puts the tag at index 12; with the two after the tag, the 16 reserved cover
// the frame.
std::string Line(std::string_view tag, std::string_view text) {
    const std::tm tm = LocalNow();
    std::string line;
    line.reserve(text.size() + tag.size() + 16);
    line += '[';
    line += TwoDigits(tm.tm_hour) + ":" + TwoDigits(tm.tm_min) + ":" + TwoDigits(tm.tm_sec);
    line += "] [";
    line += tag;
    line += "] ";
    line += text;
    return line;
}

void CallListeners(std::string_view line, std::string_view stack, LogType type) {
    State& s = S();
    if (!s.logCallback.load()) return;
    // Copies the pointer, not the list. A listener added during the loop first hears the next
    // line.
    std::shared_ptr<const Listeners> copy;
    {
        std::lock_guard g(s.listenerMutex);
        copy = s.listeners;
    }
    for (const auto& l : *copy) l(line, stack, type);
}

void AppendCacheLocked(State& s, std::string_view text) {
    s.cache += text;
    s.cache += '\n';
    // The cache limit is compared with this character count, while the file write uses the byte
    // size of cache.
    s.cacheChars += Utf8::Length(text) + 1;
}

void CloseFileLocked(State& s);

// A log file that fails is closed and file logging turned off; the lines stay in the cache.
// Returns the complaint, to be logged once the lock is released.
std::string FileFailedLocked(State& s) {
    CloseFileLocked(s);
    s.writeLog = false;
    return "log file " + s.logFileName + " could not be written; file logging is off";
}

// Call without State::mutex: the engine's error log can lead back through OnEngineMessage into
// Store, which locks it.
void Complain(const std::string& text) {
    if (!text.empty()) engine::Debug::LogError(text);
}

// Cache steps of a line (and, for captured engine messages, its stack trace).
void StoreLocked(std::string_view line, const std::string_view* stack, std::string& failure) {
    State& s = S();
    if (!s.hasCache) {
        // File logging switched on before Initialize: the lines still reach the file.
        if (s.file.is_open()) {
            s.file << line << '\n';
            if (stack) s.file << *stack << '\n';
            s.file.flush();
            if (!s.file) failure = FileFailedLocked(s);
        }
        return;
    }
    // The check comes before the append, so the cache may exceed its limit by one message. With a
    // limit of 100, a line that takes the count from 90 to 120 is kept, and the next one clears
    // the cache first. A limit of 0 keeps just the latest message. Negative limits count as 0;
    // cast directly they would become huge and the cache would not be cleared.
    if (s.cacheChars > static_cast<std::size_t>(std::max(0, s.cacheSize.load()))) {
        s.cache.clear();
        s.cacheChars = 0;
    }
    AppendCacheLocked(s, line);
    if (stack) AppendCacheLocked(s, *stack);
    if (s.file.is_open()) {
        // Writes the whole cache, so the first line stored after file logging starts also carries
        // the lines cached before it.
        s.file.write(s.cache.data(), static_cast<std::streamsize>(s.cache.size()));
        s.file.flush();
        if (!s.file) {
            failure = FileFailedLocked(s);
            // Leaves before the clear below, so the unwritten lines remain in CacheText.
            return;
        }
        s.cache.clear();
        s.cacheChars = 0;
    }
}

void Store(std::string_view line, const std::string_view* stack) {
    std::string failure;
    {
        std::lock_guard g(S().mutex);
        StoreLocked(line, stack, failure);
    }
    Complain(failure);
}

void OnEngineMessage(engine::LogLevel level, std::string_view text) {
    // Only the engine's errors are taken; its infos and warnings are not the game's business.
    if (level != engine::LogLevel::Error) return;
    // EnabledError is not consulted here: it gates Log::Error, not captured engine errors.
    const std::string line = Line(LogTypeName(LogType::Error), text);
    const std::string_view stack{};
    CallListeners(line, stack, LogType::Error);
    // The stack is empty but its pointer is not null, so an empty line follows the message in the
    // cache. LogHelp::Replay strips it again.
    Store(line, &stack);
}

void CloseFileLocked(State& s) {
    if (s.file.is_open()) {
        s.file.flush();
        s.file.close();
    }
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, and the loop would not end.
    if (from.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Continues behind the inserted text, so a replacement that contains the pattern is not
        // expanded again.
        at += to.size();
    }
    return text;
}

} // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    // Reached by a value cast from outside the enum.
    return "Log";
}

void Log::Info(std::string_view message) {
    if (S().enabledInfo.load()) Print(message, "Info", LogType::Log);
}
void Log::Waring(std::string_view message) {
    if (S().enabledWaring.load()) Print(message, "Warring", LogType::Warning);
}
void Log::Error(std::string_view message) {
    if (S().enabledError.load()) Print(message, "Error", LogType::Error);
}

// Does not look at the level switches; Info, Waring and Error test theirs before calling. A direct
// call is therefore logged whatever the levels are.
void Log::Print(std::string_view message, std::string_view tag, LogType type, std::string_view, std::string_view) {
    const std::string line = Line(tag, message);
    CallListeners(line, {}, type);
    Store(line, nullptr);
}

void Log::Initialize() {
    State& s = S();
    {
        std::lock_guard g(s.mutex);
        // A repeated call returns here, so engine errors are not captured twice.
        if (s.initialized) return;
        s.initialized = true;
        s.hasCache = true;
    }
    // Registered with the mutex released, since OnEngineMessage locks it in Store.
    const int id = engine::Debug::AddListener(&OnEngineMessage);
    std::lock_guard g(s.mutex);
    s.engineListener = id;
}

// The cache and its text survive, and Initialize may be called again afterwards. The listener id
// is taken out under the lock, so a second call finds 0 and removes nothing.
void Log::Destroy() {
    State& s = S();
    int id = 0;
    {
        std::lock_guard g(s.mutex);
        id = s.engineListener;
        s.engineListener = 0;
        s.initialized = false;
    }
    if (id) engine::Debug::RemoveListener(id);
    WriteLog(false);
}

void Log::RegisterLogCallback(Listener listener) {
    // An empty std::function would throw when CallListeners invokes it.
    if (!listener) return;
    State& s = S();
    std::lock_guard g(s.listenerMutex);
    auto next = std::make_shared<Listeners>(*s.listeners);
    next->push_back(std::move(listener));
    s.listeners = std::move(next);
}

void Log::WriteLog(bool on) {
    State& s = S();
    if (!on) {
        std::lock_guard g(s.mutex);
        if (!s.writeLog) return;
        s.writeLog = false;
        CloseFileLocked(s);
        return;
    }
    // LocalNow and DataFolder each lock State::mutex themselves, so both come before the lock
    // below.
    const std::tm tm = LocalNow();
    const std::filesystem::path folder = Log::DataFolder(); // may log: not under the lock
    std::string failure;
    // Locals are destroyed in reverse order: the lock goes first, then this reports the failure,
    // on early returns too.
    struct After {
        std::string& text;
        ~After() { Complain(text); }
    } after{failure}; // after the lock below is released
    std::lock_guard g(s.mutex);
    if (s.writeLog) return;
    CloseFileLocked(s);
    // Twelve-hour clock: hours 0 and 12 both give 12, and 15 gives 3, padded to "03" in the stamp.
    const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    const std::string stamp = TwoDigits(tm.tm_year % 100) + "_" + std::to_string(tm.tm_mon + 1) + "_" +
                              std::to_string(tm.tm_mday) + "_" + TwoDigits(hour12) + "_" + TwoDigits(tm.tm_min);
    // The expanded name overwrites the template. Switching off and on again with the default
    // template therefore finds no placeholder left and starts the same file name afresh.
    s.logFileName = ReplaceAll(ReplaceAll(s.logFileName, "name", s.productName), "T", stamp);
    const std::filesystem::path path = folder / s.logFileName;
    std::error_code ec;
    // The error_code overload does not throw, for instance when there is no old file; the open
    // below decides whether logging can start.
    std::filesystem::remove(path, ec);
    s.file.open(path, std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
    if (!s.file.is_open()) {
        failure = "cannot open the log file " + path.string() + "; file logging stays off";
        return;
    }
    s.writeLog = true;
}

bool Log::WriteLog() {
    std::lock_guard g(S().mutex);
    return S().writeLog;
}

std::string Log::LogFileName() {
    std::lock_guard g(S().mutex);
    return S().logFileName;
}
void Log::LogFileName(std::string name) {
    std::lock_guard g(S().mutex);
    S().logFileName = std::move(name);
}
bool Log::EnabledInfo() { return S().enabledInfo.load(); }
void Log::EnabledInfo(bool on) { S().enabledInfo.store(on); }
bool Log::EnabledWaring() { return S().enabledWaring.load(); }
void Log::EnabledWaring(bool on) { S().enabledWaring.store(on); }
bool Log::EnabledError() { return S().enabledError.load(); }
void Log::EnabledError(bool on) { S().enabledError.store(on); }
bool Log::LogCallback() { return S().logCallback.load(); }
void Log::LogCallback(bool on) { S().logCallback.store(on); }
int Log::CacheSize() { return S().cacheSize.load(); }
void Log::CacheSize(int characters) { S().cacheSize.store(characters); }
bool Log::UseUlog() { return S().useUlog.load(); }
void Log::UseUlog(bool on) { S().useUlog.store(on); }

void Log::ProductName(std::string name) {
    std::lock_guard g(S().mutex);
    S().productName = std::move(name);
}
void Log::DataFolder(std::filesystem::path folder) {
    std::lock_guard g(S().mutex);
    S().dataFolder = std::move(folder);
}
std::filesystem::path Log::DataFolder() {
    std::filesystem::path folder;
    {
        std::lock_guard g(S().mutex);
        folder = S().dataFolder;
    }
    // The engine is asked after the unlock, because an error it logs would need the same mutex.
    return folder.empty() ? engine::DataFolder::Get() : folder;
}
std::chrono::system_clock::time_point Log::Now() {
    Log::Clock clock;
    {
        std::lock_guard g(S().mutex);
        clock = S().clock;
    }
    // A copy of the clock is called outside the lock, so a replaced clock may itself use Log.
    return clock ? clock() : std::chrono::system_clock::now();
}
void Log::SetClock(Clock clock) {
    std::lock_guard g(S().mutex);
    S().clock = std::move(clock);
}

std::string Log::CacheText() {
    std::lock_guard g(S().mutex);
    return S().cache;
}

void Log::Reset() {
    // Comes first and outside the locks: it takes State::mutex itself, detaches from the engine
    // and closes the file before the settings go.
    Destroy();
    State& s = S();
    s.enabledInfo = s.enabledWaring = s.enabledError = s.logCallback = s.useUlog = false;
    s.cacheSize = 0;
    {
        std::lock_guard g(s.listenerMutex);
        s.listeners = std::make_shared<Listeners>();
    }
    std::lock_guard g(s.mutex);
    s.logFileName = "name_game_log_T.txt";
    s.hasCache = false;
    s.cache.clear();
    s.cacheChars = 0;
    s.clock = nullptr;
    s.dataFolder.clear();
    s.productName = "Minekeep";
}
