/*
 * Accepts TCP connections on one thread and reads length-prefixed frames from each client on a
 * thread of its own. AcceptLoop registers a client, reports it and starts its ReceiveLoop, which
 * passes whole frames to onFrame and removes the client at the end. mutex_ guards the client and
 * thread maps and the finished ids, and is not held while handlers run or bytes are sent. A
 * connection is ended by shutting its socket down, which makes its receive thread leave and clean
 * up.
 */
#include "engine/net/TcpServer.h"

#include "engine/base/Debug.h"
#include "engine/net/FrameReader.h"

#include <arpa/inet.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

enum class ReadResult { Ok, Closed, TimedOut };

// A deadline `ms` from now; none for 0 or less.
SteadyClock::time_point DeadlineIn(int ms) {
    // time_point::max() stands for no deadline; ReadExact tests for it and then waits without
    // limit.
    return ms > 0 ? SteadyClock::now() + std::chrono::milliseconds(ms) : SteadyClock::time_point::max();
}

// Reads exactly `size` bytes, giving up at the deadline.
ReadResult ReadExact(int fd, std::uint8_t* out, std::size_t size, SteadyClock::time_point deadline) {
    while (size > 0) {
        int wait = -1;
        if (deadline != SteadyClock::time_point::max()) {
            // Rounded up, so that 0.4 ms left still waits 1 ms; rounding down would report a
            // timeout too early.
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
            if (left <= 0) return ReadResult::TimedOut;
            wait = static_cast<int>(std::min<long long>(left, INT_MAX));
        }
        pollfd p{fd, POLLIN, 0};
        int r = ::poll(&p, 1, wait);
        if (r < 0 && errno != EINTR) return ReadResult::Closed;
        if (r <= 0) continue; // interrupted, or the deadline (checked above) has come
        // Does not block even if poll's report was stale, so the deadline is looked at again on
        // the next round. A return of 0 means the peer closed.
        ssize_t n = ::recv(fd, out, size, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) return ReadResult::Closed;
        out += n;
        size -= static_cast<std::size_t>(n);
    }
    return ReadResult::Ok;
}

bool SendAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // May take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a closed
        // connection into an error instead of SIGPIPE. When the send timeout set in AcceptLoop
        // runs out, send fails and so does this function.
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string ErrnoText() { return std::strerror(errno); }

} // namespace

TcpServer::Client::~Client() {
    // Runs when the last shared_ptr goes. A Send still under way holds one, so the descriptor
    // number cannot be reused by a new connection beneath it.
    if (fd >= 0) ::close(fd);
}

TcpServer::~TcpServer() { Stop(); }

bool TcpServer::Start(const Options& options, Handlers handlers) {
    if (running_) {
        Debug::LogError("TCP server already running");
        return false;
    }
    // Options and handlers are set before any thread starts, which is why the threads read them
    // without a lock.
    options_ = options;
    if (options_.maxClients < 1) options_.maxClients = 1;
    handlers_ = std::move(handlers);
    stop_ = false;

    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(options_.port);
    if (::inet_pton(AF_INET, options_.address.c_str(), &addr.sin_addr) != 1) {
        Debug::LogError("TCP server: \"" + options_.address + "\" is not a numeric IPv4 address");
        return false;
    }
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        Debug::LogError("TCP server: socket: " + ErrnoText());
        return false;
    }
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 1) != 0) {
        Debug::LogError("TCP server: cannot listen on " + options_.address + ":" + std::to_string(options_.port) + ": " +
                        ErrnoText());
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    // Read back from the socket, because with port 0 the kernel has chosen the number.
    port_ = ntohs(addr.sin_port);
    if (::pipe2(wakePipe_, O_CLOEXEC) != 0) {
        Debug::LogError("TCP server: pipe: " + ErrnoText());
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    running_ = true;
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    return true;
}

void TcpServer::Stop() {
    // The exchange lets one caller through; a second call, or one without a successful Start,
    // returns here.
    if (!running_.exchange(false)) return;
    stop_ = true;
    {
        // stop_ is set outside the mutex. Taking it before notifying ensures the accept thread is
        // not between testing stop_ and going to sleep, where it would miss the signal.
        std::lock_guard lock(mutex_);
        clientsChanged_.notify_all();
    }
    // Makes the poll in AcceptLoop return at once instead of after its 500 ms.
    [[maybe_unused]] auto n = ::write(wakePipe_[1], "x", 1);
    // Must come before the clients are shut down: from here on no new client or receive thread can
    // appear.
    if (acceptThread_.joinable()) acceptThread_.join();

    std::map<ClientId, std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        // Shutting down wakes the receive threads out of recv.
        for (auto& [id, c] : clients_) ::shutdown(c->fd, SHUT_RDWR);
        // Moved out to be joined without the lock, which each ending ReceiveLoop needs for its
        // clean-up.
        threads.swap(threads_);
        finished_.clear();
    }
    for (auto& [id, t] : threads)
        if (t.joinable()) t.join();
    {
        std::lock_guard lock(mutex_);
        clients_.clear();
    }
    ::close(listenFd_);
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
    listenFd_ = wakePipe_[0] = wakePipe_[1] = -1;
}

