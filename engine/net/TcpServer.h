#pragma once
// A small framed TCP server for local tools (the debug command service): an accept thread, one
// receive thread per client, and frames of a 4-byte little-endian signed length followed by
// that many bytes, in both directions.
//
// A frame length of 0 or less from a client closes its connection, as does a length over the
// frame limit, a client that starts no frame within the idle limit, and a frame that does not
// arrive whole within the receive timeout (each logged): a silent or stalled client cannot keep
// the next one waiting. Handlers run on the server's threads; they must not call Stop().
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class TcpServer {
public:
    using ClientId = std::uint64_t;

    struct Options {
        std::string address = "127.0.0.1"; // numeric IPv4; loopback unless asked otherwise
        std::uint16_t port = 0;            // 0 picks a free port (see Port())
        std::size_t maxFrameBytes = 1024 * 1024;
        int maxClients = 1;                // further clients wait in the backlog
        int sendTimeoutMs = 2000;          // a client that stops reading is dropped, not waited for
        int receiveTimeoutMs = 5000;       // a frame, once begun, must arrive whole within this
        int idleTimeoutMs = 60000;         // a client that starts no frame for this long is dropped (0: never)
    };

    struct Handlers {
        std::function<void(ClientId)> onConnect;                               // accept thread
        std::function<void(ClientId, std::vector<std::uint8_t>)> onFrame;      // receive thread
        std::function<void(ClientId)> onDisconnect;                            // receive thread
    };

    TcpServer() = default;
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // Binds, listens and starts accepting. False (logged) when the address or port is not usable.
    bool Start(const Options& options, Handlers handlers);
    // Stops accepting, closes every connection (onDisconnect runs for each) and joins every
    // thread. Safe to call twice; the destructor calls it.
    void Stop();

    bool Running() const { return running_; }
    std::uint16_t Port() const { return port_; }
    std::size_t ClientCount() const;

    // Sends one frame. False when the client is gone or the send failed (the client is then
    // disconnected).
    bool Send(ClientId client, std::span<const std::uint8_t> payload);
    // Sends one frame to every client; returns how many got it.
    int SendToAll(std::span<const std::uint8_t> payload);
    void Disconnect(ClientId client);

private:
    struct Client {
        ClientId id = 0;
        int fd = -1;
        std::mutex sendMutex;
        ~Client();
    };

    void AcceptLoop();
    void ReceiveLoop(std::shared_ptr<Client> client);
    void JoinFinished();

    Options options_;
    Handlers handlers_;
    int listenFd_ = -1;
    int wakePipe_[2] = {-1, -1};
    std::uint16_t port_ = 0;
    std::atomic<bool> running_{false};
    std::atomic<bool> stop_{false};
    std::thread acceptThread_;

    mutable std::mutex mutex_;
    std::condition_variable clientsChanged_;
    std::map<ClientId, std::shared_ptr<Client>> clients_;
    std::map<ClientId, std::thread> threads_;
    std::vector<ClientId> finished_;
    ClientId nextId_ = 1;
};

} // namespace engine
