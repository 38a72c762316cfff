#pragma once
// For tests: the game log's lines (every level on) collected while the object lives; the logger
// is reset when it is made and when it goes.
#include <string>
#include <string_view>
#include <vector>

#include "framework/log/Log.h"

class LogCapture {
public:
    LogCapture() {
        Log::Reset();
        Log::EnabledInfo(true);
        Log::EnabledWaring(true);
        Log::EnabledError(true);
        Log::LogCallback(true);
        Log::RegisterLogCallback([this](std::string_view line, std::string_view, LogType) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::Reset(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};
