#pragma once
// Shared by the data tests: payloads built in code, a payload source that counts its reads, and
// a capture of the game log's error lines.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "data/ConfigMgr.h"
#include "framework/util/DezureduzEUtil.h"
#include "framework/log/Log.h"

namespace datatest {

using Bytes = std::vector<std::uint8_t>;
using DezureduzE::Util;

// Appends values in the payload encoding.
class Payload {
public:
    Payload& Int(std::int32_t v) { Util::WriteIntU(bytes_, v); return *this; }
    Payload& Float(float v) { Util::WriteFloatU(bytes_, v); return *this; }
    Payload& Double(double v) { Util::WriteDoubleU(bytes_, v); return *this; }
    Payload& Text(std::string_view v) { Util::WriteStringU(bytes_, v); return *this; }
    Payload& Ints(std::vector<std::int32_t> v) { Util::WriteIntArrayU(bytes_, v); return *this; }
    Payload& Floats(std::vector<float> v) { Util::WriteFloatArrayU(bytes_, v); return *this; }
    Payload& Texts(std::vector<std::string> v) { Util::WriteStringArrayU(bytes_, v); return *this; }
    const Bytes& bytes() const { return bytes_; }
    Bytes Cut(std::size_t dropLast) const { return Bytes(bytes_.begin(), bytes_.end() - static_cast<long>(dropLast)); }

private:
    Bytes bytes_;
};

// Payloads by resource path; counts how often each was read.
struct FakeAssets {
    std::map<std::string, Bytes, std::less<>> payloads;
    std::map<std::string, int, std::less<>> reads;

    DezureduzE::ConfigMgr::PayloadSource Source() {
        return [this](std::string_view path) -> std::optional<Bytes> {
            ++reads[std::string(path)];
            auto it = payloads.find(path);
            if (it == payloads.end()) return std::nullopt;
            return it->second;
        };
    }
    void Set(std::string_view cls, Bytes b) { payloads["Configs/" + std::string(cls)] = std::move(b); }
    int Reads(std::string_view cls) {
        auto it = reads.find("Configs/" + std::string(cls));
        return it == reads.end() ? 0 : it->second;
    }
};

// Error lines of the game log since the last Clear (the listener is registered once per run).
class ErrorCapture {
public:
    static ErrorCapture& Get() {
        static ErrorCapture capture;
        return capture;
    }
    void Clear() {
        std::lock_guard g(mutex_);
        lines_.clear();
    }
    std::vector<std::string> Lines() {
        std::lock_guard g(mutex_);
        return lines_;
    }

private:
    ErrorCapture() {
        Log::EnabledError(true);
        Log::LogCallback(true);
        Log::RegisterLogCallback([this](std::string_view line, std::string_view, LogType type) {
            if (type != LogType::Error) return;
            std::lock_guard g(mutex_);
            lines_.emplace_back(line);
        });
    }
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace datatest
