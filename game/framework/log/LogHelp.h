#pragma once
// On-screen debug console: keeps the engine's log and error messages while enabled, opens and
// closes on a double click, filters by type, selects a message by tapping it and saves the
// list to a file. The model lives here; the desktop window back-end draws it (Dear ImGui)
// through DrawHook, and headless runs draw nothing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/log/Log.h"

// It reads the pointer each frame (a double click toggles it, a release selects) and the window
// back-end calls OnGUI each interface pass; no code of the game creates it.
class LogHelp : public engine::Behaviour {
public:
    struct LabelRect {
        float x = 0, y = 0, width = 0, height = 0; // screen space, y from the top
        bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    };
    struct LogMsg {
        std::string condition;  // the message
        std::string stackTrace; // the message, "\n", then the stack trace
        LogType type = LogType::Log;
        LabelRect rect;         // where its label was last drawn
    };
    struct Colour {
        float r, g, b, a;
        bool operator==(const Colour&) const = default;
    };

    // Filter masks of the buttons: 全部, Log, Error, Exception.
    static constexpr int kAll = -1;
    static constexpr int kLogMask = 1 << static_cast<int>(LogType::Log);
    static constexpr int kErrorMask = 1 << static_cast<int>(LogType::Error);
    static constexpr int kExceptionMask = 1 << static_cast<int>(LogType::Exception);

    LogHelp() = default;
    ~LogHelp() override;
    LogHelp(const LogHelp&) = delete;
    LogHelp& operator=(const LogHelp&) = delete;

    // Listening follows the component's enabled state.
    void OnEnable() override;
    void OnDisable() override;

    // A message of the engine log; only Log and Error messages are kept.
    void Receive(std::string_view condition, std::string_view stackTrace, LogType type);
    // Takes the Info and Error lines of a log cache text ("[HH:mm:ss] [Tag] text" lines, each
    // followed by the lines of its stack trace, if any). Awake replays Log's cache, so the
    // lines written before the console existed are there too.
    void Replay(std::string_view cacheText);

    // Input: a double click toggles the console; a release of the primary button selects
    // (screen y measured from the top).
    void OnDoubleClick() { isDrawGUI = !isDrawGUI; }
    void OnPrimaryRelease(float x, float y);

    // The console's buttons.
    void OnClearButton();  // 清理
    void SetFilter(int mask) { showType = mask; }
    // 保存: the matching messages, newest first, to "log_MMddHHmmss.txt" in the folder (the
    // log's data folder by default). Nothing is written when none matches.
    std::optional<std::filesystem::path> OnSaveButton();
    std::optional<std::filesystem::path> Save(const std::filesystem::path& folder);

    bool Matches(const LogMsg& msg) const;
    // The listed messages, newest first. Engine messages may arrive from other threads: hold
    // Mutex() while using the result (the pointers stay valid until the list changes).
    std::vector<LogMsg*> Visible();
    // The text shown for a message: the full text when it is the selected one.
    std::string LabelOf(const LogMsg& msg) const;
    static Colour ColourOf(LogType type);

    // Called by the window back-end once per interface pass while the console is open.
    static inline std::function<void(LogHelp&)> DrawHook;
    void OnGUI();

    std::mutex& Mutex() { return mutex_; }

protected:
    void Awake() override;
    void Update() override;

public:
    int showType = kAll;
    bool isDrawGUI = false;
    float scrollX = 0, scrollY = 0;
    std::vector<LogMsg> logShowMsg; // oldest first
    std::optional<std::size_t> select; // index into logShowMsg

private:
    std::mutex mutex_;
    int listener_ = 0;
};
