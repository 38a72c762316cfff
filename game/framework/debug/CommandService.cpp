#include "framework/debug/CommandService.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/base/Debug.h"
#include "engine/io/Resources.h"

namespace DezureduzE {

// ---- command classes -------------------------------------------------------------------------

namespace {

std::mutex& ClassesMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& Classes() {
    static std::vector<std::string> classes;
    return classes;
}

std::vector<std::uint8_t> Encode(const SerializedData& sd) {
    std::ostringstream out(std::ios::binary);
    sd.WriteStreamData(out);
    const std::string s = std::move(out).str();
    return {s.begin(), s.end()};
}

SerializedData LogMessage(const std::string& content, int type) {
    SerializedData sd;
    sd.SetString("content", content);
    sd.SetInt("type", type);
    sd.SetInt("id", 1);
    return sd;
}

// Entries the service reads must have the kinds it reads them as.
bool HasKind(const SerializedData& sd, std::string_view key, std::int32_t code) {
    auto it = sd.Datas().find(key);
    return it == sd.Datas().end() || it->second.type == code;
}

std::string Trim(std::string_view s) {
    const auto ws = " \t\r\n\v\f";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    return std::string(s.substr(b, s.find_last_not_of(ws) - b + 1));
}

} // namespace

void CommandInfo::AddClass(std::string className) {
    std::lock_guard lock(ClassesMutex());
    auto& c = Classes();
    if (std::find(c.begin(), c.end(), className) == c.end()) c.push_back(std::move(className));
}

std::vector<std::string> CommandInfo::RegisteredClasses() {
    std::lock_guard lock(ClassesMutex());
    return Classes();
}

// ---- shared state ----------------------------------------------------------------------------

struct CommandService::Shared {
    // Guards the cache, the server pointer and the client: log forwarding and the replay on
    // connect take it for the whole send so that a new client sees every line exactly once.
    mutable std::mutex cacheMutex;
    std::deque<LogData> cache;
    int cacheSize = 1024;
    engine::TcpServer* server = nullptr;
    std::optional<engine::TcpServer::ClientId> client;

    mutable std::mutex inboxMutex;
    std::deque<SerializedData> receive;

