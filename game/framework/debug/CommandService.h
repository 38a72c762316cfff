#pragma once
// The debug command service: one local tool at a time connects over TCP, receives every log
// line (the recent ones replayed on connect) and sends console commands, which run on the main
// thread, one per frame.
//
// Each message either way is a 4-byte little-endian length and one SerializedData record whose
// int "id" is its kind: 0 the service is closing, 1 a log line ("content", "type"), 2 a command
// line from the tool ("command"). Frames over kMaxFrameBytes and records that do not decode are
// logged and close the connection, as do a tool silent for a minute and a frame that stalls
// half-way (the server's limits), so that one stuck tool never locks the next one out.
//
// It listens on the loopback address only: it runs whatever commands it is sent.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/net/TcpServer.h"
#include "framework/debug/CommandInfo.h"
#include "framework/log/Log.h"
#include "framework/serial/SerializedData.h"

namespace DezureduzE {

class CommandService : public engine::Behaviour {
public:
    static constexpr std::size_t kMaxFrameBytes = 64 * 1024;
    // Commands waiting for the main thread; a tool that floods the service loses the surplus.
    static constexpr std::size_t kMaxInbox = 1024;

    struct LogData {
        std::string Log;
        int Type = 0;
    };
    struct CommandStruct {
        std::shared_ptr<DebugCommand> Method;
        CommandInfo Info;
    };

    CommandService();
    ~CommandService() override;
    CommandService(const CommandService&) = delete;
    CommandService& operator=(const CommandService&) = delete;

    // Collects the commands, binds, listens and starts accepting. False (logged) when the
    // port cannot be used.
    bool Initialize(bool useLocal = false);

    void SendMessage(SerializedData sd, int id);
    // Decodes one message body; throws (BinaryError, std::invalid_argument) on malformed bytes.
    static SerializedData ReadMessage(std::span<const std::uint8_t> bytes);
    // A frame from the tool as the service takes it: a record whose "id" and "command" have
    // their kinds, or nothing (logged) when the connection is to close.
    static std::optional<SerializedData> ReadCommand(std::span<const std::uint8_t> frame);
    void SendLog(std::string_view condition, std::string_view stackTrace, LogType type);
    void Scan();
    static void DebugLog(const std::any&) {}

    // A key:value text resource (lines "key:value", "#" comments).
    static std::map<std::string, std::string> LoadConfig(std::string_view path);
    // The same from the text itself.
    static std::map<std::string, std::string> ParseConfig(std::string_view text);
    static bool GetBool(const std::map<std::string, std::string>& config, const std::string& key, bool def);
    static std::string GetString(const std::map<std::string, std::string>& config, const std::string& key,
                                 std::string def);
    static int GetInt(const std::map<std::string, std::string>& config, const std::string& key, int def);

    const std::string& Ip() const { return _ip; }
    int Port() const { return _port; }
    void Port(int port) { _port = port; }
    // The port actually bound (differs from Port() when that was 0).
    int BoundPort() const { return _server ? _server->Port() : 0; }
    int CacheSize() const;
    void CacheSize(int size);
    bool UseDebugLog() const { return _useDebugLog; }
    void UseDebugLog(bool on) { _useDebugLog = on; }

    std::vector<LogData> Cache() const;
    const std::map<std::string, CommandStruct>& Commands() const { return m_commandMethod; }
    std::size_t InboxCount() const;

protected:
    // Handles at most one message of the inbox.
    void Update() override;
    void OnDestroy() override;

private:
    struct Shared; // what the server threads and the logger listener share; outlives the component

    void OnCommand(const SerializedData& sd);
    void Shutdown();

    std::unique_ptr<engine::TcpServer> _server;
    std::shared_ptr<Shared> _shared;
    std::string _ip = "127.0.0.1";
    int _port = 10086;
    bool _useDebugLog = false;
    std::map<int, std::function<void(const SerializedData&)>> _evts;
    std::map<std::string, CommandStruct> m_commandMethod;
};

} // namespace DezureduzE
