/*
 * Collects messages in logShowMsg and answers the console's clicks, filter, clearing and saving
 * from that list. Messages arrive through Receive, either live from the engine listener that
 * OnEnable registers or from Log's cache, which Awake hands to Replay. Update turns pointer input
 * into toggling and selection, and OnGUI passes the object to DrawHook. Since the engine may log
 * from other threads, mutex_ guards the list; Visible and LabelOf do not lock it, so their caller
 * must.
 */
#include "framework/log/LogHelp.h"

#include <ctime>
#include <fstream>

#include "engine/base/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

// The listener captures this, so it has to be removed before the object goes.
LogHelp::~LogHelp() { OnDisable(); }

void LogHelp::OnEnable() {
    // A non-zero id means already listening; a second registration would list each message twice.
    if (listener_) return;
    listener_ = engine::Debug::AddListener([this](engine::LogLevel level, std::string_view text) {
        const LogType type = level == engine::LogLevel::Error     ? LogType::Error
                             : level == engine::LogLevel::Warning ? LogType::Warning
                                                                  : LogType::Log;
        Receive(text, {}, type);
    });
}

void LogHelp::Awake() { Replay(Log::CacheText()); }

namespace {

// The tag of a "[HH:mm:ss] [Tag] text" line, empty for any other line.
std::string_view CacheLineTag(std::string_view line) {
    constexpr std::string_view digits = "0123456789";
    // The length test must come first, as the indexing and substr below rely on it. Fourteen is
    // the 12 characters before the tag plus the closing "] ".
    if (line.size() < 14 || line[0] != '[' || line.substr(9, 3) != "] [") return {};
    for (std::size_t i : {1, 2, 4, 5, 7, 8})
        if (digits.find(line[i]) == std::string_view::npos) return {};
    if (line[3] != ':' || line[6] != ':') return {};
    // In "[10:00:02] [Error] kept" the tag starts at 12 and the bracket is found at 17, giving 5
    // characters.
    const std::size_t close = line.find("] ", 12);
    return close == std::string_view::npos ? std::string_view{} : line.substr(12, close - 12);
}

} // namespace

// A header line ends the message before it. One with another tag, such as "Warring", leaves
// nothing pending, so the lines below it are dropped as well.
void LogHelp::Replay(std::string_view cacheText) {
    std::optional<LogMsg> pending; // the kept message whose stack-trace lines may follow
    std::vector<std::string> stack;
    auto flush = [&] {
        if (!pending) return;
        while (!stack.empty() && stack.back().empty()) stack.pop_back();
        std::string trace;
        for (const std::string& l : stack) trace += (trace.empty() ? "" : "\n") + l;
        Receive(pending->condition, trace, pending->type);
        pending.reset();
        stack.clear();
    };
    while (!cacheText.empty()) {
        const std::size_t end = cacheText.find('\n');
        const std::string_view line = cacheText.substr(0, end);
        // Without a final line break everything is consumed; npos + 1 would wrap to 0 and the loop
        // would not end.
        cacheText.remove_prefix(end == std::string_view::npos ? cacheText.size() : end + 1);
        const std::string_view tag = CacheLineTag(line);
        if (tag.empty()) {
            if (pending) stack.emplace_back(line);
            continue;
        }
        flush();
        if (tag == "Info" || tag == "Error")
            pending = LogMsg{std::string(line), {}, tag == "Error" ? LogType::Error : LogType::Log, {}};
    }
    // The last message has no header after it to trigger the flush.
    flush();
}

void LogHelp::Update() {
    // Exactly a double click: a third click does not toggle again.
    if (engine::Input::GetMouseButtonDown(0) && engine::Input::clickCount() == 2) OnDoubleClick();
    if (isDrawGUI && engine::Input::GetMouseButtonUp(0)) {
        const engine::Vector3 p = engine::Input::mousePosition();
        // Pointer y counts from the bottom, label rectangles from the top: at height 1920, y 1910
        // becomes 10.
        OnPrimaryRelease(p.x, static_cast<float>(engine::Screen::height()) - p.y);
    }
}