std::size_t TcpServer::ClientCount() const {
    std::lock_guard lock(mutex_);
    return clients_.size();
}

void TcpServer::JoinFinished() {
    std::vector<std::thread> done;
    {
        std::lock_guard lock(mutex_);
        for (ClientId id : finished_) {
            auto it = threads_.find(id);
            if (it != threads_.end()) {
                // Moved out under the lock and joined after it, so that waiting for a thread to
                // exit does not hold up Send and the others.
                done.push_back(std::move(it->second));
                threads_.erase(it);
            }
        }
        finished_.clear();
    }
    for (auto& t : done)
        if (t.joinable()) t.join();
}

void TcpServer::AcceptLoop() {
    while (!stop_) {
        JoinFinished();
        {
            // One client at a time (by default): the next one waits in the backlog.
            std::unique_lock lock(mutex_);
            clientsChanged_.wait(lock, [this] {
                return stop_ || static_cast<int>(clients_.size()) < options_.maxClients;
            });
            if (stop_) break;
        }
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        // The limit brings the loop back to JoinFinished even when nobody connects.
        int r = ::poll(fds, 2, 500);
        if (r < 0 && errno != EINTR) {
            Debug::LogError("TCP server: poll: " + ErrnoText());
            break;
        }
        if (stop_) break;
        if (r <= 0 || !(fds[0].revents & POLLIN)) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;

        // Splits milliseconds into seconds and microseconds: 1500 becomes 1 and 500000.
        timeval tv{options_.sendTimeoutMs / 1000, (options_.sendTimeoutMs % 1000) * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

        auto client = std::make_shared<Client>();
        client->fd = fd;
        {
            std::lock_guard lock(mutex_);
            // Ids are not reused, so a late Send to a departed client finds nothing instead of
            // reaching a newer one.
            client->id = nextId_++;
            clients_[client->id] = client;
        }
        // Called before the receive thread exists, so onConnect comes before the client's first
        // onFrame. The client is already registered and the lock free, so the handler may Send to
        // it.
        if (handlers_.onConnect) handlers_.onConnect(client->id);
        // Held while the thread starts: its id cannot enter finished_ before threads_ has the
        // entry, or JoinFinished would drop the id without joining.
        std::lock_guard lock(mutex_);
        threads_[client->id] = std::thread([this, client] { ReceiveLoop(client); });
    }
}

void TcpServer::ReceiveLoop(std::shared_ptr<Client> client) {
    auto stalled = [this] {
        Debug::LogWarning("TCP server: a frame did not arrive within " + std::to_string(options_.receiveTimeoutMs) +
                          " ms; dropped and connection closed");
    };
    FrameReader reader(options_.maxFrameBytes);
    auto frameDeadline = SteadyClock::time_point::max();
    while (!stop_) {
        std::span<std::uint8_t> space = reader.Space();
        // The first byte of a frame may take up to the idle limit; the rest of the frame must follow.
        const bool idle = reader.Idle();
        if (idle) space = space.first(1);
        ReadResult r = ReadExact(client->fd, space.data(), space.size(),
                                 idle ? DeadlineIn(options_.idleTimeoutMs) : frameDeadline);
        if (r == ReadResult::TimedOut) {
            if (idle)
                Debug::LogWarning("TCP server: client silent for " + std::to_string(options_.idleTimeoutMs) +
                                  " ms; connection closed");
            else
                stalled();
        }
        if (r != ReadResult::Ok) break;
        // Set once, at the first byte, and not renewed by later pieces. With the defaults a client
        // may stay silent for nearly 60 s, but then has 5 s for the rest of the frame.
        if (idle) frameDeadline = DeadlineIn(options_.receiveTimeoutMs);
        // ReadExact returned Ok, so the whole of space has been filled.
        const FrameReader::Status status = reader.Commit(space.size());
        if (status == FrameReader::Status::Goodbye) break; // the client's way of saying goodbye
        if (status == FrameReader::Status::TooLarge) {
            Debug::LogWarning("TCP server: frame of " + std::to_string(reader.Announced()) +
                              " bytes over the limit of " + std::to_string(options_.maxFrameBytes) +
                              "; connection closed");
            break;
        }
        if (status == FrameReader::Status::Frame && handlers_.onFrame) handlers_.onFrame(client->id, reader.TakeFrame());
    }
    ::shutdown(client->fd, SHUT_RDWR);
    {
        std::lock_guard lock(mutex_);
        // Removed before onDisconnect, so ClientCount no longer includes this client when the
        // handler runs.
        clients_.erase(client->id);
    }
    if (handlers_.onDisconnect) handlers_.onDisconnect(client->id);
    std::lock_guard lock(mutex_);
    finished_.push_back(client->id);
    // Wakes an accept thread that is waiting for room under maxClients.
    clientsChanged_.notify_all();
}

bool TcpServer::Send(ClientId id, std::span<const std::uint8_t> payload) {
    std::shared_ptr<Client> client;
    {
        std::lock_guard lock(mutex_);
        auto it = clients_.find(id);
        if (it == clients_.end()) return false;
        // This copy keeps the client and its descriptor alive after the lock is dropped, so a slow
        // send does not block the rest of the server.
        client = it->second;
    }
    // The length field is signed, so a larger payload would read as negative at the other end.
    if (payload.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    auto n = static_cast<std::uint32_t>(payload.size());
    std::vector<std::uint8_t> frame;
    frame.reserve(4 + payload.size());
    // Lowest byte first: a payload of 258 bytes gets the head 2, 1, 0, 0.
    frame.push_back(static_cast<std::uint8_t>(n));
    frame.push_back(static_cast<std::uint8_t>(n >> 8));
    frame.push_back(static_cast<std::uint8_t>(n >> 16));
    frame.push_back(static_cast<std::uint8_t>(n >> 24));
    frame.insert(frame.end(), payload.begin(), payload.end());
    // Length and body go out under one lock so that frames of two threads never interleave.
    std::lock_guard sendLock(client->sendMutex);
    // Part of the frame may be out already, so the stream cannot be continued. The shutdown makes
    // the receive thread remove the client.
    if (!SendAll(client->fd, frame.data(), frame.size())) {
        ::shutdown(client->fd, SHUT_RDWR);
        return false;
    }
    return true;
}

int TcpServer::SendToAll(std::span<const std::uint8_t> payload) {
    std::vector<ClientId> ids;
    {
        std::lock_guard lock(mutex_);
        // Only the ids are copied, since Send takes mutex_ itself. A client that leaves meanwhile
        // is simply not counted.
        for (auto& [id, c] : clients_) ids.push_back(id);
    }
    int sent = 0;
    for (ClientId id : ids)
        if (Send(id, payload)) ++sent;
    return sent;
}

void TcpServer::Disconnect(ClientId id) {
    std::lock_guard lock(mutex_);
    auto it = clients_.find(id);
    // An unknown id is ignored. Removal and onDisconnect follow later, on the client's receive
    // thread.
    if (it != clients_.end()) ::shutdown(it->second->fd, SHUT_RDWR);
}

} // namespace engine