    // cacheMutex held.
    void Send(const SerializedData& sd) {
        if (!server || !client) return;
        const auto bytes = Encode(sd);
        server->Send(*client, bytes);
    }
    // cacheMutex held.
    void Append(std::string content, int type) {
        while (!cache.empty() && static_cast<int>(cache.size()) > cacheSize) cache.pop_front();
        cache.push_back({std::move(content), type});
    }
    // Nothing may log while cacheMutex is held: the logger would call back in here.
    void Forward(std::string_view line, std::string_view stack, LogType type) {
        std::lock_guard lock(cacheMutex);
        std::string content = std::string(line) + "\n";
        Send(LogMessage(content, static_cast<int>(type)));
        Append(std::move(content), static_cast<int>(type));
        if (!stack.empty()) {
            std::string trace = std::string(stack) + "\n";
            Send(LogMessage(trace, static_cast<int>(type)));
            Append(std::move(trace), static_cast<int>(type));
        }
    }
};

CommandService::CommandService() : _shared(std::make_shared<Shared>()) {}

CommandService::~CommandService() { Shutdown(); }

int CommandService::CacheSize() const {
    std::lock_guard lock(_shared->cacheMutex);
    return _shared->cacheSize;
}

void CommandService::CacheSize(int size) {
    std::lock_guard lock(_shared->cacheMutex);
    _shared->cacheSize = size;
}

std::vector<CommandService::LogData> CommandService::Cache() const {
    std::lock_guard lock(_shared->cacheMutex);
    return {_shared->cache.begin(), _shared->cache.end()};
}

std::size_t CommandService::InboxCount() const {
    std::lock_guard lock(_shared->inboxMutex);
    return _shared->receive.size();
}

// ---- start and stop --------------------------------------------------------------------------

bool CommandService::Initialize(bool useLocal) {
    if (_server) {
        Log::Error("调试命令服务已启动");
        return false;
    }
    if (!useLocal)
        engine::Debug::LogWarning("Debug command service: listening on other addresses is not allowed; using loopback");
    _ip = "127.0.0.1";
    Scan();
    _evts[2] = [this](const SerializedData& sd) { OnCommand(sd); };

    if (_port < 0 || _port > 65535) {
        engine::Debug::LogError("Debug command service: port " + std::to_string(_port) + " is out of range");
        return false;
    }
    auto server = std::make_unique<engine::TcpServer>();
    engine::TcpServer::Options options;
    options.address = _ip;
    options.port = static_cast<std::uint16_t>(_port);
    options.maxFrameBytes = kMaxFrameBytes;
    options.maxClients = 1;

    std::weak_ptr<Shared> weak = _shared;
    engine::TcpServer* raw = server.get();
    engine::TcpServer::Handlers handlers;
    handlers.onConnect = [weak](engine::TcpServer::ClientId id) {
        auto shared = weak.lock();
        if (!shared) return;
        std::lock_guard lock(shared->cacheMutex);
        shared->client = id;
        for (const auto& entry : shared->cache) shared->Send(LogMessage(entry.Log, entry.Type));
    };
    handlers.onDisconnect = [weak](engine::TcpServer::ClientId id) {
        auto shared = weak.lock();
        if (!shared) return;
        std::lock_guard lock(shared->cacheMutex);
        if (shared->client == id) shared->client.reset();
    };
    handlers.onFrame = [weak, raw](engine::TcpServer::ClientId id, std::vector<std::uint8_t> frame) {
        auto shared = weak.lock();
        if (!shared) return;
        std::optional<SerializedData> sd = ReadCommand(frame);
        if (!sd) {
            raw->Disconnect(id);
            return;
        }
        bool full = false;
        {
            std::lock_guard lock(shared->inboxMutex);
            full = shared->receive.size() >= kMaxInbox;
            if (!full) shared->receive.push_back(std::move(*sd));
        }
        if (full) Log::Waring("调试命令服务: 命令过多, 已丢弃");
    };
    if (!server->Start(options, std::move(handlers))) return false;
    {
        std::lock_guard lock(_shared->cacheMutex);
        _shared->server = raw;
    }
    _server = std::move(server);

    // The logger keeps its listeners for the run; this one only holds the shared state weakly
    // and keeps filling the cache after the service has stopped.
    Log::RegisterLogCallback([weak](std::string_view line, std::string_view stack, LogType type) {
        if (auto shared = weak.lock()) shared->Forward(line, stack, type);
    });
    return true;
}

void CommandService::Shutdown() {
    if (!_server) return;
    {
        std::lock_guard lock(_shared->cacheMutex);
        SerializedData bye;
        bye.SetInt("id", 0);
        _shared->Send(bye);
        _shared->server = nullptr;
        _shared->client.reset();
    }
    _server->Stop();
    _server.reset();
}

void CommandService::OnDestroy() { Shutdown(); }

// ---- messages --------------------------------------------------------------------------------

void CommandService::SendMessage(SerializedData sd, int id) {
    sd.SetInt("id", id);
    std::lock_guard lock(_shared->cacheMutex);
    _shared->Send(sd);
}

SerializedData CommandService::ReadMessage(std::span<const std::uint8_t> bytes) {
    std::istringstream in(std::string(bytes.begin(), bytes.end()), std::ios::binary);
    in.exceptions(std::ios::goodbit);
    SerializedData sd;
    sd.ReadStreamData(in);
    if (in.peek() != std::char_traits<char>::eof())
        throw std::invalid_argument("bytes left after the record");
    return sd;
}

std::optional<SerializedData> CommandService::ReadCommand(std::span<const std::uint8_t> frame) {
    SerializedData sd;
    try {
        sd = ReadMessage(frame);
    } catch (const std::exception& e) {
        Log::Error(std::string("调试命令服务: 消息格式错误, 连接已关闭: ") + e.what());
        return std::nullopt;
    }
    if (!HasKind(sd, "id", SerializedData::Int) || !HasKind(sd, "command", SerializedData::String)) {
        Log::Error("调试命令服务: 消息字段类型错误, 连接已关闭");
        return std::nullopt;
    }
    return sd;
}

void CommandService::SendLog(std::string_view condition, std::string_view stackTrace, LogType type) {
    _shared->Forward(condition, stackTrace, type);
}

void CommandService::Update() {
    std::optional<SerializedData> sd;
    {
        std::lock_guard lock(_shared->inboxMutex);
        if (_shared->receive.empty()) return;
        sd = std::move(_shared->receive.front());
        _shared->receive.pop_front();
    }
    const int id = sd->GetInt("id", 0);
    auto it = _evts.find(id);
    if (it == _evts.end()) return;
    try {
        it->second(*sd);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Debug command failed: ") + e.what());
    }
}

// ---- commands --------------------------------------------------------------------------------

void CommandService::Scan() {
    for (const std::string& name : CommandInfo::RegisteredClasses()) {
        std::unique_ptr<DebugCommand> command = engine::TypeRegistry::Create<DebugCommand>(name);
        if (!command) continue;
        CommandInfo info = command->Info();
        const std::string key = info.Name();
        m_commandMethod.insert_or_assign(key, CommandStruct{std::shared_ptr<DebugCommand>(std::move(command)), info});
    }
}

void CommandService::OnCommand(const SerializedData& sd) {
    const std::string line = sd.GetString("command", "");
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) { // every blank splits, so two blanks make an empty word
        const std::size_t blank = line.find(' ', start);
        words.push_back(line.substr(start, blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    auto it = m_commandMethod.find(words[0]);
    if (it == m_commandMethod.end()) {
        Log::Waring("无效命令:" + line);
        return;
    }
    std::vector<std::optional<std::string>> args(static_cast<std::size_t>(std::max(0, it->second.Method->ParameterCount())));
    for (std::size_t i = 0; i < args.size() && i + 1 < words.size(); ++i) args[i] = words[i + 1];
    it->second.Method->Invoke(args);
}

// ---- key:value resources ---------------------------------------------------------------------

std::map<std::string, std::string> CommandService::LoadConfig(std::string_view path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return {};
    return ParseConfig(*text);
}

std::map<std::string, std::string> CommandService::ParseConfig(std::string_view text) {
    std::map<std::string, std::string> config;
    std::string body = Trim(text);
    std::erase(body, '\r');
    std::istringstream lines(body);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::size_t next = line.find(':', colon + 1);
        config.emplace(line.substr(0, colon), line.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1));
    }
    return config;
}

std::string CommandService::GetString(const std::map<std::string, std::string>& config, const std::string& key,
                                      std::string def) {
    auto it = config.find(key);
    return it == config.end() ? def : it->second;
}

bool CommandService::GetBool(const std::map<std::string, std::string>& config, const std::string& key, bool def) {
    auto it = config.find(key);
    if (it == config.end()) return def;
    std::string v = Trim(it->second);
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (v == "true") return true;
    if (v == "false") return false;
    return def;
}

int CommandService::GetInt(const std::map<std::string, std::string>& config, const std::string& key, int def) {
    auto it = config.find(key);
    if (it == config.end()) return def;
    const std::string v = Trim(it->second);
    const char* first = v.data();
    const char* last = first + v.size();
    if (first != last && *first == '+') ++first;
    int out = 0;
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last && first != last ? out : def;
}

} // namespace DezureduzE