void LogHelp::OnDisable() {
    if (!listener_) return;
    engine::Debug::RemoveListener(listener_);
    listener_ = 0;
}

void LogHelp::Receive(std::string_view condition, std::string_view stackTrace, LogType type) {
    if (type != LogType::Log && type != LogType::Error) return;
    std::lock_guard g(mutex_); // the engine log may speak from any thread
    LogMsg m;
    m.condition = std::string(condition);
    // The line break is added even without a stack trace, so "bad" is stored as "bad\n".
    m.stackTrace = m.condition + "\n" + std::string(stackTrace);
    m.type = type;
    logShowMsg.push_back(std::move(m));
}

bool LogHelp::Matches(const LogMsg& msg) const {
    // Each type is one bit: Log is 3, so its mask is 8, and Error is 0, so its mask is 1.
    return showType == kAll || (showType & (1 << static_cast<int>(msg.type))) != 0;
}

void LogHelp::OnPrimaryRelease(float x, float y) {
    if (!isDrawGUI) return;
    std::lock_guard g(mutex_);
    select.reset();
    // Runs from the newest message down, so the newest wins where labels overlap. A rectangle with
    // no width has not been drawn and is skipped; a tap that hits nothing leaves the selection
    // empty.
    for (std::size_t i = logShowMsg.size(); i-- > 0;) {
        const LabelRect& r = logShowMsg[i].rect;
        if (r.width >= 0.01f && r.Contains(x, y)) {
            select = i;
            return;
        }
    }
}

void LogHelp::OnClearButton() {
    std::lock_guard g(mutex_);
    std::erase_if(logShowMsg, [this](const LogMsg& m) { return Matches(m); });
    // Erasing shifts the indices, so the old selection could point at another message.
    select.reset();
}

std::optional<std::filesystem::path> LogHelp::OnSaveButton() { return Save(Log::DataFolder()); }

std::optional<std::filesystem::path> LogHelp::Save(const std::filesystem::path& folder) {
    std::string text;
    {
        // The lock covers just the copying. Writing happens outside it, and so must LogError,
        // whose message can come back through Receive and lock the same mutex.
        std::lock_guard g(mutex_);
        for (auto it = logShowMsg.rbegin(); it != logShowMsg.rend(); ++it)
            if (Matches(*it)) text += it->stackTrace;
    }
    if (text.empty()) return std::nullopt;
    const std::time_t t = std::chrono::system_clock::to_time_t(Log::Now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%m%d%H%M%S", &tm);
    const auto path = folder / ("log_" + std::string(stamp) + ".txt");
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    // A failed open leaves the stream in error, so this check covers it too.
    if (!f) {
        engine::Debug::LogError("LogHelp: cannot write " + path.string());
        return std::nullopt;
    }
    return path;
}

std::vector<LogHelp::LogMsg*> LogHelp::Visible() {
    std::vector<LogMsg*> out;
    for (auto it = logShowMsg.rbegin(); it != logShowMsg.rend(); ++it)
        if (Matches(*it)) out.push_back(&*it);
    return out;
}

std::string LogHelp::LabelOf(const LogMsg& msg) const {
    // Compares addresses, so msg must be an element of logShowMsg; a copy of the selected message
    // gets the short text.
    const bool selected = select && *select < logShowMsg.size() && &logShowMsg[*select] == &msg;
    return selected ? msg.stackTrace : msg.condition;
}

LogHelp::Colour LogHelp::ColourOf(LogType type) {
    switch (type) {
    case LogType::Error: return {1, 0, 0, 1};
    case LogType::Warning: return {1, 0.92f, 0.016f, 1};
    case LogType::Exception: return {0, 1, 1, 1};
    default: return {1, 1, 1, 1};
    }
}

void LogHelp::OnGUI() {
    if (!isDrawGUI || !DrawHook) return;
    DrawHook(*this);
}
